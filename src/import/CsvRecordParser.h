#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits the decoded text of a school office's export into records of fields. Fields are
// separated by ";"; a field may stand in double quotes, which protect ";" and line breaks, and
// inside which "" is one quote. A record ends at a line break outside quotes.
//
// A final ";" adds no field ("a;" is one field, "a;;" two), a leading one an empty first field;
// an empty line has no field. Blanks stay. A line break inside a quoted field (an address over
// two lines) becomes one blank. Control characters other than tab, CR and LF are dropped
// (exporters leave a Ctrl-Z at the end), and tabs with them, before a record is judged empty.
class CsvRecordParser
{
public:
    struct Record
    {
        int line = 0; // the line of the text, counted from 1, on which the record starts
        QStringList fields;
    };

    static QList<Record> parse(const QString& text);
    // One line without line breaks, as parse() would split it.
    static QStringList splitLine(const QString& line);

private:
    // Parses the record starting at pos; quotes off reads every quote as a plain character.
    // Returns false when quotes were on and the text ended inside a quoted field.
    static bool parseRecord(const QString& text, int& pos, int& line, bool quotes, QStringList& fields);
    static bool isDropped(QChar c);
};
