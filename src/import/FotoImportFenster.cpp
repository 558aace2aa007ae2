/*
 * Shows photo files next to the persons matched to them, lets the teacher correct the matches and
 * copies the selected photos into the data. The state kept in the percent column of the model
 * drives everything: a click reads it and asks the fitting question, and the answer ends in
 * confirmRow(), clearRow() or assignName(), which change state, colours, person and selectability
 * together. importData() takes the selected rows that are in the certain state and removes those
 * it has stored. The view works on a sorted and filtered proxy, while the row numbers passed
 * between the methods are those of the source model.
 */
#include "import/FotoImportFenster.h"

#include "import/FotoAssignNameDialog.h"
#include "import/FotoImportModel.h"
#include "import/FotoSortFilterProxyModel.h"
#include "import/FotoTableView.h"
#include "import/ImportLook.h"
#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Escaping comes first; the other way round the inserted breaks would be escaped as well. "A<B", a
// line break and "C" become "A&lt;B<br>C".
QString richText(const QString& plain)
{
    return plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// Expects text that is already escaped, as it goes into the markup unchanged.
QString red(const QString& escaped)
{
    return QStringLiteral("<font color=red>") + escaped + QStringLiteral("</font>");
}

} // namespace

FotoImportFenster::FotoImportFenster(const QString& kursName, MyModel* model, MyRoomModel* roomModel,
                                     MySchedModel* schedModel, MyPrefModel* prefModel,
                                     FotoImportModel* fotoModel, QObject* sizeReference, QWidget* parent)
    : AuswahlFenster(QStringLiteral("FotoImportFenster"), model, roomModel, schedModel, prefModel,
                     sizeReference, parent),
      m_fotoModel(fotoModel), m_kursName(kursName)
{
    // The window owns the model and its proxy and goes when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_fotoModel)
        m_fotoModel->setParent(this);
    // Remembered for dataFolderChanged(): the matches refer to persons of the data open at this
    // moment, and importData() refuses to run on other data.
    if (model) {
        m_dataPath = model->getDataPath(false);
        m_temporary = model->isTemporary();
    }

    setupForm();
    // A view does not take ownership of its delegate; with the table as parent it goes when the
    // table goes.
    m_tableView->setItemDelegate(new QStyledItemDelegate(m_tableView));
    // The look touches the filter controls, the shared buttons and the table, so it has to wait
    // until setupForm() has made them.
    reDraw();
    setWindowTitle(QStringLiteral("Fotoimport"));

    QStringList kurse{allCoursesText()};
    if (model)
        kurse += model->getKurse();
    m_kursComboBox->addItems(kurse);
    m_kursComboBox->setCurrentIndex(0);
    // Connected after the box is filled: addItems() already makes the first entry current, and
    // kursComboChanged() would then use m_proxy, which is created further down.
    connect(m_kursComboBox, &QComboBox::currentTextChanged, this, &FotoImportFenster::kursComboChanged);
    m_unbekanntCheckBox->setChecked(true);

    // The empty list and true match the controls as set above, with all courses chosen and unknown
    // photos ticked.
    m_proxy = new FotoSortFilterProxyModel(QStringList(), true, this);
    m_proxy->setSourceModel(m_fotoModel);
    // Changes to cells do not sort or filter the rows again. Otherwise a row whose name clearRow()
    // empties would jump away under the user's hand, as the table is sorted by name.
    m_proxy->setDynamicSortFilter(false);
    m_proxy->setSortLocaleAware(true);
    m_tableView->setModel(m_proxy);
    m_tableView->resizeColumnsToContents();
    m_tableView->resizeRowsToContents();
    m_tableView->verticalHeader()->hide();
    m_tableView->setSortingEnabled(true);

    const auto unique = Qt::UniqueConnection;
    // Has to follow setModel(), which gives the view a new selection model; a connection to the
    // earlier one would report nothing from this table.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FotoImportFenster::tableSelectionChanged, unique);
    connect(tableView(), &FotoTableView::leftButtonClicked, this, &FotoImportFenster::tableViewWasLeftClicked,
            unique);
    connect(tableView(), &FotoTableView::rightButtonClicked, this,
            &FotoImportFenster::tableViewWasRightClicked, unique);
    connect(m_importButton, &QPushButton::clicked, this, &FotoImportFenster::importData, unique);
    connect(m_helpPushButton, &QPushButton::clicked, this, &FotoImportFenster::helpButtonWasClicked, unique);
    // clicked() comes from the user and not from setChecked(), and it carries the new state of the
    // box.
    connect(m_unbekanntCheckBox, &QCheckBox::clicked, this, &FotoImportFenster::showUnknownFotosWasChanged);

    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setFilterKeyColumn(FotoImportModel::ColKlasse);
    // Turning sorting on above already sorts by whatever the header indicates; this sets the order
    // the window opens with.
    m_tableView->sortByColumn(FotoImportModel::ColName, Qt::AscendingOrder);
}

