#include "framework/xls/XlsWorkbook.h"

#include "framework/xls/BiffRecord.h"
#include "framework/xls/CompoundFile.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <algorithm>

using namespace BiffRecord;

namespace {

enum RecordType
{
    Formula = 0x0006,
    Eof = 0x000A,
    DateMode = 0x0022,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    Dimensions = 0x0200,
    Number = 0x0203,
    Window2 = 0x023E,
    Style = 0x0293,
    Bof = 0x0809
};

// The four fonts every workbook starts with; the file format numbers the fonts after them from
// 5 on, index 4 being never used.
constexpr int StandardFonts = 4;
constexpr int FirstOwnFont = 5;
// Fifteen style formats, then the default cell format; the workbook's own cell formats follow.
constexpr int StyleFormats = 15;
constexpr int DefaultCellFormat = 15;
constexpr int FirstOwnFormat = 16;

QByteArray bof(int substream)
{
    QByteArray data;
    put16(data, 0x0600); // BIFF8
    put16(data, substream);
    put16(data, 0x0DBB); // build and year of the format's first version
    put16(data, 0x07CC);
    put32(data, 0);
    put32(data, 0x00000006);
    return data;
}

QByteArray fontRecord(const QString& name, int height, int weight)
{
    QByteArray data;
    put16(data, height);
    put16(data, 0);      // not italic, not struck out
    put16(data, 0x7FFF); // the automatic colour
    put16(data, weight);
    put16(data, 0); // neither superscript nor subscript
    put8(data, 0);  // not underlined
    put8(data, 0);  // family and character set left to the program
    put8(data, 0);
    put8(data, 0);
    putShortString(data, name.left(255));
    return data;
}

QByteArray xfRecord(int font, bool style)
{
    QByteArray data;
    put16(data, font);
    put16(data, 0); // general number format
    // Locked; a style format has no parent (0xFFF), a cell format the style "Normal" (0).
    put16(data, style ? 0xFFF5 : 0x0001);
    put8(data, 0x20); // aligned to the bottom
    put8(data, 0);    // not rotated
    put8(data, 0);    // no indent
    // Which attributes a cell format sets itself instead of taking them from its style: all.
    put8(data, style ? 0xF4 : 0xFC);
    put32(data, 0); // no borders
    put32(data, 0);
    put16(data, 0x40 | (0x41 << 7)); // pattern colours: system foreground and background
    return data;
}

// The shared string table with its CONTINUE records, and the index into it (EXTSST).
void appendSharedStrings(QByteArray& out, const QStringList& strings, quint32 references)
{
    const int perBucket = std::max(8, strings.size() / 128 + 1);
    QVector<QPair<quint32, int>> buckets;

    int recordStart = out.size();
    QByteArray data;
    put32(data, references);
    put32(data, quint32(strings.size()));
    const auto room = [&data] { return MaxData - data.size(); };
    const auto nextRecord = [&](int type) {
        append(out, type == Sst ? Sst : Continue, data);
        recordStart = out.size();
        data.clear();
    };
    int type = Sst;

    // A character of two UTF-16 units is never split between two records: readers decode each
    // record's part of a string on its own, and half a pair makes them refuse the file or drop the
    // text.
    const auto pairAt = [](const QString& text, int at) {
        return at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate();
    };
    for (int i = 0; i < strings.size(); ++i) {
        const QString& text = strings.at(i);
        const bool compressed = isCompressible(text);
        const int charSize = compressed ? 1 : 2;
        // The length and flags of a string are never split from its first character.
        if (room() < 3 + (text.isEmpty() ? 0 : charSize * (pairAt(text, 0) ? 2 : 1))) {
            nextRecord(type);
            type = Continue;
        }
        if (i % perBucket == 0)
            buckets.append({quint32(recordStart + 4 + data.size()), 4 + data.size()});
        put16(data, text.size());
        put8(data, compressed ? 0 : 1);
        int done = 0;
        while (done < text.size()) {
            int count = std::min(room() / charSize, text.size() - done);
            if (count > 0 && pairAt(text, done + count - 1))
                --count;
            putChars(data, text.mid(done, count), compressed);
            done += count;
            if (done < text.size()) {
                // A string continued in the next record repeats its flags there.
                nextRecord(type);
                type = Continue;
                put8(data, compressed ? 0 : 1);
            }
        }
    }
    nextRecord(type);

    QByteArray index;
    put16(index, perBucket);
    for (const auto& bucket : buckets) {
        put32(index, bucket.first);
        put16(index, bucket.second);
        put16(index, 0);
    }
    append(out, ExtSst, index);
}

} // namespace

