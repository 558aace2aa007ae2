/*
 * Lets the user pick persons from a table and hands their ids on through a signal. The rows reach
 * the table through a sorting and filtering proxy, so an index from the view must be mapped to the
 * source before its cell is read. The class box and the two name fields share the proxy's single
 * filter, and using one resets the others. Clicks change the photo size of a row, and the import
 * button sends the selected ids and closes the window. The static entry point builds the list,
 * runs the window modally and returns the ids.
 */
#include "import/GesamtlisteFenster.h"

#include "import/FotoTableView.h"
#include "import/GesamtlisteModel.h"
#include "import/ImportLook.h"
#include "model/MyModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItem>

GesamtlisteFenster::GesamtlisteFenster(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                       MyPrefModel* prefModel, GesamtlisteModel* gesamtlisteModel,
                                       QObject* sizeReference, QWidget* parent)
    : AuswahlFenster(QStringLiteral("GesamtlisteFenster"), model, roomModel, schedModel, prefModel,
                     sizeReference, parent),
      m_gesamtlisteModel(gesamtlisteModel)
{
    // Comes first, as the lines below already use the fields, the box and the table.
    setupForm();
    setWindowTitle(QStringLiteral("Schüler-Auswahl:"));
    reDraw();

    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSortLocaleAware(true);
    m_proxy->setSourceModel(m_gesamtlisteModel);
    m_proxy->setDynamicSortFilter(true);
    m_tableView->setModel(m_proxy);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resizeToContents();
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tableView->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    ImportLook::addFlickScrolling(this, prefModel, m_tableView);

    // The hints are ordinary text in the fields, not a placeholder property. Setting them starts
    // no filter: textEdited reports typing only, and the signals are connected further down.
    m_nameLineEdit->setText(nachnamePlaceholder());
    m_vornameLineEdit->setText(vornamePlaceholder());
    m_klassenComboBox->clear();
    m_klassenComboBox->addItem(allClassesText());
    if (m_gesamtlisteModel)
        m_klassenComboBox->addItems(m_gesamtlisteModel->getKlassen());
    m_klassenComboBox->setCurrentIndex(0);

    // An empty pattern matches every row, so the window opens with the whole list.
    setFilter(GesamtlisteModel::ColKlasse, QString());
    m_tableView->verticalHeader()->hide();
    m_tableView->setSortingEnabled(true);

    const auto unique = Qt::UniqueConnection;
    connect(m_nameLineEdit, &QLineEdit::textEdited, this, &GesamtlisteFenster::namenFilter, unique);
    connect(m_nameLineEdit, &QLineEdit::editingFinished, this, &GesamtlisteFenster::namenFilterEnde, unique);
    connect(m_vornameLineEdit, &QLineEdit::textEdited, this, &GesamtlisteFenster::vornamenFilter, unique);
    connect(m_vornameLineEdit, &QLineEdit::editingFinished, this, &GesamtlisteFenster::vornamenFilterEnde, unique);
    // The overload is named because currentIndexChanged also exists with a text argument in Qt 5.
    connect(m_klassenComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GesamtlisteFenster::klassenFilter, unique);
    connect(m_importButton, &QPushButton::clicked, this, &GesamtlisteFenster::importData, unique);
    connect(tableView(), &FotoTableView::leftButtonClicked, this,
            &GesamtlisteFenster::tableViewWasLeftClicked, unique);
    connect(tableView(), &FotoTableView::rightButtonClicked, this,
            &GesamtlisteFenster::tableViewWasRightClicked, unique);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &GesamtlisteFenster::tableViewWasDoubleClicked,
            unique);
    // Has to follow setModel, which gives the view a new selection model. Setting another model
    // later would leave this connection on the old one.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GesamtlisteFenster::tableSelectionChanged, unique);

    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_tableView->sortByColumn(GesamtlisteModel::ColNachname, Qt::AscendingOrder);
}

