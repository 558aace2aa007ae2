#include "import/CsvRecordParser.h"

bool CsvRecordParser::isDropped(QChar c)
{
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return false;
    return c == QLatin1Char('\t') || c.category() == QChar::Other_Control;
}

bool CsvRecordParser::parseRecord(const QString& text, int& pos, int& line, bool quotes, QStringList& fields)
{
    const int size = text.size();
    QString field;
    bool inQuotes = false;
    bool endedWithSeparator = false;
    bool any = false; // anything seen in this record, a separator included
    while (pos < size) {
        const QChar c = text.at(pos);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (pos + 1 < size && text.at(pos + 1) == QLatin1Char('"')) {
                    field += c;
                    pos += 2;
                    continue;
                }
                inQuotes = false;
                ++pos;
                continue;
            }
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A line break of the field: one blank for the whole run of CR and LF.
                while (pos < size && (text.at(pos) == QLatin1Char('\r') || text.at(pos) == QLatin1Char('\n'))) {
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
            any = true;
            continue;
        }
        if (c == QLatin1Char('\r') || isDropped(c))
            continue;
        endedWithSeparator = false;
        any = true;
        if (quotes && c == QLatin1Char('"'))
            inQuotes = true;
        else
            field += c;
    }
    if (inQuotes)
        return false;
    // The last field, unless the record ended with its separator or held nothing at all.
    if (any && !endedWithSeparator)
        fields.append(field);
    return true;
}

QList<CsvRecordParser::Record> CsvRecordParser::parse(const QString& text)
{
    QList<Record> records;
    int pos = 0;
    int line = 1;
    while (pos < text.size()) {
        Record record;
        record.line = line;
        const int start = pos;
        if (!parseRecord(text, pos, line, true, record.fields)) {
            // A quote that never closes would swallow the rest of the file: read this one line
            // with its quotes as plain characters instead.
            pos = start;
            line = record.line;
            record.fields.clear();
            parseRecord(text, pos, line, false, record.fields);
        }
        records.append(record);
    }
    return records;
}

QStringList CsvRecordParser::splitLine(const QString& lineText)
{
    const QList<Record> records = parse(lineText);
    return records.isEmpty() ? QStringList() : records.first().fields;
}
