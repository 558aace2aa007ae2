/*
 * Shows the rows of an import file in a table and turns the chosen ones into persons of the store,
 * enrolled in courses. setUp has to follow the constructor, since the proxy between table and
 * model and the connections are made only there; view indexes are mapped through that proxy before
 * importModel is asked. A row's status steers the rest: whether a click opens the merge dialog,
 * whether importData creates, updates or keeps a person, and what ignoreConflicts may release.
 * importData gathers its tallies in a Run, which enrolCounted also fills and reportText puts into
 * words.
 */
#include "import/ImportFenster.h"

#include "framework/table/AppTabelle.h"
#include "import/ImportModel.h"
#include "import/MergePersonsDialog.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

const QString alle = QStringLiteral("(alle)");
constexpr int progressStep = 16;

// The start value lets importData replace a cancelled dialog in mid-run by one that stands at the
// row reached. The caller owns the dialog: resetting or reassigning the pointer takes it off the
// screen.
std::unique_ptr<FortschrittsDialog> importProgress(MyModel* model, QObject* sizeAnchor, int maximum, int value)
{
    auto progress = std::make_unique<FortschrittsDialog>(
        model, sizeAnchor, QStringLiteral("Import der Personendaten - bitte warten!"), QStringLiteral("Abbruch"), 0,
        maximum);
    progress->setMinimumDuration(1000);
    progress->setValue(value);
    progress->show();
    return progress;
}

} // namespace

ImportFenster::ImportFenster(const QString& objectName, MyModel* model, MyRoomModel* roomModel,
                             MySchedModel* schedModel, MyPrefModel* prefModel, QObject* sizeAnchor,
                             ImportModel* importModel, QWidget* parent)
    : AuswahlFenster(objectName, model, roomModel, schedModel, prefModel, sizeAnchor, parent),
      importModel(importModel)
{
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    klasseLabel = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Klasse"), this), "klasseLabel"));
    klassenComboBox = static_cast<QComboBox*>(named(new QComboBox(this), "klassenComboBox"));
    klassenComboBox->setInputMethodHints(Qt::ImhNoPredictiveText);
    buildFrame<QTableView>({3, 6, true, QString()});
    m_tableView->setInputMethodHints(Qt::ImhNoPredictiveText);
    konflikteCheckBox = static_cast<QCheckBox*>(named(new QCheckBox(this), "konflikteCheckBox"));
    // The keyboard reaches the check box, placed by each window, after the selection buttons.
    setTabOrder(m_chooseNoneButton, konflikteCheckBox);
    rejectedLabel = static_cast<QLabel*>(named(new QLabel(this), "rejectedLabel"));
    rejectedLabel->setWordWrap(true);
    ergebnisLabel = static_cast<QLabel*>(named(new QLabel(this), "ergebnisLabel"));
    ergebnisLabel->setWordWrap(true);
    // It names the courses, whose titles come from the file.
    ergebnisLabel->setTextFormat(Qt::PlainText);
    ergebnisLabel->hide();
    noticeLayout = new QVBoxLayout;
    noticeLayout->setObjectName(QStringLiteral("noticeLayout"));
    noticeLayout->addWidget(rejectedLabel);
    noticeLayout->addWidget(ergebnisLabel);

    m_gridLayout->addWidget(klasseLabel, 0, 1);
    m_gridLayout->addWidget(klassenComboBox, 0, 2);
}

ImportFenster::~ImportFenster() = default;

