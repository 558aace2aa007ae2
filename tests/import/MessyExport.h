#pragma once

// Pupil exports as offices' programs and hand edits leave them, generated from the seedable
// random source: fields quoted or not, quotes inside plain fields, semicolons and doubled quotes
// inside quoted ones, an address over two lines, sum lines, rows cut off, pupils without a class,
// empty lines, and lines whose field starts with a stray quote. Every line comes with what the
// table must make of it.

#include "support/PupilExport.h"

#include "model/RandomSource.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tafeltest {

class MessyExport
{
public:
    enum class Kind
    {
        Pupil,     // a row with the fields as written
        Rejected,  // a listed rejected line
        Nothing,   // no text at all: no row, nothing listed
        Malformed, // a stray quote at a field's start: a row or a rejected line, never swallowed
    };
    struct Line
    {
        Kind kind = Kind::Nothing;
        int line = 0;     // where it starts, counted from 1
        int lastLine = 0; // where it ends (an address over two lines)
        QString nachname, vorname, klasse, strasse;
    };

    explicit MessyExport(quint32 seed, int lines)
    {
        RandomSource::seed(seed);
        m_text = exportHeader().join(QLatin1Char(';')) + QStringLiteral("\r\n");
        int line = 2;
        for (int i = 0; i < lines; ++i) {
            Line made = next(line, i);
            line = made.lastLine + 1;
            m_lines.append(made);
        }
    }

    const QString& text() const { return m_text; }
    const QList<Line>& lines() const { return m_lines; }
    QList<Line> of(Kind kind) const
    {
        QList<Line> result;
        for (const Line& line : m_lines)
            if (line.kind == kind)
                result.append(line);
        return result;
    }

private:
    static int below(int bound) { return int(RandomSource::bounded(quint32(bound))); }
    static bool chance(int percent) { return below(100) < percent; }

    // A name-like text, unique by its number, with a quote, a blank or an umlaut now and then.
    static QString word(int number, bool quoteInside)
    {
        static const QStringList stems{"Koch", "Müller", "Weiß", "Öztürk", "Lang", "Berg", "Zoë", "Jürgen"};
        QString text = stems.at(below(stems.size())) + QString::number(number);
        if (chance(10))
            text += QStringLiteral(" von");
        if (quoteInside)
            text.insert(1 + below(text.size()), QLatin1Char('"'));
        return text;
    }

    // A field as written: quoted (semicolons and doubled quotes inside), or plain (a quote only
    // after the field's first character).
    static QString written(const QString& value, bool quoted)
    {
        if (!quoted)
            return value;
        QString escaped = value;
        escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + escaped + QLatin1Char('"');
    }

    Line next(int line, int number)
    {
        Line made;
        made.line = line;
        made.lastLine = line;
        const int roll = below(100);
        if (roll < 8) {
            made.kind = Kind::Nothing;
            m_text += chance(50) ? QStringLiteral("\r\n") : QStringLiteral(";;;;\r\n");
            return made;
        }
        if (roll < 14) {
            made.kind = Kind::Rejected;
            m_text += QStringLiteral("\"Summe: %1\"").arg(number) + QString(22, QLatin1Char(';')) +
                      QStringLiteral("\r\n");
            return made;
        }
        if (roll < 20) {
            made.kind = Kind::Rejected;
            m_text += written(word(number, false), chance(50)) + QStringLiteral(";;") +
                      written(word(number, false), chance(50)) + QStringLiteral("\r\n");
            return made;
        }
        made.kind = roll < 26 ? Kind::Malformed : Kind::Pupil;
        made.nachname = word(number, chance(15));
        made.vorname = word(number, chance(15));
        made.klasse = roll < 32 ? QString() : QStringLiteral("%1%2").arg(5 + below(8)).arg(QChar('a' + below(4)));
        Pupil pupil(made.nachname, made.vorname, made.klasse);
        QString strasse = QStringLiteral("Am Hang %1").arg(below(90));
        // A stray quote swallows no line break: its line stands alone.
        const bool twoLines = made.kind == Kind::Pupil && chance(10);
        if (chance(20))
            strasse += QLatin1Char('"');
        if (chance(10))
            strasse += QStringLiteral("; Hinterhaus");
        if (twoLines) {
            made.strasse = strasse + QStringLiteral(" 2. OG");
            strasse += QStringLiteral("\r\n2. OG");
            made.lastLine = line + 1;
        } else {
            made.strasse = strasse;
        }
        pupil.strasse = strasse;
        QStringList fields = pupil.fields();
        const int stray = made.kind == Kind::Malformed ? below(fields.size()) : -1;
        QStringList out;
        for (int f = 0; f < fields.size(); ++f) {
            const QString& value = fields.at(f);
            // A field that must be quoted is; a plain one never starts with a quote.
            const bool mustQuote = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('\n')) ||
                                   value.startsWith(QLatin1Char('"'));
            QString field = written(value, mustQuote || chance(50));
            if (f == stray)
                field = QLatin1Char('"') + value;
            out.append(field);
        }
        m_text += out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        return made;
    }

    QString m_text;
    QList<Line> m_lines;
};

} // namespace tafeltest