FotoImportFenster::~FotoImportFenster() = default;

FotoTableView* FotoImportFenster::tableView() const
{
    // The cast holds because setupForm() builds the frame with a FotoTableView. Before that call
    // the pointer is null.
    return static_cast<FotoTableView*>(m_tableView);
}

void FotoImportFenster::setupForm()
{
    // The filter controls are made before buildFrame() and placed after it. The grid positions are
    // explicit, so the order of placing does not matter.
    m_kursLabel = new QLabel(QStringLiteral("Kurs"), this);
    m_kursLabel->setObjectName(QStringLiteral("kursLabel"));
    m_kursComboBox = new QComboBox(this);
    m_kursComboBox->setObjectName(QStringLiteral("kursComboBox"));
    m_unbekanntCheckBox = new QCheckBox(QStringLiteral("Unbekannte Fotos"), this);
    m_unbekanntCheckBox->setObjectName(QStringLiteral("unbekanntCheckBox"));
    // "Alle auswählen" goes to column 4 and "Auswahl löschen" to column 5, right of the filter
    // controls in columns 1 to 3, and the spacer to column 7. The flag has to be true, as this
    // method and styleThis() use the help and close buttons without a null check.
    buildFrame<FotoTableView>({4, 7, true, QStringLiteral("0 Fotos importieren")});
    m_helpPushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_tableView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    m_tableView->setAlternatingRowColors(true);
    // Cells change through the click handlers alone; a double click or a key opens no editor.
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_gridLayout->addWidget(m_kursLabel, 0, 1);
    m_gridLayout->addWidget(m_kursComboBox, 0, 2);
    m_gridLayout->addWidget(m_unbekanntCheckBox, 0, 3);
    m_gridLayout->addWidget(m_tableView, 2, 0, 1, 12);
}

void FotoImportFenster::styleThis()
{
    if (!model)
        return;
    const MyModel& m = *model;
    styleFrameW2();
    ImportLook::setFixedSize(m_helpPushButton, look.h);
    m_helpPushButton->setStyleSheet(ImportLook::hb(m, look.h));
    // The frame makes "?" and "X" together, so the close button exists here as well and is hidden
    // rather than left out.
    m_closeButton->hide();
    ImportLook::setFixedHeight(m_unbekanntCheckBox, look.h);
    m_unbekanntCheckBox->setStyleSheet(ImportLook::cb(m, look.s));
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One charm for the table's life: a second one would filter every tap twice.
    if (!m_flickCharm)
        m_flickCharm = ImportLook::addFlickScrolling(this, prefModel, m_tableView);
    m_tableView->setStyleSheet(ImportLook::t2(m, sizeAnchor, look.s));
    ImportLook::setBarSheets(m, sizeAnchor, m_tableView);
    m_kursLabel->setStyleSheet(ImportLook::l5(m));
    ImportLook::setComboDelegate(m_kursComboBox);
    m_kursComboBox->setStyleSheet(ImportLook::k2(m, sizeAnchor, look.h));
}

// --- filter and selection ------------------------------------------------------------------------

void FotoImportFenster::kursComboChanged(const QString& kursName)
{
    // The entry for all courses is recognised by its text and hands the proxy the same empty list
    // it was created with.
    if (kursName == allCoursesText() || !model)
        m_proxy->setIdList(QStringList());
    else
        m_proxy->setIdList(model->getPersonsOfKurs(kursName, false));
}

void FotoImportFenster::showUnknownFotosWasChanged(bool show)
{
    m_proxy->setShowUnknownFotos(show);
}

void FotoImportFenster::tableSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // The count is taken afresh from the whole selection, so the differences the signal brings are
    // not needed.
    showImportCount();
}

void FotoImportFenster::showImportCount()
{
    // selectedRows() returns one index for each fully selected row; the column just decides which
    // cell stands for it. Three selected rows thus count as 3, however many columns the table has.
    const int n = m_tableView->selectionModel()->selectedRows(FotoImportModel::ColEdit).size();
    m_importButton->setText(QString::number(n) + QStringLiteral(" Fotos importieren"));
}

