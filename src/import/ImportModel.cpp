#include "import/ImportModel.h"

#include "import/CsvRecordParser.h"
#include "import/ImportLogging.h"
#include "import/NameMatcher.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyMessageBox.h"

#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QTextCodec>
#include <cmath>
#include <memory>

const QString ImportModel::NoMatch = QStringLiteral("[noMatch]");
const QString ImportModel::ExactMatch = QStringLiteral("[exactMatch]");
const QString ImportModel::FuzzyMatch = QStringLiteral("[fuzzyMatch]");
const QString ImportModel::OldId = QStringLiteral("[oldId]");
const QString ImportModel::UpdateId = QStringLiteral("[updateId]");
const QString ImportModel::Checked = QStringLiteral("[checked]");

namespace {

const QString headerMark = QStringLiteral("Erhält Anschreiben");
const QString klassenlehrerLabel = QStringLiteral("Klassenlehrer: Vorname");
constexpr int minimumFields = 23;
// Progress updates let events through; a few dozen per phase keep cancel responsive.
constexpr int progressStep = 16;

QString formText(const QString& fileName)
{
    return QStringLiteral("Die Datei ") + fileName +
           QStringLiteral(" hat offensichtlich nicht das richtige Dateiformat.\n\n") +
           QStringLiteral("Gültig ist eine SchILD-Datei, die mit dem vorgegebenen Exportfilter erstellt wurde.") +
           QStringLiteral("Es handelt sich dabei letztlich um eine csv-Datei nach bestimmtem Format, welches Sie "
                          "an der mitgelieferten Beispieldatei erkennen können.\n\n") +
           QStringLiteral("Der Vorgang wurde abgebrochen.");
}

bool hasText(const QStringList& fields, int index)
{
    return index < fields.size() && !fields.at(index).trimmed().isEmpty();
}

} // namespace

struct ImportModel::Reading
{
    QString fileName;
    bool showCollisions = true;
    std::unique_ptr<FortschrittsDialog> progress;
    QList<CsvRecordParser::Record> rows; // kept records, the header first
    int fieldCount = 0;
};

ImportModel::ImportModel(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                         QObject* sizeAnchor, QObject* parent)
    : QStandardItemModel(parent), model(model), roomModel(roomModel), schedModel(schedModel), prefModel(prefModel),
      sizeAnchor(sizeAnchor)
{
    controlHeight = MyModel::getWidgetHeight(sizeAnchor);
    rowHeight = 2 * controlHeight / 3;
    font = QFont(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(qMax(1, int(rowHeight * 0.5)));
}

const QStringList& ImportModel::codecNames()
{
    static const QStringList names{QStringLiteral("UTF-8"),       QStringLiteral("UTF-16"),
                                   QStringLiteral("Windows-1252"), QStringLiteral("UTF-16BE"),
                                   QStringLiteral("UTF-16LE"),    QStringLiteral("ISO 8859-1"),
                                   QStringLiteral("ISO 8859-15"), QStringLiteral("UTF-32"),
                                   QStringLiteral("UTF-32BE"),    QStringLiteral("UTF-32LE")};
    return names;
}

QTextCodec* ImportModel::detectCodec(const QByteArray& bytes)
{
    const int lineFeed = bytes.indexOf('\n');
    const QByteArray firstLine = lineFeed < 0 ? bytes : bytes.left(lineFeed + 1);
    for (const QString& name : codecNames()) {
        QTextCodec* codec = QTextCodec::codecForName(name.toLatin1());
        if (!codec)
            continue; // a platform without this codec: the next one
        std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
        if (decoder->toUnicode(firstLine).contains(headerMark))
            return codec;
    }
    return nullptr;
}

QString ImportModel::normaliseDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDate date;
    if (trimmed.size() == 8 && !trimmed.contains(QLatin1Char('.')))
        date = MySchedModel::stringToDate(trimmed);
    else
        date = QDate::fromString(trimmed, QStringLiteral("d.M.yyyy"));
    return MySchedModel::formatDate(date, QStringLiteral("dd.MM.yyyy"));
}