void ImportFenster::setUp()
{
    reDraw();

    // The filter is set up before the table is shown and sorted once: every change of the filter
    // makes the proxy map and sort a school's rows anew.
    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(importModel);
    proxyModel->setDynamicSortFilter(true);
    proxyModel->setSortLocaleAware(true);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterKeyColumn(ImportModel::ColKlasse);
    proxyModel->setFilterWildcard(QStringLiteral("*"));
    m_tableView->setItemDelegate(new QStyledItemDelegate(m_tableView));
    m_tableView->setModel(proxyModel);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ImportLook::addFlickScrolling(this, prefModel, m_tableView);

    fillKlassen();
    m_tableView->verticalHeader()->hide();
    // Every row has the height of its cells' size hints: the first row's fitted height is every
    // row's, and rows that come later get it too.
    if (proxyModel->rowCount() > 0) {
        m_tableView->resizeRowToContents(0);
        m_tableView->verticalHeader()->setDefaultSectionSize(m_tableView->rowHeight(0));
    }
    m_tableView->resizeColumnsToContents();
    // setSortingEnabled sorts at once by the header's indicator, so the indicator goes to the
    // surname first.
    m_tableView->horizontalHeader()->setSortIndicator(ImportModel::ColNachname, Qt::AscendingOrder);
    m_tableView->setSortingEnabled(true);

    connect(klassenComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImportFenster::filteringChanged);
    connect(konflikteCheckBox, &QCheckBox::toggled, this, [this](bool on) { ignoreConflicts(on); });
    connect(m_importButton, &QPushButton::clicked, this, &ImportFenster::importData);
    connect(m_helpPushButton, &QPushButton::clicked, this, &ImportFenster::helpWasClicked);
    connect(m_tableView, &QTableView::clicked, this, &ImportFenster::tableWasClicked);
    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImportFenster::tableSelectionChanged);

    m_tableView->sortByColumn(ImportModel::ColNachname, Qt::AscendingOrder);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);

    // Empty texts are left out, the others get a line each, and with none at all the label is
    // hidden and takes no space.
    QStringList notices;
    for (const QString& notice : {importModel->rejectedText(), importModel->duplicatesText(),
                                  importModel->namesakesText(), importModel->unreadableDatesText(),
                                  importModel->waitingText()})
        if (!notice.isEmpty())
            notices.append(notice);
    const QString rejected = notices.join(QLatin1Char('\n'));
    rejectedLabel->setText(rejected);
    rejectedLabel->setVisible(!rejected.isEmpty());
    tableSelectionChanged(QItemSelection(), QItemSelection());
}

void ImportFenster::fillKlassen()
{
    // Clearing and filling change the current index, and each change would filter the table;
    // refresh applies the filter itself afterwards.
    const QSignalBlocker blocker(klassenComboBox);
    klassenComboBox->clear();
    // Entry 0 is always the one for all classes: filteringChanged tells it by its position, not by
    // its text.
    klassenComboBox->addItem(alle);
    klassenComboBox->addItems(importModel->getKlassen());
    klassenComboBox->setCurrentIndex(0);
}

// The escape keeps signs in a class name from acting as a pattern: "5.1" does not find "5x1". An
// empty entry becomes "^$" and leaves the rows without a class. Rows filtered out also drop out of
// the selection, so they are not imported.
void ImportFenster::filteringChanged()
{
    const QString klasse = klassenComboBox->currentText();
    // The class as a whole: "5a" is not "15a", but "5A" is "5a".
    if (klassenComboBox->currentIndex() > 0)
        proxyModel->setFilterRegularExpression(QRegularExpression(
            QLatin1Char('^') + QRegularExpression::escape(klasse) + QLatin1Char('$'),
            QRegularExpression::CaseInsensitiveOption));
    else
        proxyModel->setFilterWildcard(QStringLiteral("*"));
}

// Answers row numbers of importModel, not of the view, and not sorted by the file. They hold until
// rows are added or removed there; sorting or filtering the view does not change them.
QList<int> ImportFenster::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows(0))
        rows.append(proxyModel->mapToSource(index).row());
    return rows;
}

// With three rows chosen, one of them with "XX" in the status column, the answer is 2, or 3 where
// countsExactRows() holds.
int ImportFenster::countSelectedSuS() const
{
    const QList<int> rows = selectedRows();
    int count = rows.size();
    if (!countsExactRows())
        for (int row : rows)
            if (importModel->text(row, ImportModel::ColStatus) == QLatin1String("XX"))
                --count;
    return count;
}

void ImportFenster::tableSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    m_importButton->setText(QString::number(countSelectedSuS()) + QStringLiteral(" SuS importieren"));
}

// The index comes from the view and has to be mapped first. Only the two kinds of match still to
// be decided go on to the merge dialog; for every other status the click ends here.
void ImportFenster::tableWasClicked(const QModelIndex& index)
{
    const int row = proxyModel->mapToSource(index).row();
    const QString status = importModel->status(row);
    if (status != ImportModel::ExactMatch && status != ImportModel::FuzzyMatch)
        return;
    // A set seam stands in for the dialog and is followed by the same two calls that the dialog's
    // signals would bring.
    if (MergeSeam::isSet()) {
        MergeSeam::answer({row, mergeKurs(), importModel});
        refresh();
        childWasClosed();
        return;
    }
    MergePersonsDialog dialog(row, mergeKurs(), model, roomModel, schedModel, prefModel, importModel, sizeAnchor);
    dialog.setWindowTitle(QStringLiteral("Daten zusammenführen"));
    connect(&dialog, &MergePersonsDialog::dataChanged, this, &ImportFenster::refresh);
    connect(&dialog, &MergePersonsDialog::isBeingClosed, this, &ImportFenster::childWasClosed);
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.setWindowFlags(MyModel::getWindowFlags());
    dialog.exec();
}

