/*
 * Shows one photo beside a request, lets the user pick a name from a fixed list and keeps that
 * name as the result. chooseName() is the whole run: it builds the dialog, fills in texts and
 * photo, applies the look, adjusts the size and blocks in exec() until the dialog closes. Picking
 * a name goes through indexChanged(), which enables the button for assigning; jaClicked() then
 * stores the name and closes, while neinClicked() closes with the name still empty. The
 * constructor calls setupForm() before it touches a widget, as the widgets do not exist earlier.
 */
#include "import/FotoAssignNameDialog.h"

#include "import/ImportLook.h"
#include "model/MyModel.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

FotoAssignNameDialog::FotoAssignNameDialog(MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                                           const QStringList& names, QWidget* parent)
    : QDialog(parent), m_model(model), m_prefModel(prefModel), m_sizeReference(sizeReference)
{
    // Needed before styleThis() runs: chooseName() calls setPixmap() first, and that takes the
    // side of the photo from this height.
    m_controlHeight = MyModel::getWidgetHeight(m_sizeReference);
    setupForm();
    m_names = names;
    m_nameComboBox->addItems(m_names);
    // Filling an empty combo box makes its first entry current, so the choice is taken back to
    // none. This happens before the signals are connected; otherwise indexChanged() would enable
    // the button without a choice by the user.
    m_nameComboBox->setCurrentIndex(-1);
    // Only the list: no typing, no completion. A plain combo box, as the program's own one makes
    // itself editable again on every change.
    m_nameComboBox->setEditable(false);

    connect(m_jaButton, &QPushButton::clicked, this, &FotoAssignNameDialog::jaClicked, Qt::UniqueConnection);
    connect(m_neinButton, &QPushButton::clicked, this, &FotoAssignNameDialog::neinClicked, Qt::UniqueConnection);
    connect(m_nameComboBox, &QComboBox::currentTextChanged, this, &FotoAssignNameDialog::indexChanged,
            Qt::UniqueConnection);
    m_jaButton->setEnabled(false);
    m_informativeTextLabel->setText(QString());
    m_selectedName.clear();
}

FotoAssignNameDialog::~FotoAssignNameDialog() = default;

QString FotoAssignNameDialog::chooseName(MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                                         const QStringList& names, const QPixmap& foto, const QString& fotoText)
{
    // The hook gets the same texts and names the dialog would show, but not the photo.
    if (Seam::isSet())
        return Seam::answer({title(), requestText(), fotoText, names});
    FotoAssignNameDialog dialog(model, prefModel, sizeReference, names);
    dialog.setWindowTitle(title());
    dialog.setText(requestText());
    dialog.setPixmap(foto);
    dialog.setFotoText(fotoText);
    dialog.styleThis();
    // The size is adjusted after the texts, the photo and the look are in place, since all of them
    // change what the layout asks for.
    dialog.adjustSize();
    dialog.exec();
    return dialog.getSelectedName();
}

