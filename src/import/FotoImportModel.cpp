/*
 * Builds the table that pairs photo files with persons by comparing each file name with the person
 * names. The constructor does the whole run: it asks for the name pattern, spells the candidate
 * names in that pattern, sorts out the usable files and then fills one row per picture while a
 * loader delivers the thumbnails. The outcome is kept in item roles: the path in the new photo's
 * cell, the person's id in the name cell and the state in the percent cell. The query methods
 * below read these roles, not the visible texts, so code that changes a row has to keep them in
 * step.
 */
#include "import/FotoImportModel.h"

#include "import/FotoThumbnailLoader.h"
#include "import/StandardItemRows.h"
#include "model/MyModel.h"
#include "model/XmlText.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QPushButton>

#include <algorithm>

namespace {

// A function-local static gives the process one hook, created on first use. It is empty until set,
// and waitForPicture tests for that before calling it.
FotoImportModel::StepHook& stepHook()
{
    static FotoImportModel::StepHook hook;
    return hook;
}

// How long the walk waits for the next picture before it lets the event loop run again.
constexpr int WaitSliceMs = 20;

// Only namesakes get the addition, for example "Anna Muster (5a, Nr. 17)", or "Anna Muster (Nr.
// 17)" when the class is empty. The id keeps the labels of two namesakes in one class apart.
QString labelFor(const PersonEintrag& entry, bool namesake, const QString& klasse)
{
    const QString name = MyModel::displayName(entry.vorname, entry.nachname);
    if (!namesake)
        return name;
    return name + QStringLiteral(" (") + (klasse.isEmpty() ? QString() : klasse + QStringLiteral(", ")) +
           QStringLiteral("Nr. ") + entry.id + QLatin1Char(')');
}

} // namespace

// Static because the walk over the pictures runs inside the constructor: a hook has to be in place
// before the model is created.
void FotoImportModel::setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

// The order of the steps matters: the height is needed for the question's font and for the cells,
// the answer decides how the candidate names are spelled, and the rows need both candidates and
// picture paths. Without a usable picture the model stays without header and rows.
FotoImportModel::FotoImportModel(const QStringList& fotoPaths, MyModel* model, MyRoomModel* roomModel,
                                 MySchedModel* schedModel, MyPrefModel* prefModel, QObject* sizeReference,
                                 QObject* parent)
    : QStandardItemModel(parent), m_model(model), m_roomModel(roomModel), m_schedModel(schedModel),
      m_prefModel(prefModel), m_sizeReference(sizeReference), m_fotoPaths(fotoPaths)
{
    // The matching lets events through (for its cancel button): a part of the photo import's run,
    // or a run of its own, so that no other window takes them.
    const LongRunGuard run(LongRunGuard::Join);
    m_controlHeight = MyModel::getWidgetHeight(m_sizeReference);
    askNamePattern();
    loadCandidates();
    if (!loadPixmaps()) {
        MyMessageBox::message(m_model, m_prefModel, m_sizeReference, nullptr, QStringLiteral("Keine Bilder"),
                              QStringLiteral("Im angegebenen Ordner wurden keine Bilder gefunden."));
        reportUnreadable();
        return;
    }
    fillTable();
    // After a cancel the teacher knows that pictures are missing.
    if (m_complete)
        reportUnreadable();
}

// After a finished or cancelled fillTable the pointer is null again and this delete does nothing.
FotoImportModel::~FotoImportModel()
{
    delete m_progress;
}

