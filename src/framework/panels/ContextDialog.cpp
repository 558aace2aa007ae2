#include "framework/panels/ContextDialog.h"

#include "framework/panels/ContextWidget.h"
#include "model/MyModel.h"
#include "widgets/FlickCharm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

const QStringList ContextDialog::ContextKinds = {
    QStringLiteral("Anwesenheit"), QStringLiteral("Raumbau"),      QStringLiteral("Zählen"),
    QStringLiteral("Status"),      QStringLiteral("Bewertung+-"),  QStringLiteral("Bewertung15_0"),
    QStringLiteral("Basisdaten"),  QStringLiteral("Hausaufgaben"), QStringLiteral("Zensur")};

QSize ContextDialog::sizeFor(const QSizeF& sceneSize, int xWidth)
{
    const int w = qRound(sceneSize.width());
    const int h = qRound(sceneSize.height());
    const int width = qMin(55 * xWidth, int(std::trunc(0.95 * w)));
    const int height = qMin(100 * xWidth, int(std::trunc(0.95 * h)));
    return QSize(width, height);
}

QStringList ContextDialog::contextAppNames(const QMap<QString, QString>& appTypes)
{
    QStringList names;
    for (auto it = appTypes.cbegin(); it != appTypes.cend(); ++it) {
        const QString kind = it.value() == QLatin1String("Spezialtyp") ? it.key() : it.value();
        if (ContextKinds.contains(kind))
            names.append(it.key());
    }
    return names;
}

