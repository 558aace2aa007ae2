/*
 * Shows a frameless modal panel with a title, a name line and a scrollable list of rows, each a
 * label with up to three buttons. build derives the sizes from the main window and creates the
 * frame; only then does addRow take effect, filling parallel lists that share one row index.
 * addEventRow stores the event's ID as the object name of the row's buttons, from which edit and
 * toggleGezeigt find the event again. The ways of closing meet in signalClose, which emits the
 * close signal once.
 */
#include "framework/panels/AbstractRClickMenu.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/FitTextLabel.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {
const int MainLayoutSpacing = 2;
const int RowSpacing = 2;
// Serves as both the margin an opaque panel leaves free and the pen width of its border. The two
// have to agree, or the child widgets would cover part of the border.
const int EdgeWidth = 2;

// Holds the override for translucencyAvailable: -1 asks the platform, 0 and 1 force the answer.
int& translucencyForTest()
{
    static int available = -1;
    return available;
}
} // namespace

bool AbstractRClickMenu::platformComposites(const QString& platformName)
{
    // Windows draws frameless translucent windows as layered windows, macOS and every Wayland
    // compositor always composite. X11 composites only while a compositing manager runs, which the
    // toolkit does not tell; the other platforms (offscreen, framebuffers, VNC) never do.
    return platformName == QLatin1String("windows") || platformName == QLatin1String("cocoa") ||
           platformName == QLatin1String("ios") || platformName == QLatin1String("android") ||
           platformName.startsWith(QLatin1String("wayland"));
}

bool AbstractRClickMenu::translucencyAvailable()
{
    if (translucencyForTest() >= 0)
        return translucencyForTest() == 1;
    return platformComposites(QGuiApplication::platformName());
}

void AbstractRClickMenu::setTranslucencyForTest(int available)
{
    translucencyForTest() = available < 0 ? -1 : (available ? 1 : 0);
}

// Sizes in millimetres, each with an upper limit. A landscape window of 300 by 200 gives rows of
// 10 (20 cut to 10), a width of 100 (a third) and a height of 80 (200 cut to 80). A portrait
// window of 80 by 150 gives rows of 10, the full width of 80 and a height of 50. A square window
// takes a third both ways.
AbstractRClickMenu::Geometry AbstractRClickMenu::geometryFor(const QSizeF& mainWindowMM)
{
    const double w = mainWindowMM.width();
    const double h = mainWindowMM.height();
    Geometry g;
    g.rowMM = qBound(6, int(std::trunc(h / 10.0)), 10);
    g.widthMM = qMin(130, int(std::trunc(h > w ? w : w / 3.0)));
    g.heightMM = qMin(80, int(std::trunc(w > h ? h : h / 3.0)));
    return g;
}

QString AbstractRClickMenu::dayText(const QString& datum)
{
    // Expects year, month and day as eight digits; parts missing from a shorter text become 0 and
    // make the date invalid.
    return MySchedModel::dayDateText(
        QDate(datum.mid(0, 4).toInt(), datum.mid(4, 2).toInt(), datum.mid(6, 2).toInt()));
}

