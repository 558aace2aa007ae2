#include "import/ImportModel.h"

#include "import/CsvRecordParser.h"
#include "import/ImportLogging.h"
#include "import/NameMatcher.h"
#include "import/StandardItemRows.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/XmlText.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyMessageBox.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QSet>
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
// The part of the mark after its "ä": plain ASCII bytes in an export of any 8-bit encoding (the
// import's codecs read the mark of a UTF-16 or UTF-32 export whole).
const QByteArray headerMarkTail = QByteArrayLiteral("lt Anschreiben");
const QString klassenlehrerLabel = QStringLiteral("Klassenlehrer: Vorname");
// The sample export shipped in the program folder, to which the message about a file of the
// wrong form points.
const QString sampleFileName = QStringLiteral("beispiel-schuelerliste.csv");
constexpr int minimumFields = 23;
constexpr int klasseField = 4;
// Export fields 8 to 14 are folded into the guardians' text (table column 9); field 14 stays
// beside it, fields 9 to 13 go.
constexpr int firstElternField = 8;
constexpr int elternKindField = 14;
constexpr int foldedAway = elternKindField - firstElternField - 1;
// Progress updates let events through; a few dozen per phase keep cancel responsive.
constexpr int progressStep = 16;
constexpr qint64 chunkBytes = 1 << 20;

// samplePath: the sample export of the program folder, as the teacher's file manager shows it.
QString formText(const QString& fileName, const QString& samplePath)
{
    return QStringLiteral("Die Datei ") + fileName +
           QStringLiteral(" hat offensichtlich nicht das richtige Dateiformat.\n\n") +
           QStringLiteral("Gültig ist eine SchILD-Datei, die mit dem vorgegebenen Exportfilter erstellt wurde.") +
           QStringLiteral("Es handelt sich dabei letztlich um eine csv-Datei nach bestimmtem Format, welches Sie "
                          "an der mitgelieferten Beispieldatei erkennen können:\n") +
           samplePath +
           QStringLiteral("\n\nWelche Spalten die Datei braucht, steht in der Anleitung (Hilfe › Anleitung, "
                          "„Schülerdaten importieren“).\n\n") +
           QStringLiteral("Der Vorgang wurde abgebrochen.");
}

// The bytes of the file's first line, its line feed included.
QByteArray firstLineOf(const QByteArray& bytes)
{
    const int lineFeed = bytes.indexOf('\n');
    return lineFeed < 0 ? bytes : bytes.left(lineFeed + 1);
}

QString tooLargeText(const QString& fileName)
{
    const QLocale& german = MySchedModel::germanLocale();
    return QStringLiteral("Die Datei ") + fileName + QStringLiteral(" hat mehr als ") +
           german.toString(ImportModel::MaxPupilLines) + QStringLiteral(" Zeilen oder mehr als ") +
           german.toString(ImportModel::MaxFileBytes / (1024 * 1024)) +
           QStringLiteral(" MB. So viele Schülerinnen und Schüler lassen sich nicht auf einmal importieren.\n\n"
                          "Bitte exportieren Sie nur die Klassen, die Sie brauchen, oder teilen Sie die Datei auf. "
                          "Der Vorgang wurde abgebrochen.");
}

QString tooWideText(const QString& fileName, int line, int fields)
{
    const QLocale& german = MySchedModel::germanLocale();
    return QStringLiteral("Die Datei ") + fileName + QStringLiteral(" hat in Zeile ") +
           german.toString(line) + QStringLiteral(" ") + german.toString(fields) +
           QStringLiteral(" Felder. Ein SchILD-Export hat nur wenige Dutzend; eine Datei mit mehr als ") +
           german.toString(ImportModel::MaxFields) +
           QStringLiteral(" Feldern in einer Zeile lässt sich nicht importieren.\n\n"
                          "Bitte prüfen Sie, ob Sie die richtige Datei gewählt haben. Der Vorgang wurde "
                          "abgebrochen.");
}

bool hasText(const QStringList& fields, int index)
{
    return index < fields.size() && !fields.at(index).trimmed().isEmpty();
}

// The same fields, a line's missing ones counting as empty.
bool sameFields(const QStringList& a, const QStringList& b)
{
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return false;
    return true;
}

} // namespace

