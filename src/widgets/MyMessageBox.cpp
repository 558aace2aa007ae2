/*
 * Shows a modal box in the program's colours and reports which button answered it. Title, texts,
 * icon and buttons are set first; exec() then records them and either takes the test seam's answer
 * or runs the dialog. Clicks and the J and N keys meet in recordClick(), which stores the button
 * and its value before it closes the box by role. Two maps keyed by button hold the roles and the
 * standard values, and a button without a standard value is the caller's own. The static functions
 * build a box for one run and hand back only a number.
 */
#include "widgets/MyMessageBox.h"

#include "widgets/FlickCharm.h"
#include "widgets/KeyStroke.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/WidgetsLogging.h"

#include "ui_MyMessageBox.h"

#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

struct StandardButtonInfo
{
    int value;
    const char* text; // UTF-8
    int role;
};

// Also the order in which setStandardButtons adds its buttons. The values and roles are the
// toolkit's, as every caller names them.
const StandardButtonInfo standardButtons[] = {
    {QMessageBox::Ok, "Ok", QMessageBox::AcceptRole},
    {QMessageBox::Open, "Öffnen", QMessageBox::AcceptRole},
    {QMessageBox::Save, "Speichern", QMessageBox::AcceptRole},
    {QMessageBox::Cancel, "Abbruch", QMessageBox::RejectRole},
    {QMessageBox::Close, "Schließen", QMessageBox::RejectRole},
    {QMessageBox::Discard, "Verwerfen", QMessageBox::DestructiveRole},
    {QMessageBox::Apply, "Verwenden", QMessageBox::ApplyRole},
    {QMessageBox::Reset, "Reset", QMessageBox::ResetRole},
    {QMessageBox::RestoreDefaults, "Wiederherstellen", QMessageBox::ResetRole},
    {QMessageBox::Help, "Hilfe", QMessageBox::HelpRole},
    {QMessageBox::SaveAll, "Alles speichern", QMessageBox::AcceptRole},
    {QMessageBox::Yes, "Ja", QMessageBox::YesRole},
    {QMessageBox::YesToAll, "Ja für alle(s)", QMessageBox::YesRole},
    {QMessageBox::No, "Nein", QMessageBox::NoRole},
    {QMessageBox::NoToAll, "Nein für alle(s)", QMessageBox::NoRole},
    {QMessageBox::Abort, "Abbruch", QMessageBox::RejectRole},
    {QMessageBox::Retry, "Neu versuchen", QMessageBox::AcceptRole},
    {QMessageBox::Ignore, "Ignorieren", QMessageBox::AcceptRole},
};

// Looks for an exact match, so a combination of flags or an unlisted value gives null.
// standardText() then yields an empty text and standardRole() the accepting role.
const StandardButtonInfo* infoOf(int standardButton)
{
    for (const StandardButtonInfo& info : standardButtons)
        if (info.value == standardButton)
            return &info;
    return nullptr;
}

// One style for every box of the run: the first box built with a store fills it with that store's
// colours and its row height, and later boxes find nothing left to fill.
QString& sharedStyleTemplate()
{
    static QString sheet = QStringLiteral(
        "QDialog {background-color: [rgbHell];color: [rgbDunkel];}QWidget {color: "
        "[rgbDunkel];background-color: "
        "[rgbHell];}QPushButton { background-color: [rgbDunkel]; color: [rgbHell]; border: 3px solid  "
        "[rgbDunkel]; height:[editHeight]; border-radius: 3px;}");
    return sheet;
}

// Replaces the placeholders in the given string itself. On a sheet that is already filled it finds
// none and changes nothing, so the colours and the row height of the first filling stay.
void fillStyleTemplate(QString& sheet, const QString& light, const QString& dark, int rowHeight)
{
    sheet.replace(QLatin1String("[rgbHell]"), light);
    sheet.replace(QLatin1String("[rgbDunkel]"), dark);
    sheet.replace(QLatin1String("[editHeight]"), QString::number(rowHeight));
}

void warnInvalidRole()
{
    qCWarning(lcWidgets, "MyMessageBox: Invalid ButtonRole, Button not added");
}

bool isValidRole(int role)
{
    // The toolkit's roles run from AcceptRole (0) to ApplyRole (8); its InvalidRole is -1 and is
    // refused here.
    return role >= 0 && role <= 8;
}