// Sets m_pattern, which loadCandidates reads. Closing the box without choosing one of the two
// surname-first buttons counts as "Vorname Nachname".
void FotoImportModel::askNamePattern()
{
    MyMessageBox box(m_model, m_prefModel, m_sizeReference);
    box.setWindowTitle(QStringLiteral("Einstellung für die Namenserkennung"));
    box.setText(QStringLiteral("Welchem Muster ähneln die Namen der Fotodateien am ehesten?"));
    QPushButton* vornameNachname = box.addButton(QStringLiteral("Vorname Nachname"), 1);
    QPushButton* nachnameKomma = box.addButton(QStringLiteral("Nachname, Vorname"), 0);
    QPushButton* nachnameVorname = box.addButton(QStringLiteral("Nachname Vorname"), 0);
    QFont font = MyModel::getStandardFont(m_sizeReference);
    // The integer division comes first: a height of 30 gives 20 and then 12 pixels. The lower
    // bound of 1 is needed because a font's pixel size must be greater than zero.
    font.setPixelSize(qMax(1, int(((2 * m_controlHeight) / 3) * 0.6)));
    for (QPushButton* each : {vornameNachname, nachnameKomma, nachnameVorname})
        each->setFont(font);
    box.exec();
    if (box.clickedButton() == nachnameKomma)
        m_pattern = NachnameKommaVorname;
    else if (box.clickedButton() == nachnameVorname)
        m_pattern = NachnameVorname;
    else
        m_pattern = VornameNachname;
}

// Spells each person the way the file names are expected to be written, such as "Muster, Anna" or
// "Muster Anna", because the similarity is measured on the whole string. Without a model the list
// stays empty and every picture ends up without a person.
void FotoImportModel::loadCandidates()
{
    m_candidates.clear();
    if (!m_model)
        return;
    // Entries rather than the list of names: the id stays with each name, also for two persons of
    // one name, and the surname keeps the person's title.
    const bool nachnameFirst = m_pattern != VornameNachname;
    const QString separator = m_pattern == NachnameVorname ? QStringLiteral(" ") : QStringLiteral(", ");
    const QList<PersonEintrag> entries = m_model->getAllPersonEntries(nachnameFirst);
    for (const PersonEintrag& entry : entries) {
        const QString name = nachnameFirst ? entry.nachname + separator + entry.vorname
                                           : MyModel::displayName(entry.vorname, entry.nachname);
        m_candidates.append({name, entry.id});
    }
}

// Only sorts the paths into usable and unreadable ones; the pictures themselves are decoded later,
// in fillTable. Returns false if no usable picture is left.
bool FotoImportModel::loadPixmaps()
{
    m_picturePaths.clear();
    QStringList paths = m_fotoPaths;
    std::sort(paths.begin(), paths.end());
    // unique drops only neighbouring duplicates, hence the sort before it. A path listed twice
    // would otherwise give two rows for one person, and both would be marked as double. The
    // sorting also fixes the order of the rows.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    // Only the header is read here; subfolders, FIFOs and other files that are no regular file
    // are never opened. A file named as a picture of the import's kinds that shows none (empty,
    // cut before its header, not readable) is one the teacher is told of.
    for (const QString& path : qAsConst(paths)) {
        // A file that passes neither test is left out without a message.
        if (FotoThumbnailLoader::isPicture(path))
            m_picturePaths.append(path);
        else if (FotoThumbnailLoader::isNamedPicture(path))
            m_unreadable.append(path);
    }
    return !m_picturePaths.isEmpty();
}

QStringList FotoImportModel::unreadableFiles() const
{
    // The list is filled in two passes, first by loadPixmaps and then by fillTable for pictures
    // that fail to decode, so it is not in order by itself.
    QStringList paths = m_unreadable;
    std::sort(paths.begin(), paths.end());
    return paths;
}

void FotoImportModel::reportUnreadable()
{
    if (m_unreadable.isEmpty())
        return;
    const QStringList paths = unreadableFiles();
    // Keeps the box at a readable height: of 23 files, 20 are named and the last line reads "… und
    // 3 weitere".
    constexpr int Shown = 20;
    QStringList names;
    for (int i = 0; i < paths.size() && i < Shown; ++i)
        names.append(XmlText::cleaned(QFileInfo(paths.at(i)).fileName()));
    if (paths.size() > Shown)
        names.append(QStringLiteral("… und ") + QString::number(paths.size() - Shown) +
                     QStringLiteral(" weitere"));
    MyMessageBox::message(
        m_model, m_prefModel, m_sizeReference, nullptr, QStringLiteral("Fotos nicht lesbar"),
        QStringLiteral("Diese Dateien konnten nicht als Bild gelesen werden,\nsie sind vielleicht beschädigt "
                       "oder leer.\nSie fehlen in der Tabelle:\n\n") +
            names.join(QLatin1Char('\n')));
}