// --- clicks --------------------------------------------------------------------------------------

void FotoImportFenster::tableViewWasLeftClicked(QMouseEvent* e)
{
    const QModelIndex index = tableView()->cellAt(e);
    // A click beside the rows has no valid cell and is ignored.
    if (index.isValid())
        tableWasClicked(index);
}

void FotoImportFenster::tableViewWasRightClicked(QMouseEvent* e)
{
    const QModelIndex index = tableView()->cellAt(e);
    if (!index.isValid())
        return;
    // The proxy sorts and filters, so the first row on the screen may be row 5 of the model. The
    // model and the helpers below expect the source row.
    const int row = m_proxy->mapToSource(index).row();
    // Only a certain match can be doubted by a right click. Here "No" clears the row, unlike the
    // question in the edit column, where "Yes" does. The picture already stored for the person
    // stays visible.
    if (m_fotoModel->stateOf(row) == FotoImportModel::sicher()) {
        const QString file = dateiname(row);
        if (!askAboutRow(row, QStringLiteral("Doch nicht richtig? ") + file,
                         richText(QStringLiteral("Diese Zuordnung schien sicher.\n")),
                         QStringLiteral("Ist ") + red(file.toHtmlEscaped()) +
                             QStringLiteral(" die richtige Person?")))
            clearRow(row, false, true);
    }
    showImportCount();
    e->accept();
}

void FotoImportFenster::tableWasClicked(const QModelIndex& index)
{
    const QModelIndex source = m_proxy->mapToSource(index);
    if (!source.isValid())
        return;
    const int row = source.row();
    const QString name = m_fotoModel->index(row, FotoImportModel::ColName).data().toString();
    // Clicking the edit column of a certain row offers to undo the match. The name is put in
    // through markedName(), outside richText(), because it is escaped already and would otherwise
    // be escaped twice.
    if (source.column() == FotoImportModel::ColEdit && m_fotoModel->stateOf(row) == FotoImportModel::sicher()) {
        if (askAboutRow(row, QStringLiteral("Zuordnung zu ") + name + QStringLiteral(" aufheben?"),
                        richText(QStringLiteral("Soll die Zuordnung der Bilddatei\n\n") + dateiname(row) +
                                 QStringLiteral(" (siehe links)\nzur Person\n")) +
                            markedName(row) + richText(QStringLiteral("\n\naufgehoben werden?")),
                        QString()))
            clearRow(row, false, false);
    }

    // Read only now, since clearRow() may just have changed it. A match undone above has become an
    // unmatched row, so the same click goes straight on to assignName(); if the user refused, the
    // row is still certain and none of the branches applies.
    const QString state = m_fotoModel->stateOf(row);
    if (state == FotoImportModel::doppel()) {
        // The list is fetched before anything is cleared, as clearRow() empties the names by which
        // the rows are found.
        const QList<int> others = m_fotoModel->getRowsWithSameName(row);
        QString files = dateiname(row);
        for (int other : others)
            files += QLatin1Char('\n') + dateiname(other);
        // With a.jpg, b.jpg and c.jpg for one person, "Yes" on b.jpg clears the other two rows and
        // confirms this one. "No" clears b.jpg alone and leaves the others as they are.
        if (askAboutRow(row, QStringLiteral("Dopplung: ") + name + QStringLiteral(" (in DB)"),
                        richText(QStringLiteral("Zu dieser Person wurden mehrere eventuell passende Bilddateien "
                                                "gefunden:\n") +
                                 files),
                        QStringLiteral("Ist ") + red(dateiname(row).toHtmlEscaped()) +
                            QStringLiteral(" (siehe links) das richtige Bild?"))) {
            for (int other : others)
                clearRow(other, true, false);
            confirmRow(row);
        } else {
            clearRow(row, false, false);
        }
    } else if (state == FotoImportModel::unsicher()) {
        // One similar person was found: "Yes" keeps that person and makes the match certain, "No"
        // clears the row, and a later click on it then offers the list of free persons.
        if (askAboutRow(
                row, QStringLiteral("Unsicher: ") + dateiname(row),
                richText(QStringLiteral("Es wurde ein diesem Bildnamen einigermaßen ähnlicher Name in den "
                                        "Personendaten gefunden.\n")),
                QStringLiteral("Ist ") + red(markedName(row)) +
                    QStringLiteral(" die zum Bild passende Person in der Datenbank?")))
            confirmRow(row);
        else
            clearRow(row, false, false);
    } else if (state == FotoImportModel::nichts()) {
        assignName(row);
    }
    showImportCount();
}