// The keys that answer the box: "J", "N", Enter and Escape; 0 for every other key.
int answerKeyOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Return and Enter keep their own codes, so a press of one is not completed by the release
        // of the other.
        return event->key();
    default:
        break;
    }
    // The letters are recognised by the text they type, in either case, and not by the key's code.
    // A key that types something else falls through to 0 and is left to the dialog.
    const QString text = event->text().toUpper();
    if (text == QLatin1String("J"))
        return Qt::Key_J;
    if (text == QLatin1String("N"))
        return Qt::Key_N;
    return 0;
}

} // namespace

MyMessageBox::MyMessageBox(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent)
    : QDialog(nullptr), m_ui(new Ui::MyMessageBox), m_model(model), m_prefs(prefs),
      m_sizeReference(sizeReference)
{
    m_iconsPath = m_model ? m_model->getIconsPath() : QDir::currentPath() + QStringLiteral("/icons/");
    m_ui->setupUi(this);
    m_ui->titleLabel->hide();
    m_ui->textBrowser->hide();
    m_ui->informativeTextBrowser->hide();
    // Links in a caller's rich text must not turn the box into a file viewer.
    m_ui->textBrowser->setOpenLinks(false);
    m_ui->informativeTextBrowser->setOpenLinks(false);

    // The form brings its own "Ok", entered in both maps like an added button, so a box without
    // added buttons can still be answered. The first button that is added removes it.
    m_defaultOk = m_ui->defaultOkPushButton;
    m_roles.insert(m_defaultOk, QMessageBox::AcceptRole);
    m_standardValues.insert(m_defaultOk, QMessageBox::Ok);
    connect(m_defaultOk, &QPushButton::clicked, this, &MyMessageBox::buttonClicked);

    m_ui->iconLabel->hide();
    // Comes before any text or button, because their sizes are worked out from the row height and
    // the largest width found here.
    setUpLook();

    m_flickCharm = new FlickCharm(this);
    // Only the stored value "nein" turns the scroll bars off; without preferences they are shown.
    m_flickCharm->setShowScrollbars(
        !(m_prefs && m_prefs->getValue(QStringLiteral("ScrollbarWithFlickcharm")) == QLatin1String("nein")));
    m_flickCharm->activateOn(m_ui->textBrowser);
    m_flickCharm->activateOn(m_ui->informativeTextBrowser);

    // Given as a window of its own, so that a parent does not turn the box into a child widget.
    if (parent)
        setParent(parent, windowFlags());
}