QString ImportModel::elternText(const QStringList& c)
{
    // c holds the texts of table columns 9 to 15: export fields 8 (first guardian's surname) to
    // 14 (the kind of guardians).
    const auto at = [&c](int column) { return column - 9 < c.size() ? c.at(column - 9) : QString(); };
    if (at(15) == QLatin1String("Eltern") && !at(12).isEmpty() && !at(13).isEmpty()) {
        if (at(9) == at(12))
            return at(10) + QStringLiteral(" u. ") + at(13) + QLatin1Char(' ') + at(9);
        return at(10) + QLatin1Char(' ') + at(9) + QStringLiteral(" u. ") + at(13) + QLatin1Char(' ') + at(12);
    }
    QString text = at(10);
    if (!at(11).isEmpty())
        text += QLatin1Char(' ') + at(11);
    return text + QLatin1Char(' ') + at(9);
}

QStandardItem* ImportModel::cell(const QString& text) const
{
    auto* item = new QStandardItem(text);
    const QFontMetrics metrics(font);
    item->setData(QSize(metrics.horizontalAdvance(QStringLiteral("XX") + text), rowHeight), Qt::SizeHintRole);
    return item;
}

void ImportModel::fail(FortschrittsDialog* progress)
{
    if (progress)
        progress->close();
    clear();
}

bool ImportModel::readCSV(const QString& fileName, bool showCollisions)
{
    hasCheckColumn = true;
    m_rejected.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Abbruch - Dateifehler"),
                              QStringLiteral("Die Datei konnte nicht geöffnet werden."));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    Reading reading;
    reading.fileName = fileName;
    reading.showCollisions = showCollisions;
    reading.progress = std::make_unique<FortschrittsDialog>(model, sizeAnchor,
                                                           QStringLiteral("Ein passender Codec wird gesucht..."),
                                                           QStringLiteral("Abbruch"), 0, 1000);
    FortschrittsDialog* progress = reading.progress.get();
    progress->show();

    // The codec: the first whose reading of the first line shows the header's mark.
    QTextCodec* codec = detectCodec(bytes);
    progress->setValue(codec ? 1 + codecNames().indexOf(QString::fromLatin1(codec->name())) : codecNames().size());
    if (progress->wasCanceled()) {
        progress->close();
        return false;
    }
    progress->setValue(100);
    progress->setLabelText(QStringLiteral("Die Datei wird eingelesen..."));
    if (!codec) {
        progress->close();
        reading.progress.reset();
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Codec-Fehler"),
                              QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie entweder nicht die "
                                             "richtigen Daten enthält oder der richtige Codec nicht ermittelt "
                                             "werden konnte."));
        return false;
    }

    // The whole file through one decoder, then split: a line break of a UTF-16 or UTF-32 file is
    // more than one byte, and a quoted field may hold one.
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    const QList<CsvRecordParser::Record> records = CsvRecordParser::parse(decoder->toUnicode(bytes));
    double v = 10.0;
    double d = 1000.0;
    int shown = -1;
    for (int i = 0; i < records.size(); ++i) {
        v += 750.2 / d;
        d = std::pow(d, 1.0004);
        if (int(v) != shown && i % progressStep == 0) {
            shown = int(v);
            progress->setValue(shown);
        }
        if (progress->wasCanceled()) {
            progress->close();
            return false;
        }
        const CsvRecordParser::Record& record = records.at(i);
        if (record.fields.isEmpty())
            continue;
        reading.fieldCount = qMax(reading.fieldCount, int(record.fields.size()));
        bool any = false;
        for (const QString& field : record.fields)
            any = any || !field.isEmpty();
        if (any)
            reading.rows.append(record);
    }

    if (reading.fieldCount < minimumFields || reading.rows.isEmpty() ||
        reading.rows.first().fields.size() < minimumFields ||
        reading.rows.first().fields.at(22) != klassenlehrerLabel) {
        progress->close();
        reading.progress.reset();
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Abbruch - Dateiformat falsch"),
                              formText(fileName));
        return false;
    }

    if (!compareRows(reading))
        return false;
    mergeEltern();
    progress->close();
    return true;
}

