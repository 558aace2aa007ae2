/*
 * Provides the common frame of a selection dialog: a toolbar in the grid's top row, a table with
 * row selection, and shared styling and closing behaviour. The toolbar has to be built before a
 * table is adopted, because adopting connects one of its buttons to the table. Redrawing computes
 * the sizes first and then applies the styles. The close button and Escape both go through
 * close(), so the closing signal is sent either way.
 */
#include "import/AuswahlFenster.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

AuswahlFenster::AuswahlFenster(const QString& objectName, MyModel* model, MyRoomModel* roomModel,
                               MySchedModel* schedModel, MyPrefModel* prefModel, QObject* sizeAnchor,
                               QWidget* parent)
    : QDialog(parent), model(model), roomModel(roomModel), schedModel(schedModel), prefModel(prefModel),
      sizeAnchor(sizeAnchor)
{
    setObjectName(objectName);
    resize(661, 568);
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
}

AuswahlFenster::~AuswahlFenster() = default;

void AuswahlFenster::buildToolbar(const Toolbar& toolbar)
{
    // The dialog is the parent of each button and deletes it; the object name makes the button
    // addressable from outside, for instance in style sheets.
    const auto button = [this](const char* name, const QString& text) {
        auto* created = new QPushButton(text, this);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    m_chooseAllButton = button("chooseAllButton", QStringLiteral("Alle auswählen"));
    m_chooseNoneButton = button("chooseNoneButton", QStringLiteral("Auswahl löschen"));
    m_importButton = button("importButton", toolbar.importText);
    if (toolbar.helpAndClose) {
        m_helpPushButton = button("helpPushButton", QStringLiteral("?"));
        m_closeButton = button("closeButton", QStringLiteral("X"));
    }
    // With chooseColumn 0 and spacerColumn 2, the choice buttons take columns 0 and 1, the spacer
    // 2, the import button 3, and help and close 4 and 5. The spacer takes the spare width and
    // pushes what follows it to the right.
    m_gridLayout->addWidget(m_chooseAllButton, 0, toolbar.chooseColumn);
    m_gridLayout->addWidget(m_chooseNoneButton, 0, toolbar.chooseColumn + 1);
    m_gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                          toolbar.spacerColumn);
    m_gridLayout->addWidget(m_importButton, 0, toolbar.spacerColumn + 1);
    if (toolbar.helpAndClose) {
        m_gridLayout->addWidget(m_helpPushButton, 0, toolbar.spacerColumn + 2);
        m_gridLayout->addWidget(m_closeButton, 0, toolbar.spacerColumn + 3);
        connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close, Qt::UniqueConnection);
    }
    // The slot uses m_tableView, which is set only by adoptTable(), so a table must be adopted
    // before the user can click here.
    connect(m_chooseAllButton, &QPushButton::clicked, this, &AuswahlFenster::selectAllTable,
            Qt::UniqueConnection);
}

void AuswahlFenster::adoptTable(QTableView* table)
{
    m_tableView = table;
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click toggles a row and leaves the others selected, so no modifier key
    // is needed to choose several.
    m_tableView->setSelectionMode(QAbstractItemView::MultiSelection);
    connect(m_chooseNoneButton, &QPushButton::clicked, m_tableView, &QAbstractItemView::clearSelection,
            Qt::UniqueConnection);
}

void AuswahlFenster::computeSizes()
{
    look = ImportLook::values(sizeAnchor);
}

// Needs the toolbar, the table and the sizes from computeSizes(), since the button heights and
// styles are derived from look.h.
void AuswahlFenster::styleFrameW2()
{
    const MyModel& m = *model;
    setStyleSheet(ImportLook::w2(m));
    for (QPushButton* each : {m_chooseAllButton, m_chooseNoneButton, m_importButton}) {
        ImportLook::setFixedHeight(each, look.h);
        each->setStyleSheet(ImportLook::b2(m, look.h, 2 * look.h));
    }
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    m_tableView->verticalHeader()->setStretchLastSection(true);
}

void AuswahlFenster::reDraw()
{
    // The sizes must be current before styling, which reads them from look.
    computeSizes();
    styleThis();
}

void AuswahlFenster::selectAllTable()
{
    m_tableView->selectAll();
    // The click left the focus on the button; moving it to the table lets the keyboard act on the
    // rows at once.
    m_tableView->setFocus(Qt::OtherFocusReason);
}

void AuswahlFenster::closeEvent(QCloseEvent* event)
{
    // Listeners are told before the base class handles the event, so they run while the dialog is
    // still open.
    emit isBeingClosed();
    QDialog::closeEvent(event);
}

void AuswahlFenster::keyPressEvent(QKeyEvent* event)
{
    // The dialog's own Escape would only hide the window, without telling anyone it closed.
    if (event->matches(QKeySequence::Cancel)) {
        // close() delivers a close event, so closeEvent() runs and emits the signal.
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The empty handler leaves the event accepted, so a right click that reaches the dialog opens no
// menu and is not passed on to the parent widget.
void AuswahlFenster::contextMenuEvent(QContextMenuEvent*) {}
