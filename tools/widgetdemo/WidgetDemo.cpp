/*
 * Builds a window that shows the styled controls with sample values, against stores that work in a
 * temporary program folder. The constructor first prepares that folder, makes it the current one
 * and creates window, size reference, preferences and model in this order; only when that succeeds
 * does it fill the window. The build helpers each return a column without a parent, which the
 * central layout adopts, so the window ends up owning the controls. They share the model, the size
 * reference and a widget height h, from which most sizes are derived. Teardown runs the other way
 * round, and a screenshot can be taken in between.
 */
#include "widgetdemo/WidgetDemo.h"

#include "FileDialogDemoPanel.h"

#include "model/Clock.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyCalendarWidget.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyDateTimeEdit.h"
#include "widgets/MyDoubleSpinBox.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MySpinBox.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/MyYesNoWidget.h"
#include "widgets/OrientationButton.h"
#include "widgets/QLabelClickable.h"
#include "widgets/QuirlLineEdit.h"
#include "widgets/SelectSingleCharLineEdit.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Preference file that preparePrograms writes before MyPrefModel is constructed; if the store
// cannot load it, the whole demo counts as invalid.
const QByteArray MinimalPreferences = "<!DOCTYPE schoolprefxbel>\n"
                                      "<schoolprefxbel version=\"1.0\">\n"
                                      "    <META_DB>\n"
                                      "        <ScrollbarWithFlickcharm>ja</ScrollbarWithFlickcharm>\n"
                                      "    </META_DB>\n"
                                      "</schoolprefxbel>\n";

// The label has no parent yet; addRow hands it to the widget that holds the form. Plain text keeps
// a caption from being interpreted as rich text.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A form at the top of the widget; the space below stays empty.
QFormLayout* formOf(QWidget* widget)
{
    // Passing the widget installs the column as its layout. A widget takes only one layout, so
    // call this once per widget and add further controls through the returned form.
    auto* column = new QVBoxLayout(widget);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    column->addLayout(form);
    column->addStretch(1);
    return form;
}

// Spin and time fields as the event editors show them: the step buttons at both ends with
// triangles in the dark colour.
QString spinSheet(const MyModel& model, int h)
{
    const QString c1 = model.colorString1;
    const QString c2 = model.colorString2;
    // Each arrow is drawn from borders h / 4 thick around an empty box: with h = 40 that gives a
    // triangle 20px wide and 10px high.
    const QString half = QString::number(h / 4) + QStringLiteral("px");
    // The arguments fill the lowest open place marker in turn: the two colours take %1 and %2,
    // then h - 2 takes %3 and half takes %4, so the order of the arg calls matters. The 2 leaves
    // room for the 1px border above and below: h = 40 gives 38px of content and 40px in all.
    return QStringLiteral(
               "QAbstractSpinBox { background-color: %1; color: %2; border: 1px solid %2; "
               "border-radius: 3px; min-height: %3px; max-height: %3px; padding: 0px; }"
               "QAbstractSpinBox::up-button { subcontrol-origin: border; subcontrol-position: right; "
               "width: %3px; background-color: %1; border: none; }"
               "QAbstractSpinBox::down-button { subcontrol-origin: border; subcontrol-position: left; "
               "width: %3px; background-color: %1; border: none; }"
               "QAbstractSpinBox::up-arrow { border-left: %4 solid none; border-right: %4 solid none; "
               "border-bottom: %4 solid %2; width: 0px; height: 0px; }"
               "QAbstractSpinBox::down-arrow { border-left: %4 solid none; border-right: %4 solid none; "
               "border-top: %4 solid %2; width: 0px; height: 0px; }")
        .arg(c1, c2)
        .arg(h - 2)
        .arg(half);
}

// 0 stands for no answer and is what buildProgress passes before a question has been asked. Any
// other button is shown by its hexadecimal value, for example QMessageBox::Cancel as 0x400000.
QString answerText(int answer)
{
    switch (answer) {
    case QMessageBox::Yes:
        return QStringLiteral("Antwort: Ja");
    case QMessageBox::No:
        return QStringLiteral("Antwort: Nein");
    case 0:
        return QStringLiteral("Antwort: keine");
    default:
        return QStringLiteral("Antwort: 0x%1").arg(answer, 0, 16);
    }
}

} // namespace