struct ImportModel::Reading
{
    QString fileName;
    bool showCollisions = true;
    std::unique_ptr<FortschrittsDialog> progress;
    QString text;
    QList<CsvRecordParser::Record> rows; // kept records, the header first
    int fieldCount = 0;
    bool tooLarge = false;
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
    m_metrics = QFontMetrics(font);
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
    const QByteArray firstLine = firstLineOf(bytes);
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

QDate ImportModel::shownDate(const QString& text)
{
    // Read by hand: every row's cell is looked at, and the toolkit's parser of formats costs more
    // than the rest of a row's import.
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return QDate();
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    const int year = number(6, 4);
    if (year <= 0)
        return QDate();
    return QDate(year, number(3, 2), number(0, 2));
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

QStringList ImportModel::foldEltern(const QStringList& fields)
{
    QStringList folded = fields.mid(0, firstElternField);
    while (folded.size() < firstElternField)
        folded.append(QString());
    folded.append(elternText(fields.mid(firstElternField, elternKindField - firstElternField + 1)));
    folded += fields.mid(elternKindField);
    return folded;
}

QVariant ImportModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::SizeHintRole)
        return QStandardItemModel::data(index, role);
    // Measured when the view asks, which it does for the rows it shows and sizes by: measuring
    // shapes the text, which would cost more than all else of a file's cells. Most texts of an
    // export repeat (towns, classes, teachers, the kinds of guardians).
    const QVariant own = QStandardItemModel::data(index, role);
    if (own.isValid() || !index.isValid())
        return own;
    const QString text = QStandardItemModel::data(index, Qt::DisplayRole).toString();
    auto width = m_widths.constFind(text);
    if (width == m_widths.cend()) {
        if (m_widths.size() > 100000)
            m_widths.clear();
        width = m_widths.insert(text, m_metrics.horizontalAdvance(QStringLiteral("XX") + text));
    }
    return QSize(width.value(), rowHeight);
}

void ImportModel::showFormError(const QString& fileName)
{
    const QString sample = QDir::toNativeSeparators(model->getProgramPath() + sampleFileName);
    MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Abbruch - Dateiformat falsch"),
                          formText(fileName, sample));
}

void ImportModel::fail(FortschrittsDialog* progress)
{
    if (progress)
        progress->close();
    clear();
}

bool ImportModel::readText(QIODevice& file, Reading& reading)
{
    FortschrittsDialog* progress = reading.progress.get();
    // The codec: the first whose reading of the first line shows the header's mark.
    QByteArray bytes;
    while (!bytes.contains('\n') && bytes.size() <= MaxFileBytes) {
        const QByteArray more = file.read(64 * 1024);
        if (more.isEmpty())
            break;
        bytes += more;
    }
    QTextCodec* codec = detectCodec(bytes);
    progress->setValue(codec ? 1 + codecNames().indexOf(QString::fromLatin1(codec->name())) : codecNames().size());
    if (progress->wasCanceled())
        return false;
    progress->setValue(100);
    progress->setLabelText(QStringLiteral("Die Datei wird eingelesen..."));
    if (!codec) {
        progress->close();
        reading.progress.reset();
        // Only a header that carries the mark, whose "ä" no codec reads, is an export in an encoding
        // the import does not know. Any other file (other columns, a spreadsheet) is no export: its
        // teacher is shown the sample file.
        if (firstLineOf(bytes).contains(headerMarkTail))
            MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Codec-Fehler"),
                                  QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie entweder nicht "
                                                 "die richtigen Daten enthält oder der richtige Codec nicht "
                                                 "ermittelt werden konnte."));
        else
            showFormError(reading.fileName);
        return false;
    }

    // The whole file through one decoder, chunk by chunk, counting its lines: a line break of a
    // UTF-16 or UTF-32 file is more than one byte, and a quoted field may hold one. A file past
    // the bound is refused before it is read whole.
    std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder());
    qint64 lineBreaks = 0;
    qint64 size = bytes.size();
    for (;;) {
        const QString chunk = decoder->toUnicode(bytes);
        lineBreaks += chunk.count(QLatin1Char('\n'));
        reading.text += chunk;
        if (lineBreaks - 1 > MaxPupilLines || size > MaxFileBytes) {
            reading.tooLarge = true;
            return false;
        }
        bytes = file.read(chunkBytes);
        if (bytes.isEmpty())
            break;
        size += bytes.size();
    }
    if (!reading.text.isEmpty() && !reading.text.endsWith(QLatin1Char('\n')))
        ++lineBreaks; // the last line, without its break
    if (lineBreaks - 1 > MaxPupilLines) {
        reading.tooLarge = true;
        return false;
    }
    return true;
}