// A merge can change a row's class, so the list is built anew and the earlier choice looked up in
// it. If "7b" is gone, findText answers -1 and the entry for all classes takes its place. The
// signals are blocked meanwhile, so the filter is applied by hand, once.
void ImportFenster::refresh()
{
    const QString current = klassenComboBox->currentText();
    fillKlassen();
    const int index = klassenComboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
        const QSignalBlocker blocker(klassenComboBox);
        klassenComboBox->setCurrentIndex(index < 0 ? 0 : index);
    }
    filteringChanged();
    // The click that opened the merge dialog put its row into the selection while the row could not
    // be chosen; decided, it is chosen now without a change of the selection: the button counts it.
    tableSelectionChanged(QItemSelection(), QItemSelection());
}

void ImportFenster::childWasClosed() {}

QString ImportFenster::rowName(int row) const
{
    return importModel->text(row, ImportModel::ColVorname) + QLatin1Char(' ') +
           importModel->text(row, ImportModel::ColNachname);
}

// Each chosen row first gets a person id, then its data, then its course; a step that fails puts
// the row into m_failed and leaves it in the table. After the loop the run is counted, the
// finished rows are removed and the report is shown.
void ImportFenster::importData()
{
    // One import at a time: its progress steps let events through, a second click on the button
    // or a close of the window waits (or is dropped) until the rows are done.
    const LongRunGuard guard;
    if (!guard.isHeld())
        return;
    QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // In the order of the file: a row whose name an earlier row bears follows that row.
    std::sort(rows.begin(), rows.end());
    m_failed.clear();
    auto progress = importProgress(model, sizeAnchor, rows.size(), 0);
    Run run;
    beginRun(run);
    QList<int> imported;
    QList<QPair<QString, QString>> persons; // of the rows imported, with the rows' labels
    // The order matters: qMax below keeps the greater value, so a person created by one row and
    // merely kept by the next is reported as created.
    enum class Done
    {
        Kept,
        Updated,
        Created
    };
    QHash<QString, Done> done; // each person of the rows imported
    bool aborted = false;
    for (int i = 0; i < rows.size(); ++i) {
        // Each update lets events through, which costs more than a row's import.
        if (i % progressStep == 0)
            progress->setValue(i);
        if (progress->wasCanceled()) {
            const int answer = MyMessageBox::warning(
                model, prefModel, sizeAnchor, nullptr, QStringLiteral("Abbruch?"),
                QStringLiteral("Sie sollten den Import besser nicht abbrechen - einige Personen wurden bereits "
                               "erfolgreich importiert - es gibt evtl. später ein ziemliches Daten-Durcheinander, "
                               "wenn Sie die Fehlenden nachimportieren wollen.\n\nMöchten Sie dennoch abbrechen "
                               "(nicht empfohlen)?"),
                QMessageBox::Yes, QMessageBox::No);
            if (answer == QMessageBox::Yes) {
                // Yes ends the loop only: the rows done so far are still counted, removed and
                // reported below.
                aborted = true;
                break;
            }
            // The run goes on with a dialog that has not been cancelled, so that a cancel already
            // answered is not asked about again.
            progress = importProgress(model, sizeAnchor, rows.size(), i);
        }
        const int r = rows.at(i);
        const QString status = importModel->status(r);
        // These two statuses take a person already in the store; every other one makes a new
        // person.
        const bool existing = status == ImportModel::UpdateId || status == ImportModel::OldId;
        QString id;
        bool fromEarlier = false;
        if (existing) {
            id = importModel->personId(r);
            // The pupil of an earlier row again, kept: the person that row became.
            const int earlier = importModel->duplicateOf(r);
            if (id.isEmpty() && status == ImportModel::OldId && earlier > 0) {
                id = importModel->personOfLine(earlier);
                fromEarlier = true;
                if (id.isEmpty()) {
                    m_failed.append(rowName(r) + QStringLiteral(": dieselbe Person wie Zeile ") +
                                    QString::number(earlier) +
                                    QStringLiteral(", die noch nicht importiert ist"));
                    continue;
                }
            }
            // An exact match without one person behind it is left to the teacher.
            if (id.isEmpty() || id == QLatin1String("-1") || model->getName(id).isEmpty()) {
                m_failed.append(rowName(r) + QStringLiteral(": keine eindeutige vorhandene Person"));
                continue;
            }
        } else {
            id = model->createPerson(importModel->text(r, ImportModel::ColNachname),
                                     importModel->text(r, ImportModel::ColVorname));
            if (id.isEmpty()) {
                m_failed.append(rowName(r) + QStringLiteral(": Person konnte nicht angelegt werden"));
                continue;
            }
        }
        // Remembered before data and course are written, so a later row of the same pupil finds
        // the person even if one of those steps fails. The last argument tells whether this row
        // created it.
        importModel->rememberPerson(importModel->line(r), id, !existing);
        if (status != ImportModel::OldId && !writePerson(r, id, !existing)) {
            // The person exists now: a second run updates it instead of making another.
            importModel->setStatus(r, ImportModel::UpdateId);
            importModel->setPersonId(r, id);
            m_failed.append(rowName(r) + QStringLiteral(": Daten konnten nicht vollständig geschrieben werden"));
            continue;
        }
        QString reason;
        if (!enrol(r, id, existing, run, reason)) {
            // Written already: a second run only enrols.
            importModel->setStatus(r, ImportModel::OldId);
            importModel->setPersonId(r, id);
            m_failed.append(rowName(r) + QStringLiteral(": ") + reason);
            continue;
        }
        // The report counts pupils: a person that several rows of the run lead to counts once,
        // for the most the run did to it; the other rows count as rows of that person.
        const Done what = status == ImportModel::OldId ? Done::Kept
                          : existing                   ? Done::Updated
                                                       : Done::Created;
        // Two rows that lead to one new person give one pupil under created and 1 in
        // sameAsEarlier. When the earlier row was imported in a previous run, fromEarlier can be
        // set while done lacks the id: the row then counts only in sameAsEarlier and adds no
        // pupil.
        const auto counted = done.find(id);
        if (fromEarlier || counted != done.end()) {
            ++run.sameAsEarlier;
            if (counted != done.end())
                counted.value() = qMax(counted.value(), what);
        } else {
            done.insert(id, what);
            persons.append({id, importModel->pupilLabel(r)});
        }
        imported.append(r);
    }
    for (const Done what : qAsConst(done)) {
        if (what == Done::Created)
            ++run.created;
        else if (what == Done::Updated)
            ++run.updated;
        else
            ++run.kept;
    }
    // Who bears a name that another person bears too is named with class and birth date, so that
    // the teacher can tell the namesakes apart.
    QHash<QString, int> bearers;
    // Counted over the whole store after the loop, so the persons created in this run are among
    // the bearers; two different new pupils of one name are therefore both listed.
    if (!persons.isEmpty())
        for (const QString& id : model->getAllPersonIds())
            ++bearers[model->getDisplayName(id)];
    for (const auto& person : qAsConst(persons))
        if (bearers.value(model->getDisplayName(person.first)) > 1)
            run.namesakes.append(person.second);
    // Rows that failed stay in the table but lose their selection; the change also brings the
    // button back to 0.
    m_tableView->clearSelection();
    // Removal waits until here because the loop works with row numbers, which would shift under
    // it.
    importModel->removeImportedRows(imported);
    // Runs over all rows left, not just the chosen ones, so the report also names waiting rows the
    // teacher did not pick.
    for (int r = 0; r < importModel->rowCount(); ++r)
        if (importModel->isWaiting(r))
            run.waiting.append(QStringLiteral("Zeile ") + QString::number(importModel->line(r)) +
                               QLatin1Char(' ') + importModel->pupilLabel(r) + QStringLiteral(": ") +
                               importModel->waitReason(r));
    ergebnisLabel->setText(reportText(run));
    ergebnisLabel->setVisible(true);
    emit updateData();
    progress.reset();
    if (!m_failed.isEmpty())
        MyMessageBox::message(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Import unvollständig"),
                              QStringLiteral("Diese Zeilen wurden nicht importiert und bleiben in der Tabelle:\n\n") +
                                  m_failed.join(QLatin1Char('\n')));
    if (aborted)
        close();
}

