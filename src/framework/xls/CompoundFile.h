#pragma once

#include <QByteArray>
#include <QString>

// Writer of a structured storage ("OLE2 compound file", version 3 with 512-byte sectors) that holds
// one stream below its root: the container of Excel 97-2003 workbooks. A stream shorter than the
// cutoff of 4096 bytes lives in the mini stream, as the format demands; longer ones in ordinary
// sectors, with further allocation-table sectors chained through the DIFAT when the header's
// 109 places do not suffice.
class CompoundFile
{
public:
    static constexpr int SectorSize = 512;
    static constexpr int MiniSectorSize = 64;
    static constexpr int MiniStreamCutoff = 4096;

    // The file's bytes; the name is at most 31 characters long.
    static QByteArray build(const QString& streamName, const QByteArray& stream);
};