// The current folder has to be read here, before preparePrograms changes it, because the
// destructor returns to it.
WidgetDemo::WidgetDemo() : m_previousFolder(QDir::currentPath())
{
    // build dereferences the model, so it must not run after a failed preparation. In that case
    // the accessors for the controls keep returning null, and the caller has to check isValid
    // first.
    m_valid = preparePrograms();
    if (m_valid)
        build();
}

WidgetDemo::~WidgetDemo()
{
    // The window goes first because its controls point to the stores, and the model goes before
    // the preferences it was given. The explicit resets finish all this while the temporary folder
    // is still current. Leaving that folder afterwards matters too: QTemporaryDir removes it once
    // this body has ended, and some platforms refuse to delete a current folder. After an early
    // failure the resets act on null pointers and do nothing.
    m_window.reset();
    m_model.reset();
    m_prefs.reset();
    QDir::setCurrent(m_previousFolder);
}

// Returns false at the first step that fails, with m_error passed on or set for errorText. Objects
// created up to then stay in their members until the destructor runs.
bool WidgetDemo::preparePrograms()
{
    if (!m_programFolder.isValid()) {
        m_error = QStringLiteral("Kein temporärer Programmordner: ") + m_programFolder.errorString();
        return false;
    }
    // The full path is needed, since the current folder is still the previous one at this point.
    const QString preferences = m_programFolder.filePath(MyPrefModel::FileName);
    if (!FileWriter::write(preferences, MinimalPreferences, &m_error))
        return false;
    // The pictures of the assembled program folder, so that the controls show their icons.
    const QDir pictures(QStringLiteral(TAFEL_DEMO_PICTURES));
    QDir().mkpath(m_programFolder.filePath(QStringLiteral("icons")));
    // The results of copying are not tested, so a missing picture does not make the demo invalid;
    // buildControls checks for the pictures of the step buttons and radio buttons itself.
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), m_programFolder.filePath(QStringLiteral("icons/") + name));
    // This must come before the stores are constructed, as they look for their files in the
    // current folder.
    if (!QDir::setCurrent(m_programFolder.path())) {
        m_error = QStringLiteral("Der Programmordner kann nicht betreten werden: ") + m_programFolder.path();
        return false;
    }

    // The window first: the stores measure it through the size reference.
    m_window = std::make_unique<QMainWindow>();
    m_window->setObjectName(QStringLiteral("mainwin"));
    m_window->setWindowTitle(QStringLiteral("Tafelkompass – Steuerelemente"));
    m_window->resize(1280, 800);
    // Owned by the window, so this plain pointer is valid only as long as m_window is.
    m_sizeReference = new QObject(m_window.get());
    m_sizeReference->setObjectName(QStringLiteral("sizeReference"));

    // The two stores refer to each other: the model takes the preferences in its constructor, and
    // the preferences receive the model afterwards through setModel. The check in between keeps a
    // model from being built on preferences that did not load.
    m_prefs = std::make_unique<MyPrefModel>(m_sizeReference);
    if (!m_prefs->isLoaded()) {
        m_error = QStringLiteral("Die Einstellungen im Programmordner sind nicht lesbar.");
        return false;
    }
    m_model = std::make_unique<MyModel>(m_prefs.get(), m_sizeReference);
    m_prefs->setModel(m_model.get());
    return true;
}