// Asks the store once per course and run. The set is the membership at that first question; later
// enrolments go into enrolled and are not added here.
QSet<QString>& ImportFenster::Run::membersOf(MyModel* model, const QString& kurs)
{
    auto it = members.find(kurs);
    if (it == members.end()) {
        const QStringList ids = model->getPersonsOfKurs(kurs, false);
        it = members.insert(kurs, QSet<QString>(ids.cbegin(), ids.cend()));
    }
    return it.value();
}

// The run's own enrolments are looked at first, so a person this run put into the course is not
// counted as an earlier member. value() instead of [] keeps a course that was only asked about
// from getting an empty entry, which enrolCounted would take for one already listed.
// alreadyMembers holds persons: one who was in two courses before counts once.
bool ImportFenster::Run::isMember(MyModel* model, const QString& kurs, const QString& id)
{
    if (enrolled.value(kurs).contains(id))
        return true;
    if (!membersOf(model, kurs).contains(id))
        return false;
    alreadyMembers.insert(id);
    return true;
}

// Membership, from before or from this run, is a success without a write. Only when belegeKurs
// refuses is reason set, for the list of failed rows.
bool ImportFenster::enrolCounted(const QString& kurs, const QString& id, Run& run, QString& reason)
{
    if (run.isMember(model, kurs, id))
        return true;
    if (!belegeKurs(kurs, id)) {
        reason = QStringLiteral("nicht in den Kurs ") + kurs + QStringLiteral(" eingetragen");
        return false;
    }
    // Asked before the line below makes the entry. enrolledKurse keeps the courses in the order of
    // their first enrolment, which the hash does not.
    if (!run.enrolled.contains(kurs))
        run.enrolledKurse.append(kurs);
    run.enrolled[kurs].insert(id);
    return true;
}

