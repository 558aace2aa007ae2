/*
 * Packs one stream into the bytes of a compound file. build first counts the sectors of each part,
 * then fixes their order, fills the allocation table from that layout and appends header, tables,
 * directory and data in the same order. Sector numbers leave out the header, so sector n starts at
 * byte (n + 1) * 512. Each part has to fill whole sectors, or the numbers already written would
 * point to the wrong place.
 */
#include "framework/xls/CompoundFile.h"

#include "framework/xls/BiffRecord.h"

#include <QVector>

using BiffRecord::put16;
using BiffRecord::put32;
using BiffRecord::put8;

namespace {

constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int EntriesPerSector = CompoundFile::SectorSize / 4;
constexpr int HeaderDifatPlaces = 109;
constexpr int DirectoryEntrySize = 128;

// Rounds up: 513 bytes in units of 512 take 2 sectors, 0 bytes take none.
int sectorsFor(qint64 bytes, int unit)
{
    return int((bytes + unit - 1) / unit);
}

// Marks a chain of consecutive sectors starting at first in an allocation table.
void chain(QVector<quint32>& table, int first, int count)
{
    // With first 4 and count 3 the entries 4, 5 and 6 become 5, 6 and EndOfChain. A count of 0
    // changes nothing, so absent parts need no test by the caller.
    for (int i = 0; i < count; ++i)
        table[first + i] = (i + 1 < count) ? quint32(first + i + 1) : EndOfChain;
}

void putEntry(QByteArray& out, const QString& name, int type, quint32 child, quint32 start, quint32 size)
{
    const int begin = out.size();
    // The name field has 64 bytes, room for 31 UTF-16 units and a terminating zero.
    const QString cut = name.left(31);
    for (const QChar c : cut)
        put16(out, c.unicode());
    out.append(QByteArray(64 - cut.size() * 2, '\0'));
    // The length is in bytes and includes the terminator: "Root Entry" gives 22. An unused entry
    // has 0.
    put16(out, name.isEmpty() ? 0 : (cut.size() + 1) * 2);
    put8(out, type);
    put8(out, 1); // black: a tree of one child needs no balancing
    put32(out, NoStream);
    put32(out, NoStream);
    put32(out, child);
    out.append(QByteArray(16 + 4 + 8 + 8, '\0')); // class id, state bits, creation and change times
    put32(out, start);
    put32(out, size);
    put32(out, 0);
    Q_ASSERT(out.size() - begin == DirectoryEntrySize);
}

void padToSector(QByteArray& out)
{
    const int rest = out.size() % CompoundFile::SectorSize;
    if (rest != 0)
        out.append(QByteArray(CompoundFile::SectorSize - rest, '\0'));
}

} // namespace

