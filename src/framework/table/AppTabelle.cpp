#include "framework/table/AppTabelle.h"

#include "model/MyModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

AppTabelle::AppTabelle(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, QObject* owner,
                       QStyle* style, QWidget* parent)
    : QTableView(parent), m_cornerButton(new QPushButton), m_model(model), m_roomModel(roomModel),
      m_schedModel(schedModel), m_owner(owner)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    horizontalHeader()->setHighlightSections(false);
    setInputMethodHints(inputMethodHints() | Qt::ImhNoPredictiveText);
    m_cornerButton->setAutoDefault(false);
    m_cornerButton->setDefault(false);
    setCornerWidget(m_cornerButton);
    styleThis();
    if (style)
        setStyle(style);
}

AppTabelle::~AppTabelle() = default;

void AppTabelle::styleThis()
{
    const int h = MyModel::getWidgetHeight(m_owner);
    m_itemHeight = (2 * h) / 3;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    horizontalHeader()->setStretchLastSection(false);

    const QString c1 = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    QString sheet = QStringLiteral("QTableView {background-color: ") + c1 +
                    QStringLiteral(";}QHeaderView::section {background-color: ") + c2 +
                    QStringLiteral(";color: ") + c1 + QStringLiteral(";padding-left: 4px;border: 1px solid ") + c1 +
                    QStringLiteral(";}QHeaderView {background-color: ") + c2 + QStringLiteral(";color: ") + c1 +
                    QStringLiteral(";}QTableView::item { min-height:") + QString::number(m_itemHeight) +
                    QStringLiteral("px;  }QTableView QTableCornerButton::section {background-color: ") + c2 +
                    QStringLiteral(";border: 0px solid black;}");
    if (m_model)
        sheet += m_model->getScrollAreaStyleSheet(m_owner, 0);
    setStyleSheet(sheet);
    setAlternatingRowColors(false);
}

QString AppTabelle::editorStyleSheet() const
{
    const QString c1 = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    return QStringLiteral("background-color: ") + c1 + QStringLiteral(";color: ") + c2 +
           QStringLiteral(";min-height: ") + QString::number(m_itemHeight) +
           QStringLiteral("px;margin: 0px; /*padding: 0px;*/ border: 0px;");
}

void AppTabelle::selectAll()
{
    if (m_allSelected) {
        if (selectionModel())
            selectionModel()->clear();
        m_allSelected = false;
        return;
    }
    m_allSelected = true;
    m_selectingAll = true;
    QTableView::selectAll();
    // A select-all that changed nothing (single selection) leaves the flag for the next change.
    m_selectingAll = false;
}

void AppTabelle::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!m_selectingAll)
        m_allSelected = false;
    m_selectingAll = false;
    QTableView::selectionChanged(selected, deselected);
}

void AppTabelle::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    emit openContext(index.isValid() ? index.data(PersonIdRole).toString() : QString());
}

bool AppTabelle::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    const QString sheet = editorStyleSheet();
    const QList<QWidget*> editors = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* editor : editors) {
        if (QString::fromLatin1(editor->metaObject()->className()).contains(QLatin1String("QExpandingLineEdit")))
            editor->setStyleSheet(sheet);
    }
    return opened;
}

void unpolishRecursively(QObject* object)
{
    if (!object)
        return;
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->style()->unpolish(widget);
    const QObjectList children = object->children();
    for (QObject* child : children)
        unpolishRecursively(child);
}

void qSortLocaleAware(QStringList::iterator begin, QStringList::iterator end)
{
    std::sort(begin, end, [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
}

void qSortLocaleAware(QStringList& texts)
{
    qSortLocaleAware(texts.begin(), texts.end());
}

void AppTabelle::fitColumnsToContents()
{
    const int columns = model() ? model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        if (!isColumnHidden(column))
            resizeColumnToContents(column);
    }
}