// Only rearranges characters, so 20151224 becomes 24.12.2015. Nothing is checked: an empty text
// leaves just the two dots.
QString AbstractRClickMenu::longDate(const QString& datum)
{
    return datum.mid(6, 2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.mid(0, 4);
}

int AbstractRClickMenu::autoPixelSize(int labelHeight)
{
    // A little less than half the height: 40 gives 19. The lower limit is 1 because QFont does not
    // accept a pixel size of 0.
    return qMax(1, int(labelHeight / 2.1));
}

// The dialog gets no Qt parent, so no parent deletes it; the owner is only handed to the size and
// style queries. The button count is held between 0 and 3, the number of texts addRow has for
// them.
AbstractRClickMenu::AbstractRClickMenu(int x, int y, bool build, int buttonsPerRow, const QString& id,
                                       const QString& bereich, const QString& appName, MyModel* model,
                                       MyPrefModel* prefs, ButtonItem* button, QObject* owner, int spare,
                                       Qt::WindowFlags flags)
    : QDialog(nullptr, flags), m_x(x), m_y(y), m_buttonsPerRow(qBound(0, buttonsPerRow, 3)), m_id(id),
      m_bereich(bereich), m_appName(appName), m_model(model), m_prefs(prefs), m_button(button), m_spare(spare),
      m_flags(flags), m_owner(owner)
{
    // The parameter hides the method of the same name, hence the explicit this.
    if (build)
        this->build();
}

AbstractRClickMenu::~AbstractRClickMenu()
{
    // The widgets go with the dialog; the button lists are the panel's own.
    qDeleteAll(m_rowButtons);
}

// Creates the frame from the outside in and shows it without rows. Until it has run, the widget
// pointers are unset, and the methods that use them test for that.
void AbstractRClickMenu::build()
{
    setModal(true);
    m_closing = false;

    const Geometry g = geometryFor(MyModel::mainWindowSizeMM(m_owner));
    m_rowHeight = MyModel::mmToPx(g.rowMM, m_owner);
    resize(MyModel::mmToPx(g.widthMM, m_owner), MyModel::mmToPx(g.heightMM, m_owner));

    const int r = m_rowHeight;
    // A row height of 30 gives a spacer of 20 by 40 and a scroll bar 20 wide.
    m_spacerWidth = (2 * r) / 3;
    m_spacerHeight = 2 * m_spacerWidth;
    m_scrollBarWidth = m_spacerWidth;
    m_buttonWidth = r;
    m_buttonHeight = r;
    m_labelMinWidth = r;

    // Replaces the flags handed to the constructor. Qt hides a window whose flags change, so this
    // comes before show().
    setWindowFlags(Qt::FramelessWindowHint);
    // Without compositing, a translucent window shows black where nothing is drawn.
    m_opaque = !translucencyAvailable();
    seeThrough(this);

    m_mainLayout = new QVBoxLayout(this);
    // An opaque panel keeps its dark edge free all round.
    const int edge = m_opaque ? EdgeWidth : 0;
    m_mainLayout->setContentsMargins(edge, edge, edge, edge);
    m_mainLayout->setSpacing(MainLayoutSpacing);

    m_titleBar = new QWidget(this);
    m_titleLayout = new QHBoxLayout(m_titleBar);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLayout->setSpacing(0);
    m_mainLayout->addWidget(m_titleBar);

    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(QStringLiteral("  Unentschuldigte Stunden"));
    m_titleLabel->setStyleSheet(QStringLiteral(
        "font-weight: bold; padding-left: 7px; color: black; background-color: lightgray; border-width:10px; "
        "border-color:black; border-top-left-radius: 10px; padding: 0px;"));
    m_titleLabel->setIndent(r / 3);
    m_titleLayout->addWidget(m_titleLabel);

    m_closeButton = new QPushButton(QStringLiteral("X"), m_titleBar);
    m_closeButton->setStyleSheet(QStringLiteral("spacing:0; font-weight: bold;"));
    m_closeButton->setFixedSize(r, r);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one and close
    // the panel.
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &AbstractRClickMenu::closeRClickMenuSlot);
    m_titleLayout->addWidget(m_closeButton);

    m_nameLabel = new QLabel(this);
    m_nameLabel->setTextFormat(Qt::RichText);
    m_nameLabel->setText(QStringLiteral("Name"));
    m_nameLabel->setStyleSheet(QStringLiteral(
        "color: black; background-color: white; border-width:10px; border-color:black; "
        "border-top-left-radius: 0px; border-top-right-radius: 0px; border-bottom-left-radius: 10px; "
        "border-bottom-right-radius: 10px; padding: 0px "));
    m_nameLabel->setMinimumSize(0, r);
    m_nameLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_mainLayout->addWidget(m_nameLabel);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWindowFlags(Qt::FramelessWindowHint);
    seeThrough(m_scrollArea);
    m_scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scrollArea->show();
    // Gives the scroll area alone the size meant for the panel, so the layout makes the dialog
    // taller by the title bar and the name line. resizePanel later replaces this minimum.
    m_scrollArea->setMinimumSize(size());
    m_scrollArea->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_scrollArea);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    if (m_model)
        m_scrollArea->setStyleSheet(m_model->getScrollAreaStyleSheet(m_owner, m_scrollBarWidth));

    m_rowsContainer = new QWidget(m_scrollArea);
    m_rowsContainer->show();
    // The scroll area takes the container over but does not resize it, since widgetResizable stays
    // off; fitRowsContainer does that.
    m_scrollArea->setWidget(m_rowsContainer);
    if (m_opaque) {
        // The panel's background shows through the row area, whose parts would fill in the
        // system's grey.
        m_scrollArea->viewport()->setAutoFillBackground(false);
        // Comes after setWidget, which turns automatic background filling on for the widget it is
        // given.
        m_rowsContainer->setAutoFillBackground(false);
    }
    m_scrollArea->ensureWidgetVisible(m_rowsContainer);
    m_rowsContainer->setMinimumSize(20, 10);
    m_rowsContainer->setContentsMargins(0, 0, 0, 0);
    m_rowsContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_rowsContainer->setWindowFlags(Qt::FramelessWindowHint);
    seeThrough(m_rowsContainer);
    m_rowsLayout = new QVBoxLayout(m_rowsContainer);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(2);
    // Gives the layout its spacer from the start, because addRow expects one to remove.
    appendTrailingSpacer();

    show();
    // Comes after show(), so that the scroll area has been laid out and its real size can be read.
    fitRowsContainer();
}

