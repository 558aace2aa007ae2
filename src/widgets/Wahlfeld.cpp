/*
 * Shows a modal pad of buttons and passes at most one answer to a callback. open() takes the
 * answer from the seam if one is set; otherwise it builds the pad, fills the buttons through
 * applyKeys() and connects the result. A click looks up the button's value in m_results and emits
 * yieldsResult(); the first value that is not empty, or Escape, ends the pad through dismiss().
 * Colours are kept per button in maps from which restyleButton() builds the style sheet, so the
 * setters change the maps first and restyle afterwards.
 */
#include "widgets/Wahlfeld.h"

#include "model/MyModel.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <memory>

namespace {

// restyleButton() fills the marks in brackets: H stands for the hover colours, P for the pressed
// ones. The closing bracket is part of each mark, so [col] does not match inside [colH] and the
// order of the replacements does not matter.
const char* const ButtonStyleTemplate =
    "QPushButton{background-color: [bkg]; color: [col]; border: 1px solid  [bord]; border-radius: 3px;margin: "
    "0px; padding: 0px;}QPushButton:hover{background-color: [bkgH]; color: [colH]; border: 1px solid  [bord]; "
    "border-radius: 3px;margin: 0px; padding: 0px;}QPushButton:pressed{background-color: [bkgP]; color: [colP]; "
    "border: 1px solid  [bord]; border-radius: 3px;margin: 0px; padding: 0px;}";

} // namespace

// Returns the pad on screen, or null when none was opened. An empty grid gives null without
// calling done, while an answer from the seam calls done before open() returns. The pad is deleted
// after its answer, so the returned pointer must not be used beyond that.
Wahlfeld* Wahlfeld::open(const Request& request, MyModel* model, QObject* scene, AbstractApp* app,
                         ButtonItem* deskButton, QObject* context, Callback done)
{
    if (request.rows <= 0 || request.columns <= 0)
        return nullptr;
    if (Seam::isSet()) {
        Request shown = request;
        shown.title = model ? model->getDisplayName(request.id) : QString();
        Choice choice = Seam::answer(shown);
        // The answer carries the id of the request, whatever id the seam filled in.
        choice.id = request.id;
        if (done)
            done(choice);
        return nullptr;
    }
    // The button size 0.0 makes the constructor compute one from the main window.
    auto* pad = new Wahlfeld(request.scenePos.x(), request.scenePos.y(), request.rows, request.columns, 0.0,
                             request.id, request.kursTitel, app, model, deskButton, scene);
    pad->applyKeys(request);
    pad->setAnlass(request.anlass);
    pad->setAnlassVisible(request.anlassVisible);

    // One answer per pad: the first value, or Escape. The pad leaves through deleteLater, never
    // inside its own click handler.
    auto answered = std::make_shared<bool>(false);
    // Copied, because the request is only a reference and the answer comes after open() has
    // returned.
    const QString id = request.id;
    // Both connections below hold a copy of this closure; the flag is shared between the copies,
    // so a choice and a rejection cannot both answer.
    auto finish = [pad, answered, id, done](const QString& value, const QString& anlass) {
        if (*answered)
            return;
        *answered = true;
        // The pad is hidden before the callback runs, so a window opened by done does not meet
        // this modal pad still on screen.
        pad->dismiss();
        if (done)
            done(Choice{value, anlass, id});
    };
    // Connected through the context: once it is gone, nothing reaches it.
    QObject* receiver = context ? context : pad;
    connect(pad, &Wahlfeld::yieldsResult, receiver, [finish](const QString& value, const QString& anlass) {
        // A button without a value (the photo) is no choice; the pad stays.
        if (!value.isEmpty())
            finish(value, anlass);
    });
    // Escape arrives as rejected(). The empty value tells done that nothing was chosen; the id is
    // still passed on.
    connect(pad, &QDialog::rejected, receiver, [finish] { finish(QString(), QString()); });
    // A context that is destroyed takes the connections above with it, and no answer could dismiss
    // the pad any more, so the pad is deleted as well.
    if (context)
        connect(context, &QObject::destroyed, pad, &QObject::deleteLater);

    pad->show();
    pad->moveTo(request.screenPoint.x(), request.screenPoint.y());
    return pad;
}