void WidgetDemo::build()
{
    const MyModel& model = *m_model;
    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("demoCentral"));
    central->setFont(MyModel::getStandardFont(m_sizeReference));
    // The height is read once, so the sizes computed from it stay fixed when the window is resized
    // later.
    const int h = MyModel::getWidgetHeight(m_sizeReference);
    // The sheet reaches all descendants, and its rules select by object name. A helper therefore
    // has to name its container "column" and its buttons "demoButton" to get these colours, and
    // does so before the column is placed under this widget.
    central->setStyleSheet(
        QStringLiteral("#demoCentral, #demoCentral QWidget#column { background-color: %1; }"
                       "QLabel { color: %2; }"
                       "QPushButton#demoButton { background-color: %2; color: %1; border: "
                       "1px solid %2; border-radius: 3px; min-height: %3px; padding: 0px 8px; }")
            .arg(model.colorString1, model.colorString2)
            .arg(h));

    auto* columns = new QHBoxLayout(central);
    columns->setSpacing(h / 2);
    // The stretch factors 3 and 2 share the width: of 1000px to distribute, the controls get about
    // 600 and the right side about 400, as far as the minimum sizes allow.
    columns->addWidget(buildControls(), 3);
    auto* right = new QVBoxLayout;
    right->addWidget(buildSmallWidgets());
    right->addWidget(buildProgress());
    // The program's file dialog, opened the ways the program opens it.
    right->addWidget(new FileDialogDemoPanel(m_model.get(), m_sizeReference));
    right->addStretch(1);
    columns->addLayout(right, 2);
    // The main window takes ownership of the central widget and with it of everything built above,
    // which is why nothing here is deleted by hand.
    m_window->setCentralWidget(central);
}

// Each control is created, given its sample value and sheet, and added as a captioned row. The
// spin and time fields share one sheet from spinSheet.
QWidget* WidgetDemo::buildControls()
{
    const MyModel& model = *m_model;
    QObject* ref = m_sizeReference;
    const int h = MyModel::getWidgetHeight(ref);
    const QString plain = model.getPlainStyleSheet(ref, 0);
    const QString spinStyle = spinSheet(model, h);

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("column"));
    QFormLayout* form = formOf(column);

    auto* combo = new MyComboBox(column);
    combo->addItems({QStringLiteral("Anlass"), QStringLiteral("Datum"), QStringLiteral("Reihe")});
    combo->setStyleSheet(model.getComboBoxStyleSheet(ref, 0));
    form->addRow(caption(QStringLiteral("MyComboBox")), combo);

    auto* date = new MyDateEdit(Clock::today(), column);
    date->setCalendarSize(10 * h, 10 * h);
    date->setStyleSheet(model.getDateEditStyleSheet(ref, 0));
    // The inner line edit gets its own sheet, which takes precedence over rules it would inherit
    // from the date field.
    date->getLineEdit()->setStyleSheet(plain);
    form->addRow(caption(QStringLiteral("MyDateEdit")), date);

    // The pop-up calendar of the date field, here standing on its own and set up the same way.
    auto* calendar = new MyCalendarWidget(column);
    calendar->setStyleSheet(model.getDateEditStyleSheet(ref, 0));
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setSelectedDate(Clock::today());
    // With h = 40 the calendar is 280 by 240px, smaller than the size of 10 * h each way that the
    // date field is given for its calendar.
    calendar->setFixedSize(7 * h, 6 * h);
    form->addRow(caption(QStringLiteral("MyCalendarWidget")), calendar);

    auto* dateTime = new MyDateTimeEdit(Clock::now(), column);
    dateTime->setStyleSheet(spinStyle);
    form->addRow(caption(QStringLiteral("MyDateTimeEdit")), dateTime);

    auto* time = new MyTimeEdit(QTime(8, 15), column);
    time->setStyleSheet(spinStyle);
    form->addRow(caption(QStringLiteral("MyTimeEdit")), time);

    auto* extended = new MyExtendedSpinBox(column);
    extended->setMinimum(0);
    extended->setMaximum(100);
    extended->setValue(23);
    // Picture and replacement text for the two step buttons. The texts are read as UTF-8 because
    // the minus sign in "−10" is not ASCII; decoding it as Latin-1 would show three wrong
    // characters.
    const struct
    {
        QPushButton* button;
        const char* picture;
        const char* fallback;
    } steps[] = {{extended->getLeftButton(), "down10.png", "−10"},
                 {extended->getRightButton(), "up10.png", "+10"}};
    for (const auto& step : steps) {
        // The file name is appended directly, so the icons path has to end with a separator.
        // QPixmap does not throw on a missing or unreadable file but becomes null, which selects
        // the text instead.
        const QPixmap picture(model.getIconsPath() + QLatin1String(step.picture));
        if (picture.isNull())
            step.button->setText(QString::fromUtf8(step.fallback));
        else
            step.button->setIcon(QIcon(picture));
        step.button->setIconSize(QSize(h, h));
        step.button->setObjectName(QStringLiteral("demoButton"));
    }
    // The sheet goes to the spin box inside, not to the surrounding control, whose two buttons are
    // styled through their object name.
    extended->getSpinBox()->setStyleSheet(spinStyle);
    extended->setMaximumHeights(h);
    form->addRow(caption(QStringLiteral("MyExtendedSpinBox")), extended);

    auto* spin = new MySpinBox(column);
    spin->setRange(0, 15);
    spin->setValue(11);
    spin->setStyleSheet(spinStyle);
    form->addRow(caption(QStringLiteral("MySpinBox")), spin);

    auto* decimal = new MyDoubleSpinBox(column);
    decimal->setRange(0, 6);
    decimal->setSingleStep(0.5);
    decimal->setValue(2.5);
    decimal->setStyleSheet(spinStyle);
    form->addRow(caption(QStringLiteral("MyDoubleSpinBox")), decimal);

    auto* yesNo =
        new MyYesNoWidget(column, {QStringLiteral("entschuldigt"), QStringLiteral("unentschuldigt")});
    // The radio pictures come with the program's icons; without them the toolkit's own
    // indicators stay visible.
    if (QFile::exists(model.getIconsPath() + QStringLiteral("radiobutton_c.png")))
        yesNo->setStyleSheet(model.getRadioButtonStyleSheet(ref, h));
    // Applies with or without the radio pictures, so the row is at least h high in both cases.
    yesNo->setMinimumHeight(h);
    form->addRow(caption(QStringLiteral("MyYesNoWidget")), yesNo);

    auto* key = new SelectSingleCharLineEdit(column);
    key->setStyleSheet(plain);
    key->setText(QStringLiteral("0000000000000000"));
    key->setSelection(0, -1);
    form->addRow(caption(QStringLiteral("SelectSingleCharLineEdit")), key);
    return column;
}