// The expanding spacer takes the height the rows leave over and so keeps them at the top. It has
// to stay the last item of the layout.
void AbstractRClickMenu::appendTrailingSpacer()
{
    m_trailingSpacer = new QSpacerItem(m_spacerWidth, m_spacerHeight, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_rowsLayout->addItem(m_trailingSpacer);
}

void AbstractRClickMenu::addRow()
{
    if (!m_rowsLayout)
        return;
    // Taken out so that the new row does not end up below it. removeItem hands ownership back to
    // the caller, hence the delete; a fresh spacer follows at the end.
    m_rowsLayout->removeItem(m_trailingSpacer);
    delete m_trailingSpacer;
    m_trailingSpacer = nullptr;

    // The count before the increment is the index of the new row in the row lists, which grow
    // together in this method.
    const int row = m_rowCount;
    auto* rowWidget = new QWidget(this);
    m_rowWidgets.append(rowWidget);
    ++m_rowCount;
    rowWidget->setContentsMargins(0, 0, m_rowGap, 0);
    rowWidget->setWindowFlags(Qt::FramelessWindowHint);
    seeThrough(rowWidget);
    m_rowsLayout->addWidget(rowWidget);

    auto* rowLayout = new QHBoxLayout(rowWidget);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(RowSpacing);
    m_rowLayouts.append(rowLayout);
    auto* buttons = new QList<QPushButton*>;
    m_rowButtons.append(buttons);

    // Starting texts by column; setButton or rowButton can change them later.
    static const char* const texts[] = {"&", "X", "Edit"};
    for (int i = 0; i < m_buttonsPerRow; ++i) {
        auto* button = new QPushButton(rowWidget);
        button->setText(QString::fromLatin1(texts[i]));
        button->setAutoDefault(false);
        buttons->append(button);
        // The font follows the toolkit's default height of a fresh child widget.
        const int h = button->height();
        QFont font = button->font();
        font.setPixelSize(qMax(1, button->text().size() == 1 ? (5 * h) / 7 : h / 2));
        button->setFont(font);
        button->setFixedSize(m_buttonWidth, m_buttonHeight);
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        rowLayout->addWidget(button);
    }

    // The event texts are often wider than the row: they wrap and shrink instead of being cut.
    auto* label = new FitTextLabel(rowWidget);
    m_rowLabels.append(label);
    // Every row is one row high: a label stretched by the layout would take a font of its own
    // size from setRow, and the rows would come out in different sizes.
    label->setMinimumSize(m_labelMinWidth, m_rowHeight);
    label->setMaximumHeight(m_rowHeight);
    label->setContentsMargins(5, 0, 5, 0);
    label->setWindowFlags(Qt::FramelessWindowHint);
    label->setFrameShape(QFrame::Box);
    label->setStyleSheet(QStringLiteral(
        "color: black; background-color: white; border-width:10px; border-color:black; border-radius: 10px;"));
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignCenter);
    // A placeholder until the caller sets the row. It comes after the label has joined
    // m_rowLabels, where setRow looks it up, and after its height is fixed, from which the font
    // size follows.
    setRow(row, QStringLiteral("Hallo ") + QString::number(row), QString(), QString(), 0);
    rowLayout->addWidget(label);

    rowWidget->show();
    appendTrailingSpacer();
    show();
    fitRowsContainer();
}