// Turns "/fotos/Muster_Anna.jpg" into "Muster Anna". A path without a slash is taken whole, since
// lastIndexOf then gives -1 and the name starts at 0.
QString FotoImportModel::getNameFromFile(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // The extensions have to go before the dots become blanks, or "jpg" would stay behind as a
    // part of the name.
    for (const char* extension : {".jpg", ".gif", ".png", ".JPG", ".GIF", ".PNG"})
        name.remove(QLatin1String(extension), Qt::CaseSensitive);
    for (const QChar c : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char('_'), QLatin1Char('-')})
        name.replace(c, QLatin1Char(' '));
    return name;
}

// Returns the index of the most similar candidate, or -1 if none reaches the threshold. Between
// different names with the same score the earlier candidate stays.
int FotoImportModel::bestCandidate(const QString& name, int threshold, const QStringList& takenIds) const
{
    int best = -1;
    // Starting one below the threshold lets a score equal to it win: with 65 the search starts at
    // 64, and a score of 65 is greater. A score of 64 ties with this start value while best is
    // still -1, so the tie branch must check best before it uses it as an index.
    int bestScore = threshold - 1;
    for (int i = 0; i < m_candidates.size(); ++i) {
        const int score = MyModel::getSimilarity(name, m_candidates.at(i).name, 2, Qt::CaseInsensitive);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        } else if (score == bestScore && best >= 0 && m_candidates.at(i).name == m_candidates.at(best).name &&
                   takenIds.contains(m_candidates.at(best).id) && !takenIds.contains(m_candidates.at(i).id)) {
            // Two persons of one name: the second photo goes to the one still without.
            best = i;
        }
    }
    return best;
}

// Needs no list of taken ids, because namesakes share the name that is returned.
QString FotoImportModel::getBestName(const QString& name, int threshold) const
{
    const int best = bestCandidate(name, threshold, QStringList());
    return best < 0 ? QString() : m_candidates.at(best).name;
}

// Compares the names as spelled for the chosen pattern. The person's own entry is counted too,
// hence more than one.
bool FotoImportModel::hasNamesake(const QString& id) const
{
    QString name;
    for (const Candidate& each : m_candidates)
        if (each.id == id)
            name = each.name;
    int count = 0;
    for (const Candidate& each : m_candidates)
        if (each.name == name)
            ++count;
    return count > 1;
}

// A null pixmap stands for "no photo" in each of these cases; pictureCell turns it into an empty
// cell.
QPixmap FotoImportModel::storedPhoto(const QString& id) const
{
    if (!m_model || id.isEmpty())
        return QPixmap();
    const QString bildname = m_model->getBildname(id);
    if (bildname.isEmpty())
        return QPixmap();
    // The cache keeps the row-high copy only.
    const QPixmap* picture = m_model->getPixmap(bildname, m_model->getBilderPath(), false, 0.0, m_controlHeight);
    return picture ? *picture : QPixmap();
}

// The labels must stand in the order of the column constants, with one for each column: the loop
// below uses every header item without a null check.
void FotoImportModel::setHeader()
{
    setColumnCount(ColumnCount);
    setHorizontalHeaderLabels({QStringLiteral("Edit"), QStringLiteral("FotoDB"), QStringLiteral("Name in Datenbank"),
                               QStringLiteral("Klasse"), QStringLiteral("Dateiname"), QStringLiteral("Foto neu"),
                               QStringLiteral("%")});
    for (int c = 0; c < ColumnCount; ++c)
        horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft);
}

// The new item belongs to the caller until appendRow hands it to the model. A null picture gives a
// cell of the same size and background without an image.
QStandardItem* FotoImportModel::pictureCell(const QPixmap& picture) const
{
    const int h = m_controlHeight;
    auto* cell = new QStandardItem;
    if (!picture.isNull()) {
        cell->setIcon(QIcon(picture));
        // A picture that already has the row height is used as it is, which saves a second smooth
        // scaling.
        cell->setData(picture.height() == h ? picture : picture.scaledToHeight(h, Qt::SmoothTransformation),
                      Qt::DecorationRole);
    }
    cell->setBackground(QBrush(m_model ? m_model->color1 : QColor(Qt::white)));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setSizeHint(QSize(h, h));
    return cell;
}