bool FotoImportFenster::askAboutRow(int row, const QString& title, const QString& text, const QString& informative)
{
    // The text and the informative text are shown as markup, so callers escape whatever comes from
    // names or files; the window title is passed as plain text. Any outcome other than "Yes"
    // counts as "No".
    MyMessageBox box(model, prefModel, sizeAnchor);
    box.setTextFormat(Qt::RichText);
    box.setIconPixmap(m_fotoModel->fotoOf(row));
    box.addButton(UserGateway::Yes);
    box.addButton(UserGateway::No);
    box.setWindowTitle(title);
    box.setText(text);
    box.setInformativeText(informative);
    return box.exec() == UserGateway::Yes;
}

QString FotoImportFenster::markedName(int row) const
{
    // A row with a person gets that person's label, one without falls back on the text of its name
    // cell. The result is escaped and must not go through richText() again.
    const QString id = m_fotoModel->personOf(row);
    const QString label = id.isEmpty() ? m_fotoModel->index(row, FotoImportModel::ColName).data().toString()
                                       : m_fotoModel->personLabel(id);
    return label.toHtmlEscaped();
}

QString FotoImportFenster::dateiname(int row) const
{
    return m_fotoModel->index(row, FotoImportModel::ColDateiname).data().toString();
}

void FotoImportFenster::confirmRow(int row)
{
    // Makes the match certain without touching the person: the id already stored in the name cell
    // is the one importData() will use. State, colour and text change together, so that what the
    // user sees agrees with what the import checks.
    QStandardItem* prozent = m_fotoModel->item(row, FotoImportModel::ColProzent);
    prozent->setData(FotoImportModel::sicher(), FotoImportModel::KeyRole);
    prozent->setBackground(QBrush(Qt::green));
    prozent->setText(QStringLiteral("++"));
    m_fotoModel->setRowSelectable(row, true);
}

// Turns a row into an unmatched one: no person, no class, not selectable. keepProzentBackground
// leaves the colour of the percent cell as it is, which the callers use for rows that lose their
// person to another photo; keepFotoDB leaves the stored picture in view.
void FotoImportFenster::clearRow(int row, bool keepProzentBackground, bool keepFotoDB)
{
    // A row that cannot be selected leaves the selection first.
    const QModelIndex shown = m_proxy->mapFromSource(m_fotoModel->index(row, FotoImportModel::ColEdit));
    // A row hidden by the filter has no index in the proxy and needs no deselecting.
    if (shown.isValid())
        m_tableView->selectionModel()->select(shown, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);

    QStandardItem* prozent = m_fotoModel->item(row, FotoImportModel::ColProzent);
    prozent->setData(FotoImportModel::nichts(), FotoImportModel::KeyRole);
    prozent->setText(QStringLiteral("--"));
    if (!keepProzentBackground)
        prozent->setBackground(QBrush(Qt::red));
    QStandardItem* name = m_fotoModel->item(row, FotoImportModel::ColName);
    name->setText(QString());
    // The id has to go along with the visible name, as importData() and markedName() read the id
    // and not the text.
    name->setData(QString(), FotoImportModel::PersonRole);
    m_fotoModel->item(row, FotoImportModel::ColKlasse)->setText(QString());
    if (!keepFotoDB)
        m_fotoModel->item(row, FotoImportModel::ColFotoDB)->setData(QIcon(), Qt::DecorationRole);
    m_fotoModel->setRowSelectable(row, false);
}

