/*
 * Builds a semicolon-separated pupil export in memory. Each Pupil flattens itself into fields in
 * the header's order, exportText joins the header and the quoted lines into one string, and
 * encoded turns that string into bytes. Fields are matched to columns by position alone, so
 * exportHeader and Pupil::fields must change together.
 */
#pragma once

// Pupil exports of the school office's program, as bytes: the header line and one line per
// pupil, fields by their meaning.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextCodec>

#include <utility>

namespace tafeltest {

inline QStringList exportHeader()
{
    // 23 columns, counted from 0: "Klasse" is 4, "Erzieherart" 14, "Klassenlehrer: Vorname" 22.
    return {"Nachname",         "Zusatz",         "Vorname",       "Geschlecht",    "Klasse",
            "E-Mail",           "Telefon",        "Geburtsdatum",  "Erz1: Nachname", "Erz1: Vorname",
            "Erz1: Zusatz",     "Erz2: Nachname", "Erz2: Vorname", "Erz2: Zusatz",   "Erzieherart",
            "Erz: E-Mail",      "Erhält Anschreiben", "Ort",       "PLZ",            "Straße",
            "Telefon 2",        "Klassenlehrer: Nachname", "Klassenlehrer: Vorname"};
}

struct Pupil
{
    Pupil(QString nachname, QString vorname, QString klasse)
        : nachname(std::move(nachname)), vorname(std::move(vorname)), klasse(std::move(klasse))
    {
    }

    QString nachname;
    QString vorname;
    QString klasse;
    QString geschlecht = QStringLiteral("w");
    QString geburtsdatum = QStringLiteral("20140307");
    QString email;
    QString telefon;
    // Must keep seven entries: fields() appends the list as it is, so a shorter one would move
    // "Erz: E-Mail" and all later values to the left.
    QStringList eltern{QStringLiteral("Weber"), QStringLiteral("Maria"), QString(), QString(), QString(),
                       QString(), QStringLiteral("Mutter")}; // export fields 8 to 14
    QString elternEmail;
    QString ort = QStringLiteral("Musterstadt");
    QString plz = QStringLiteral("12345");
    QString strasse = QStringLiteral("Hauptstr. 1");
    QString telefon2;
    QString lehrerNachname = QStringLiteral("Klein");
    QString lehrerVorname = QStringLiteral("Eva");

    QStringList fields() const
    {
        // 8 fields here, 7 from eltern and 8 after them make the header's 23; the empty second one
        // fills "Zusatz".
        QStringList f{nachname, QString(), vorname, geschlecht, klasse, email, telefon, geburtsdatum};
        f += eltern;
        f += QStringList{elternEmail, QStringLiteral("ja"), ort, plz, strasse, telefon2, lehrerNachname,
                         lehrerVorname};
        return f;
    }
};

// Every field in quotes, as the office's program writes them.
inline QString quotedLine(const QStringList& fields)
{
    // Quotes inside a field are doubled, so a"b becomes "a""b" and a semicolon in a value doesn't
    // split it. The loop copies each field because replace changes it in place.
    QStringList quoted;
    for (QString field : fields)
        quoted.append(QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
    return quoted.join(QLatin1Char(';'));
}

// The header goes in unquoted, and every line, the last too, ends in CR LF. Without pupils only
// the header line is left.
inline QString exportText(const QList<Pupil>& pupils)
{
    QString text = exportHeader().join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const Pupil& pupil : pupils)
        text += quotedLine(pupil.fields()) + QStringLiteral("\r\n");
    return text;
}

// The text in a codec; with bom, the codec's byte-order mark first.
inline QByteArray encoded(const QString& text, const char* codecName, bool bom = false)
{
    // IgnoreHeader keeps the codec from writing a mark of its own, so bom alone decides.
    QTextEncoder encoder(QTextCodec::codecForName(codecName), QTextCodec::IgnoreHeader);
    QByteArray bytes = encoder.fromUnicode(text);
    if (bom) {
        // Compared exactly as spelled; a name not listed here gets no mark even with bom set.
        const QByteArray name(codecName);
        if (name == "UTF-8")
            bytes.prepend("\xEF\xBB\xBF");
        else if (name == "UTF-16LE")
            bytes.prepend(QByteArray("\xFF\xFE", 2));
        else if (name == "UTF-16BE")
            bytes.prepend(QByteArray("\xFE\xFF", 2));
        else if (name == "UTF-32LE")
            bytes.prepend(QByteArray("\xFF\xFE\x00\x00", 4));
    }
    return bytes;
}

} // namespace tafeltest