void FotoAssignNameDialog::setupForm()
{
    setObjectName(QStringLiteral("FotoAssignNameDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(370, 297);
    setMinimumSize(250, 150);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    // The label starts as a child of the dialog; adding it to a layout of an inner widget moves it
    // there.
    const auto label = [this, &named](const char* name) {
        auto* created = new QLabel(QStringLiteral("TextLabel"), this);
        named(created, name);
        // Names and file names come from outside: never markup.
        created->setTextFormat(Qt::PlainText);
        created->setWordWrap(true);
        return created;
    };

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* top = named(new QWidget(this), "widget");
    auto* horizontalLayout3 = new QHBoxLayout(top);
    auto* left = named(new QWidget(top), "widget_3");
    auto* verticalLayout5 = new QVBoxLayout(left);
    verticalLayout5->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* photoRow = named(new QWidget(left), "widget_5");
    auto* horizontalLayout2 = new QHBoxLayout(photoRow);
    m_bildLabel = label("bildLabel");
    m_bildLabel->setText(QString());
    m_bildLabel->setParent(photoRow);
    m_bildLabel->setMinimumSize(50, 50);
    m_bildLabel->setMaximumSize(50, 50);
    m_bildLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout2->addWidget(m_bildLabel);
    horizontalLayout2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout5->addWidget(photoRow);
    m_fotoTextLabel = label("fotoTextLabel");
    m_fotoTextLabel->setAlignment(Qt::AlignCenter);
    verticalLayout5->addWidget(m_fotoTextLabel);
    verticalLayout5->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout3->addWidget(left);

    auto* right = named(new QWidget(top), "widget_2");
    auto* verticalLayout4 = new QVBoxLayout(right);
    m_textLabel = label("textLabel");
    m_informativeTextLabel = label("informativeTextLabel");
    verticalLayout4->addWidget(m_textLabel);
    verticalLayout4->addWidget(m_informativeTextLabel);
    verticalLayout4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout3->addWidget(right);
    verticalLayout->addWidget(top);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(line);

    m_nameComboBox = new QComboBox(this);
    m_nameComboBox->setObjectName(QStringLiteral("nameComboBox"));
    m_nameComboBox->setInputMethodHints(Qt::ImhNoPredictiveText);
    verticalLayout->addWidget(m_nameComboBox);

    auto* buttons = named(new QWidget(this), "widget_4");
    auto* horizontalLayout = new QHBoxLayout(buttons);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_neinButton = new QPushButton(QStringLiteral("Abbruch"), buttons);
    m_neinButton->setObjectName(QStringLiteral("neinButton"));
    m_jaButton = new QPushButton(QStringLiteral("Zuweisen"), buttons);
    m_jaButton->setObjectName(QStringLiteral("jaButton"));
    horizontalLayout->addWidget(m_neinButton);
    horizontalLayout->addWidget(m_jaButton);
    verticalLayout->addWidget(buttons);
}

void FotoAssignNameDialog::setText(const QString& text)
{
    m_textLabel->setText(text);
}

void FotoAssignNameDialog::setInformativeText(const QString& text)
{
    m_informativeTextLabel->setText(text);
}

void FotoAssignNameDialog::setFotoText(const QString& text)
{
    m_fotoTextLabel->setText(text);
}

void FotoAssignNameDialog::setPixmap(const QPixmap& p)
{
    // Without a photo the label stays empty and keeps its size.
    if (p.isNull())
        return;
    // The photo is fitted into a square of three control heights and keeps its proportions: with a
    // height of 30 the side is 90, and a photo of 300 by 600 becomes 45 by 90.
    const int side = 3 * m_controlHeight;
    m_bildLabel->setPixmap(p.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_bildLabel->setMinimumSize(side, side);
    m_bildLabel->setFixedSize(side, side);
    m_bildLabel->resize(side, side);
}

void FotoAssignNameDialog::indexChanged(const QString&)
{
    // The first choice enables the button, and it stays enabled while the user moves between
    // names; the question is worded anew for each of them.
    m_jaButton->setEnabled(true);
    m_informativeTextLabel->setText(QStringLiteral("Ist ") + m_nameComboBox->currentText() +
                                    QStringLiteral(" die richtige Person zum Bild?"));
}

void FotoAssignNameDialog::jaClicked()
{
    const QString name = m_nameComboBox->currentText();
    // An empty text or one that was not offered leaves the dialog open and the result unchanged.
    if (!m_names.contains(name))
        return;
    // The signal goes out before the result is stored, so a receiver takes the name from the
    // argument and not from getSelectedName().
    emit yesClicked(name);
    m_selectedName = name;
    close();
}

void FotoAssignNameDialog::neinClicked()
{
    // Both buttons end the dialog through close(), so the result of exec() does not tell them
    // apart. What counts is the name, which is still empty here.
    close();
}

void FotoAssignNameDialog::styleThis()
{
    // Read again, as the height may have changed since the constructor ran. Without a model the
    // style sheets are left out, but fonts and widths are still set.
    m_controlHeight = MyModel::getWidgetHeight(m_sizeReference);
    const int h = m_controlHeight;
    const QFont font = MyModel::getStandardFont(m_sizeReference);
    if (m_model)
        setStyleSheet(ImportLook::w3(*m_model, h));
    for (QWidget* each : std::initializer_list<QWidget*>{m_textLabel, m_informativeTextLabel, m_fotoTextLabel,
                                                         m_neinButton, m_jaButton, m_nameComboBox})
        each->setFont(font);
    ImportLook::setComboDelegate(m_nameComboBox);
    if (m_model)
        m_nameComboBox->setStyleSheet(ImportLook::k3(*m_model, m_sizeReference, h));
    // A combo box that is not editable has no line edit, so this normally does nothing. Should the
    // box have become editable, the field is disabled and no name can be typed.
    if (QLineEdit* edit = m_nameComboBox->lineEdit()) {
        if (m_model)
            edit->setStyleSheet(ImportLook::e3(*m_model));
        edit->setEnabled(false);
    }
    // Measured after the fonts were set above, as the text width depends on them. With a height of
    // 30, a text 70 wide gives 90 and one 110 wide gives 110.
    for (QPushButton* each : {m_jaButton, m_neinButton})
        each->setMinimumWidth(qMax(3 * h, QFontMetrics(each->font()).horizontalAdvance(each->text())));
    // Push buttons in a dialog are auto-default from the start, so Enter could press one of them
    // while the user is still choosing a name.
    for (QPushButton* each : {m_jaButton, m_neinButton})
        each->setAutoDefault(false);
    m_bildLabel->setMinimumSize(3 * h, 3 * h);
    // Wide enough that the request and the question stand in a few lines.
    for (QLabel* each : {m_textLabel, m_informativeTextLabel})
        each->setMinimumWidth(6 * h);
}