void FotoImportFenster::assignName(int row)
{
    // Each pair holds the label shown in the dialog and the id of the person.
    const QList<QPair<QString, QString>> free = m_fotoModel->getFreePersons();
    if (free.isEmpty()) {
        MyMessageBox::message(
            model, prefModel, sizeAnchor, nullptr, QStringLiteral("Keine Namen frei"),
            QStringLiteral("Sie haben in diesem Fenster allen vorhandenen SuS Fotos zugeteilt. "
                           "Daher ist es nicht möglich, für dieses Bild eine gültige Person zu "
                           "finden."));
        return;
    }
    QStringList labels;
    for (const auto& each : free)
        labels.append(each.first);
    const QString chosen = FotoAssignNameDialog::chooseName(model, prefModel, sizeAnchor, labels,
                                                            m_fotoModel->fotoOf(row), dateiname(row));
    // The dialog returns only a label, so the id is looked up again in the same list.
    const auto found = std::find_if(free.begin(), free.end(), [&chosen](const QPair<QString, QString>& each) {
        return each.first == chosen;
    });
    // An empty answer means the dialog ended without a choice; the row then stays as it was.
    if (chosen.isEmpty() || found == free.end())
        return;
    const QString id = found->second;

    QStandardItem* name = m_fotoModel->item(row, FotoImportModel::ColName);
    // The cell gets the plain name, which can differ from the label in the dialog, and the id goes
    // beside it for the import.
    name->setText(model->getName(id));
    name->setData(id, FotoImportModel::PersonRole);
    m_fotoModel->item(row, FotoImportModel::ColKlasse)
        ->setText(model->getPersonValue(id, QStringLiteral("Klasse")));
    QStandardItem* prozent = m_fotoModel->item(row, FotoImportModel::ColProzent);
    prozent->setBackground(QBrush(Qt::green));
    prozent->setText(QStringLiteral("++"));
    prozent->setData(FotoImportModel::sicher(), FotoImportModel::KeyRole);

    QStandardItem* fotoDB = m_fotoModel->item(row, FotoImportModel::ColFotoDB);
    const QString bildname = model->getBildname(id);
    // A person without a stored picture name gives null here, and the cell then shows an empty
    // icon.
    const QPixmap* stored =
        bildname.isEmpty() ? nullptr : model->getPixmap(bildname, model->getBilderPath(), false, 0.0, look.h);
    fotoDB->setData(stored ? QIcon(*stored) : QIcon(), Qt::DecorationRole);
    fotoDB->setSizeHint(QSize(look.h, look.h));
    if (stored) {
        // Written to the same role as the icon above, so a stored picture ends up as a pixmap
        // scaled to the row height.
        fotoDB->setData(stored->scaledToHeight(look.h, Qt::SmoothTransformation), Qt::DecorationRole);
        fotoDB->setTextAlignment(Qt::AlignCenter);
    }
    m_fotoModel->setRowSelectable(row, true);
    // Looked up after the name was set, so the search uses the new person. Other rows with that
    // name lose it, which leaves one photo for the person.
    for (int other : m_fotoModel->getRowsWithSameName(row))
        clearRow(other, true, false);
}

// --- import --------------------------------------------------------------------------------------

bool FotoImportFenster::dataFolderChanged() const
{
    // Either difference is enough: another path, or a switch between temporary and permanent data.
    return model && (model->isTemporary() != m_temporary || model->getDataPath(false) != m_dataPath);
}

void FotoImportFenster::importData()
{
    // The copies and their questions are one run: no second one, no close in between.
    const LongRunGuard run;
    // The message boxes below keep the event loop running, so another click on the button could
    // arrive during a run; it ends here.
    if (!run.isHeld())
        return;
    if (dataFolderChanged()) {
        MyMessageBox::message(
            model, prefModel, sizeAnchor, nullptr, QStringLiteral("Andere Daten geöffnet"),
            QStringLiteral("Seit dieses Fenster geöffnet wurde, sind andere Daten geöffnet "
                           "worden. Die Fotos wurden mit den Personen der vorigen Daten "
                           "verglichen und werden daher nicht importiert.\n\nBitte schließen Sie "
                           "das Fenster und starten Sie den Fotoimport neu."));
        return;
    }
    const QModelIndexList selected = m_tableView->selectionModel()->selectedRows(FotoImportModel::ColEdit);
    QList<int> sourceRows;
    // All rows are mapped before the first copy, and none is removed inside the loop, so these
    // numbers stay valid until it ends.
    for (const QModelIndex& each : selected)
        sourceRows.append(m_proxy->mapToSource(each).row());

    // One variable serves the whole loop, so importBild() finds at each photo what it left there
    // at the one before.
    int answer = 0;
    QList<int> taken;
    QStringList notAssigned;
    for (int row : qAsConst(sourceRows)) {
        const QString id = m_fotoModel->personOf(row);
        const QString path = m_fotoModel->pathOf(row);
        // Being selected is not enough: a row without a person or in another state than certain is
        // passed over and stays in the table.
        if (id.isEmpty() || id == QLatin1String("-1") || m_fotoModel->stateOf(row) != FotoImportModel::sicher())
            continue;
        const QString stored = model->importBild(path, &answer);
        // Leaves the loop but not the method. With five photos and an abort at the third, the
        // first two remain stored, their rows are removed and updateData() is still sent.
        if (answer == UserGateway::Abort)
            break;
        if (stored.isEmpty())
            continue; // the store said why; the row stays
        const QString bilder = model->getBilderPath();
        // Read before setPersonValue() overwrites it, so that the cached picture of the former
        // file can be dropped.
        const QString old = model->getBildname(id);
        if (!old.isEmpty())
            model->invalidatePixmap(old, bilder);
        // A file replaced under its own name must be read anew as well.
        model->invalidatePixmap(stored, bilder);
        // The file has been copied by now, but the person could not be given its name. The row
        // stays in the table and the name goes into the message after the loop.
        if (!model->setPersonValue(id, QStringLiteral("Bildname"), stored, QString(), QString())) {
            notAssigned.append(m_fotoModel->index(row, FotoImportModel::ColName).data().toString());
            continue;
        }
        taken.append(row);
    }
    // Rows are removed from the highest number down. With 2 and 5, removing 2 first would move row
    // 5 to 4 and the wrong row would go. Sorting is needed because the selection comes in no fixed
    // order.
    std::sort(taken.begin(), taken.end());
    for (int i = taken.size() - 1; i >= 0; --i)
        m_fotoModel->removeRow(taken.at(i), QModelIndex());
    if (!notAssigned.isEmpty())
        MyMessageBox::message(
            model, prefModel, sizeAnchor, nullptr, QStringLiteral("Fotos nicht zugeordnet"),
            QStringLiteral("Die Fotos wurden nach bilder/ kopiert, konnten aber diesen Personen "
                           "nicht zugeordnet werden, da sie nicht mehr in den Daten sind:\n\n") +
                notAssigned.join(QLatin1Char('\n')));
    // Sent after every run that gets this far, even when no photo was taken.
    emit updateData();
}