QWidget* WidgetDemo::buildSmallWidgets()
{
    const MyModel& model = *m_model;
    const int h = MyModel::getWidgetHeight(m_sizeReference);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("column"));
    QFormLayout* form = formOf(column);

    auto* clickable = new QLabelClickable(QStringLiteral("Hier tippen"), column);
    clickable->setTextFormat(Qt::PlainText);
    // The counter lives in the lambda itself, hence mutable, and keeps its value between clicks:
    // the first shows "1 × getippt", the second "2 × getippt". With the label as context object
    // the connection ends when the label is destroyed, so the captured pointer cannot dangle.
    QObject::connect(clickable, &QLabelClickable::clicked, clickable, [clickable, clicks = 0]() mutable {
        clickable->setText(QStringLiteral("%1 × getippt").arg(++clicks));
    });
    form->addRow(caption(QStringLiteral("QLabelClickable")), clickable);

    // The control bar's buttons, in the four ways the bar can stand.
    auto* buttons = new QWidget(column);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // Both orientations, each plain and mirrored. The texts are pure ASCII, so Latin-1 decoding is
    // enough below; a text with other characters would need UTF-8.
    const struct
    {
        const char* text;
        int orientation;
        bool mirrored;
    } faces[] = {{"Kurs", 1, false}, {"Raum", 2, false}, {"App", 1, true}, {"Tabelle", 2, true}};
    const QString buttonSheet =
        QStringLiteral(
            "QPushButton { background-color: %1; color: %2; border: 1px solid %1; border-radius: 3px; }")
            .arg(model.colorString2, model.colorString1);
    for (const auto& face : faces) {
        auto* button = new OrientationButton(QString::fromLatin1(face.text), buttons);
        button->setOrientation(face.orientation);
        button->setMirrored(face.mirrored);
        button->setStyleSheet(buttonSheet);
        // Orientation 2 gets the upright shape, the other the same measures swapped: with h = 40,
        // 40 by 100px against 100 by 40px.
        if (face.orientation == 2)
            button->setFixedSize(h, 2 * h + h / 2);
        else
            button->setFixedSize(2 * h + h / 2, h);
        row->addWidget(button);
    }
    // Takes the spare width, so that the fixed-size buttons stay together at the left.
    row->addStretch(1);
    form->addRow(caption(QStringLiteral("OrientationButton")), buttons);

    auto* quirl = new QuirlLineEdit(QStringLiteral("Bildschirmtastatur"), column);
    quirl->setMinimumHeight(h);
    form->addRow(caption(QStringLiteral("QuirlLineEdit")), quirl);
    return column;
}

