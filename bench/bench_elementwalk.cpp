// The walk over a range of elements that the zoom computation runs on the desk positions, on a
// sibling chain far longer than any call stack allows and on a deep nesting.
// Not a test: it prints one line per timed section. Build in release mode for meaningful numbers.

#include "BenchSupport.h"

#include "model/MyModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace tafelbench;

namespace {
bool walk(const char* name, MyModel& model, const QByteArray& xml, int expected)
{
    if (!readInto(model, xml))
        return false;
    const QDomElement first = model.findPerson(QStringLiteral("1")).firstChildElement();
    int count = 0;
    double best = 0.0;
    measure(name, [&] { best = MyModel::getMaxValue(first, QStringLiteral("PosX"), count); });
    note(QStringLiteral("  %1 elements, largest %2").arg(count).arg(best));
    return count == expected;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The store works in its program folder: keep the benchmark's files out of the caller's.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    MyModel model(nullptr, nullptr);

    const int siblings = 200000;
    QByteArray chain = "<schoolxbel><Person><ID>1</ID>";
    for (int i = 0; i < siblings; ++i)
        chain += "<PosX>" + QByteArray::number(i % 1000) + "</PosX>";
    chain += "</Person></schoolxbel>";
    if (!walk("getMaxValue over 200000 siblings", model, chain, siblings))
        return 1;

    const int depth = 20000;
    QByteArray nested = "<schoolxbel><Person><ID>1</ID>";
    for (int i = 0; i < depth; ++i)
        nested += "<a><PosX>" + QByteArray::number(i % 1000) + "</PosX>";
    for (int i = 0; i < depth; ++i)
        nested += "</a>";
    nested += "</Person></schoolxbel>";
    return walk("getMaxValue over 20000 nested levels", model, nested, depth) ? 0 : 1;
}