QString ImportFenster::reportText(const Run& run)
{
    QString text = summaryText(run);
    if (!run.namesakes.isEmpty())
        text += QStringLiteral(" Gleicher Name wie eine andere Person: ") +
                run.namesakes.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!run.waiting.isEmpty())
        text += (run.waiting.size() == 1 ? QStringLiteral(" 1 Zeile wartet")
                                         : QStringLiteral(" %1 Zeilen warten").arg(run.waiting.size())) +
                QStringLiteral(" auf Ihre Entscheidung (anklicken): ") +
                run.waiting.join(QStringLiteral("; ")) + QLatin1Char('.');
    return text;
}

// Picks one of three forms: nobody imported, nothing changed, or the full account. A run whose
// rows all failed ends in the first.
QString ImportFenster::summaryText(const Run& run)
{
    const int pupils = run.created + run.updated + run.kept;
    // Rows of a pupil listed twice count once, as the person they became.
    const QString again =
        run.sameAsEarlier == 0 ? QString()
        : run.sameAsEarlier == 1
            ? QStringLiteral("1 Zeile derselben Person wie eine frühere Zeile zugeordnet.")
            : QStringLiteral("%1 Zeilen derselben Person wie eine frühere Zeile zugeordnet.")
                  .arg(run.sameAsEarlier);
    if (pupils == 0 && run.sameAsEarlier == 0)
        return QStringLiteral("Niemand importiert.");
    QStringList sentences;
    // Rows were taken, but no person was created or updated and no course got a new member. pupils
    // can still be 0 here: then the rows belong to persons that an earlier run imported.
    if (run.created == 0 && run.updated == 0 && run.enrolledKurse.isEmpty()) {
        if (pupils > 0)
            sentences.append(QStringLiteral("Nichts geändert: ") +
                             (pupils == 1 ? QStringLiteral("die Person ist")
                                          : QStringLiteral("alle %1 SuS sind").arg(pupils)) +
                             (!run.alreadyMembers.isEmpty()
                                  ? QStringLiteral(" schon in der Datenbank und in ihrem Kurs.")
                                  : QStringLiteral(" schon in der Datenbank.")));
        else
            sentences.append(QStringLiteral("Nichts geändert."));
        if (!again.isEmpty())
            sentences.append(again);
        return sentences.join(QLatin1Char(' '));
    }
    // With 3 created, 1 updated and 2 kept the sentence reads "6 SuS importiert: 3 neu angelegt, 1
    // aktualisiert, 2 schon vorhanden und unverändert."
    QStringList done;
    if (run.created > 0)
        done.append(QStringLiteral("%1 neu angelegt").arg(run.created));
    if (run.updated > 0)
        done.append(QStringLiteral("%1 aktualisiert").arg(run.updated));
    if (run.kept > 0)
        done.append(QStringLiteral("%1 schon vorhanden und unverändert").arg(run.kept));
    if (pupils > 0)
        sentences.append(QStringLiteral("%1 SuS importiert: ").arg(pupils) + done.join(QStringLiteral(", ")) +
                         QLatin1Char('.'));
    if (!again.isEmpty())
        sentences.append(again);
    // At least one sentence stands here, since the case with neither pupils nor repeated rows has
    // returned above; the parts that follow can therefore start with a blank.
    QString text = sentences.join(QLatin1Char(' '));
    QStringList kurse;
    for (const QString& kurs : run.enrolledKurse)
        kurse.append(QStringLiteral("„") + kurs + QStringLiteral("“") +
                     (run.createdKurse.contains(kurs) ? QStringLiteral(" (neu)") : QString()) +
                     QStringLiteral(": ") + QString::number(run.enrolled.value(kurs).size()));
    if (!kurse.isEmpty())
        text += QStringLiteral(" Eingetragen in ") + kurse.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!run.alreadyMembers.isEmpty())
        text += QStringLiteral(" Schon in ihrem Kurs: %1.").arg(run.alreadyMembers.size());
    return text;
}