bool ImportModel::compareRows(Reading& reading)
{
    FortschrittsDialog* progress = reading.progress.get();
    const int offset = reading.showCollisions ? 1 : 0;
    QStringList labels;
    if (reading.showCollisions)
        labels.append(QStringLiteral("Check"));
    labels += reading.rows.first().fields;
    const int headerFields = reading.rows.first().fields.size();
    const int columns = reading.fieldCount + offset;
    setColumnCount(qMax(columns, int(labels.size())));
    setHorizontalHeaderLabels(labels);
    for (int c = 0; c < labels.size(); ++c)
        horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft);
    const int geburtsdatumColumn = labels.indexOf(QStringLiteral("Geburtsdatum"));
    reading.rows.removeFirst();
    const int n = reading.rows.size();

    progress->setLabelText(QStringLiteral("Namen werden auf Ähnlichkeiten mit bestehenden Personen überprüft.\n\n"
                                          "Das ist harte Arbeit und kann eine Weile dauern."));
    progress->setMaximum(qMax(1, 4 * (n / 3)));
    progress->setValue(n / 3);

    // The existing persons as the lists show them: first name, a blank, surname with title; each
    // name with the ids of all persons that bear it.
    QStringList names;
    QHash<QString, QStringList> idsByName;
    if (reading.showCollisions) {
        for (const QString& id : model->getAllPersonIds()) {
            const QString name = model->getDisplayName(id);
            if (!idsByName.contains(name))
                names.append(name);
            idsByName[name].append(id);
        }
    }
    const NameMatcher matcher(names);

    QList<QList<QStandardItem*>> built;
    built.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (i % progressStep == 0)
            progress->setValue(qMin(progress->maximum(), n / 3 + 1 + i));
        if (progress->wasCanceled()) {
            for (const auto& row : built)
                qDeleteAll(row);
            fail(progress);
            return false;
        }
        const CsvRecordParser::Record& record = reading.rows.at(i);
        const QStringList& fields = record.fields;
        if (fields.size() > headerFields) {
            for (const auto& row : built)
                qDeleteAll(row);
            MyMessageBox::warning(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Datenfehler"),
                                  QStringLiteral("Die einzulesenden Daten sind nicht korrekt. Überprüfen Sie, ob "
                                                 "die Anzahl der Spalteneinträge konstant ist: die Anzahl der "
                                                 "Semikolons zählt, überprüfen Sie aber auch die umgebenden "
                                                 "Anführungszeichen!"));
            fail(progress);
            return false;
        }
        // No pupil without surname, first name and class: a sum line, a row cut off.
        QStringList missing;
        if (!hasText(fields, 0))
            missing.append(QStringLiteral("Nachname"));
        if (!hasText(fields, 2))
            missing.append(QStringLiteral("Vorname"));
        if (!hasText(fields, 4))
            missing.append(QStringLiteral("Klasse"));
        if (!missing.isEmpty()) {
            m_rejected.append({record.line, QStringLiteral("ohne ") + missing.join(QStringLiteral(", "))});
            continue;
        }

        QList<QStandardItem*> items;
        items.reserve(columns);
        if (reading.showCollisions) {
            const QString name = fields.at(2) + QLatin1Char(' ') + fields.at(0);
            auto* status = new QStandardItem;
            status->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            const auto exact = idsByName.constFind(name);
            if (exact != idsByName.cend()) {
                status->setText(QStringLiteral("XX"));
                status->setData(ExactMatch, StatusRole);
                status->setBackground(QBrush(Qt::red));
                status->setFont(font);
                // The matched person travels with the row; namesakes leave it undecided.
                if (exact.value().size() == 1)
                    status->setData(exact.value().first(), PersonIdRole);
            } else if (matcher.firstSimilar(name, 80.0) >= 0) {
                status->setText(QStringLiteral("!!"));
                status->setData(FuzzyMatch, StatusRole);
                status->setBackground(QBrush(Qt::yellow));
                status->setFont(font);
            } else {
                status->setText(QStringLiteral("ok"));
                status->setData(NoMatch, StatusRole);
                status->setBackground(QBrush(Qt::green));
            }
            const QFontMetrics metrics(font);
            status->setData(QSize(metrics.horizontalAdvance(QStringLiteral("XX") + status->text()), rowHeight),
                            Qt::SizeHintRole);
            items.append(status);
        }
        for (int column = offset; column < columns; ++column) {
            const int field = column - offset;
            QString text = field < fields.size() ? fields.at(field) : QString();
            if (column == geburtsdatumColumn && !text.isEmpty())
                text = normaliseDate(text);
            items.append(cell(text));
        }
        const bool conflict = items.first()->data(StatusRole).toString() != NoMatch && reading.showCollisions;
        if (conflict)
            for (QStandardItem* item : items)
                item->setSelectable(false);
        built.append(items);
    }
    for (const auto& row : built)
        appendRow(row);
    if (!m_rejected.isEmpty())
        qCInfo(lcImport) << "import: lines without surname, first name or class left out:" << m_rejected.size();
    return true;
}