bool ImportModel::readCSV(const QString& fileName, bool showCollisions)
{
    hasCheckColumn = true;
    m_widths.clear();
    m_rejected.clear();
    m_duplicates.clear();
    m_pupilOfLine.clear();
    m_namesakeGroups.clear();
    m_personOfLine.clear();
    m_createdFromLine.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Abbruch - Dateifehler"),
                              QStringLiteral("Die Datei konnte nicht geöffnet werden."));
        return false;
    }

    Reading reading;
    reading.fileName = fileName;
    reading.showCollisions = showCollisions;
    reading.progress = std::make_unique<FortschrittsDialog>(model, sizeAnchor,
                                                           QStringLiteral("Ein passender Codec wird gesucht..."),
                                                           QStringLiteral("Abbruch"), 0, 1000);
    FortschrittsDialog* progress = reading.progress.get();
    progress->show();

    reading.tooLarge = file.size() > MaxFileBytes;
    if (reading.tooLarge || !readText(file, reading)) {
        file.close();
        if (reading.progress)
            reading.progress->close();
        reading.progress.reset();
        if (reading.tooLarge)
            MyMessageBox::message(model, prefModel, sizeAnchor, nullptr,
                                  QStringLiteral("Abbruch - Datei zu groß"), tooLargeText(fileName));
        return false;
    }
    file.close();

    QList<CsvRecordParser::Record> records = CsvRecordParser::parse(reading.text, MaxFields);
    reading.text.clear();
    if (!records.isEmpty() && records.last().fields.size() > MaxFields) {
        progress->close();
        reading.progress.reset();
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr,
                              QStringLiteral("Abbruch - zu viele Felder"),
                              tooWideText(fileName, records.last().line, records.last().fields.size()));
        return false;
    }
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
        // Taken, not copied: cleaning a copy would hold every field twice.
        CsvRecordParser::Record record = std::move(records[i]);
        if (record.fields.isEmpty())
            continue;
        // What the store cannot keep is never shown nor compared: cleaned as its writer cleans.
        bool any = false;
        for (QString& field : record.fields) {
            field = XmlText::cleaned(field);
            any = any || !field.isEmpty();
        }
        reading.fieldCount = qMax(reading.fieldCount, int(record.fields.size()));
        if (any)
            reading.rows.append(std::move(record));
    }
    records.clear();

    if (reading.fieldCount < minimumFields || reading.rows.isEmpty() ||
        reading.rows.first().fields.size() < minimumFields ||
        reading.rows.first().fields.at(22) != klassenlehrerLabel) {
        progress->close();
        reading.progress.reset();
        showFormError(fileName);
        return false;
    }

    if (!compareRows(reading))
        return false;
    progress->close();
    return true;
}

// The existing persons as the lists show them (first name, a blank, surname with title), each name
// with the ids of all persons that bear it.
struct ImportModel::Comparison
{
    explicit Comparison(const QStringList& names) : matcher(names) {}

    QHash<QString, QStringList> idsByName;
    NameMatcher matcher;
};

// A pupil row of the file as the comparison sees it.
struct ImportModel::Pupil
{
    int line = 0;
    QString name;           // first name, a blank, surname
    QString birth;          // "dd.MM.yyyy"; empty when the row has none (or none that is a date)
    // The file's birth date when it is no date the import can read.
    QString unreadableBirth;
    QStringList fields;     // the export's fields, the birth date as the table shows it
    int sameAs = 0;         // the first line of the pupil that this row lists again
    int undecided = 0;      // an earlier row of its name that no birth date tells apart from it
    // Of the row and that earlier one, one has a birth date that cannot be read.
    bool undecidedUnreadable = false;
    bool namesakes = false; // the file names another pupil of this name
};