// Chooses between a container of fixed size that scrolls and one that fills the scroll area. It
// has to run again whenever rows are added or the panel changes size.
void AbstractRClickMenu::fitRowsContainer()
{
    if (!m_scrollArea)
        return;
    const int h1 = m_rowLabels.isEmpty() ? 0 : m_rowLabels.first()->height();
    // Rows share one height, so the first stands for the rest. Ten rows of 30 in an area 250 high
    // need 300 and therefore scroll; with a gap of 2 the container becomes 320 high. The width
    // taken off leaves room for the scroll bar, which is as wide as the spacer.
    if (m_rowCount > 0 && m_rowCount * h1 >= m_scrollArea->height()) {
        m_rowsContainer->setFixedWidth(m_scrollArea->width() - m_spacerWidth);
        m_rowsContainer->setFixedHeight((h1 + m_rowGap) * m_rowCount);
    } else {
        // A container fixed for scrolling before the panel grew follows the scroll area again.
        m_rowsContainer->setMinimumSize(20, 10);
        m_rowsContainer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_rowsContainer->resize(m_scrollArea->size());
    }
}

QLabel* AbstractRClickMenu::rowLabel(int row) const
{
    return row >= 0 && row < m_rowLabels.size() ? m_rowLabels.at(row) : nullptr;
}

// Null for a row or column that does not exist. addEventRow relies on this when it asks for three
// columns in rows that may have fewer.
QPushButton* AbstractRClickMenu::rowButton(int row, int column) const
{
    if (row < 0 || row >= m_rowButtons.size())
        return nullptr;
    const QList<QPushButton*>& buttons = *m_rowButtons.at(row);
    return column >= 0 && column < buttons.size() ? buttons.at(column) : nullptr;
}

void AbstractRClickMenu::setRow(int row, const QString& text, const QString& icon, const QString& folder,
                                int pixelSize)
{
    FitTextLabel* label = row >= 0 && row < m_rowLabels.size() ? m_rowLabels.at(row) : nullptr;
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A size below 1 asks for one that follows the label's height, so the label has to have its
    // final height by now.
    label->setPixelSize(pixelSize < 1 ? autoPixelSize(label->height()) : pixelSize);
    if (!icon.isEmpty() && m_model) {
        // The picture is fitted into a square of the label's height with its proportions kept;
        // without a picture the label stays as set above.
        if (const QPixmap* pixmap =
                m_model->getPixmap(icon, folder, true, label->height(), label->height(), Qt::KeepAspectRatio))
            label->setPixmap(*pixmap);
    }
}