// Fills the members that askQuestion and the step button use later: the question button, its
// answer label and the progress dialog.
QWidget* WidgetDemo::buildProgress()
{
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("column"));
    QFormLayout* form = formOf(column);

    m_messageButton = new QPushButton(QStringLiteral("Frage stellen"), column);
    m_messageButton->setObjectName(QStringLiteral("demoButton"));
    m_answerLabel = new QLabel(answerText(0), column);
    // Capturing this is sound because the button is the context object and dies with the window,
    // which the destructor resets while the demo's members still exist.
    QObject::connect(m_messageButton, &QPushButton::clicked, m_messageButton, [this] { askQuestion(); });
    auto* question = new QWidget(column);
    auto* row = new QHBoxLayout(question);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_messageButton);
    row->addWidget(m_answerLabel, 1);
    form->addRow(caption(QStringLiteral("MyMessageBox")), question);

    // The progress dialog stands in the window here instead of above it.
    m_progress = new FortschrittsDialog(m_model.get(), m_sizeReference,
                                        QStringLiteral("Ein passender Codec wird gesucht..."),
                                        QStringLiteral("Abbruch"), 0, 1000);
    // Qt::Widget replaces the window flags of a dialog; with those kept, it would remain a
    // top-level window despite its parent and could not sit in the form row.
    m_progress->setParent(column, Qt::Widget);
    // As in QProgressDialog, automatic reset would clear the bar on reaching the maximum and
    // automatic closing would then hide it. Both are off so that the full bar stays visible.
    m_progress->setAutoReset(false);
    m_progress->setAutoClose(false);
    m_progress->setValue(400);
    form->addRow(caption(QStringLiteral("FortschrittsDialog")), m_progress);

    auto* step = new QPushButton(QStringLiteral("+10 %"), column);
    step->setObjectName(QStringLiteral("demoButton"));
    QObject::connect(step, &QPushButton::clicked, m_progress, [this] {
        // The range is 0 to 1000, so 100 is ten percent. From the initial 400, six clicks lead to
        // 1000 and the seventh starts again at 0.
        const int next = m_progress->value() >= m_progress->maximum() ? 0 : m_progress->value() + 100;
        m_progress->setValue(next);
        // Brings the dialog back into its row if it has been hidden in the meantime.
        m_progress->show();
    });
    form->addRow(caption(QString()), step);
    return column;
}

// The label is updated only once the message box has returned its answer, which answerText turns
// into words.
void WidgetDemo::askQuestion()
{
    const int answer = MyMessageBox::warning(
        m_model.get(), m_prefs.get(), m_sizeReference, m_window.get(), QStringLiteral("Ungesicherte Daten!"),
        QStringLiteral("Einige Änderungen an der Datenbank wurden noch nicht gespeichert!"), QMessageBox::Yes,
        QMessageBox::No);
    m_answerLabel->setText(answerText(answer));
}

// Returns false with a message on failure; errorText may be null. Pass an absolute path, since the
// current folder is the temporary one while the demo lives, and that is removed at the end.
bool WidgetDemo::saveScreenshot(const QString& path, QString* errorText)
{
    // Stores the message if the caller wants one and returns false, so each failing step can leave
    // with a single return.
    const auto fail = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    if (!m_valid)
        return fail(m_error);
    m_window->show();
    // Handles the pending show and layout events first, so that the picture is taken of a window
    // that has been laid out.
    QApplication::processEvents();
    const QPixmap picture = m_window->grab();
    if (picture.isNull())
        return fail(QStringLiteral("Das Fenster liefert kein Bild."));
    // The PNG is encoded in memory and written in one call afterwards, so a failed conversion
    // leaves the target file untouched.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return fail(QStringLiteral("Das Bild kann nicht umgewandelt werden."));
    QString error;
    if (!FileWriter::write(path, png, &error))
        return fail(QStringLiteral("Das Bild kann nicht geschrieben werden: ") + error);
    return true;
}