std::unique_ptr<ImportModel::Comparison> ImportModel::existingPersons(bool showCollisions) const
{
    QStringList names;
    QHash<QString, QStringList> idsByName;
    if (showCollisions) {
        for (const QString& id : model->getAllPersonIds()) {
            const QString name = model->getDisplayName(id);
            if (!idsByName.contains(name))
                names.append(name);
            idsByName[name].append(id);
        }
    }
    auto comparison = std::make_unique<Comparison>(names);
    comparison->idsByName = std::move(idsByName);
    return comparison;
}

int ImportModel::setTableHeader(const Reading& reading, const QStringList& headerFields)
{
    QStringList labels;
    if (reading.showCollisions)
        labels.append(QStringLiteral("Check"));
    QStringList foldedHeader = foldEltern(headerFields);
    foldedHeader[firstElternField] = QStringLiteral("Eltern");
    labels += foldedHeader;
    // Every line's fields as the table shows them: the guardians folded into one column.
    const int columns = reading.fieldCount - foldedAway + (reading.showCollisions ? 1 : 0);
    setColumnCount(qMax(columns, int(labels.size())));
    setHorizontalHeaderLabels(labels);
    for (int c = 0; c < labels.size(); ++c)
        horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft);
    return columns;
}

QString ImportModel::rejectReason(const QStringList& fields)
{
    // No pupil without surname and first name, and none in a line that ends before the class (a
    // sum line, a row cut off); a pupil without a class goes into the course " Import".
    QStringList missing;
    if (!hasText(fields, 0))
        missing.append(QStringLiteral("Nachname"));
    if (!hasText(fields, 2))
        missing.append(QStringLiteral("Vorname"));
    QStringList reasons;
    if (!missing.isEmpty())
        reasons.append(QStringLiteral("ohne ") + missing.join(QStringLiteral(", ")));
    if (fields.size() <= klasseField)
        reasons.append(QStringLiteral("endet vor der Klasse"));
    return reasons.join(QStringLiteral(", "));
}

void ImportModel::findNamesakes(QList<Pupil>& pupils)
{
    // One pupil: the same name and birth date, or the very same row. Two birth dates tell two
    // children of one name apart; a row without one is told apart from nobody of its name.
    const auto same = [](const Pupil& a, const Pupil& b) {
        return (!a.birth.isEmpty() && a.birth == b.birth) || sameFields(a.fields, b.fields);
    };
    QHash<QString, QList<int>> ofName;
    QStringList names; // in the order of their first rows
    for (int i = 0; i < pupils.size(); ++i) {
        Pupil& pupil = pupils[i];
        auto earlier = ofName.find(pupil.name);
        if (earlier == ofName.end()) {
            earlier = ofName.insert(pupil.name, {});
            names.append(pupil.name);
        }
        for (int j : qAsConst(earlier.value())) {
            const Pupil& other = pupils.at(j);
            if (same(pupil, other)) {
                pupil.sameAs = other.sameAs > 0 ? other.sameAs : other.line;
                break;
            }
        }
        if (pupil.sameAs == 0)
            for (int j : qAsConst(earlier.value()))
                if (pupil.birth.isEmpty() || pupils.at(j).birth.isEmpty()) {
                    pupil.undecided = pupils.at(j).line;
                    pupil.undecidedUnreadable =
                        !pupil.unreadableBirth.isEmpty() || !pupils.at(j).unreadableBirth.isEmpty();
                    break;
                }
        earlier.value().append(i);
        m_pupilOfLine.insert(pupil.line, pupil.sameAs > 0 ? pupil.sameAs : pupil.line);
    }
    for (const QString& name : qAsConst(names)) {
        const QList<int>& rows = ofName.value(name);
        QStringList toldApart; // the first row of each pupil that its birth date tells apart
        bool several = false;
        for (int i : rows) {
            const Pupil& pupil = pupils.at(i);
            several = several || (pupil.sameAs == 0 && i != rows.first());
            if (pupil.sameAs == 0 && pupil.undecided == 0) {
                const QString klasse = pupil.fields.value(klasseField);
                toldApart.append(QStringLiteral("Zeile ") + QString::number(pupil.line) +
                                 QStringLiteral(" (") +
                                 (klasse.isEmpty() ? QStringLiteral("ohne Klasse") : klasse) +
                                 QStringLiteral(", geb. ") + pupil.birth + QLatin1Char(')'));
            }
        }
        if (!several)
            continue;
        for (int i : rows)
            pupils[i].namesakes = true;
        if (toldApart.size() > 1)
            m_namesakeGroups.append(name + QStringLiteral(": ") + toldApart.join(QStringLiteral(", ")));
    }
}