void AbstractRClickMenu::setTitle(const QString& text)
{
    if (!m_titleLabel)
        return;
    QFont font = m_titleLabel->font();
    // Taken from the title's current height, so the size is right only once the panel has been
    // laid out.
    font.setPixelSize(autoPixelSize(m_titleLabel->height()));
    m_titleLabel->setFont(font);
    m_titleLabel->setText(text);
}

void AbstractRClickMenu::setPersonName(const QString& name)
{
    // The label shows rich text, so the name is escaped: a < in it appears as a character instead
    // of starting a tag.
    if (m_nameLabel)
        m_nameLabel->setText(QStringLiteral("<b><font size=+1>") + name.toHtmlEscaped() +
                             QStringLiteral("</font></b>"));
}

QSize AbstractRClickMenu::getOptimalSize() const
{
    const int spacing = m_mainLayout ? m_mainLayout->spacing() : MainLayoutSpacing;
    // The two extra rows stand for the title bar and the name line: five rows of 30 with a spacing
    // of 2 give 7 * 32 = 224. The width is the current one.
    return QSize(width(), (m_rowCount + 2) * (m_rowHeight + spacing));
}

void AbstractRClickMenu::placeInsideMainWindow()
{
    const QSize panel = getOptimalSize();
    const QSize window = MyModel::mainWindowSize(m_owner);
    int x = m_x;
    int y = m_y;
    // Reckons with the optimal size, not the current one. A panel 300 wide at x 900 in a window
    // 1000 wide moves back to x 700; the height is treated alike.
    if (x + panel.width() > window.width())
        x = window.width() - panel.width();
    if (y + panel.height() > window.height())
        y = window.height() - panel.height();
    move(x, y);
}

void AbstractRClickMenu::resizePanel(const QSize& size)
{
    if (!m_scrollArea) {
        resize(size);
        return;
    }
    // The scroll area keeps the panel at least as large as it is made; it takes what the title
    // bar and the name line leave.
    const QMargins margins = m_mainLayout->contentsMargins();
    // With rows of 30, smaller size hints and margins of 2 this is 30 + 30 + 4 + 4 = 68, so a
    // panel 400 high leaves 332 for the scroll area.
    const int above = qMax(m_rowHeight, m_titleBar->sizeHint().height()) +
                      qMax(m_rowHeight, m_nameLabel->sizeHint().height()) + 2 * MainLayoutSpacing +
                      margins.top() + margins.bottom();
    m_scrollArea->setMinimumSize(qMax(0, size.width() - margins.left() - margins.right()),
                                 qMax(0, size.height() - above));
    // Makes the layout take over the new minimum first; with the old, larger one the dialog could
    // not shrink. The second call lays out the new size, so that fitRowsContainer reads final
    // measures.
    m_mainLayout->activate();
    resize(size);
    m_mainLayout->activate();
    fitRowsContainer();
}

// The width at which the row's text fits on one line, including its visible buttons, the spacings,
// the scroll bar and the panel's margins. An unknown row gives 0.
int AbstractRClickMenu::rowWidthHint(int row) const
{
    const FitTextLabel* label = row >= 0 && row < m_rowLabels.size() ? m_rowLabels.at(row) : nullptr;
    if (!label)
        return 0;
    // Measured in the row's own font size, not in the smaller one a narrow row gave the text.
    QFont full = label->font();
    if (label->pixelSize() > 0)
        full.setPixelSize(label->pixelSize());
    int width = 0;
    // Starts at 1 for the label. Two visible buttons make three items and so two spacings; hidden
    // buttons take neither width nor spacing.
    int items = 1;
    for (const QPushButton* button : *m_rowButtons.at(row)) {
        if (button->isHidden())
            continue;
        width += qMax(button->minimumWidth(), button->width());
        ++items;
    }
    const QMargins margins = label->contentsMargins();
    // The rounded border takes about half a row at the two ends.
    width += QFontMetrics(full).horizontalAdvance(label->text()) + margins.left() + margins.right() +
             2 * label->frameWidth() + m_rowHeight / 2;
    const QMargins panel = m_mainLayout ? m_mainLayout->contentsMargins() : QMargins();
    return width + (items - 1) * RowSpacing + m_rowGap + m_scrollBarWidth + panel.left() + panel.right();
}