QByteArray CompoundFile::build(const QString& streamName, const QByteArray& stream)
{
    // Exactly 4096 bytes already go to ordinary sectors. Either the mini parts or streamSectors
    // are 0. A stream of 1000 bytes takes 16 mini sectors, hence 1 mini table sector and 2 sectors
    // of mini stream.
    const bool inMiniStream = stream.size() < MiniStreamCutoff;
    const int miniSectors = inMiniStream ? sectorsFor(stream.size(), MiniSectorSize) : 0;
    const int miniFatSectors = sectorsFor(miniSectors, EntriesPerSector);
    const int miniStreamSectors = sectorsFor(qint64(miniSectors) * MiniSectorSize, SectorSize);
    const int streamSectors = inMiniStream ? 0 : sectorsFor(stream.size(), SectorSize);
    const int directorySectors = 1; // root, the stream and two unused entries
    const int dataSectors = directorySectors + miniFatSectors + miniStreamSectors + streamSectors;

    // The allocation table must also describe its own sectors and those of the DIFAT.
    int fatSectors = 1;
    int difatSectors = 0;
    // Each table sector added must itself be described, so the count is raised until it suffices.
    // With 127 data sectors one table sector is enough (128 places for 128 sectors); with 128 it
    // takes two.
    for (;;) {
        difatSectors = fatSectors > HeaderDifatPlaces
                           ? sectorsFor(fatSectors - HeaderDifatPlaces, EntriesPerSector - 1)
                           : 0;
        if (qint64(fatSectors) * EntriesPerSector >= dataSectors + fatSectors + difatSectors)
            break;
        ++fatSectors;
    }

    // Layout: allocation table, DIFAT, directory, mini allocation table, mini stream, stream.
    const int firstFat = 0;
    const int firstDifat = firstFat + fatSectors;
    const int firstDirectory = firstDifat + difatSectors;
    const int firstMiniFat = firstDirectory + directorySectors;
    const int firstMiniStream = firstMiniFat + miniFatSectors;
    const int firstStream = firstMiniStream + miniStreamSectors;
    const int totalSectors = firstStream + streamSectors;

    // Entries past the last sector of the file keep this initial value and so count as free.
    QVector<quint32> fat(fatSectors * EntriesPerSector, FreeSect);
    for (int i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = FatSect;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = DifSect;
    chain(fat, firstDirectory, directorySectors);
    chain(fat, firstMiniFat, miniFatSectors);
    chain(fat, firstMiniStream, miniStreamSectors);
    chain(fat, firstStream, streamSectors);

    QByteArray out;
    out.reserve((totalSectors + 1) * SectorSize);

    // Header.
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(QByteArray(16, '\0'));
    put16(out, 0x003E);
    put16(out, 0x0003);
    put16(out, 0xFFFE);
    put16(out, 9); // 512-byte sectors
    put16(out, 6); // 64-byte mini sectors
    out.append(QByteArray(6, '\0'));
    put32(out, 0); // directory sectors are not counted in version 3
    put32(out, quint32(fatSectors));
    put32(out, quint32(firstDirectory));
    put32(out, 0);
    put32(out, MiniStreamCutoff);
    put32(out, miniFatSectors > 0 ? quint32(firstMiniFat) : EndOfChain);
    put32(out, quint32(miniFatSectors));
    put32(out, difatSectors > 0 ? quint32(firstDifat) : EndOfChain);
    put32(out, quint32(difatSectors));
    // The header names the first 109 table sectors itself; places not needed are marked free.
    for (int i = 0; i < HeaderDifatPlaces; ++i)
        put32(out, i < fatSectors ? quint32(firstFat + i) : FreeSect);
    Q_ASSERT(out.size() == SectorSize);

    for (const quint32 entry : fat)
        put32(out, entry);

    // DIFAT sectors: 127 places for further table sectors, then the next DIFAT sector.
    int placed = HeaderDifatPlaces;
    for (int d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < EntriesPerSector - 1; ++i, ++placed)
            put32(out, placed < fatSectors ? quint32(firstFat + placed) : FreeSect);
        put32(out, d + 1 < difatSectors ? quint32(firstDifat + d + 1) : EndOfChain);
    }

    // The root's start and size describe the mini stream, in whole mini sectors: 1024 for a stream
    // of 1000 bytes. Its child 1 is the index of the stream's entry, which must therefore come
    // second.
    putEntry(out, QStringLiteral("Root Entry"), 5, 1,
             miniStreamSectors > 0 ? quint32(firstMiniStream) : EndOfChain,
             quint32(miniSectors * MiniSectorSize));
    // Here the exact length is stored, which tells readers where the padding begins. In the mini
    // stream the start counts mini sectors, hence 0.
    putEntry(out, streamName, 2, NoStream,
             inMiniStream ? (miniSectors > 0 ? 0u : EndOfChain) : quint32(firstStream),
             quint32(stream.size()));
    // Two unused entries complete the directory sector: 4 times 128 bytes are 512.
    putEntry(out, QString(), 0, NoStream, 0, 0);
    putEntry(out, QString(), 0, NoStream, 0, 0);

    if (miniFatSectors > 0) {
        QVector<quint32> miniFat(miniFatSectors * EntriesPerSector, FreeSect);
        chain(miniFat, 0, miniSectors);
        for (const quint32 entry : miniFat)
            put32(out, entry);
    }

    // One append serves both cases: the part not used has no sectors, so the stream's bytes follow
    // directly on what was written before.
    out.append(stream);
    if (inMiniStream) {
        const int rest = stream.size() % MiniSectorSize;
        if (rest != 0)
            out.append(QByteArray(MiniSectorSize - rest, '\0'));
    }
    padToSector(out);
    Q_ASSERT(out.size() == (totalSectors + 1) * SectorSize);
    return out;
}