ContextDialog::ContextDialog(const QString& title, const Stores& stores, QWidget* parent,
                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_model(stores.model), m_roomModel(stores.roomModel),
      m_schedModel(stores.schedModel), m_prefs(stores.prefModel), m_owner(stores.scene)
{
    setWindowTitle(title);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    const QSizeF scene = m_model ? m_model->getSceneRect().size() : QSizeF();
    const QSize size = sizeFor(scene, fontMetrics().horizontalAdvance(QStringLiteral("X")));
    resize(size);
    m_width = size.width();
    m_height = size.height();

    const int h = MyModel::getWidgetHeight(m_owner);
    const QString c1 = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    outer->addWidget(scrollArea);
    m_flickCharm = new FlickCharm(this);
    m_flickCharm->activateOn(scrollArea);

    auto* content = new QWidget;
    content->setStyleSheet(QStringLiteral("QWidget {background-color: ") + c1 + QStringLiteral("; color: ") +
                           c2 + QStringLiteral(";padding: 0px; margin: 0px}QPushButton {color: ") + c1 +
                           QStringLiteral("; background-color: ") + c2 + QStringLiteral(";}"));
    if (m_model)
        scrollArea->setStyleSheet(m_model->getScrollAreaStyleSheet(m_owner, (2 * h) / 3));
    scrollArea->setWidget(content);

    m_contentLayout = new QVBoxLayout(content);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);

    m_topBar = new QWidget(content);
    auto* barLayout = new QHBoxLayout(m_topBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    m_topBar->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->addWidget(m_topBar);

    m_combo = new QComboBox(m_topBar);
    m_combo->setFixedHeight(h);
    // A plain delegate, so that the style sheet reaches the items.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    const QString H = QString::number(h);
    const QString icons = m_model ? m_model->getIconsPath() : QString();
    QString sheet =
        QStringLiteral("QComboBox { border: 1px solid ") + c2 +
        QStringLiteral("; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em; }"
                       "QComboBox QAbstractItemView::item       {min-height:") +
        H + QStringLiteral("px; max-height:") + H +
        QStringLiteral("px;/*margin-left:3px;*/}QComboBox QAbstractItemView::item:hover {min-height:") + H +
        QStringLiteral("px; max-height:") + H + QStringLiteral("px; color: ") + c1 +
        QStringLiteral("; background: ") + c2 +
        QStringLiteral("; }QComboBox {/*margin: 0px;border-width: 0px;padding: 0px;padding-left:3px; "
                       "background-color: white;*/ background-color: ") +
        c2 + QStringLiteral("; color: ") + c1 + QStringLiteral(";}QComboBox::drop-down { width: ") + H +
        QStringLiteral("px;width: 30px; color: ") + c1 + QStringLiteral("; background: ") + c2 +
        QStringLiteral("; image: url(") + icons + QStringLiteral("dreieckabw.png); }");
    if (m_model)
        sheet += m_model->getScrollAreaStyleSheet(m_owner, 0);
    m_combo->setStyleSheet(sheet);
    barLayout->addWidget(m_combo);

    // The way to close the window by touch: a title bar's own button may be small, or missing
    // where no window manager draws one.
    m_closeButton = new QPushButton(QStringLiteral("X"), m_topBar);
    m_closeButton->setFixedSize(h, h);
    m_closeButton->setAutoDefault(false);
    QFont closeFont = m_closeButton->font();
    closeFont.setBold(true);
    closeFont.setPixelSize(qMax(1, h / 2));
    m_closeButton->setFont(closeFont);
    connect(m_closeButton, &QPushButton::clicked, this, &ContextDialog::closeButtonClicked);
    barLayout->addWidget(m_closeButton);

    // Queued: the switch it leads to refills the combo, which must not happen inside the combo's
    // own signal.
    connect(
        m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { contextComboChanged(m_combo->itemText(index)); }, Qt::QueuedConnection);
}

ContextDialog::~ContextDialog() = default;

QString ContextDialog::getId() const
{
    return m_panel ? m_panel->getId() : QString();
}

QString ContextDialog::getKurs() const
{
    return m_panel ? m_panel->getKurs() : QString();
}

QString ContextDialog::getAppName() const
{
    return m_panel ? m_panel->getAppName() : QString();
}

QString ContextDialog::getAppType() const
{
    return m_panel ? m_panel->getAppType() : QString();
}

bool ContextDialog::hasUnsavedData() const
{
    return m_panel && m_panel->hasUnsavedData();
}

bool ContextDialog::setWidget(ContextWidget* newWidget)
{
    if (!newWidget || newWidget == m_panel)
        return false;
    if (m_panel && m_panel->hasUnsavedData() &&
        !ContextWidget::mayDiscard(m_model, m_prefs, m_owner, QStringLiteral("Ungesicherte Daten!"),
                                   QStringLiteral("Es befinden sich noch ungesicherte Daten in diesem "
                                                  "Fenster.\n\nSind Sie sicher, dass Sie diese verwerfen "
                                                  "wollen?"))) {
        newWidget->deleteLater();
        fillCombo();
        return false;
    }
    if (m_panel) {
        m_contentLayout->removeWidget(m_panel);
        m_panel->hide();
        // The switch may come from a slot of the old panel.
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    m_panel = newWidget;
    newWidget->setMinimumWidth(m_width - 4);
    newWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // No button of a panel is the window's default: Enter typed into a field, or a key held down
    // since another window, would press it, page to another pupil or start a mail once more.
    for (QPushButton* button : newWidget->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    m_contentLayout->addWidget(newWidget);
    // The title names the App and the person the panel shows, never those of the panel before;
    // the panel keeps it up to date.
    setWindowTitle(newWidget->contextTitle());
    fillCombo();
    return true;
}

void ContextDialog::contextComboChanged(const QString& appName)
{
    if (!m_panel || appName.isEmpty())
        return;
    const QString kurs = m_panel->getKurs();
    const QString appType = m_model ? m_model->getAppType(appName, kurs) : QString();
    emit changeCurrentWidget(appName, appType, m_panel->getId(), kurs);
}

void ContextDialog::rewriteCurrentWidget()
{
    if (m_panel)
        emit changeCurrentWidget(m_panel->getAppName(), m_panel->getAppType(), m_panel->getId(),
                                 m_panel->getKurs());
}

void ContextDialog::fillCombo()
{
    if (!m_panel)
        return;
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    const QStringList names =
        contextAppNames(m_model ? m_model->getAppTypeMap(m_panel->getKurs()) : QMap<QString, QString>());
    m_combo->addItems(names);
    const int shown = names.indexOf(m_panel->getAppName());
    if (shown >= 0)
        m_combo->setCurrentIndex(shown);
}

void ContextDialog::dataNeedsUpdate()
{
    if (m_panel)
        m_panel->dataNeedsUpdate();
}

void ContextDialog::closeButtonClicked()
{
    close();
}

void ContextDialog::reject()
{
    // The dialog's own reject would hide the window without a close event: no question, and the
    // main window would not learn that it went.
    close();
}

void ContextDialog::closeEvent(QCloseEvent* event)
{
    // A panel does not hear of its window's closing by itself: its own close handling runs here.
    // It asks whether unsaved input may go (the same question, asked once) and does what the panel
    // does on closing, such as showing the course on the desk again.
    if (m_panel && !m_panel->close()) {
        event->ignore();
        return;
    }
    emit isBeingClosed();
    event->accept();
}
