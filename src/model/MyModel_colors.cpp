/*
 * Holds the model's seven colours, each as a text and as a QColor, and fills them from built-in
 * defaults or from a semicolon-separated text file. Both forms describe the same colour and have
 * to be set together. A colour file is read and counted completely before the first colour is
 * changed, so a refused file leaves the current colours in place. Small helpers split the lines
 * and turn a colour into hexadecimal notation.
 */
#include "model/MyModel.h"

#include "model/ModelLogging.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDecoder>

// The order is fixed: setDefaultColors assigns the texts by index, from 0 for the first colour to
// 6 for the seventh.
const QStringList& MyModel::defaultColorStrings()
{
    static const QStringList texts{QStringLiteral("rgb(253,231,146)"), QStringLiteral("rgb(90,31,0)"),
                                   QStringLiteral("rgb(255,245,190)"), QStringLiteral("rgb(222,202,128)"),
                                   QStringLiteral("rgb(209,87,13)"),   QStringLiteral("white"),
                                   QStringLiteral("skyblue")};
    return texts;
}

void MyModel::setDefaultColors()
{
    const QStringList& texts = defaultColorStrings();
    colorString1 = texts.at(0);
    colorString2 = texts.at(1);
    colorString3 = texts.at(2);
    colorString4 = texts.at(3);
    colorString5 = texts.at(4);
    colorString6 = texts.at(5);
    colorString7 = texts.at(6);
    // These values repeat the texts by hand, so a changed default must be changed in both places.
    // "white" corresponds to 255,255,255 and "skyblue" to 135,206,235.
    color1 = QColor(253, 231, 146);
    color2 = QColor(90, 31, 0);
    color3 = QColor(255, 245, 190);
    color4 = QColor(222, 202, 128);
    color5 = QColor(209, 87, 13);
    color6 = QColor(255, 255, 255);
    color7 = QColor(135, 206, 235);
}

bool MyModel::readCSVcolorsTxt(const QString& folder)
{
    QFile file(folder + QStringLiteral("/colors.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcModel).noquote() << "Die Farben-Datei im Ordner\n" + folder +
                                          "\nkonnte nicht geöffnet werden.";
        return false;
    }

    static const QRegularExpression controls(QStringLiteral("[\n\t\r]"));
    QTextDecoder decoder(QTextCodec::codecForName("UTF-8"));
    QList<QStringList> rows;
    while (!file.atEnd()) {
        // The line end must go before splitting, or it would stick to the last field. One decoder
        // serves the whole file, as it keeps its state between lines.
        const QString line = decoder.toUnicode(file.readLine()).remove(controls);
        const QStringList fields = splitCsvLine(line);
        if (fields.isEmpty())
            continue;
        bool allEmpty = true;
        for (const QString& field : fields)
            allEmpty = allEmpty && field.isEmpty();
        // Lines that hold nothing but separators are skipped like blank ones and do not count
        // towards the seven rows.
        if (allEmpty)
            continue;
        // The first column must be present but is not used. The other three are red, green and
        // blue: a row x;90;31;0 becomes "rgb(90,31,0)".
        if (fields.size() != 4) {
            qCDebug(lcModel) << "Fehler bei readCSVcolorsTxt: falsche Spaltenanzahl!";
            return false;
        }
        rows.append(fields);
    }
    if (rows.size() != 7) {
        qCDebug(lcModel) << "Fehler bei readCSVcolorsTxt: falsche Zeilenanzahl!";
        return false;
    }

    // The rows are matched to the colours by their order in the file, and both arrays must list
    // the members in the same order.
    QString* texts[7] = {&colorString1, &colorString2, &colorString3, &colorString4,
                         &colorString5, &colorString6, &colorString7};
    QColor* colors[7] = {&color1, &color2, &color3, &color4, &color5, &color6, &color7};
    for (int i = 0; i < 7; ++i) {
        const QStringList& row = rows.at(i);
        *texts[i] = QStringLiteral("rgb(") + row.at(1) + QLatin1Char(',') + row.at(2) + QLatin1Char(',') +
                    row.at(3) + QLatin1Char(')');
        // Channels outside 0..255 give an invalid colour, as the toolkit decides.
        *colors[i] = QColor(row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt(), 255);
    }
    return true;
}

// A quoted field may contain semicolons: "a;b";1 gives a;b and 1. Nothing is added for an empty
// end of line, so x;1;2; has three fields, not four.
QStringList MyModel::splitCsvLine(const QString& line)
{
    static const QRegularExpression field(QStringLiteral("\"([^\"]*)\";?|([^;]*);?"));
    QStringList fields;
    int position = 0;
    while (position < line.size()) {
        const QRegularExpressionMatch match = field.match(line, position);
        if (!match.hasMatch())
            break;
        QString value = match.captured(1);
        if (value.isEmpty())
            value = match.captured(2);
        fields.append(value);
        // For a lone semicolon the step of one character passes over it, which keeps the loop
        // moving: a;;b gives a, an empty field and b.
        position = value.isEmpty() ? match.capturedStart() + 1 : match.capturedEnd();
    }
    return fields;
}

// Two digits for each channel, without alpha: 90, 31, 0 becomes #5a1f00.
QString MyModel::colorToHex(const QColor& color)
{
    return QLatin1Char('#') + intToHex2(color.red()) + intToHex2(color.green()) + intToHex2(color.blue());
}

QString MyModel::intToHex2(int value)
{
    const QString hex = QString::number(value, 16);
    // More than two digits do not fit a channel: 256 would be "100" and gives an empty string
    // instead. Shorter values are padded, so 5 becomes "05".
    if (hex.size() > 2)
        return QString();
    return hex.rightJustified(2, QLatin1Char('0'));
}
