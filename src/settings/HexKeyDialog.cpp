/*
 * Asks for a data key in a modal window and turns the sixteen digits of its field into a number.
 * The static askKey builds the dialog, waits for the user and reads the field through getKey only
 * after an accept. The constructor fills and guards the field, and styleThis runs there and again
 * at each resize, taking the colours from the model and the sizes from the owner object.
 */
#include "settings/HexKeyDialog.h"

#include "model/MyModel.h"
#include "settings/DialogStyle.h"
#include "settings/HexKeyValidator.h"

#include "ui_HexKeyDialog.h"

#include <QFontMetrics>

std::optional<quint64> HexKeyDialog::askKey(MyModel* model, MyPrefModel* prefModel, QObject* owner)
{
    // With a test hook set no window is built, so a test does not block in exec().
    if (Seam::isSet())
        return Seam::answer(Request());
    HexKeyDialog dialog(model, prefModel, owner);
    // A refusal is an empty optional and not 0, because sixteen zeros are a key the user can
    // confirm. Callers must test for a value, not for a number other than zero.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.getKey();
}

HexKeyDialog::HexKeyDialog(MyModel* model, MyPrefModel* prefModel, QObject* owner, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::HexKeyDialog), m_model(model), m_prefModel(prefModel), m_owner(owner)
{
    m_ui->setupUi(this);
    // The field must start full: the validator refuses any text without exactly sixteen digits, so
    // an empty field could not be filled digit by digit.
    m_ui->hexLineEdit->setText(QStringLiteral("0000000000000000"));
    // The cursor goes to the start, and the field then selects the first digit.
    m_ui->hexLineEdit->setSelection(0, -1);
    // The field is the validator's parent and destroys it.
    m_ui->hexLineEdit->setValidator(new HexKeyValidator(m_ui->hexLineEdit));
    styleThis();
    connect(m_ui->probierenPushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->abbrechenPushButton, &QPushButton::clicked, this, &QDialog::reject);
}

HexKeyDialog::~HexKeyDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_ui;
}

quint64 HexKeyDialog::getKey() const
{
    // "0000 0000 0000 00FF" becomes "00000000000000FF" before it is converted, since the validator
    // lets blanks through.
    return MyModel::hexToKey(m_ui->hexLineEdit->text().remove(QLatin1Char(' ')));
}

void HexKeyDialog::styleThis()
{
    if (!m_model)
        return;
    const int h = MyModel::getWidgetHeight(m_owner);
    const QFont font = MyModel::getStandardFont(m_owner);
    const QString& hell = m_model->colorString1;
    const QString& dunkel = m_model->colorString2;
    const QString& sehrHell = m_model->colorString3;

    // The QPushButton rule must stay behind the QWidget rule. Both match a button with equal
    // weight and the later one wins; the other way round the button text would be dunkel on
    // dunkel.
    DialogStyle::apply(
        this,
        DialogStyle::rule(QStringLiteral("HexKeyDialog"), {{"background-color", hell}, {"color", dunkel}}) +
            DialogStyle::rule(QStringLiteral("QLabel"), {{"background-color", hell}, {"color", dunkel}}) +
            DialogStyle::rule(QStringLiteral("QWidget"), {{"color", dunkel}}) +
            DialogStyle::rule(QStringLiteral("QPushButton"),
                              {{"background-color", dunkel},
                               {"color", hell},
                               {"border", QStringLiteral("3px solid ") + dunkel},
                               {"height", QString::number(h)},
                               {"border-radius", QStringLiteral("3px")}}));
    // Equal minimum and maximum heights pin the field to h.
    DialogStyle::apply(
        m_ui->hexLineEdit,
        DialogStyle::rule(QStringLiteral("QLineEdit"), {{"color", dunkel},
                                                        {"background", sehrHell},
                                                        {"border", QStringLiteral("1px solid ") + dunkel},
                                                        {"border-radius", QStringLiteral("3px")},
                                                        {"margin", QStringLiteral("0px")},
                                                        {"padding", QStringLiteral("0px")},
                                                        {"min-height", DialogStyle::px(h)},
                                                        {"max-height", DialogStyle::px(h)}}));
    m_ui->hexLineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);

    m_ui->textLabel->setFont(font);
    m_ui->hexLineEdit->setFont(font);
    for (QPushButton* button : {m_ui->probierenPushButton, m_ui->abbrechenPushButton}) {
        button->setFont(font);
        // The wider of text and 3h wins: with h = 40, a text of 90 pixels gives 120 and one of 150
        // gives 150. The font must be set before it is measured.
        button->setMinimumWidth(qMax(QFontMetrics(button->font()).horizontalAdvance(button->text()), 3 * h));
        // No default button: Return only leaves the key field.
        button->setAutoDefault(false);
    }
    m_ui->hexLineEdit->setMinimumWidth(
        QFontMetrics(m_ui->hexLineEdit->font()).horizontalAdvance(QStringLiteral("0000000000000000")));
}

void HexKeyDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes and fonts follow the main window's size at this moment.
    styleThis();
}