// Returns the ids sent by the import button. The list is empty when the window is closed in
// another way, and also when the import is pressed with nothing selected, so a caller cannot tell
// the two apart. When the seam is set, its answer is returned and no window is built.
QStringList GesamtlisteFenster::choose(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                       MyPrefModel* prefModel, QObject* sizeReference, const QString& caller,
                                       const std::function<void(GesamtlisteFenster*)>& connectTo)
{
    if (Seam::isSet())
        return Seam::answer({caller});
    // Declared before the window, so that it is destroyed after it: the window's proxy reads from
    // this list.
    GesamtlisteModel list(model, roomModel, schedModel, sizeReference);
    list.fillModel();
    GesamtlisteFenster window(model, roomModel, schedModel, prefModel, &list, sizeReference);
    QStringList chosen;
    connect(&window, &GesamtlisteFenster::susSelected, &window, [&chosen](const QStringList& ids) { chosen = ids; });
    // The caller gets the window before it opens, as exec returns only after it has been closed.
    if (connectTo)
        connectTo(&window);
    window.exec();
    return chosen;
}

GesamtlisteFenster::~GesamtlisteFenster() = default;

FotoTableView* GesamtlisteFenster::tableView() const
{
    return static_cast<FotoTableView*>(m_tableView);
}

void GesamtlisteFenster::setupForm()
{
    const auto label = [this](const char* name, const QString& text) {
        auto* created = new QLabel(text, this);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    m_nameLabel = label("nameLabel", QStringLiteral("Name"));
    m_nameLineEdit = new QLineEdit(this);
    m_nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    m_vornameLabel = label("vornameLabel", QStringLiteral("Vorname"));
    m_vornameLineEdit = new QLineEdit(this);
    m_vornameLineEdit->setObjectName(QStringLiteral("vornameLineEdit"));
    m_klassenLabel = label("klassenLabel", QStringLiteral("Klasse"));
    m_klassenComboBox = new QComboBox(this);
    m_klassenComboBox->setObjectName(QStringLiteral("klassenComboBox"));
    // The table type named here is the one tableView() casts to without a check; the two must stay
    // the same.
    buildFrame<FotoTableView>({10, 12, false, QStringLiteral("0 SuS auswählen")});
    m_tableView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    m_tableView->setAlternatingRowColors(true);

    // Letters that a predictive keyboard still holds back as unfinished input are not yet part of
    // a field's text, and the filter would not see them.
    for (QWidget* each : std::initializer_list<QWidget*>{m_tableView, m_klassenComboBox, m_nameLineEdit,
                                                         m_vornameLineEdit})
        each->setInputMethodHints(Qt::ImhNoPredictiveText);

    m_gridLayout->addWidget(m_nameLabel, 0, 3);
    m_gridLayout->addWidget(m_nameLineEdit, 0, 4);
    m_gridLayout->addWidget(m_vornameLabel, 0, 5);
    m_gridLayout->addWidget(m_vornameLineEdit, 0, 6);
    m_gridLayout->addWidget(m_klassenLabel, 0, 7);
    m_gridLayout->addWidget(m_klassenComboBox, 0, 8);
    m_gridLayout->addWidget(m_tableView, 2, 0, 1, 14);
}

// Takes fonts, heights and style sheets from the current look and model, and does nothing without
// a model. Widths and heights follow look.h: at 40 the class box is 40 high and at least 120 wide.
void GesamtlisteFenster::styleThis()
{
    if (!model)
        return;
    const MyModel& m = *model;
    styleFrameW2();
    for (QLabel* each : {m_klassenLabel, m_nameLabel, m_vornameLabel}) {
        each->setStyleSheet(ImportLook::l2(m, look.s));
        each->setFont(look.textFont);
    }
    for (QLineEdit* each : {m_nameLineEdit, m_vornameLineEdit})
        each->setStyleSheet(ImportLook::e1(m));
    for (QPushButton* each : {m_chooseAllButton, m_chooseNoneButton, m_importButton})
        each->setFont(look.textFont);
    m_klassenComboBox->setFont(look.textFont);
    ImportLook::setFixedHeight(m_klassenComboBox, look.h);
    m_klassenComboBox->setMinimumWidth(3 * look.h);
    ImportLook::setComboDelegate(m_klassenComboBox);
    m_klassenComboBox->setStyleSheet(ImportLook::k1(m, look.h));
    for (QLineEdit* each : {m_nameLineEdit, m_vornameLineEdit}) {
        each->setFont(look.textFont);
        ImportLook::setFixedHeight(each, look.h);
    }
    m_tableView->setStyleSheet(ImportLook::t3(m, sizeAnchor, look.s));
    m_tableView->setFont(look.textFont);
}

void GesamtlisteFenster::resizeToContents()
{
    // Columns before rows, since the height of a row with wrapped text depends on the column
    // widths.
    m_tableView->resizeColumnsToContents();
    m_tableView->resizeRowsToContents();
}

// Replaces the previous filter, because the proxy holds one column and one pattern. The pattern is
// a regular expression, so callers escape any text that is meant literally.
void GesamtlisteFenster::setFilter(int column, const QString& pattern)
{
    m_proxy->setFilterKeyColumn(column);
    m_proxy->setFilterRegularExpression(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
    resizeToContents();
}

void GesamtlisteFenster::klassenFilter()
{
    {
        const QSignalBlocker nameBlocker(m_nameLineEdit);
        const QSignalBlocker vornameBlocker(m_vornameLineEdit);
        m_nameLineEdit->setText(nachnamePlaceholder());
        m_vornameLineEdit->setText(vornamePlaceholder());
    }
    // The whole class, not a part of it: "5a" is not "15a". The empty entry stands for the persons
    // without a class. Case is ignored, as the list merges "5a" and "5A".
    const QString klasse = m_klassenComboBox->currentText();
    // Tested by index, not by text, because the empty class has an entry too and becomes the
    // pattern ^$. Index 0 is the entry for all classes, -1 means that nothing is chosen.
    if (m_klassenComboBox->currentIndex() <= 0)
        setFilter(GesamtlisteModel::ColKlasse, QString());
    else
        setFilter(GesamtlisteModel::ColKlasse,
                  QLatin1Char('^') + QRegularExpression::escape(klasse) + QLatin1Char('$'));
}

void GesamtlisteFenster::nameTyped(QLineEdit* typedIn, int column)
{
    // One filter at a time: the class goes back to all, the other name field to its hint. The
    // field typed in keeps its text, the hint included when it was left standing.
    {
        // Without the blocker the index change would run klassenFilter, which writes the hints
        // into both name fields and so wipes out the text just typed.
        const QSignalBlocker comboBlocker(m_klassenComboBox);
        m_klassenComboBox->setCurrentIndex(0);
    }
    if (typedIn == m_nameLineEdit)
        m_vornameLineEdit->setText(vornamePlaceholder());
    else
        m_nameLineEdit->setText(nachnamePlaceholder());
    // Not anchored, unlike the class filter: "mei" finds "Meier" and "Obermeier". Escaping makes a
    // typed dot or bracket stand for itself.
    setFilter(column, QRegularExpression::escape(typedIn->text()));
}

void GesamtlisteFenster::nameEnded(QLineEdit* edited, int column)
{
    // A field that still holds text, the hint included, leaves the active filter alone. Passing
    // through a name field therefore does not undo a chosen class.
    if (!edited->text().isEmpty())
        return;
    {
        const QSignalBlocker comboBlocker(m_klassenComboBox);
        m_klassenComboBox->setCurrentIndex(0);
    }
    m_nameLineEdit->setText(nachnamePlaceholder());
    m_vornameLineEdit->setText(vornamePlaceholder());
    setFilter(column, QString());
}

void GesamtlisteFenster::namenFilter()
{
    nameTyped(m_nameLineEdit, GesamtlisteModel::ColNachname);
}

void GesamtlisteFenster::namenFilterEnde()
{
    nameEnded(m_nameLineEdit, GesamtlisteModel::ColNachname);
}

void GesamtlisteFenster::vornamenFilter()
{
    nameTyped(m_vornameLineEdit, GesamtlisteModel::ColVorname);
}

void GesamtlisteFenster::vornamenFilterEnde()
{
    nameEnded(m_vornameLineEdit, GesamtlisteModel::ColVorname);
}

void GesamtlisteFenster::tableSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    // Counts rows, not cells: selectedRows gives one index for each row whose columns are all
    // selected.
    const int n = m_tableView->selectionModel()->selectedRows(GesamtlisteModel::ColFoto).size();
    m_importButton->setText(QString::number(n) + QStringLiteral(" SuS importieren"));
}

void GesamtlisteFenster::tableViewWasLeftClicked(QMouseEvent* e)
{
    const QModelIndex index = tableView()->cellAt(e);
    if (index.isValid())
        tableWasClicked(index);
}

void GesamtlisteFenster::tableViewWasRightClicked(QMouseEvent*) {}

// A double click arrives as a click, the double click and then a second release. That last release
// would shrink the photo just enlarged, so the flag set by the double click swallows it once.
void GesamtlisteFenster::tableWasClicked(const QModelIndex& proxyIndex)
{
    if (!m_skipNextClick)
        showFoto(proxyIndex, look.h, true);
    m_skipNextClick = false;
}

void GesamtlisteFenster::tableViewWasDoubleClicked(const QModelIndex& proxyIndex)
{
    if (!proxyIndex.isValid())
        return;
    showFoto(proxyIndex, 3 * look.h, true);
    m_skipNextClick = true;
    // The double click's presses toggled the row; it leaves the selection.
    QItemSelectionModel* selection = m_tableView->selectionModel();
    // Cleared cell by cell over all columns, so that no part of the row stays marked and the count
    // on the import button follows.
    const int row = proxyIndex.row();
    for (int c = 0; c < m_proxy->columnCount(); ++c)
        selection->select(m_proxy->index(row, c), QItemSelectionModel::Deselect);
}

// Shows the photo of a row at the given height and remembers its person. With resetLast, the row
// shown before is first sent through this method again at look.h. Example with look.h at 40: a
// double click on one row makes its photo 120 high; a click on another row sets the first back to
// 40 and then shows the second at 40.
void GesamtlisteFenster::showFoto(const QModelIndex& proxyIndex, int size, bool resetLast)
{
    if (!m_gesamtlisteModel || !model)
        return;
    if (resetLast && !m_lastFotoId.isEmpty()) {
        for (int r = 0; r < m_gesamtlisteModel->rowCount(); ++r) {
            const QModelIndex cell = m_gesamtlisteModel->index(r, GesamtlisteModel::ColFoto);
            // Found by its id, since a remembered proxy index would no longer fit after sorting or
            // filtering.
            if (cell.data(GesamtlisteModel::IdRole).toString() != m_lastFotoId)
                continue;
            m_lastFotoId.clear();
            // The inner call passes false, so it does not look for an earlier row itself and the
            // recursion ends after one level.
            showFoto(m_proxy->mapFromSource(cell), look.h, false);
            break;
        }
    }
    const QModelIndex source = m_proxy->mapToSource(proxyIndex);
    if (!source.isValid())
        return;
    QStandardItem* cell = m_gesamtlisteModel->item(source.row(), GesamtlisteModel::ColFoto);
    const QString id = cell->data(GesamtlisteModel::IdRole).toString();
    m_lastFotoId = id;
    const QString bildname = model->getBildname(id);
    // Without a real photo the cell keeps its present picture, and only its alignment and size
    // change.
    if (GesamtlisteModel::isRealPhoto(bildname)) {
        const QPixmap* picture = model->getPixmap(
            bildname, model->getDataPath(false) + QStringLiteral("bilder/"), false, 0.0, size);
        if (picture && !picture->isNull())
            cell->setData(picture->scaledToHeight(size, Qt::SmoothTransformation), Qt::DecorationRole);
    }
    cell->setTextAlignment(Qt::AlignCenter);
    // Set before the resizing below, which reads the row height from this hint.
    cell->setSizeHint(QSize(size, size));
    m_tableView->resizeColumnToContents(GesamtlisteModel::ColFoto);
    m_tableView->resizeRowsToContents();
}

void GesamtlisteFenster::importData()
{
    QStringList ids;
    // Asked for in the photo column because that cell carries the person's id. Only rows that pass
    // the current filter can be among them.
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows(GesamtlisteModel::ColFoto);
    for (const QModelIndex& row : rows) {
        const QModelIndex source = m_proxy->mapToSource(row);
        ids.append(m_gesamtlisteModel->index(source.row(), GesamtlisteModel::ColFoto)
                       .data(GesamtlisteModel::IdRole)
                       .toString());
    }
    // Sent before closing, so that choose() has stored the ids by the time exec returns.
    emit susSelected(ids);
    close();
}