bool ImportFenster::writeDataToPerson(int row, const QString& id)
{
    return writePerson(row, id, importModel->status(row) != ImportModel::UpdateId);
}

// fresh makes every field be written, even an empty one. Without it an empty decided field still
// overwrites, so a Telefon emptied in the row is emptied in the store, while an empty
// Klassenlehrer leaves the stored one alone.
bool ImportFenster::writePerson(int row, const QString& id, bool fresh)
{
    const auto col = [this, row](int column) { return importModel->text(row, column); };
    const QString geschlecht = col(ImportModel::ColGeschlecht).toLower();
    const QDate geburtstag = importModel->birthDate(row);
    const QString klassenlehrer =
        col(ImportModel::ColKlassenlehrerVorname) + QLatin1Char(' ') + col(ImportModel::ColKlassenlehrerNachname);
    // The fields the merge dialog shows were decided there; the others of an existing person keep
    // their value where the row has none.
    struct Field
    {
        const char* key;
        QString value;
        bool decided;
    };
    const QList<Field> fields{
        {"Nachname", col(ImportModel::ColNachname), true},
        {"Vorname", col(ImportModel::ColVorname), true},
        {"Name", col(ImportModel::ColVorname) + QLatin1Char(' ') + col(ImportModel::ColNachname), true},
        {"Geschlecht", geschlecht, true},
        {"Klasse", col(ImportModel::ColKlasse), true},
        {"Email", col(ImportModel::ColEmail), true},
        {"Telefon", col(ImportModel::ColTelefon), true},
        {"Geburtstag",
         geburtstag.isValid() ? MySchedModel::formatDate(geburtstag, QStringLiteral("yyyyMMdd")) : QString(),
         true},
        {"Eltern", col(ImportModel::ColEltern), true},
        {"EmailEltern", col(ImportModel::ColEmailEltern), true},
        {"Adresse", col(ImportModel::ColAdresse), true},
        {"PLZ", col(ImportModel::ColPLZ), true},
        {"Stadt", col(ImportModel::ColStadt), true},
        {"Telefon2", col(ImportModel::ColTelefon2), true},
        {"Klassenlehrer", klassenlehrer, false},
    };
    bool ok = true;
    for (const Field& field : fields) {
        // Two empty names joined give a single blank, which is why the value is trimmed before the
        // test.
        if (!fresh && !field.decided && field.value.trimmed().isEmpty())
            continue;
        // A row without a birth date the import reads takes none over, neither from the file nor
        // from a merge whose person showed none that could be read: the person keeps its own text.
        if (!fresh && !geburtstag.isValid() && qstrcmp(field.key, "Geburtstag") == 0)
            continue;
        // The call stands before ok, so a failed field does not keep the rest from being written;
        // the answer is true only if all of them went through.
        ok = model->setPersonValue(id, QLatin1String(field.key), field.value) && ok;
    }
    // A picture already set is kept. Otherwise the lowered gender decides: "M" and "m" give
    // emptym.png, anything else, an empty one too, emptyf.png. GesamtlisteModel::isRealPhoto
    // counts both names as no photo.
    if (model->getPersonValue(id, QStringLiteral("Bildname")).isEmpty())
        ok = model->setPersonValue(id, QStringLiteral("Bildname"),
                                   geschlecht == QLatin1String("m") ? QStringLiteral("emptym.png")
                                                                    : QStringLiteral("emptyf.png")) &&
             ok;
    return ok;
}