MyMessageBox::MyMessageBox(BuiltInScheme, QObject* sizeReference)
    : MyMessageBox(nullptr, nullptr, sizeReference)
{
    // The constructor called above has already run setUpLook() without this mark, so the look is
    // set up a second time now that the mark is in place.
    m_builtInScheme = true;
    setUpLook();
    // No window of this program stands behind such a box, but another program's may come up over
    // it (a first start finishing while this one says why it ends): it stays in front.
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

MyMessageBox::~MyMessageBox()
{
    if (QWidget::keyboardGrabber() == this)
        releaseKeyboard();
    // The buttons die with the dialog after this body; their bookkeeping must not run then.
    for (QPushButton* button : m_roles.keys())
        disconnect(button, &QObject::destroyed, this, nullptr);
    // This frees only the structure of pointers; the widgets it names are children of the dialog
    // and go with it.
    delete m_ui;
}

QString MyMessageBox::lightColor() const
{
    return m_model ? m_model->colorString1 : MyModel::defaultColorStrings().at(0);
}

QString MyMessageBox::darkColor() const
{
    return m_model ? m_model->colorString2 : MyModel::defaultColorStrings().at(1);
}

// Measures first and styles second, because the style sheets contain the row height. Without a
// size reference the row height and the largest sizes keep the values they had.
void MyMessageBox::setUpLook()
{
    if (isStyled() && m_sizeReference) {
        m_rowHeight = MyModel::getWidgetHeight(m_sizeReference);
        // A size reference outside a window cannot be measured; keep the sizes a box needs.
        const QSize window = MyModel::mainWindowSize(m_sizeReference);
        if (window.width() > 0 && window.height() > 0) {
            m_maxWidth = window.width();
            m_maxHeight = window.height();
        }
    }
    applyStyle();
}

void MyMessageBox::applyStyle()
{
    if (!isStyled())
        return;
    const QString light = lightColor();
    const QString dark = darkColor();
    // A box with a model fills the shared template in place, which fixes the style for the boxes
    // after it. A box without one works on a copy, so its built-in colours do not reach the shared
    // template.
    if (m_model) {
        fillStyleTemplate(sharedStyleTemplate(), light, dark, m_rowHeight);
        setStyleSheet(sharedStyleTemplate());
    } else {
        // The run's style, or its template filled in the built-in colours for this box alone.
        QString sheet = sharedStyleTemplate();
        fillStyleTemplate(sheet, light, dark, m_rowHeight);
        setStyleSheet(sheet);
    }
    const QString browserSheet =
        QStringLiteral("QTextBrowser {background-color: ") + light + QStringLiteral(";color: ") + dark +
        QStringLiteral(";border: 0px solid ") + light +
        QStringLiteral(";}QTextDocument {border: 0px solid ") + light + QStringLiteral(";}") +
        MyModel::scrollAreaStyleSheetFor(light, dark, m_iconsPath, m_sizeReference, (2 * m_rowHeight) / 3);
    m_ui->textBrowser->setStyleSheet(browserSheet);
    m_ui->informativeTextBrowser->setStyleSheet(browserSheet);
    // A sheet set on a scroll bar itself wins over what the bar inherits from its browser. Only
    // the main text's bars get one; those of the informative text keep the inherited rules.
    const QString barSheet = MyModel::scrollAreaStyleSheetFor(light, dark, m_iconsPath, m_sizeReference, 0);
    m_ui->textBrowser->horizontalScrollBar()->setStyleSheet(barSheet);
    m_ui->textBrowser->verticalScrollBar()->setStyleSheet(barSheet);
}

// --- texts and icon ------------------------------------------------------------------------------

void MyMessageBox::setText(const QString& text)
{
    // The text is kept as it was given, because the browser's content cannot give back the markup
    // when the format changes.
    m_text = text;
    setBrowserText(0, text);
}

void MyMessageBox::setInformativeText(const QString& text)
{
    m_informativeText = text;
    setBrowserText(1, text);
}

void MyMessageBox::setTextFormat(Qt::TextFormat format)
{
    // Both texts are set again from the kept originals, so the format may be chosen before or
    // after them.
    m_textFormat = format;
    setBrowserText(0, m_text);
    setBrowserText(1, m_informativeText);
}

// Takes 0 for the main text and 1 for the informative one. Every format other than Qt::RichText is
// shown as plain text, so markup appears literally. An empty text hides its browser, and the box
// is measured again after each change.
void MyMessageBox::setBrowserText(int which, const QString& text)
{
    QTextBrowser* browser = which == 0 ? m_ui->textBrowser : m_ui->informativeTextBrowser;
    if (m_textFormat == Qt::RichText)
        browser->setHtml(text);
    else
        browser->setPlainText(text);
    browser->setVisible(!text.isEmpty());
    adjustBoxSize();
}

void MyMessageBox::setIcon(int icon)
{
    // Recorded before the early return, so the test seam learns the icon of an unstyled box as
    // well.
    m_shown.icon = icon;
    if (!isStyled())
        return;
    static const char* const files[] = {"msgboxinformation.png", "msgboxwarning.png", "msgboxcritical.png",
                                        "msgboxquestion.png"};
    QLabel* label = m_ui->iconLabel;
    if (icon < Information || icon > Question) {
        label->hide();
        return;
    }
    // The fraction is cut off: a row height of 25 gives 42.5 and thus a picture of 42 pixels.
    const int size = int(m_rowHeight * 1.7);
    QPixmap picture;
    // With a model the picture comes from getPixmap at the wanted size; without one it is loaded
    // from the icons folder and scaled here.
    if (m_model) {
        if (const QPixmap* cached = m_model->getPixmap(QLatin1String(files[icon - 1]), m_iconsPath, true,
                                                       size, size, Qt::KeepAspectRatio))
            picture = *cached;
    } else if (picture.load(m_iconsPath + QLatin1String(files[icon - 1]))) {
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A picture that cannot be had hides the label, so no picture of an earlier call stays beside
    // the new text.
    if (picture.isNull()) {
        label->hide();
        return;
    }
    label->setPixmap(picture);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(size, size);
    label->setMaximumSize(size, size);
    label->show();
}

void MyMessageBox::setIconPixmap(const QPixmap& pixmap)
{
    QLabel* label = m_ui->iconLabel;
    if (pixmap.isNull()) {
        label->hide();
        return;
    }
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The label is a square of two rows, and the picture is fitted into it with its proportions
    // kept. Unlike setIcon(), this leaves the recorded icon as it is.
    label->setFixedSize(2 * m_rowHeight, 2 * m_rowHeight);
    label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->show();
}

// --- buttons ---------------------------------------------------------------------------------------

QString MyMessageBox::standardText(int standardButton)
{
    const StandardButtonInfo* info = infoOf(standardButton);
    return info ? QString::fromUtf8(info->text) : QString();
}

int MyMessageBox::standardRole(int standardButton)
{
    const StandardButtonInfo* info = infoOf(standardButton);
    return info ? info->role : QMessageBox::AcceptRole;
}

// Reads the buttons from the row's layout, so they come in the order in which they stand there.
// Items that are no push buttons, such as spacers, are passed over.
QList<QPushButton*> MyMessageBox::buttons() const
{
    QList<QPushButton*> result;
    const QHBoxLayout* row = m_ui->horizontalLayout;
    for (int i = 0; i < row->count(); ++i)
        if (auto* button = qobject_cast<QPushButton*>(row->itemAt(i)->widget()))
            result.append(button);
    return result;
}

QPushButton* MyMessageBox::button(int standardButton) const
{
    // The caller's own buttons also look up as 0 below, so without this check a request for 0
    // would return the first of them.
    if (standardButton == 0)
        return nullptr;
    for (QPushButton* candidate : buttons())
        if (m_standardValues.value(candidate) == standardButton)
            return candidate;
    return nullptr;
}

// Counts only buttons without a standard value, from 0. In a row of "Ja", "Mehr", "Nein", "Liste",
// index 1 is "Liste". A negative index or one past the last gives null.
QPushButton* MyMessageBox::ownButton(int index) const
{
    int seen = 0;
    for (QPushButton* candidate : buttons())
        if (!m_standardValues.contains(candidate) && seen++ == index)
            return candidate;
    return nullptr;
}

// Enters the button in the maps and the row. A standard value of 0 is not stored, which is what
// marks a button as the caller's own. The position -1 appends at the end of the row.
void MyMessageBox::registerButton(QPushButton* button, int role, int standardButton, int at)
{
    m_roles.insert(button, role);
    if (standardButton != 0)
        m_standardValues.insert(button, standardButton);
    m_ui->horizontalLayout->insertWidget(at, button);
    connect(button, &QPushButton::clicked, this, &MyMessageBox::buttonClicked, Qt::UniqueConnection);
    // A caller may delete a button of its own while the box lives.
    connect(
        button, &QObject::destroyed, this, [this, button] { forgetButton(button); }, Qt::UniqueConnection);
}

// Uses the pointer only as a key and does not look into the button, so it can also run while the
// button is being destroyed.
void MyMessageBox::forgetButton(QPushButton* button)
{
    m_roles.remove(button);
    m_standardValues.remove(button);
}

// Does nothing once the button is gone, so each way of adding a button may call it. The form's
// button has no destroyed connection, which is why its map entries are removed by hand, and both
// pointers to it are cleared.
void MyMessageBox::removeDefaultButton()
{
    if (!m_defaultOk)
        return;
    forgetButton(m_defaultOk);
    m_defaultOk->hide();
    m_ui->horizontalLayout->removeWidget(m_defaultOk);
    delete m_defaultOk;
    m_defaultOk = nullptr;
    m_ui->defaultOkPushButton = nullptr;
}

QPushButton* MyMessageBox::addButton(int standardButton)
{
    // A 0 is turned away before the form's "Ok" is removed, so callers can pass 0 for a button
    // they do not want.
    if (standardButton == 0)
        return nullptr;
    removeDefaultButton();
    int at = -1;
    // A standard button exists at most once. Adding it again replaces the old one at the same
    // place: its index is read before it leaves the row, and without an old one -1 appends. A
    // caller must not keep the old button's pointer across this call.
    if (QPushButton* old = button(standardButton)) {
        at = m_ui->horizontalLayout->indexOf(old);
        forgetButton(old);
        m_ui->horizontalLayout->removeWidget(old);
        delete old;
    }
    auto* created = new QPushButton(standardText(standardButton), m_ui->buttonBoxWidget);
    registerButton(created, standardRole(standardButton), standardButton, at);
    resizeButtons();
    return created;
}

QPushButton* MyMessageBox::addButton(const QString& text, int role)
{
    removeDefaultButton();
    if (!isValidRole(role)) {
        warnInvalidRole();
        return nullptr;
    }
    auto* created = new QPushButton(text, m_ui->buttonBoxWidget);
    registerButton(created, role, 0);
    resizeButtons();
    return created;
}

void MyMessageBox::addButton(QPushButton* button, int role)
{
    removeDefaultButton();
    if (!button)
        return;
    if (!isValidRole(role)) {
        warnInvalidRole();
        return;
    }
    // A button that is already known leaves the row first, so it does not stand there twice; its
    // new role then overwrites the old one.
    if (m_roles.contains(button))
        m_ui->horizontalLayout->removeWidget(button);
    registerButton(button, role, 0);
    resizeButtons();
}

// The table decides the order, not the caller: Cancel | Ok gives "Ok" and then "Abbruch". Bits
// without a table entry are ignored, and buttons added earlier stay.
void MyMessageBox::setStandardButtons(int flags)
{
    for (const StandardButtonInfo& info : standardButtons)
        if (flags & info.value)
            addButton(info.value);
}

void MyMessageBox::resizeButtons()
{
    const QList<QPushButton*> all = buttons();
    if (!all.isEmpty()) {
        // With a largest width of 480 and a row height of 40, two buttons get at least min(240,
        // 120) = 120 pixels each, and five get min(96, 120) = 96. A longer text widens its own
        // button beyond that.
        const int smallest = qMin(m_maxWidth / all.size(), 3 * m_rowHeight);
        int sum = 0;
        for (QPushButton* each : all) {
            const int width = qMax(each->fontMetrics().horizontalAdvance(each->text()), smallest);
            each->setMinimumSize(width, m_rowHeight);
            sum += width;
        }
        // Five buttons of 96 pixels make 480 + 30 = 510, more than the 480 there are, so the gaps
        // between them are dropped.
        if (sum + 6 * all.size() > m_maxWidth)
            m_ui->horizontalLayout->setSpacing(0);
    }
    adjustBoxSize();
}

// --- size ----------------------------------------------------------------------------------------

void MyMessageBox::adjustBoxSize()
{
    const QTextBrowser* browsers[] = {m_ui->textBrowser, m_ui->informativeTextBrowser};
    QStringList lines[2];
    int width = 0;
    for (int i = 0; i < 2; ++i) {
        // Splitting an empty text still gives one empty line, so first() has something to refer
        // to.
        lines[i] = browsers[i]->toPlainText().split(QLatin1Char('\n'));
        const QString* longest = &lines[i].first();
        for (const QString& line : qAsConst(lines[i]))
            if (line.size() > longest->size())
                longest = &line;
        // The longest line is chosen by its number of characters and then measured in pixels, with
        // 5 percent added. A line of 300 pixels asks for 315; with a largest width of 480 the
        // limit is 384.
        const int wish =
            qMin(int(browsers[i]->fontMetrics().horizontalAdvance(*longest) * 1.05), (4 * m_maxWidth) / 5);
        width = qMax(width, wish);
    }
    // Two empty texts would leave a width of 0, by which the row count below divides.
    if (width <= 0)
        width = 300;
    resize(width, height());

    // Each line counts its wrapped rows plus two: 500 pixels in a width of 384 make 1 + 2 = 3
    // rows, an empty line makes 2. With a line spacing of 20, three rows take 66 pixels.
    int boxHeight = 0;
    for (int i = 0; i < 2; ++i) {
        const QFontMetrics metrics = browsers[i]->fontMetrics();
        int rows = 0;
        for (const QString& line : qAsConst(lines[i]))
            rows += metrics.horizontalAdvance(line) / width + 2;
        boxHeight += int(rows * metrics.lineSpacing() * 1.1);
    }
    // Adds one row height and ten layout gaps. A layout may report a spacing of -1, which must not
    // shrink the box.
    boxHeight += m_rowHeight + 10 * qMax(0, layout()->spacing());
    if (m_ui->titleLabel->isVisibleTo(this))
        boxHeight += m_ui->titleLabel->height();
    // As tall as the texts need, whatever the width: a floor taken from the width made a box of two
    // wide lines as tall as the screen. The layout keeps the box above what the icon and the
    // buttons need.
    boxHeight = qMin(boxHeight, m_maxHeight);
    resize(width, boxHeight);
}

// --- answers -------------------------------------------------------------------------------------

void MyMessageBox::buttonClicked()
{
    // sender() names the button only while its signal is being delivered, so the keyboard path
    // calls recordClick() with the button instead.
    if (auto* clicked = qobject_cast<QPushButton*>(sender()))
        recordClick(clicked);
}

void MyMessageBox::recordClick(QPushButton* clicked)
{
    // Value and button are stored before the dialog closes, because exec() returns the stored
    // value and not the dialog's result. For a button of the caller's own the value is 0, and only
    // the button tells which one it was.
    m_clickedValue = m_standardValues.value(clicked, 0);
    m_clickedButton = clicked;
    if (!m_roles.contains(clicked))
        return;
    switch (m_roles.value(clicked)) {
    case QMessageBox::AcceptRole:
    case QMessageBox::YesRole:
    case QMessageBox::ApplyRole:
        accept();
        break;
    case QMessageBox::RejectRole:
    case QMessageBox::NoRole:
        reject();
        break;
    default: // destructive, action, help and reset buttons leave the box open
        break;
    }
}

// The key answers as a click on the box's button for it: the standard button, else the first
// button of the caller's own with the matching role.
bool MyMessageBox::answerByKey(int standardButton)
{
    // Calls recordClick() directly, so the button's clicked signal is not emitted and slots a
    // caller connected to it do not run.
    QPushButton* target = button(standardButton);
    if (!target) {
        const int role = standardButton == QMessageBox::Yes ? QMessageBox::YesRole : QMessageBox::NoRole;
        // The fallback -1 is no role, so a button without an entry cannot match. With an own
        // button "Löschen" of YesRole and no standard "Ja", the J key answers as "Löschen".
        for (QPushButton* candidate : buttons())
            if (!m_standardValues.contains(candidate) && m_roles.value(candidate, -1) == role) {
                target = candidate;
                break;
            }
    }
    // A disabled button counts as missing; the key handler then closes the box without recording a
    // click.
    if (!target || !target->isEnabled())
        return false;
    recordClick(target);
    return true;
}

void MyMessageBox::keyPressEvent(QKeyEvent* event)
{
    const int key = answerKeyOf(event);
    if (!key) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A key answers when it is let go, and only a key whose stroke began while the box was up: the
    // whole stroke stays with the box. A key held down from before, repeating, answers nothing,
    // however its repeats arrive, and neither the rest of the answering stroke nor its repeats
    // reach the window behind the box.
    if (KeyStroke::isFreshPress(event))
        m_pressedKey = key;
    // Accepted even when the press is only a repeat, so that it does not travel on to a parent
    // widget.
    event->accept();
}

void MyMessageBox::keyReleaseEvent(QKeyEvent* event)
{
    const int key = answerKeyOf(event);
    if (!key) {
        QDialog::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || key != m_pressedKey)
        return;
    // Cleared before the answer is given, so one stroke answers once, even if the box stays open.
    m_pressedKey = 0;
    if (key == Qt::Key_J) {
        if (!answerByKey(QMessageBox::Yes))
            accept();
    } else if (key == Qt::Key_N) {
        if (!answerByKey(QMessageBox::No))
            reject();
    } else {
        // Enter and Escape answer as the dialog answers their press: the first button, or no.
        QKeyEvent press(QEvent::KeyPress, key, event->modifiers(), event->text());
        // Goes to the base class and not to this class's own handler, which would only note the
        // key as a new stroke and wait for its release.
        QDialog::keyPressEvent(&press);
    }
}

void MyMessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The box sees every key while it is up, and gives the keys back when it closes.
    m_pressedKey = 0;
    QWidget* grabber = QWidget::keyboardGrabber();
    // When one box opens over another, the upper one remembers the lower one here and hands the
    // keyboard back to it on closing.
    m_previousGrabber = grabber != this ? grabber : nullptr;
    grabKeyboard();
}

void MyMessageBox::hideEvent(QHideEvent* event)
{
    // A spontaneous hide comes from the window system, for instance on minimising. The box is
    // still running then and keeps the keyboard, just as showEvent takes no second grab when it
    // returns.
    if (!event->spontaneous()) {
        if (QWidget::keyboardGrabber() == this)
            releaseKeyboard();
        // The grab is passed back only to a window that is still visible; otherwise the keyboard
        // is left free.
        if (m_previousGrabber && m_previousGrabber->isVisible())
            m_previousGrabber->grabKeyboard();
        m_previousGrabber = nullptr;
        m_pressedKey = 0;
    }
    QDialog::hideEvent(event);
}

// --- running -------------------------------------------------------------------------------------

void MyMessageBox::recordShown()
{
    // Takes down the state at the moment of running; the icon was already noted by setIcon(). The
    // button lists are emptied first, so a second run does not list them twice. The form's own
    // "Ok" is left out, so two empty lists mean that the caller added no button.
    m_shown.title = windowTitle();
    m_shown.text = m_text;
    m_shown.informativeText = m_informativeText;
    m_shown.textFormat = m_textFormat;
    m_shown.buttons.clear();
    m_shown.ownButtons.clear();
    for (QPushButton* each : buttons()) {
        if (each == m_defaultOk)
            continue;
        if (m_standardValues.contains(each))
            m_shown.buttons.append(m_standardValues.value(each));
        else
            m_shown.ownButtons.append(each->text());
    }
}

int MyMessageBox::exec()
{
    recordShown();
    if (Seam::isSet()) {
        const int answer = Seam::answer(m_shown);
        // Negative answers name the caller's own buttons: -1 is the first, -2 the second. As with
        // a real click on one, the result is 0 and clickedButton() tells which it was. Other
        // answers are standard values.
        if (answer < 0) {
            m_clickedButton = ownButton(-1 - answer);
            m_clickedValue = 0;
            return 0;
        }
        m_clickedValue = answer;
        m_clickedButton = button(answer);
        return answer;
    }
    QDialog::exec();
    return m_clickedValue;
}

std::unique_ptr<MyMessageBox> MyMessageBox::build(bool builtInScheme, MyModel* model, MyPrefModel* prefs,
                                                  QObject* sizeReference, QWidget* parent)
{
    // The built-in scheme takes neither model, preferences nor parent; they are ignored in this
    // branch.
    if (builtInScheme)
        return std::unique_ptr<MyMessageBox>(new MyMessageBox(BuiltInScheme{}, sizeReference));
    return std::make_unique<MyMessageBox>(model, prefs, sizeReference, parent);
}

// Has to run after the last button is added, since it measures and fixes the buttons there are.
// The fixed size replaces the minimum that resizeButtons() gave them.
void MyMessageBox::applyStandardFont()
{
    // Equally wide buttons, wide enough for the usual texts and for every text of this box.
    const QFont font = MyModel::getStandardFont(m_sizeReference);
    const QFontMetrics metrics(font);
    const QList<QPushButton*> all = buttons();
    int width = metrics.horizontalAdvance(QStringLiteral("CANCELYES"));
    for (const QPushButton* each : all)
        width = qMax(width, metrics.horizontalAdvance(each->text()) + metrics.averageCharWidth());
    for (QPushButton* each : all) {
        each->setFont(font);
        each->setFixedSize(width, m_rowHeight);
    }
    setFont(font);
    // Before the stores the program's font is not yet the application's, which the styled texts
    // keep: they take it here as well.
    if (m_builtInScheme) {
        m_ui->textBrowser->setFont(font);
        m_ui->informativeTextBrowser->setFont(font);
    }
    // The new font changes the measured text widths and line heights, so the size found while the
    // texts were set no longer fits.
    adjustBoxSize();
}

// Returns the index in ownButtons of the button that answered, or -1 when none did, as when the
// box is closed with Escape and no button was clicked.
int MyMessageBox::choose(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                         const QString& title, const QString& text, const QList<OwnButton>& ownButtons)
{
    return chooseIn(false, icon, model, prefs, sizeReference, parent, title, text, ownButtons);
}

int MyMessageBox::chooseBeforeStores(int icon, QObject* sizeReference, const QString& title,
                                     const QString& text, const QList<OwnButton>& ownButtons)
{
    return chooseIn(true, icon, nullptr, nullptr, sizeReference, nullptr, title, text, ownButtons);
}

void MyMessageBox::warningBeforeStores(QObject* sizeReference, const QString& title, const QString& text)
{
    showStatic(Warning, nullptr, nullptr, sizeReference, nullptr, title, text, {QMessageBox::Ok}, QString(),
               true);
}

int MyMessageBox::chooseIn(bool builtInScheme, int icon, MyModel* model, MyPrefModel* prefs,
                           QObject* sizeReference, QWidget* parent, const QString& title, const QString& text,
                           const QList<OwnButton>& ownButtons)
{
    if (Seam::isSet()) {
        Shown shown;
        shown.icon = icon;
        shown.title = title;
        shown.text = text;
        for (const OwnButton& each : ownButtons)
            shown.ownButtons.append(each.text);
        // Turns the seam's negative numbering into an index: -1 gives 0 and -2 gives 1. An answer
        // of 0 or a standard value gives a negative index, and the result is -1, as for an index
        // past the list.
        const int index = -1 - Seam::answer(shown);
        return index >= 0 && index < ownButtons.size() ? index : -1;
    }
    const std::unique_ptr<MyMessageBox> box = build(builtInScheme, model, prefs, sizeReference, parent);
    box->setWindowTitle(title);
    box->setText(text);
    box->setIcon(icon);
    // Holds one entry per requested button. addButton() returns null for an invalid role, and that
    // null still takes its place, so the positions keep matching ownButtons.
    QList<QPushButton*> added;
    for (const OwnButton& each : ownButtons)
        added.append(box->addButton(each.text, each.role));
    if (builtInScheme && sizeReference)
        box->applyStandardFont();
    box->exec();
    // The check for null comes first, because a search for null could hit the entry of a refused
    // button. The index is taken while the box still exists; the box and its buttons are gone
    // after the return.
    return box->clickedButton() ? added.indexOf(box->clickedButton()) : -1;
}

int MyMessageBox::showStatic(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                             QWidget* parent, const QString& title, const QString& text,
                             const QList<int>& buttons, const QString& informativeText, bool builtInScheme)
{
    // What the box would show, as exec() records it.
    if (const std::optional<int> answer =
            UserGateway::scriptedAnswer(icon, title, text, informativeText, buttons))
        return *answer;
    // Reached only without a scripted answer. The box lives for this one call, and the caller gets
    // the standard value of the clicked button.
    const std::unique_ptr<MyMessageBox> box = build(builtInScheme, model, prefs, sizeReference, parent);
    box->setText(text);
    box->setInformativeText(informativeText);
    box->setWindowTitle(title);
    box->setIcon(icon);
    for (int each : buttons)
        box->addButton(each);
    // Follows the loop above because the common button width depends on every text in the row.
    if (box->isStyled() && sizeReference)
        box->applyStandardFont();
    return box->exec();
}

int MyMessageBox::ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                      const QString& title, const QString& text, const QString& informativeText,
                      const QList<int>& buttons)
{
    return showStatic(icon, model, prefs, sizeReference, parent, title, text, buttons, informativeText);
}

void MyMessageBox::message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                           const QString& title, const QString& text)
{
    showStatic(Information, model, prefs, sizeReference, parent, title, text, {QMessageBox::Ok});
}

// A 0 among the four buttons is skipped. If all four are 0, the form's own "Ok" stays and answers
// with QMessageBox::Ok.
int MyMessageBox::information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                              const QString& title, const QString& text, int button0, int button1,
                              int button2, int button3)
{
    return showStatic(Information, model, prefs, sizeReference, parent, title, text,
                      {button0, button1, button2, button3});
}

int MyMessageBox::warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                          const QString& title, const QString& text, int button0, int button1, int button2,
                          int button3)
{
    return showStatic(Warning, model, prefs, sizeReference, parent, title, text,
                      {button0, button1, button2, button3});
}