// Each button covers two by two grid cells, so that the occasion line can be divided at half
// buttons. With 3 rows and 4 columns the title takes grid rows 0 and 1, the buttons rows 2 to 7
// and the occasion line rows 10 and 11; rows 8 and 9 stay empty and take no height. Of the 8 grid
// columns the occasion label gets 3, which is one and a half buttons, and the edit field the other
// 5.
Wahlfeld::Wahlfeld(double x, double y, int rows, int columns, double buttonSize, const QString& id,
                   const QString& kursTitel, AbstractApp* app, MyModel* model, ButtonItem* deskButton, QObject* scene,
                   QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_scene(scene), m_posX(x), m_posY(y), m_rows(qMax(rows, 0)),
      m_columns(qMax(columns, 0)), m_id(id), m_kursTitel(kursTitel), m_app(app), m_model(model),
      m_ownerWidget(parent), m_deskButton(deskButton)
{
    // If one side is 0, both become 0, so buttonAt() finds no button. Negative counts were already
    // raised to 0 above.
    if (m_rows == 0 || m_columns == 0) {
        m_rows = 0;
        m_columns = 0;
        close();
        return;
    }
    m_styleTemplate = QLatin1String(ButtonStyleTemplate);
    m_buttonSize = computeButtonSize(scene, m_rows, m_columns, buttonSize);
    // The title and the occasion line are each two thirds of a button high. With buttons of 60
    // pixels that is 40, and a pad of 3 rows and 4 columns becomes 240 wide and 3 * 60 + 2 * 40 =
    // 260 high.
    m_titleHeight = int(m_buttonSize / 1.5);
    const int side = int(m_buttonSize);
    const int width = int(m_columns * m_buttonSize);
    setFixedSize(width, int(m_rows * m_buttonSize + 2 * m_titleHeight));

    setModal(true);
    setWindowFlags(Qt::FramelessWindowHint);
    const QString light = lightColour();
    const QString dark = darkColour();
    const QString accent = accentColour();
    setStyleSheet(QStringLiteral("QDialog {background-color: ") + light +
                  QStringLiteral(";border-width: 0px; border-style: solid; border-color: ") + dark +
                  QStringLiteral(";}"));

    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // No spacing: the pad's fixed size holds exactly the title, the grid and the occasion line,
    // and any gap would push the last column and the occasion line out of it.
    m_grid->setSpacing(0);

    m_titleLabel = new QLabel(model ? model->getDisplayName(id) : QString(), this);
    QFont titleFont = m_titleLabel->font();
    // The search starts at three fifths of the title line, 24 pixels for a line of 40, and goes
    // down until the name fits the pad's width.
    titleFont.setPixelSize(titlePixelSize(titleFont, m_titleLabel->text(), width, 3 * m_titleHeight / 5));
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setMinimumSize(width, m_titleHeight);
    m_titleLabel->setStyleSheet(QStringLiteral("QLabel {background-color : ") + dark + QStringLiteral("; color:") +
                                light + QStringLiteral(";border-width: 0px; border-style: solid; border-color: ") +
                                light + QStringLiteral("; }"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setMargin(0);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_grid->addWidget(m_titleLabel, 0, 0, 2, 2 * m_columns, Qt::AlignCenter);

    for (int row = 0; row < m_rows; ++row) {
        auto* rowList = new QList<QPushButton*>;
        for (int column = 0; column < m_columns; ++column) {
            auto* button = new QPushButton(QString(), this);
            // Push buttons in a dialog are auto-default; without this, Return in the occasion
            // field could press one of them.
            button->setAutoDefault(false);
            button->setAutoFillBackground(true);
            button->setFixedSize(side, side);
            button->setContentsMargins(0, 0, 0, 0);
            // All six colours must be in the maps before restyleButton() reads them; a missing one
            // would leave an empty value in the style sheet.
            m_textColours.insert(button, light);
            m_backgrounds.insert(button, dark);
            m_pressedTextColours.insert(button, QStringLiteral("white"));
            m_pressedBackgrounds.insert(button, accent);
            m_hoverTextColours.insert(button, accent);
            m_hoverBackgrounds.insert(button, QStringLiteral("rgb(98,39,9)"));
            connect(button, &QPushButton::clicked, this, &Wahlfeld::buttonWasPressed, Qt::UniqueConnection);
            m_grid->addWidget(button, (row + 1) * 2, column * 2, 2, 2, Qt::AlignCenter);
            restyleButton(button);
            rowList->append(button);
        }
        m_buttons.append(rowList);
    }
    // The buttons have already brought the grid to two columns each. Half a button per column, 30
    // pixels for 60, keeps the halves even where an item spans several columns.
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnMinimumWidth(column, int(0.5 * m_buttonSize));

    const int anlassPixels = qMax(1, 3 * m_titleHeight / 5);
    m_anlassLabel = new QLabel(QStringLiteral("Anlass:"), this);
    m_anlassLabel->setStyleSheet(QStringLiteral("QLabel {background-color :  ") + dark + QStringLiteral("; color:") +
                                 light +
                                 QStringLiteral(";border-width: 1px; border-style: solid; border-color: ") + light +
                                 QStringLiteral("; border-radius: 3px;}"));
    QFont anlassFont = m_anlassLabel->font();
    anlassFont.setPixelSize(anlassPixels);
    m_anlassLabel->setFont(anlassFont);
    m_anlassLabel->setFixedSize(int(1.5 * m_buttonSize), m_titleHeight);
    m_grid->addWidget(m_anlassLabel, 2 * m_rows + 4, 0, 2, 3, Qt::AlignCenter);

    m_anlassEdit = new QLineEdit(QString(), this);
    connect(m_anlassEdit, &QLineEdit::textChanged, this, &Wahlfeld::anlassWasChanged, Qt::UniqueConnection);
    m_anlassEdit->setMinimumSize(int(0.5 * m_buttonSize), m_titleHeight);
    m_anlassEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_anlassEdit->setStyleSheet(QStringLiteral("QLineEdit {background-color : ") + light +
                                QStringLiteral("; color:") + dark +
                                QStringLiteral(";border-width: 1px; border-style: solid; border-color: ") + dark +
                                QStringLiteral(";border-radius: 3px;}"));
    m_anlassEdit->setAlignment(Qt::AlignLeft);
    m_anlassEdit->setInputMethodHints(m_anlassEdit->inputMethodHints() | Qt::ImhNoPredictiveText);
    m_grid->addWidget(m_anlassEdit, 2 * m_rows + 4, 3, 2, 2 * m_columns - 3, Qt::AlignHCenter);
}

// Deleting the grid leaves its widgets alive. Each button deleted here leaves the dialog's list of
// children, so the base class does not delete it a second time; the labels and the edit field are
// left to the base class.
Wahlfeld::~Wahlfeld()
{
    delete m_grid;
    m_grid = nullptr;
    for (QList<QPushButton*>* row : qAsConst(m_buttons)) {
        qDeleteAll(*row);
        delete row;
    }
    m_buttons.clear();
}

// A size other than 0 is taken as given. Otherwise a quarter of the window is shared out, in
// height with one row more for title and occasion, and the smaller share wins unless 1.2 widget
// heights are more. A window of 1200 x 800 with 3 rows and 5 columns gives 60 and 50, so 50; with
// a widget height of 45 it is 54.
double Wahlfeld::computeButtonSize(QObject* scene, int rows, int columns, double buttonSize)
{
    if (buttonSize != 0.0 || rows <= 0 || columns <= 0)
        return buttonSize;
    const QSize window = MyModel::mainWindowSize(scene);
    const double h = MyModel::getWidgetHeight(scene);
    return qMax(qMin(double(window.width()) / (4.0 * columns), double(window.height()) / (4.0 * (rows + 1))),
                1.2 * h);
}

// The font is a copy, so trying out sizes leaves the caller's font alone. A start below 1 is
// raised to 1, as a pixel size must be positive.
int Wahlfeld::titlePixelSize(QFont font, const QString& text, int width, int start)
{
    int pixels = qMax(1, start);
    font.setPixelSize(pixels);
    // A name that stays too wide stops at one pixel.
    while (pixels > 1 && QFontMetrics(font).horizontalAdvance(text) > width) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return pixels;
}

// Returns the top left corner of the pad. With 4 columns and 3 rows of 60, a title line of 40 and
// the point (400, 300), left is 400 - 120 = 280 and top is 300 - (180 + 40) / 2 = 190, provided
// the pad of 240 x 260 fits the window there.
QPoint Wahlfeld::placement(int x, int y, int columns, int rows, double size, int titleHeight, const QSize& window)
{
    const int width = int(columns * size);
    const int height = int(rows * size + 2 * titleHeight);
    int left = int(x - columns * size * 0.5);
    // Half of one title line only: the grid, not the whole pad, is centred on the point.
    int top = int(y - (rows * size + titleHeight) * 0.5);
    if (left < 0)
        left = 0;
    // Tested after the left edge and therefore stronger: a pad of 260 in a window of 200 starts at
    // -60.
    if (left + width > window.width())
        left = window.width() - width;
    if (top < 0)
        top = 0;
    if (top + height > window.height())
        top = window.height() - height;
    return QPoint(left, top);
}

// This colour and the two below come from the model; the fixed values serve a pad without one.
QString Wahlfeld::lightColour() const
{
    return m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
}

QString Wahlfeld::darkColour() const
{
    return m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
}

QString Wahlfeld::accentColour() const
{
    return m_model ? m_model->colorString5 : QStringLiteral("rgb(209,87,13)");
}

// Null for a place outside the grid lets the setters by row and column ignore such a place, and it
// ends the loop in applyKeys().
QPushButton* Wahlfeld::buttonAt(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns || row >= m_buttons.size())
        return nullptr;
    return m_buttons.at(row)->value(column);
}

void Wahlfeld::restyleButton(QPushButton* button)
{
    QString sheet = m_styleTemplate;
    sheet.replace(QLatin1String("[col]"), m_textColours.value(button))
        .replace(QLatin1String("[bkg]"), m_backgrounds.value(button))
        .replace(QLatin1String("[colP]"), m_pressedTextColours.value(button))
        .replace(QLatin1String("[bkgP]"), m_pressedBackgrounds.value(button))
        .replace(QLatin1String("[colH]"), m_hoverTextColours.value(button))
        .replace(QLatin1String("[bkgH]"), m_hoverBackgrounds.value(button))
        .replace(QLatin1String("[bord]"), lightColour());
    // An unchanged sheet is left alone, which spares the toolkit a new styling of the button.
    if (button->styleSheet() == sheet)
        return;
    button->setStyleSheet(QString());
    button->setStyleSheet(sheet);
    // A button already on screen shows its new colours at once; one not yet polished takes them
    // when it is first shown.
    if (button->testAttribute(Qt::WA_WState_Polished)) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void Wahlfeld::setButtonText(int row, int column, const QString& text, const QString& textColour)
{
    if (QPushButton* button = buttonAt(row, column))
        setButtonText(button, text, textColour);
}

void Wahlfeld::setButtonText(QPushButton* button, const QString& text, const QString& textColour)
{
    if (!button)
        return;
    button->setText(text);
    // The text is also the value that a click yields. A button that never got a text has no entry
    // and yields an empty string.
    m_results.insert(button, text);
    QFont font = button->font();
    // Half the button's height, 30 pixels for 60. The fixed size from the constructor makes
    // height() valid before the pad is shown.
    font.setPixelSize(qMax(1, button->height() / 2));
    button->setFont(font);
    if (!textColour.isEmpty()) {
        m_textColours.insert(button, textColour);
        restyleButton(button);
    }
}

void Wahlfeld::setButtonColors(int row, int column, const QString& textColour, const QString& background)
{
    if (QPushButton* button = buttonAt(row, column))
        setButtonColors(button, textColour, background);
}

// An empty background keeps the present one, but the text colour is stored as given, even when
// empty. A caller that wants to change only the background must therefore pass the present text
// colour, as applyKeys() does.
void Wahlfeld::setButtonColors(QPushButton* button, const QString& textColour, const QString& background)
{
    if (!button)
        return;
    m_textColours.insert(button, textColour);
    if (!background.isEmpty())
        m_backgrounds.insert(button, background);
    restyleButton(button);
}

void Wahlfeld::setButtonPressedColors(int row, int column, const QString& textColour, const QString& background)
{
    if (QPushButton* button = buttonAt(row, column))
        setButtonPressedColors(button, textColour, background);
}

// Follows the same rule as setButtonColors(): only the background may be left empty to keep its
// colour.
void Wahlfeld::setButtonPressedColors(QPushButton* button, const QString& textColour, const QString& background)
{
    if (!button)
        return;
    m_pressedTextColours.insert(button, textColour);
    if (!background.isEmpty())
        m_pressedBackgrounds.insert(button, background);
    restyleButton(button);
}

void Wahlfeld::setButtonPicture(int row, int column, const QString& fileName)
{
    if (QPushButton* button = buttonAt(row, column))
        setButtonPicture(button, fileName);
}

// Without a model, a file name or a usable picture the button stays as it is.
void Wahlfeld::setButtonPicture(QPushButton* button, const QString& fileName)
{
    if (!button || fileName.isEmpty() || !m_model)
        return;
    const bool placeholder =
        fileName == QLatin1String("emptyf.png") || fileName == QLatin1String("emptym.png");
    // The two placeholder pictures lie with the icons, other pictures in the model's picture
    // folder.
    const QString folder = placeholder ? m_model->getIconsPath() : m_model->getBilderPath();
    const QPixmap* picture =
        m_model->getPixmap(fileName, folder, true, 0.0, m_buttonSize, Qt::KeepAspectRatio);
    if (!picture || picture->isNull())
        return;
    // The button's cell and span are read back from the grid, so that the picture label can be put
    // into exactly the same place.
    const int index = m_grid->indexOf(button);
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    m_grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The label is a child of the pad and is deleted with it.
    auto* label = new QLabel(this);
    label->setGeometry(button->geometry());
    label->setFixedSize(button->size());
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(*picture);
    // The picture lies over the button; a tap still reaches the button below.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_grid->addWidget(label, row, column, rowSpan, columnSpan, Qt::AlignCenter);
}

void Wahlfeld::setButtonVisible(int row, int column, bool visible)
{
    if (QPushButton* button = buttonAt(row, column))
        button->setVisible(visible);
}

// A changed text also updates m_anlass, because the edit field's textChanged() leads to
// anlassWasChanged().
void Wahlfeld::setAnlass(const QString& text)
{
    if (m_anlassEdit)
        m_anlassEdit->setText(text);
}

// The pad's fixed height still includes the line when it is hidden.
void Wahlfeld::setAnlassVisible(bool visible)
{
    if (!m_anlassEdit)
        return;
    m_anlassLabel->setVisible(visible);
    m_anlassEdit->setVisible(visible);
}

// The point is the one the grid is centred on, not the corner of the pad. The window's size is
// read at each call, so the limits fit its present size.
void Wahlfeld::moveTo(int x, int y)
{
    move(placement(x, y, m_columns, m_rows, m_buttonSize, m_titleHeight, MyModel::mainWindowSize(m_scene)));
}

QString Wahlfeld::titleText() const
{
    return m_titleLabel ? m_titleLabel->text() : QString();
}

void Wahlfeld::setTitleText(const QString& text)
{
    if (m_titleLabel)
        m_titleLabel->setText(text);
}

// Hiding emits no rejected(), so dismissing the pad does not start another answer.
void Wahlfeld::dismiss()
{
    hide();
    deleteLater();
}

void Wahlfeld::buttonWasPressed()
{
    // Works only as a slot, since sender() tells which button was clicked; without a sender the
    // value would be empty.
    auto* button = qobject_cast<QPushButton*>(sender());
    emit yieldsResult(m_results.value(button), m_anlassEdit ? m_anlassEdit->text() : QString());
}

void Wahlfeld::closeEvent(QCloseEvent* event)
{
    // The pad ends by a choice or Escape, never by the window system.
    event->ignore();
}

void Wahlfeld::anlassWasChanged(const QString& anlass)
{
    m_anlass = anlass;
}

// Keys fill the grid row by row: with 4 columns, key 6 goes to row 1, column 2. The first key
// beyond the last button ends the loop, and buttons without a key keep the constructor's look.
void Wahlfeld::applyKeys(const Request& request)
{
    for (int index = 0; index < request.keys.size(); ++index) {
        QPushButton* button = buttonAt(index / qMax(1, m_columns), index % qMax(1, m_columns));
        if (!button)
            break;
        const Key& key = request.keys.at(index);
        // No colour is passed here, so the text alone causes no restyling; the colours follow
        // below.
        if (!key.text.isEmpty())
            setButtonText(button, key.text, QString());
        if (!key.textColour.isEmpty() || !key.background.isEmpty())
            setButtonColors(button, key.textColour.isEmpty() ? m_textColours.value(button) : key.textColour,
                            key.background);
        if (!key.pressedTextColour.isEmpty() || !key.pressedBackground.isEmpty())
            setButtonPressedColors(button,
                                   key.pressedTextColour.isEmpty() ? m_pressedTextColours.value(button)
                                                                   : key.pressedTextColour,
                                   key.pressedBackground);
        // An empty picture name returns at once. A key with a picture but no text has no value, so
        // a click on it leaves the pad open.
        setButtonPicture(button, key.picture);
    }
}

// Translates a key code into a command text. Tab and both enter keys mean "OK", the two deleting
// keys mean "<", and an empty string says that the key is no command.
QString Wahlfeld::commandKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("OK");
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return QStringLiteral("<");
    default:
        return QString();
    }
}