// An id that is empty or "-1" stands for no person and is refused before the store is asked.
bool ImportFenster::belegeKurs(const QString& kurs, const QString& id)
{
    if (id.isEmpty() || id == QLatin1String("-1"))
        return false;
    return model->setMetaKursValue(kurs, QStringLiteral("ID"), id, false);
}

// Ticked, exact matches become OldId and, like fuzzy ones, can be chosen: importData then keeps
// the stored person for the former and creates a new one for the latter. Unticked, both are locked
// again and OldId turns back into ExactMatch.
void ImportFenster::ignoreConflicts(bool ignore)
{
    // Cleared first, as rows chosen so far may be locked below and the button has to fall back to
    // 0.
    m_tableView->clearSelection();
    // The proxy sorts dynamically, so each changed row could make it sort or filter anew in the
    // middle of the loop; the model stays silent and announces the changes once at the end.
    QSignalBlocker blocker(importModel);
    for (int r = 0; r < importModel->rowCount(); ++r) {
        QStandardItem* statusItem = importModel->item(r, ImportModel::ColStatus);
        if (!statusItem)
            continue;
        const QString status = importModel->status(r);
        if (ignore) {
            // A row whose name does not tell its person (namesakes in the store, or in the file
            // without birth dates to tell them apart) stays for the teacher to decide; a pupil's
            // second row of the file is kept as the person its first row becomes.
            if (importModel->isWaiting(r) ||
                (status == ImportModel::ExactMatch && importModel->personId(r).isEmpty() &&
                 importModel->duplicateOf(r) == 0))
                continue;
            if (!statusItem->isSelectable())
                importModel->setRowSelectable(r, true);
            // A row without an id gets here only through duplicateOf; importData then finds its
            // person by the earlier line.
            if (status == ImportModel::ExactMatch)
                importModel->setStatus(r, ImportModel::OldId);
        } else {
            if (status == ImportModel::FuzzyMatch || status == ImportModel::OldId)
                importModel->setRowSelectable(r, false);
            if (status == ImportModel::OldId)
                importModel->setStatus(r, ImportModel::ExactMatch);
        }
    }
    // Unblocked first, or the announcement would be swallowed too.
    blocker.unblock();
    importModel->announceChanges();
}

void ImportFenster::helpWasClicked()
{
    MyMessageBox::information(model, prefModel, sizeAnchor, nullptr, QStringLiteral("Hilfe zum Datenimport"),
                              helpText());
}

void ImportFenster::styleThis()
{
    styleCommon();
}

void ImportFenster::styleCommon()
{
    const MyModel& m = *model;
    const int h = look.h;
    const int s = look.s;
    setStyleSheet(ImportLook::w1(m));
    klasseLabel->setStyleSheet(ImportLook::l1(m));
    for (QLabel* label : {rejectedLabel, ergebnisLabel}) {
        label->setStyleSheet(ImportLook::l1(m));
        label->setFont(look.textFont);
    }
    konflikteCheckBox->setStyleSheet(ImportLook::cb(m, s));
    konflikteCheckBox->setFont(look.textFont);
    klasseLabel->setFont(look.textFont);
    for (QPushButton* button : {m_chooseAllButton, m_chooseNoneButton, m_importButton}) {
        button->setStyleSheet(ImportLook::b1(m, h));
        button->setFont(look.buttonFont);
    }
    m_closeButton->hide();
    ImportLook::setFixedSize(m_helpPushButton, h);
    m_helpPushButton->setFont(look.buttonFont);
    m_helpPushButton->setStyleSheet(ImportLook::hb(m, h));
    m_tableView->setFont(look.textFont);
    // The last section is not stretched, so the column widths fitted to the contents in setUp
    // stay.
    m_tableView->horizontalHeader()->setStretchLastSection(false);
    m_tableView->verticalHeader()->setStretchLastSection(false);
    m_tableView->setStyleSheet(ImportLook::t1(m));
    m_tableView->adjustSize();
    ImportLook::setBarSheets(m, sizeAnchor, m_tableView);
}