void ImportModel::mergeEltern()
{
    for (int r = 0; r < rowCount(); ++r) {
        QStringList c;
        for (int column = 9; column <= 15; ++column)
            c.append(text(r, column));
        QStandardItem* eltern = item(r, 9);
        if (!eltern)
            continue;
        const QString composed = elternText(c);
        eltern->setText(composed);
        const QFontMetrics metrics(font);
        eltern->setData(QSize(metrics.horizontalAdvance(QStringLiteral("XX") + composed), rowHeight),
                        Qt::SizeHintRole);
    }
    removeColumns(10, 5);
    setHeaderData(9, Qt::Horizontal, QStringLiteral("Eltern"));
}

QStringList ImportModel::getKlassen() const
{
    QStringList klassen;
    const int column = 4 + (hasCheckColumn ? 1 : 0);
    for (int r = 0; r < rowCount(); ++r) {
        const QString klasse = text(r, column);
        if (!klassen.contains(klasse))
            klassen.append(klasse);
    }
    return klassen;
}

QString ImportModel::rejectedText() const
{
    if (m_rejected.isEmpty())
        return QString();
    QStringList lines;
    for (const RejectedLine& rejected : m_rejected)
        lines.append(QString::number(rejected.line) + QStringLiteral(" (") + rejected.reason + QLatin1Char(')'));
    return QStringLiteral("Nicht übernommen, da keine Schülerzeile: Zeile ") + lines.join(QStringLiteral(", "));
}

QString ImportModel::text(int row, int column) const
{
    const QStandardItem* it = item(row, column);
    return it ? it->text() : QString();
}

QString ImportModel::status(int row) const
{
    const QStandardItem* it = item(row, ColStatus);
    return it ? it->data(StatusRole).toString() : QString();
}

QString ImportModel::personId(int row) const
{
    const QStandardItem* it = item(row, ColStatus);
    return it ? it->data(PersonIdRole).toString() : QString();
}

void ImportModel::setStatus(int row, const QString& value)
{
    if (QStandardItem* it = item(row, ColStatus))
        it->setData(value, StatusRole);
}

void ImportModel::setPersonId(int row, const QString& id)
{
    if (QStandardItem* it = item(row, ColStatus))
        it->setData(id, PersonIdRole);
}

void ImportModel::setRowSelectable(int row, bool selectable)
{
    for (int c = 0; c < columnCount(); ++c)
        if (QStandardItem* it = item(row, c))
            it->setSelectable(selectable);
}

void ImportModel::markResolved(int row, const QString& value)
{
    setRowSelectable(row, true);
    if (QStandardItem* it = item(row, ColStatus)) {
        it->setText(QStringLiteral("ok"));
        it->setBackground(QBrush(Qt::green));
        it->setData(value, StatusRole);
    }
}