QStandardItem* ImportModel::statusCell(const Pupil& pupil, Comparison& comparison)
{
    auto* status = new QStandardItem;
    status->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    status->setData(pupil.line, LineRole);
    const auto exact = comparison.idsByName.constFind(pupil.name);
    const bool inStore = exact != comparison.idsByName.cend();
    QString personId;
    QString reason;
    // A birth date that cannot be read is none to tell pupils apart by, nor one to take a person
    // for: where a birth date decides, the row waits, and says why.
    const QString unreadable =
        pupil.unreadableBirth.isEmpty()
            ? QString()
            : QStringLiteral("Geburtsdatum „") + pupil.unreadableBirth + QStringLiteral("“ nicht lesbar");
    if (pupil.undecided > 0) {
        reason = QStringLiteral("gleicher Name wie Zeile %1, ").arg(pupil.undecided) +
                 (!unreadable.isEmpty()       ? unreadable
                  : pupil.undecidedUnreadable ? QStringLiteral("deren Geburtsdatum nicht lesbar ist")
                                              : QStringLiteral("ein Geburtsdatum fehlt"));
    } else if (inStore && exact.value().size() > 1) {
        reason = QStringLiteral("mehrere vorhandene Personen dieses Namens");
    } else if (inStore) {
        // Of several pupils of the name in the file, the person is the one of its birth date; two
        // known birth dates that differ are two children, whatever the file holds besides.
        const QString& id = exact.value().first();
        const QString stored = normaliseDate(model->getPersonValue(id, QStringLiteral("Geburtstag")));
        const bool sameBirth = !pupil.birth.isEmpty() && stored == pupil.birth;
        if (pupil.namesakes && !sameBirth)
            reason = QStringLiteral("gleicher Name wie eine vorhandene Person mit anderem oder ohne "
                                    "Geburtsdatum, und die Datei nennt mehrere SuS dieses Namens") +
                     (unreadable.isEmpty() ? QString() : QStringLiteral(", ") + unreadable);
        else if (!unreadable.isEmpty() && !stored.isEmpty())
            reason =
                QStringLiteral("gleicher Name wie eine vorhandene Person mit Geburtsdatum, ") + unreadable;
        else if (!sameBirth && !pupil.birth.isEmpty() && !stored.isEmpty())
            reason = QStringLiteral("gleicher Name wie eine vorhandene Person mit anderem Geburtsdatum");
        else
            personId = id;
    }
    if (pupil.sameAs > 0) {
        // The pupil again: it becomes the person its first row becomes.
        status->setData(pupil.sameAs, DuplicateOfRole);
        m_duplicates.append({pupil.line, pupil.sameAs});
        reason.clear();
    }
    if (inStore || pupil.sameAs > 0 || pupil.undecided > 0) {
        status->setText(QStringLiteral("XX"));
        status->setData(ExactMatch, StatusRole);
        status->setBackground(QBrush(Qt::red));
        status->setFont(font);
        if (!personId.isEmpty())
            status->setData(personId, PersonIdRole);
        if (!reason.isEmpty())
            status->setData(reason, WaitReasonRole);
    } else if (comparison.matcher.firstSimilar(pupil.name, 80.0) >= 0) {
        status->setText(QStringLiteral("!!"));
        status->setData(FuzzyMatch, StatusRole);
        status->setBackground(QBrush(Qt::yellow));
        status->setFont(font);
    } else {
        status->setText(QStringLiteral("ok"));
        status->setData(NoMatch, StatusRole);
        status->setBackground(QBrush(Qt::green));
    }
    return status;
}