void AbstractRClickMenu::seeThrough(QWidget* widget)
{
    // An opaque panel lets its parts draw their backgrounds: a part left without one would show
    // what was never drawn.
    if (!m_opaque)
        widget->setAttribute(Qt::WA_TranslucentBackground);
}

QColor AbstractRClickMenu::panelColor() const
{
    // Without a model a fixed colour stands in, so the panel can still be painted.
    return m_model ? m_model->color1 : QColor(253, 231, 146);
}

void AbstractRClickMenu::setButton(int row, int column, const QString& text, const QString& icon,
                                   const QString& folder)
{
    QPushButton* button = rowButton(row, column);
    if (!button)
        return;
    // Text and icon change, but the object name does not: the button stays tied to the event
    // addEventRow gave it.
    button->setText(text);
    if (!icon.isEmpty() && m_model) {
        if (const QPixmap* pixmap = m_model->getPixmap(icon, folder, true, button->width(), button->height(),
                                                       Qt::KeepAspectRatio))
            button->setIcon(QIcon(*pixmap));
    }
}

// The row leaves the lists at once, while its widgets live until the event loop deletes them.
// Later rows move up by one: after row 1 is removed, the former row 2 is row 1, so an index kept
// from before no longer fits.
void AbstractRClickMenu::removeRow(int row)
{
    if (row < 0 || row >= m_rowWidgets.size())
        return;
    // The row may be removed from a click on one of its own buttons: the row widget, and with it
    // its label and buttons, goes through the event loop.
    QWidget* rowWidget = m_rowWidgets.takeAt(row);
    m_rowLayouts.removeAt(row);
    m_rowLabels.removeAt(row);
    // Deletes only the list; the buttons in it are children of the row widget and go with it.
    delete m_rowButtons.takeAt(row);
    m_rowsLayout->removeWidget(rowWidget);
    rowWidget->hide();
    rowWidget->deleteLater();
    --m_rowCount;
}

void AbstractRClickMenu::signalClose()
{
    if (m_closeSignalled)
        return;
    // Set before the emit: a slot that closes the panel comes back here through done or closeEvent
    // and must not emit a second time.
    m_closeSignalled = true;
    emit closeRClickMenuSignal();
}

// Does not close the window itself, but only announces the wish to whoever is connected to the
// signal.
void AbstractRClickMenu::closeRClickMenuSlot()
{
    m_closing = true;
    signalClose();
}

void AbstractRClickMenu::edit()
{
    const QObject* origin = sender();
    // The clicked button carries the event's ID as its object name. Called directly instead of by
    // a signal, there is no sender and the ID is empty.
    const QString vorfallId = origin ? origin->objectName() : QString();
    // Emitted before the close signal, so directly connected receivers learn which event to edit
    // before they are told to drop the panel.
    emit vorfallZuBearbeiten(m_id, m_appName, m_bereich, vorfallId, false, QStringList());
    m_closing = true;
    signalClose();
}

// QDialog sends accept and reject, and with them the Escape key, through here, so these ways of
// closing are signalled too.
void AbstractRClickMenu::done(int result)
{
    signalClose();
    QDialog::done(result);
}

void AbstractRClickMenu::closeEvent(QCloseEvent* event)
{
    // With m_closing set, the signal has already gone out from the close button or from edit.
    if (!m_closing)
        signalClose();
    event->accept();
}

