// A child process for the kill test of the key change: in the current folder (a program folder whose
// data folder is "daten/"), it changes the data key once, from the first key to the second.
// Arguments: the two keys in hex and a step. Every step the change takes on the disk (each step of a
// file write, each rename and removal of the files it replaces) is counted; at the given step the
// child ends itself with SIGKILL, exactly as a kill from outside would end it there. With step 0 it
// is not killed: it says "steps <n>" with the number of steps the change took, and ends.

#include "KillAtStep.h"

#include "model/KeyChange.h"
#include "model/MyModel.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    const quint64 oldKey = MyModel::hexToKey(args.at(1));
    const quint64 newKey = MyModel::hexToKey(args.at(2));
    MyModel model(nullptr, nullptr);
    model.setDataPath(QDir::currentPath() + QStringLiteral("/daten/"));
    model.setKey(oldKey);
    killatstep::install(args.at(3).toInt());
    const KeyChange::Result result = KeyChange(&model).run(oldKey, newKey);
    if (!result.changed || !result.skipped.isEmpty())
        return 3;
    std::printf("steps %d\n", killatstep::steps());
    return 0;
}