bool ImportModel::compareRows(Reading& reading)
{
    FortschrittsDialog* progress = reading.progress.get();
    const QStringList headerFields = reading.rows.first().fields;
    const int geburtsdatumField = headerFields.indexOf(QStringLiteral("Geburtsdatum"));
    const int columns = setTableHeader(reading, headerFields);
    reading.rows.removeFirst();
    const int n = reading.rows.size();

    progress->setLabelText(QStringLiteral("Namen werden auf Ähnlichkeiten mit bestehenden Personen überprüft.\n\n"
                                          "Das ist harte Arbeit und kann eine Weile dauern."));
    progress->setMaximum(qMax(1, 4 * (n / 3)));
    progress->setValue(n / 3);

    // Every row is looked at before a cell is built: a row longer than the header refuses the
    // file, and a row is told from the others of its name by all of them.
    QList<Pupil> pupils;
    pupils.reserve(n);
    for (CsvRecordParser::Record& record : reading.rows) {
        QStringList& fields = record.fields;
        if (fields.size() > headerFields.size()) {
            MyMessageBox::warning(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Datenfehler"),
                                  QStringLiteral("Die einzulesenden Daten sind nicht korrekt. Überprüfen Sie, ob "
                                                 "die Anzahl der Spalteneinträge konstant ist: die Anzahl der "
                                                 "Semikolons zählt, überprüfen Sie aber auch die umgebenden "
                                                 "Anführungszeichen!"));
            fail(progress);
            return false;
        }
        const QString reason = rejectReason(fields);
        if (!reason.isEmpty()) {
            m_rejected.append({record.line, reason});
            continue;
        }
        Pupil pupil;
        pupil.line = record.line;
        pupil.name = fields.at(2) + QLatin1Char(' ') + fields.at(0);
        if (geburtsdatumField >= 0 && geburtsdatumField < fields.size() &&
            !fields.at(geburtsdatumField).isEmpty()) {
            QString& field = fields[geburtsdatumField];
            pupil.birth = normaliseDate(field);
            // A text that is no date stays as the file has it, so that the teacher sees it; a
            // blank one is none.
            if (!pupil.birth.isEmpty() || field.trimmed().isEmpty())
                field = pupil.birth;
            else
                pupil.unreadableBirth = field;
        }
        pupil.fields = std::move(fields);
        pupils.append(std::move(pupil));
    }
    reading.rows.clear();
    if (reading.showCollisions)
        findNamesakes(pupils);
    const std::unique_ptr<Comparison> comparison = existingPersons(reading.showCollisions);

    QList<QList<QStandardItem*>> built;
    built.reserve(pupils.size());
    for (int i = 0; i < pupils.size(); ++i) {
        if (i % progressStep == 0)
            progress->setValue(qMin(progress->maximum(), n / 3 + 1 + i));
        if (progress->wasCanceled()) {
            // A failure leaves the model as it was: the rows built so far go.
            for (const auto& row : built)
                qDeleteAll(row);
            fail(progress);
            return false;
        }
        Pupil& pupil = pupils[i];
        QList<QStandardItem*> items;
        items.reserve(columns);
        if (reading.showCollisions)
            items.append(statusCell(pupil, *comparison));
        // The fields go into the cells: only one row's are held twice.
        QStringList fields = std::move(pupil.fields);
        while (fields.size() < reading.fieldCount)
            fields.append(QString());
        for (const QString& text : foldEltern(fields))
            items.append(new QStandardItem(text));
        const bool conflict = reading.showCollisions && items.first()->data(StatusRole).toString() != NoMatch;
        if (conflict)
            for (QStandardItem* item : items)
                item->setSelectable(false);
        built.append(items);
    }
    for (const auto& row : built)
        appendRow(row);
    if (!m_rejected.isEmpty())
        qCInfo(lcImport) << "import: lines without pupil left out:" << m_rejected.size();
    return true;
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

QString ImportModel::duplicatesText() const
{
    if (m_duplicates.isEmpty())
        return QString();
    QStringList lines;
    for (const auto& duplicate : m_duplicates)
        lines.append(QString::number(duplicate.first) + QStringLiteral(" (wie ") + QString::number(duplicate.second) +
                     QLatin1Char(')'));
    return QStringLiteral("Name doppelt in der Datei (XX, keine zweite Person): Zeile ") +
           lines.join(QStringLiteral(", "));
}

QString ImportModel::namesakesText() const
{
    if (m_namesakeGroups.isEmpty())
        return QString();
    return QStringLiteral("Gleicher Name, verschiedene Geburtsdaten (je eine eigene Person): ") +
           m_namesakeGroups.join(QStringLiteral("; "));
}

QString ImportModel::waitingText() const
{
    QStringList rows;
    for (int r = 0; r < rowCount(); ++r)
        if (isWaiting(r))
            rows.append(QStringLiteral("Zeile ") + QString::number(line(r)) + QLatin1Char(' ') +
                        pupilLabel(r) + QStringLiteral(": ") + waitReason(r));
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("Nicht automatisch zu entscheiden (XX, bitte anklicken): ") +
           rows.join(QStringLiteral("; "));
}

QString ImportModel::unreadableDatesText() const
{
    QStringList rows;
    for (int r = 0; r < rowCount(); ++r) {
        const QString unreadable = unreadableBirth(r);
        if (!unreadable.isEmpty())
            rows.append(QStringLiteral("Zeile ") + QString::number(line(r)) + QLatin1Char(' ') +
                        text(r, ColVorname) + QLatin1Char(' ') + text(r, ColNachname) +
                        QStringLiteral(": „") + unreadable + QStringLiteral("“"));
    }
    if (rows.isEmpty())
        return QString();
    return QStringLiteral("Geburtsdatum nicht lesbar und daher nicht übernommen (lesbar sind Daten wie "
                          "24.12.2013 oder 20131224): ") +
           rows.join(QStringLiteral("; "));
}

QString ImportModel::unreadableBirth(int row) const
{
    const QString birth = text(row, ColGeburtstag);
    return birth.isEmpty() || birthDate(row).isValid() ? QString() : birth;
}

QDate ImportModel::birthDate(int row) const
{
    return shownDate(text(row, ColGeburtstag));
}

QString ImportModel::waitReason(int row) const
{
    const QStandardItem* it = item(row, ColStatus);
    return it ? it->data(WaitReasonRole).toString() : QString();
}

bool ImportModel::isWaiting(int row) const
{
    const QString value = status(row);
    return (value == ExactMatch || value == FuzzyMatch) && !waitReason(row).isEmpty();
}

QString ImportModel::pupilLabel(int row) const
{
    const QString klasse = text(row, ColKlasse);
    const QString geburtstag = text(row, ColGeburtstag);
    return text(row, ColVorname) + QLatin1Char(' ') + text(row, ColNachname) + QStringLiteral(" (") +
           (klasse.isEmpty() ? QStringLiteral("ohne Klasse") : klasse) + QStringLiteral(", ") +
           (geburtstag.isEmpty()              ? QStringLiteral("ohne Geburtsdatum")
            : !unreadableBirth(row).isEmpty() ? QStringLiteral("Geburtsdatum nicht lesbar")
                                              : QStringLiteral("geb. ") + geburtstag) +
           QLatin1Char(')');
}

void ImportModel::rememberPerson(int line, const QString& id, bool created)
{
    m_personOfLine.insert(line, id);
    if (created)
        m_createdFromLine.insert(id, line);
}

bool ImportModel::isOtherPupilsPerson(int row, const QString& personId) const
{
    const auto made = m_createdFromLine.constFind(personId);
    if (made == m_createdFromLine.cend())
        return false;
    const int own = line(row);
    return m_pupilOfLine.value(made.value(), made.value()) != m_pupilOfLine.value(own, own);
}

void ImportModel::announceChanges()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ImportModel::line(int row) const
{
    const QStandardItem* it = item(row, ColStatus);
    return it ? it->data(LineRole).toInt() : 0;
}

int ImportModel::duplicateOf(int row) const
{
    const QStandardItem* it = item(row, ColStatus);
    return it ? it->data(DuplicateOfRole).toInt() : 0;
}

void ImportModel::removeImportedRows(const QList<int>& rows)
{
    const QSet<int> gone(rows.cbegin(), rows.cend());
    if (gone.isEmpty())
        return;
    const int columns = columnCount();
    QList<QList<QStandardItem*>> kept;
    kept.reserve(rowCount() - gone.size());
    for (int r = 0; r < rowCount(); ++r) {
        if (gone.contains(r))
            continue;
        QList<QStandardItem*> cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const QStandardItem* it = item(r, c);
            cells.append(it ? it->clone() : nullptr);
        }
        kept.append(cells);
    }
    // Every cell in its place from the start: the toolkit finds each cell by where it was last,
    // which a removal leaves behind for all cells after it.
    beginResetModel();
    {
        const QSignalBlocker blocker(this);
        setRowCount(0);
        for (const auto& cells : qAsConst(kept))
            appendRow(cells);
        setColumnCount(columns);
    }
    endResetModel();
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
    setStandardRowSelectable(*this, row, selectable);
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