void AbstractRClickMenu::paintEvent(QPaintEvent* event)
{
    // A translucent panel paints nothing of its own. The block also ends the painter before the
    // base class handles the event on the same widget.
    if (m_opaque) {
        // The panel's colour is the desk's: a dark edge keeps the panel apart from it.
        QPainter painter(this);
        painter.fillRect(rect(), panelColor());
        painter.setPen(QPen(m_model ? m_model->color2 : QColor(90, 31, 0), EdgeWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so the rectangle is drawn half the pen width inside, here
        // 1 pixel; otherwise the outer half of the edge would be cut off.
        painter.drawRect(QRectF(rect()).adjusted(EdgeWidth / 2.0, EdgeWidth / 2.0, -EdgeWidth / 2.0, -EdgeWidth / 2.0));
    }
    QDialog::paintEvent(event);
}

int AbstractRClickMenu::addEventRow(const QHash<QString, QString>& event, const QString& text)
{
    const QString vorfallId = event.value(QStringLiteral("ID"));
    // Kept by event, because a panel for all courses lists events of different ones; scopeOf needs
    // the course to address the event.
    m_kursOf.insert(vorfallId, event.value(QStringLiteral("Kurs")));
    // Read before addRow raises the count, so it is the index of the new row.
    const int row = rowCount();
    addRow();
    setRow(row, text, QString(), QString(), 0);
    for (int position = 0; position < 3; ++position) {
        if (QPushButton* b = rowButton(row, position))
            b->setObjectName(vorfallId);
    }
    if (QPushButton* b = rowButton(row, 0))
        b->setText(QStringLiteral("U"));
    return row;
}

QList<QHash<QString, QString>> AbstractRClickMenu::eventsOfAllKurse() const
{
    // Without a model the list is empty.
    return m_model ? m_model->getVorfallListOfAllKurse(m_id, m_appName) : QList<QHash<QString, QString>>();
}

bool AbstractRClickMenu::isUnshown(const QHash<QString, QString>& event)
{
    // An event without this entry counts as not shown, just like one with nein.
    return event.value(QStringLiteral("Gezeigt")) != QLatin1String("ja");
}

// The event's own course goes first; the panel's scope serves only when no course is known for the
// event.
QString AbstractRClickMenu::scopeOf(const QString& vorfallId) const
{
    const QString kurs = listedKurs(vorfallId);
    return kurs.isEmpty() ? m_bereich : kurs;
}

// The button's text is the state: U turns into Ok and stores ja, Ok turns into U and stores nein.
// A null button or one with another text is refused with false, so a caller can treat that click
// differently.
bool AbstractRClickMenu::toggleGezeigt(QPushButton* button)
{
    const QString text = button ? button->text() : QString();
    if (text != QLatin1String("U") && text != QLatin1String("Ok"))
        return false;
    const bool shown = text == QLatin1String("U");
    const QString vorfallId = button->objectName();
    // The store comes first: if it refuses, the button keeps its text and does not show a state
    // that was not saved.
    if (!m_model->setVorfallValue(m_id, m_appName, scopeOf(vorfallId), vorfallId, QStringLiteral("Gezeigt"),
                                  shown ? QStringLiteral("ja") : QStringLiteral("nein")))
        return false;
    eventsChanged(m_id, scopeOf(vorfallId));
    button->setText(shown ? QStringLiteral("Ok") : QStringLiteral("U"));
    return true;
}

// Fills in the panel's own model and App for the overload below, which can also serve callers with
// other ones.
void AbstractRClickMenu::eventsChanged(const QString& personId, const QString& scope)
{
    eventsChanged(m_model, personId, m_appName, scope);
}

void AbstractRClickMenu::eventsChanged(MyModel* model, const QString& personId, const QString& appName,
                                       const QString& scope)
{
    // Marks this person's App in the given scope as needing an update; without a model nothing
    // happens.
    if (model)
        model->setUpdateNotwendig(personId, appName, scope, true);
}
