/*
 * Shows the rooms in a sorted tree below a button for a new one, and turns clicks into editor
 * requests sent with vorfallZuBearbeiten. The constructor creates the widgets once; draw() then
 * sizes and colours them, and replaces the list model, the sort proxy and the flick helper.
 * dataNeedsUpdate() runs draw() again. The tree displays the proxy and not the list, so a clicked
 * index has to be mapped back before a room's id can be read with it.
 */
#include "apps/raumbau/Widg_Raumbau.h"

#include "apps/raumbau/ListModelRaumbau.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FlickCharm.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
const QString Raumbau = QStringLiteral("Raumbau");
}

Widg_Raumbau::Widg_Raumbau(const QString& id, const QString& kurs, const Stores& stores, QWidget* parent)
    : ContextWidget(Raumbau, QStringLiteral("Spezialtyp"), id, kurs, stores, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = new QWidget(this);
    m_container->setStyleSheet(QStringLiteral("background-color: rgb(253, 231, 146);"));
    auto* row = new QHBoxLayout(m_container);
    m_neuButton = new QPushButton(QStringLiteral("+ Neuen Raum hinzufügen"), m_container);
    m_neuButton->setObjectName(QStringLiteral("raumplanNeuButton"));
    m_neuButton->setMinimumHeight(25);
    row->addWidget(m_neuButton);
    row->addStretch();
    layout->addWidget(m_container);
    m_label = new QLabel(QStringLiteral("(zum Bearbeiten anklicken)"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumHeight(25);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setIndent(4);
    layout->addWidget(m_label);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("treeView"));
    m_tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    layout->addWidget(m_tree);
    // Has to come last of the set-up, since draw() uses the container, button, label and tree
    // without checking them. With true it skips cutting click connections that do not exist yet.
    draw(true);
    window()->setWindowTitle(QStringLiteral("Räume"));
}

void Widg_Raumbau::draw(bool firstTime)
{
    // On a redraw the click connections are cut while the models are exchanged, and made again at
    // the end, so one click still leads to one request.
    if (!firstTime) {
        disconnect(m_tree, &QTreeView::clicked, this, &Widg_Raumbau::edit);
        disconnect(m_neuButton, &QPushButton::clicked, this, &Widg_Raumbau::raumplanNeuSlot);
    }
    // Asked for again at each draw, so the sizes below follow the current height; the list model
    // is handed the same value.
    m_rowHeight = MyModel::getWidgetHeight(m_owner);
    const int h = m_rowHeight;
    const int d = 2 * h / 3;
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // All sizes derive from the row height: h = 30 gives d = 20 and a font of 12 pixels. For very
    // small heights the division reaches 0, which setPixelSize() does not accept, hence the lower
    // limit of 1.
    font.setPixelSize(qMax(1, 3 * d / 5));

    const QString c1 = m_model->colorString1;
    const QString c2 = m_model->colorString2;
    const QString c4 = m_model->colorString4;
    m_label->setStyleSheet(QStringLiteral("QLabel{ color: ") + c1 + QStringLiteral(";background-color: ") + c2 +
                           QStringLiteral(";}"));
    m_neuButton->setStyleSheet(QStringLiteral("QPushButton { background-color: ") + c2 +
                               QStringLiteral("; color: ") + c1 + QStringLiteral("; border: 3px solid ") + c2 +
                               QStringLiteral("; border-radius: 3px;margin-left: 2px;}"));
    // Replaces the fixed colour from the constructor with one from the model's colour scheme.
    m_container->setStyleSheet(QStringLiteral("background-color: ") + c1 + QStringLiteral(";"));
    m_tree->setStyleSheet(QStringLiteral("QTreeView {background-color: ") + c1 +
                          QStringLiteral(";alternate-background-color: ") + c4 +
                          QStringLiteral(";}QHeaderView::section {background-color: ") + c2 +
                          QStringLiteral(";color: ") + c1 +
                          QStringLiteral(";padding-left: 4px;border: 1px solid ") + c1 + QStringLiteral(";}"));
    m_label->setMinimumHeight(d);
    m_label->setMaximumHeight(d);
    m_label->setFont(font);

    // The view lets go of the old models before they go.
    ListModelRaumbau* oldList = m_list;
    QSortFilterProxyModel* oldProxy = m_proxy;
    m_list = new ListModelRaumbau(m_roomModel, h, m_tree);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    // Names are compared by the rules of the user's locale, so that umlauts are not simply sorted
    // by their character codes.
    m_proxy->setSortLocaleAware(true);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSourceModel(m_list);
    m_tree->setModel(m_proxy);
    // The proxy goes before the list because the list is its source. On the first draw both
    // pointers are null and nothing is deleted.
    delete oldProxy;
    delete oldList;

    m_tree->setFont(font);
    m_tree->header()->setMinimumHeight(d);
    m_tree->header()->setMaximumHeight(h);
    m_tree->setRootIsDecorated(false);
    m_tree->setAlternatingRowColors(true);
    m_tree->setSortingEnabled(true);
    // Column widths belong to the header's sections, which come from the model, so this has to
    // follow setModel() and be repeated for each new one.
    m_tree->setColumnWidth(0, 20 * QFontMetrics(font).horizontalAdvance(QLatin1Char('X')));
    m_tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    delete m_flick;
    m_flick = new FlickCharm(this);
    // Scrollbars are switched off only by the value "nein"; without preferences, or with any other
    // value, they are shown.
    m_flick->setShowScrollbars(!m_prefs || m_prefs->getValue(QStringLiteral("ScrollbarWithFlickcharm")) !=
                                                QLatin1String("nein"));
    m_flick->activateOn(m_tree);
    // Each redraw returns to ascending order in the first column, whatever order the user had
    // picked by clicking the header.
    m_tree->sortByColumn(0, Qt::AscendingOrder);

    m_neuButton->setMinimumHeight(h);
    m_neuButton->setMaximumHeight(h);
    connect(m_tree, &QTreeView::clicked, this, &Widg_Raumbau::edit, Qt::UniqueConnection);
    connect(m_neuButton, &QPushButton::clicked, this, &Widg_Raumbau::raumplanNeuSlot, Qt::UniqueConnection);
}

void Widg_Raumbau::dataNeedsUpdate()
{
    draw(false);
}

void Widg_Raumbau::edit(QModelIndex modelIndex)
{
    if (!modelIndex.isValid() || !m_proxy)
        return;
    // The click may be in any column, but the id is read through column 0 of its row. The row
    // shown is a sorted one: if the list holds "B" and then "A", a click on the first row shown
    // maps to row 1 of the list.
    const QModelIndex source = m_proxy->mapToSource(modelIndex.sibling(modelIndex.row(), 0));
    const QString raumId = m_list->data(source, ListModelRaumbau::RaumIdRole).toString();
    emit vorfallZuBearbeiten(m_kurs, Raumbau, m_kurs, raumId, true);
}

void Widg_Raumbau::sitzplanNeuSlot()
{
    emit vorfallZuBearbeiten(m_kurs, QStringLiteral("Sitzplan"), m_kurs, QString(), true);
}

void Widg_Raumbau::raumplanNeuSlot()
{
    // The empty event id is what tells the room editor to start a new room; edit() sends the same
    // request with an id.
    emit vorfallZuBearbeiten(m_kurs, Raumbau, m_kurs, QString(), true);
}
