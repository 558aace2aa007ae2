#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits the decoded text of a school office's export into records of fields. Fields are
// separated by ";"; a field that begins with a double quote is a quoted field, which protects ";"
// and line breaks and in which "" is one quote. A quote anywhere else is a plain character
// ("Am Hang 5\"" is that text). A record ends at a line break outside quotes.
//
// A final ";" adds no field ("a;" is one field, "a;;" two), a leading one an empty first field;
// an empty line has no field. Blanks stay. A line break inside a quoted field (an address over
// two lines) becomes one blank. Control characters other than tab, CR and LF are dropped
// (exporters leave a Ctrl-Z at the end), and tabs with them, before a record is judged empty.
//
// No quote makes a line vanish into another record. A quoted field over a line break must end as
// a field ends (its closing quote followed by ";" or the line's end), and its record may hold no
// more fields than the text's first record (the header); else, and when a quote never closes, the
// quote was a stray one: the record is its first line alone, a quote that does not close on that
// line read as a plain character, and reading goes on with the next line.
class CsvRecordParser
{
public:
    struct Record
    {
        int line = 0;     // the line of the text, counted from 1, on which the record starts
        int lastLine = 0; // the line on which it ends (a quoted line break makes it later)
        QStringList fields;
    };

    // With maxFields, parsing stops after the first record of more fields, the last one returned:
    // the rest of a text that is no export is never split.
    static QList<Record> parse(const QString& text, int maxFields = -1);
    // One line without line breaks, as parse() would split it.
    static QStringList splitLine(const QString& line);

private:
    // Parses the record starting at pos and ending at the first line break outside quotes before
    // end. With oneLine the record is one line: a quote that does not close on it is a plain
    // character. Without it a quoted field may hold line breaks; returns false when such a field
    // reached end unclosed or did not end as a field ends (its closing quote was another field's
    // opening one).
    static bool parseRecord(const QString& text, int& pos, int end, int& line, bool oneLine, QStringList& fields);
    static bool isDropped(QChar c);
};
