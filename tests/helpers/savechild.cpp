// A child process for the kill test: writes one data file over and over, alternating two contents,
// through the program's own path (content, encipherment with the key when it is not 0, atomic
// write), until it is killed. Arguments: target file, key in hex, first content, second content.

#include "model/BackgroundWriter.h"
#include "model/FileContent.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5)
        return 2;
    const quint64 key = MyModel::hexToKey(args.at(2));
    QByteArray contents[2];
    if (!FileWriter::read(args.at(3), &contents[0]) || !FileWriter::read(args.at(4), &contents[1]))
        return 3;
    const SimpleCrypt crypt(key);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        const QByteArray& text = contents[round % 2];
        const FileContent content = key == 0 ? FileContent::plain(text)
                                             : FileContent::enciphered(text, crypt, char(round & 0xFF));
        if (!BackgroundWriter::writeAll({{args.at(1), content}}).isEmpty())
            return 4;
    }
}