XlsWorkbook::XlsWorkbook() = default;
XlsWorkbook::~XlsWorkbook() = default;

XlsWorksheet* XlsWorkbook::sheet(const QString& name)
{
    const QString legal = XlsWorksheet::legalName(name);
    QString unique = legal;
    const auto taken = [this](const QString& candidate) {
        return std::any_of(m_sheets.begin(), m_sheets.end(), [&](const auto& s) {
            return s->name().compare(candidate, Qt::CaseInsensitive) == 0;
        });
    };
    for (int n = 2; taken(unique); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = XlsWorksheet::cutToLength(legal, XlsWorksheet::MaxNameLength - suffix.size()) + suffix;
    }
    m_sheets.push_back(std::make_unique<XlsWorksheet>(unique));
    return m_sheets.back().get();
}

XlsFormat* XlsWorkbook::xformat()
{
    m_formats.push_back(std::make_unique<XlsFormat>());
    return m_formats.back().get();
}

XlsFont* XlsWorkbook::font(const QString& name)
{
    m_fonts.push_back(std::make_unique<XlsFont>(name));
    return m_fonts.back().get();
}

QByteArray XlsWorkbook::workbookStream() const
{
    // Every combination of format and font that a cell uses becomes one cell format record.
    QHash<const XlsFont*, int> fontIndex;
    for (size_t i = 0; i < m_fonts.size(); ++i)
        fontIndex.insert(m_fonts[i].get(), FirstOwnFont + int(i));
    QVector<int> cellFormatFonts;
    QHash<QPair<const XlsFormat*, const XlsFont*>, int> cellFormats;
    QStringList strings;
    QHash<QString, int> stringIndex;
    quint32 references = 0;
    qint64 cellCount = 0;
    for (const auto& sheet : m_sheets) {
        cellCount += qint64(sheet->cells().size());
        for (const XlsCell* cell : sheet->cells()) {
            if (cell->format() || cell->font()) {
                const QPair<const XlsFormat*, const XlsFont*> key(cell->format(), cell->font());
                if (!cellFormats.contains(key)) {
                    cellFormats.insert(key, FirstOwnFormat + cellFormatFonts.size());
                    cellFormatFonts.append(fontIndex.value(cell->font(), 0));
                }
            }
            if (cell->kind() == XlsCell::Label) {
                ++references;
                if (!stringIndex.contains(cell->text())) {
                    stringIndex.insert(cell->text(), strings.size());
                    strings.append(cell->text());
                }
            }
        }
    }

    QByteArray out;
    out.reserve(int(std::min<qint64>(cellCount * 18 + 8192, 1 << 30)));
    append(out, Bof, bof(0x0005));
    QByteArray data;
    put16(data, 1200); // texts are UTF-16
    append(out, CodePage, data);

    data.clear();
    put16(data, 0x0168);
    put16(data, 0x001E);
    put16(data, 0x3A98);
    put16(data, 0x2328);
    put16(data, 0x0038); // scroll bars and sheet tabs shown
    put16(data, 0);      // first sheet active
    put16(data, 0);
    put16(data, 1);
    put16(data, 0x0258);
    append(out, Window1, data);

    data.clear();
    put16(data, 0); // dates count from 1900
    append(out, DateMode, data);

    for (int i = 0; i < StandardFonts; ++i)
        append(out, Font, fontRecord(QStringLiteral("Arial"), 200, XlsFont::Normal));
    for (const auto& font : m_fonts)
        append(out, Font, fontRecord(font->name(), font->height(), font->weight()));

    for (int i = 0; i < StyleFormats; ++i)
        append(out, Xf, xfRecord(0, true));
    append(out, Xf, xfRecord(0, false));
    for (const int font : cellFormatFonts)
        append(out, Xf, xfRecord(font, false));

    data.clear();
    put16(data, 0x8000); // the built-in style "Normal" on the first style format
    put8(data, 0);
    put8(data, 0xFF);
    append(out, Style, data);

    QVector<int> sheetOffsetAt;
    for (const auto& sheet : m_sheets) {
        data.clear();
        put32(data, 0); // filled in once the sheet's place is known
        put8(data, 0);  // visible
        put8(data, 0);  // a worksheet
        putShortString(data, sheet->name());
        sheetOffsetAt.append(out.size() + 4);
        append(out, BoundSheet, data);
    }

    appendSharedStrings(out, strings, references);
    append(out, Eof, QByteArray());

    for (size_t s = 0; s < m_sheets.size(); ++s) {
        const XlsWorksheet& sheet = *m_sheets[s];
        set32(out, sheetOffsetAt[int(s)], quint32(out.size()));
        append(out, Bof, bof(0x0010));

        int lastRow = -1;
        int firstColumn = XlsWorksheet::MaxColumns;
        int lastColumn = -1;
        for (const XlsCell* cell : sheet.cells()) {
            lastRow = std::max(lastRow, cell->row());
            firstColumn = std::min(firstColumn, cell->column());
            lastColumn = std::max(lastColumn, cell->column());
        }
        const bool empty = sheet.cells().empty();
        data.clear();
        put32(data, empty ? 0 : quint32(sheet.cells().front()->row()));
        put32(data, quint32(lastRow + 1));
        put16(data, empty ? 0 : firstColumn);
        put16(data, lastColumn + 1);
        put16(data, 0);
        append(out, Dimensions, data);

        // Cell records go straight into the stream: there are many of them.
        for (const XlsCell* cellInSheet : sheet.cells()) {
            const XlsCell& cell = *cellInSheet;
            const bool own = cell.format() || cell.font();
            const int xf = own ? cellFormats.value({cell.format(), cell.font()}) : DefaultCellFormat;
            const auto header = [&](int type, int size) {
                put16(out, type);
                put16(out, size);
                put16(out, cell.row());
                put16(out, cell.column());
                put16(out, xf);
            };
            switch (cell.kind()) {
            case XlsCell::Label:
                header(LabelSst, 10);
                put32(out, quint32(stringIndex.value(cell.text())));
                break;
            case XlsCell::Number:
                header(Number, 14);
                putDouble(out, cell.number());
                break;
            case XlsCell::Formula: {
                QByteArray tokens;
                cell.expression()->encode(tokens);
                header(Formula, 22 + tokens.size());
                putDouble(out, cell.expression()->value(sheet));
                put16(out, 0x0001); // computed again whenever the sheet is
                put32(out, 0);
                put16(out, tokens.size());
                out.append(tokens);
                break;
            }
            }
        }

        data.clear();
        // Grid, headers, zeros and outline symbols shown; the first sheet selected and shown.
        put16(data, s == 0 ? 0x06B6 : 0x00B6);
        put16(data, 0);
        put16(data, 0);
        put16(data, 0x40);
        put16(data, 0);
        put16(data, 0);
        put16(data, 0);
        put16(data, 0);
        put16(data, 0);
        append(out, Window2, data);
        append(out, Eof, QByteArray());
    }
    return out;
}

QByteArray XlsWorkbook::bytes() const
{
    return CompoundFile::build(QStringLiteral("Workbook"), workbookStream());
}