// Walks through the pictures in path order and appends a row for each one that could be decoded. A
// cancel ends the walk but keeps the rows made so far.
void FotoImportModel::fillTable()
{
    setHeader();
    QPixmap editIcon;
    if (m_model)
        if (const QPixmap* icon = m_model->getPixmap(QStringLiteral("einstellungen.png"),
                                                     m_model->getIconsPath(), false, 0.0, m_controlHeight))
            editIcon = *icon;

    // The progress dialog covers the reading of the pictures too, so that it can be stopped.
    m_progress = new FortschrittsDialog(
        m_model, m_sizeReference,
        QStringLiteral("Die Dateinamen der Bilder werden mit den Personennamen in der Datenbank verglichen.\n\n"
                       "Das ist harte Arbeit und kann einen Moment dauern."),
        QStringLiteral("Abbruch"), 0, m_picturePaths.size());
    m_progress->setMinimumDuration(1000);

    FotoThumbnailLoader loader(m_picturePaths, 3 * m_controlHeight);
    QStringList takenIds; // per row: the person of a sure or unsure row, "" for the others
    bool cancelled = false;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    for (int i = 0; i < m_picturePaths.size() && !cancelled; ++i) {
        cancelled = !waitForPicture(loader, i, sinceEvents);
        if (cancelled)
            break;
        const QString path = m_picturePaths.at(i);
        const QPixmap thumbnail = QPixmap::fromImage(loader.take(i));
        if (thumbnail.isNull()) {
            // A damaged picture: no row, and the teacher is told.
            m_unreadable.append(path);
            // Nothing is added to takenIds here, so its indexes stay equal to the row numbers: if
            // the second of three pictures is damaged, the third becomes row 1 and entry 1.
            continue;
        }
        // Keyed by path and not by row, so that fotoOf finds the thumbnail through the path stored
        // in the row.
        m_thumbnails.insert(path, thumbnail);
        appendPictureRow(path, thumbnail, editIcon, takenIds);
    }
    // The constructor reads this to decide whether unreadable files are reported.
    m_complete = !cancelled;
    delete m_progress;
    m_progress = nullptr;
}

// Returns true once picture i is ready and false only after a cancel. sinceEvents belongs to the
// caller and runs on from picture to picture, so that many quick pictures together also use up a
// slice.
bool FotoImportModel::waitForPicture(FotoThumbnailLoader& loader, int i, QElapsedTimer& sinceEvents)
{
    // Counted from one, so that the last picture brings the bar to its maximum.
    const int k = i + 1;
    m_progress->setValue(k);
    m_progress->update();
    if (stepHook())
        stepHook()(m_progress, k);
    // Checked before waiting as well, because the hook may just have cancelled the dialog.
    if (m_progress->wasCanceled())
        return false;
    // The event loop runs at least every slice, also while the pictures come in faster than that;
    // user input only once the dialog shows, so that nothing else is started while the import is
    // being prepared.
    while (!loader.waitFor(i, WaitSliceMs) || sinceEvents.elapsed() >= WaitSliceMs) {
        QCoreApplication::processEvents(m_progress->isVisible() ? QEventLoop::AllEvents
                                                                : QEventLoop::ExcludeUserInputEvents,
                                        WaitSliceMs);
        // Restarted after the events, not before: otherwise the time they took would count, and
        // slow events could keep the loop going although the picture is ready.
        sinceEvents.restart();
        if (m_progress->wasCanceled())
            return false;
    }
    return true;
}

// With a unique name, 80 and above is sure, 65 to 79 unsure, and 64 and below nothing. A score of
// 95 for a person with a namesake falls through to unsure. The colour is set on every path.
QString FotoImportModel::stateFor(int score, const QString& id, QColor* colour) const
{
    if (score > 79) {
        // Of two persons with one name the file name cannot tell which is meant: the teacher says.
        if (!hasNamesake(id)) {
            *colour = Qt::green;
            return sicher();
        }
    } else if (score <= 64) {
        *colour = Qt::red;
        return nichts();
    }
    *colour = Qt::yellow;
    return unsicher();
}

