// A child process for the kill test of the key change: in the current folder (a program folder whose
// data folder is "daten/"), it changes the data key from the first key to the second, then back, and
// so on, until it is killed. Arguments: the two keys in hex. It says "ready" once the store is built.

#include "model/KeyChange.h"
#include "model/MyModel.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const quint64 keys[2] = {MyModel::hexToKey(args.at(1)), MyModel::hexToKey(args.at(2))};
    MyModel model(nullptr, nullptr);
    model.setDataPath(QDir::currentPath() + QStringLiteral("/daten/"));
    model.setKey(keys[0]);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        const KeyChange::Result result = KeyChange(&model).run(keys[round % 2], keys[(round + 1) % 2]);
        if (!result.changed || !result.skipped.isEmpty())
            return 3;
    }
}