void FotoImportFenster::helpButtonWasClicked()
{
    MyMessageBox box(model, prefModel, sizeAnchor);
    box.setWindowTitle(QStringLiteral("Hilfe zum Fotoimport"));
    box.setText(QStringLiteral(
        "Der Fotoimport läuft von der rechten zur linken Seite. 'FotoDB' zeigt ggf. schon vorhandene Fotos "
        "an, "
        "'Foto neu' die zu importierenden Bilder.\n\nTafelkompass versucht, die Dateinamen der Fotos "
        "('Dateiname') den Personen in Ihrer Datenbank ('Name in Datenbank' / 'Klasse') zuzuordnen. Das "
        "*ungefähr* dabei ist für Computer schwierig.\n\nDie '%'-Spalte rechts gibt Ihnen an, als wie groß "
        "das "
        "Programm die Ähnlichkeit der Namen vermutet. Bei grünem Feld wird die Zuordnung als recht sicher "
        "erachtet, beim gelben Feld ist es sich etwas unsicher, bei rotem Feld ist keine Zuordnung möglich "
        "gewesen, da muss der Mensch ran :-). Steht 'Doppel' im roten Feld, wurden mehrere eventuell zum "
        "Foto "
        "passende Personen in der Datenbank gefunden, aus dieser Liste können Sie dann auswählen.\n\nFür den "
        "Import wählen Sie per Klick die zu importierenden Dateien aus und klicken Sie oben rechts auf "
        "'Fotos "
        "importieren'. \n\nGrüne Zeilen lassen sich mit Klick auswählen, bei roten und gelben Zeilen öffnet "
        "sich "
        "stattdessen ein Bearbeitungsfenster mit Lösungsvorschlägen. Eine von Ihnen bestätigte Zuordnung ist "
        "immer grün.\n\nSollte eine Zuordnung (grün) falsch erfolgt sein, können Sie diese mit dem "
        "Zahnrad (ganz links, Spalte 'Edit') wieder aufheben.\n\nGenerell hat Tafelkompass mit kürzeren Vor- "
        "und "
        "Nachnamen mehr Probleme als mit längeren. Die Zuordnung ist von 'perfekt' weit entfernt und man "
        "schlägt "
        "sich manchmal vor den Kopf, warum eine offensichtliche Namensgleichheit nicht erkannt wird - "
        "trotzdem "
        "hat sich dieses System für den Autor bislang als das praktikabelste erwiesen - eben wegen seiner "
        "Unschärfe."));
    // The picture is optional: without a model or the icon the help appears with its text alone.
    if (model)
        if (const QPixmap* icon = model->getPixmap(QStringLiteral("editorlinks.png"), model->getIconsPath()))
            box.setIconPixmap(*icon);
    box.exec();
}