// Replaces the state, so the row no longer counts as assigned. The person stays in the name cell,
// and getRowsWithSameName can still find the rows that belong together.
void FotoImportModel::markDouble(QStandardItem* prozent)
{
    prozent->setBackground(QBrush(Qt::red));
    prozent->setText(QStringLiteral("Doppel"));
    prozent->setData(doppel(), KeyRole);
}

void FotoImportModel::setRowSelectable(int row, bool selectable)
{
    setStandardRowSelectable(*this, row, selectable);
}

// Matches one picture and appends its row. takenIds must hold exactly one entry for each row
// already in the model, and gets the one for this row.
void FotoImportModel::appendPictureRow(const QString& path, const QPixmap& thumbnail, const QPixmap& editIcon,
                                       QStringList& takenIds)
{
    const QString name = getNameFromFile(path);
    const int best = bestCandidate(name, 65, takenIds);
    const QString bestName = best < 0 ? QString() : m_candidates.at(best).name;
    const QString id = best < 0 ? QString() : m_candidates.at(best).id;
    // Computed anew with the two names the other way round than in bestCandidate; this score is
    // the one shown, and the state follows from it.
    const int score = bestName.isEmpty() ? 0 : MyModel::getSimilarity(bestName, name, 2, Qt::CaseInsensitive);

    QStandardItem* edit = pictureCell(editIcon);
    edit->setData(QStringLiteral("[Edit]"), KeyRole);
    QStandardItem* fotoNeu = pictureCell(thumbnail);
    fotoNeu->setData(path, KeyRole);
    auto* dateiname = new QStandardItem(name);
    auto* prozent = new QStandardItem(QString::number(score));
    prozent->setTextAlignment(Qt::AlignCenter);
    QColor colour;
    const QString state = stateFor(score, id, &colour);
    prozent->setBackground(QBrush(colour));
    prozent->setData(state, KeyRole);

    const bool assigned = state == sicher() || state == unsicher();
    bool isDouble = false;
    if (assigned) {
        // The earlier row of the same person turns double as well.
        const int first = takenIds.indexOf(id);
        // takenIds doubles as a row index here: if row 0 and the coming row 2 both have id 17,
        // first is 0 and both are marked. The earlier row is reached through the model, the new
        // one through its cells, as it is not appended yet.
        if (first >= 0) {
            markDouble(item(first, ColProzent));
            setRowSelectable(first, false);
            markDouble(prozent);
            isDouble = true;
        }
    }
    // Appended for each row, also an empty string for one without a person, since a missing entry
    // would shift the row numbers. A double row keeps its id here, so a third photo of the person
    // is recognised too.
    takenIds.append(assigned ? id : QString());

    auto* nameCell = new QStandardItem(m_model && !id.isEmpty() ? m_model->getName(id) : QString());
    // The two roles differ: KeyRole tells whether a candidate was found at all, with "-1" for
    // none, while PersonRole is filled only if the state is more than nothing.
    nameCell->setData(bestName.isEmpty() ? QStringLiteral("-1") : id, KeyRole);
    nameCell->setData(state == nichts() ? QString() : id, PersonRole);
    auto* klasse = new QStandardItem(
        m_model && !id.isEmpty() ? m_model->getPersonValue(id, QStringLiteral("Klasse")) : QString());
    QStandardItem* fotoDB = pictureCell(storedPhoto(id));

    // The order must match the column constants, through which the cells are read later.
    const QList<QStandardItem*> cells{edit, fotoDB, nameCell, klasse, dateiname, fotoNeu, prozent};
    // Only a sure row that is not double can be selected straight away. The cells are set one by
    // one because the row is not in the model yet.
    if (state != sicher() || isDouble)
        for (QStandardItem* cell : cells)
            cell->setSelectable(false);
    if (state == nichts()) {
        nameCell->setText(QString());
        klasse->setText(QString());
        fotoDB->setData(QIcon(), Qt::DecorationRole);
    }
    for (QStandardItem* cell : cells)
        cell->setEditable(false);
    appendRow(cells);
}

