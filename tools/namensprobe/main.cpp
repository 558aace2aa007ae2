/*
 * Tries every probe name at each name place, prints a summary line per place with its faults
 * below, and exits with 1 if a place had a fault, otherwise 0.
 */
#include "support/NameProbe.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool ok = true;
    // Text that is no number clears ok and ends in the usage message with exit code 2. Without an
    // argument ok stays true and the length is 4.
    const int longest = arguments.size() > 1 ? arguments.at(1).toInt(&ok) : 4;
    QTextStream out(stdout);
    if (!ok || longest < 1 || longest > 6) {
        out << "usage: tafel_namensprobe [longest name, 1 to 6]\n";
        return 2;
    }
    const QStringList names = tafeltest::probeNames(longest);
    int faults = 0;
    for (const tafeltest::NamePlace& place : tafeltest::namePlaces()) {
        const tafeltest::ProbeResult result = tafeltest::probe(place, names, names.size());
        out << place.label << ": " << names.size() << " names, " << result.read << " read, "
            << result.faults.size() << " not written back\n";
        for (const QString& fault : result.faults)
            out << "  " << fault << '\n';
        out.flush();
        faults += result.faults.size();
    }
    return faults == 0 ? 0 : 1;
}
