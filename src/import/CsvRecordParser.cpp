#include "import/CsvRecordParser.h"

bool CsvRecordParser::isDropped(QChar c)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return false;
    return c == QLatin1Char('\t') || c.category() == QChar::Other_Control;
}

bool CsvRecordParser::parseRecord(const QString& text, int& pos, int end, int& line, bool oneLine,
                                  QStringList& fields)
{
    QString field;
    bool inQuotes = false;
    bool atFieldStart = true;
    bool brokeLine = false; // the quoted field being read holds a line break
    int quoteAt = -1;       // the opening quote of the quoted field being read
    bool endedWithSeparator = false;
    bool any = false; // anything seen in this record, a separator included
    while (pos < end || (inQuotes && oneLine)) {
        if (pos >= end) {
            // The quote does not close on its line: it was a plain character.
            pos = quoteAt + 1;
            field = QStringLiteral("\"");
            inQuotes = false;
            continue;
        }
        const QChar c = text.at(pos);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (pos + 1 < end && text.at(pos + 1) == QLatin1Char('"')) {
                    field += c;
                    pos += 2;
                    continue;
                }
                inQuotes = false;
                ++pos;
                // A field over two lines ends as a field ends; a quote inside other text closed it
                // (the opening quote of a later field), and the break was no field's.
                if (!oneLine && brokeLine && pos < end && text.at(pos) != QLatin1Char(';') &&
                    text.at(pos) != QLatin1Char('\r') && text.at(pos) != QLatin1Char('\n'))
                    return false;
                continue;
            }
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                brokeLine = true;
                // A line break of the field: one blank for the whole run of CR and LF.
                while (pos < end && (text.at(pos) == QLatin1Char('\r') || text.at(pos) == QLatin1Char('\n'))) {
                    if (text.at(pos) == QLatin1Char('\n'))
                        ++line;
                    ++pos;
                }
                field += QLatin1Char(' ');
                continue;
            }
            if (!isDropped(c))
                field += c;
            ++pos;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            ++pos;
            ++line;
            break;
        }
        ++pos;
        if (c == QLatin1Char(';')) {
            fields.append(field);
            field.clear();
            endedWithSeparator = true;
            atFieldStart = true;
            any = true;
            continue;
        }
        if (c == QLatin1Char('\r') || isDropped(c))
            continue;
        endedWithSeparator = false;
        any = true;
        if (c == QLatin1Char('"') && atFieldStart) {
            inQuotes = true;
            brokeLine = false;
            quoteAt = pos - 1;
        } else {
            field += c;
        }
        atFieldStart = false;
    }
    if (inQuotes)
        return false;
    // The last field, unless the record ended with its separator or held nothing at all.
    if (any && !endedWithSeparator)
        fields.append(field);
    return true;
}

QList<CsvRecordParser::Record> CsvRecordParser::parse(const QString& text, int maxFields)
{
    QList<Record> records;
    const int size = text.size();
    int pos = 0;
    int line = 1;
    int headerFields = -1;
    while (pos < size) {
        Record record;
        record.line = line;
        const int start = pos;
        int next = pos;
        int nextLine = line;
        const bool closed = parseRecord(text, next, size, nextLine, false, record.fields);
        const bool endedWithBreak = next > start && text.at(next - 1) == QLatin1Char('\n');
        record.lastLine = endedWithBreak ? nextLine - 1 : nextLine;
        const bool tooLong = headerFields >= 0 && record.fields.size() > headerFields;
        if (!closed || (record.lastLine > record.line && tooLong)) {
            // A stray quote: this record is its first line alone.
            const int lineEnd = text.indexOf(QLatin1Char('\n'), start);
            int p = start;
            int l = line;
            record.fields.clear();
            parseRecord(text, p, lineEnd < 0 ? size : lineEnd, l, true, record.fields);
            record.lastLine = record.line;
            next = lineEnd < 0 ? size : lineEnd + 1;
            nextLine = record.line + 1;
        }
        if (headerFields < 0 && !record.fields.isEmpty())
            headerFields = record.fields.size();
        pos = next;
        line = nextLine;
        const bool tooWide = maxFields >= 0 && record.fields.size() > maxFields;
        records.append(record);
        if (tooWide)
            break;
    }
    return records;
}

QStringList CsvRecordParser::splitLine(const QString& lineText)
{
    const QList<Record> records = parse(lineText);
    return records.isEmpty() ? QStringList() : records.first().fields;
}