// Goes by the state, so double rows are left out although they show a name.
QStringList FotoImportModel::getAssignedNames() const
{
    QStringList names;
    for (int r = 0; r < rowCount(); ++r) {
        const QString state = stateOf(r);
        if (state == sicher() || state == unsicher())
            names.append(index(r, ColName).data().toString());
    }
    return names;
}

// Double rows are left out here as well, so getFreePersons goes on offering a person who appears
// only in such rows.
QStringList FotoImportModel::getAssignedIds() const
{
    QStringList ids;
    for (int r = 0; r < rowCount(); ++r) {
        const QString state = stateOf(r);
        if (state == sicher() || state == unsicher())
            ids.append(personOf(r));
    }
    return ids;
}

// Compares the ids and not the names, so namesakes are not mixed up. Rows without a person share
// the empty id and match each other. A row out of range gives an empty list.
QList<int> FotoImportModel::getRowsWithSameName(int row) const
{
    QList<int> rows;
    if (row < 0 || row >= rowCount())
        return rows;
    const QString person = personOf(row);
    for (int r = 0; r < rowCount(); ++r)
        if (r != row && personOf(r) == person)
            rows.append(r);
    return rows;
}

// Returns pairs of label and id; the id is what identifies the person, the label is for display.
QList<QPair<QString, QString>> FotoImportModel::getFreePersons() const
{
    QList<QPair<QString, QString>> free;
    if (!m_model)
        return free;
    const QList<PersonEintrag> entries = m_model->getAllPersonEntries(false);
    QHash<QString, int> counts;
    // Counted over all persons, not just the free ones: if one of two namesakes is already
    // assigned, the other still gets class and number in the label.
    for (const PersonEintrag& entry : entries)
        ++counts[MyModel::displayName(entry.vorname, entry.nachname)];
    const QStringList assigned = getAssignedIds();
    for (const PersonEintrag& entry : entries) {
        if (assigned.contains(entry.id))
            continue;
        const bool namesake = counts.value(MyModel::displayName(entry.vorname, entry.nachname)) > 1;
        const QString klasse = namesake ? m_model->getPersonValue(entry.id, QStringLiteral("Klasse")) : QString();
        free.append({labelFor(entry, namesake, klasse), entry.id});
    }
    return free;
}

// Gives a person the same label as getFreePersons does. An id that is not among the entries falls
// back to the name the model returns for it.
QString FotoImportModel::personLabel(const QString& id) const
{
    if (!m_model || id.isEmpty())
        return QString();
    const QList<PersonEintrag> entries = m_model->getAllPersonEntries(false);
    const auto own = std::find_if(entries.begin(), entries.end(),
                                  [&id](const PersonEintrag& entry) { return entry.id == id; });
    if (own == entries.end())
        return m_model->getName(id);
    const QString name = MyModel::displayName(own->vorname, own->nachname);
    const bool namesake = std::count_if(entries.begin(), entries.end(), [&name](const PersonEintrag& entry) {
                              return MyModel::displayName(entry.vorname, entry.nachname) == name;
                          }) > 1;
    return labelFor(*own, namesake, namesake ? m_model->getPersonValue(id, QStringLiteral("Klasse")) : QString());
}

// A path without a stored thumbnail gives a null pixmap.
QPixmap FotoImportModel::fotoOf(int row) const
{
    return m_thumbnails.value(pathOf(row));
}

// A row out of range gives an invalid index and so an empty string; the same holds for personOf
// and stateOf.
QString FotoImportModel::pathOf(int row) const
{
    return index(row, ColFotoNeu).data(KeyRole).toString();
}

QString FotoImportModel::personOf(int row) const
{
    return index(row, ColName).data(PersonRole).toString();
}

// Reads the key and not the visible text, which shows the score or "Doppel".
QString FotoImportModel::stateOf(int row) const
{
    return index(row, ColProzent).data(KeyRole).toString();
}
