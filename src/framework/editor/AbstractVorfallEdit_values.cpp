/*
 * Carries values between the editor's input widgets and the strings an event is stored as.
 * storedValueOf turns a widget into its stored text, setFieldValue goes the other way, and
 * getFieldValue returns the text as displayed. lineChanged compares a widget's stored text with
 * its baseline in m_shownValues, and passes a change to attributeChanged before collecting it in
 * changedValues. Text edits go another way: their stored value is a file name, so the content
 * itself travels as a cloned document in textDocuments.
 */
#include "framework/editor/AbstractVorfallEdit.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/SafeFileName.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimeEdit>

namespace {
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");
// setFieldValue parses with these two patterns: 24 December 2015 is 20151224 and a quarter past
// eight is 081500.
const QString DateFormat = QStringLiteral("yyyyMMdd");
const QString TimeFormat = QStringLiteral("hhmmss");

QString yesNo(bool yes)
{
    return yes ? Ja : Nein;
}
} // namespace

// The name depends on person, event and key but not on the content, so the stored value of a text
// field stays the same while its text changes. For id 12, event 7 and key Text it is made from
// 12_7_Text.htm.
QString AbstractVorfallEdit::textFileName(const QString& key) const
{
    return SafeFileName::fromData(id + QLatin1Char('_') + vorfallId + QLatin1Char('_') + key +
                                  QStringLiteral(".htm"));
}

QString AbstractVorfallEdit::documentContent(const QString& key, const QTextDocument* document) const
{
    if (!document)
        return QString();
    // A key without an entry in m_plainText reads as false and is therefore kept as HTML.
    return m_plainText.value(key) ? document->toPlainText() : document->toHtml();
}

QString AbstractVorfallEdit::storedValueOf(const QWidget* w) const
{
    // The date and time edits all derive from QDateTimeEdit: the narrower kinds come first, or a
    // date would be stored with a time and a time with a date.
    if (auto* yesNo = qobject_cast<const MyYesNoWidget*>(w))
        return ::yesNo(yesNo->isYes());
    if (auto* spin = qobject_cast<const MyExtendedSpinBox*>(w))
        return QString::number(spin->value());
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* box = qobject_cast<const QCheckBox*>(w))
        return ::yesNo(box->isChecked());
    if (qobject_cast<const QTextEdit*>(w))
        return textFileName(w->objectName());
    if (auto* spin = qobject_cast<const QSpinBox*>(w))
        return QString::number(spin->value());
    // Fixed notation with the box's own number of decimals: 2.5 in a box with two decimals is
    // stored as 2.50, and large values get no exponent.
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(w))
        return QString::number(spin->value(), 'f', spin->decimals());
    if (auto* time = qobject_cast<const QTimeEdit*>(w))
        return MySchedModel::formatTime(time->time(), TimeFormat);
    if (auto* date = qobject_cast<const QDateEdit*>(w))
        return MySchedModel::formatDate(date->date(), DateFormat);
    // Gives for example 20151224:081500; setFieldValue splits at the same colon.
    if (auto* dateTime = qobject_cast<const QDateTimeEdit*>(w))
        return MySchedModel::formatDate(dateTime->date(), DateFormat) + QLatin1Char(':') +
               MySchedModel::formatTime(dateTime->time(), TimeFormat);
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* button = qobject_cast<const QPushButton*>(w))
        return button->text();
    // A label, another unlisted widget or a null pointer ends here with an empty value.
    return QString();
}

// Unlike storedValueOf, this tells an empty field (true with an empty text) from a widget that
// holds no value (false, with the target left untouched). A text edit yields its content here, not
// its file name.
bool AbstractVorfallEdit::shownValueOf(const QWidget* w, QString* value)
{
    if (auto* yesNo = qobject_cast<const MyYesNoWidget*>(w))
        *value = ::yesNo(yesNo->isYes());
    else if (auto* combo = qobject_cast<const QComboBox*>(w))
        *value = combo->currentText();
    else if (auto* line = qobject_cast<const QLineEdit*>(w))
        *value = line->text();
    else if (auto* spin = qobject_cast<const MyExtendedSpinBox*>(w))
        *value = QString::number(spin->value());
    else if (auto* box = qobject_cast<const QCheckBox*>(w))
        *value = ::yesNo(box->isChecked());
    else if (auto* button = qobject_cast<const QPushButton*>(w))
        *value = button->text();
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        *value = spin->text(); // the date and time edits as displayed, 24.12.2015 or 08:15
    else if (auto* text = qobject_cast<const QTextEdit*>(w))
        *value = text->toPlainText();
    else
        return false;
    return true;
}

// Sets the baseline for later comparison. For a text edit this has to be the content, since its
// file name would not reveal an edit.
void AbstractVorfallEdit::rememberShown(QWidget* editor)
{
    const QString key = editor->objectName();
    if (auto* text = qobject_cast<QTextEdit*>(editor))
        m_textBaselines.insert(key, documentContent(key, text->document()));
    else
        m_shownValues.insert(key, storedValueOf(editor));
}

void AbstractVorfallEdit::lineChanged()
{
    // Null makes the overload ask sender(), which is still the signalling widget during this
    // nested call.
    lineChanged(nullptr);
}

void AbstractVorfallEdit::lineChanged(QObject* forcedSender)
{
    QObject* object = forcedSender ? forcedSender : sender();
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return;
    const QString key = w->objectName();
    const QString value = storedValueOf(w);
    auto* text = qobject_cast<QTextEdit*>(w);
    // A field left without a change (focus moved on, a choice clicked again) commits nothing. A
    // button row's click is the edit itself, a text row counts by its document, and a subclass
    // that names the widget records it as it stands.
    const bool counts = forcedSender || text || qobject_cast<QPushButton*>(w) ||
                        !m_shownValues.contains(key) || m_shownValues.value(key) != value;
    if (!counts)
        return;
    if (text) {
        // The clone has no parent, so textDocuments owns it and the previous copy is deleted here.
        // For a key without a copy, take() returns null and the delete does nothing.
        QTextDocument* copy = text->document()->clone(nullptr);
        delete textDocuments.take(key);
        textDocuments.insert(key, copy);
    }
    // Called before the two inserts below: an override still finds the previous value of this key
    // in changedValues and m_shownValues.
    attributeChanged(key, value, w);
    changedValues.insert(key, value);
    // The baseline moves with each edit, so going back counts as an edit too: 2 changed to 3 and
    // back to 2 leaves 2 in changedValues, not 3.
    if (!text)
        m_shownValues.insert(key, value);
}

void AbstractVorfallEdit::openFileSelect()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    // The editor gives up its modality while the file dialog is open. It is restored before the
    // path is checked, so a cancelled choice restores it too.
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::NonModal);
    QString path = model->getFileName(QString(), owner, {QStringLiteral("*.*")}, QString(), 0, 1, 0);
    setWindowModality(modality);
    if (path.isEmpty())
        return;
    // The button's text keeps only the file name, so the folder is remembered separately under the
    // same key.
    chosenFolders.insert(button->objectName(), MyModel::getFolderOfPath(path));
    button->setText(MyModel::getFileNameOfPath(path));
    lineChanged(button);
}

QString AbstractVorfallEdit::getFieldValue(const QString& key) const
{
    // A row's label can carry the same object name as its field; shownValueOf refuses the label
    // and the search goes on to the next widget.
    const QList<QWidget*> widgets = findChildren<QWidget*>(key);
    for (const QWidget* widget : widgets) {
        QString value;
        if (shownValueOf(widget, &value))
            return value;
    }
    return QString();
}

// Sets a field from its stored text without this counting as an edit: signals are blocked and the
// baseline is renewed. Returns false when no editor has the key or its kind is not handled.
bool AbstractVorfallEdit::setFieldValue(const QString& key, const QString& value)
{
    QWidget* editor = nullptr;
    for (QWidget* widget : qAsConst(editorWidgets)) {
        if (widget && widget->objectName() == key && !qobject_cast<QLabel*>(widget)) {
            editor = widget;
            break;
        }
    }
    if (!editor)
        return false;
    const QSignalBlocker blocker(editor);
    if (auto* yesNo = qobject_cast<MyYesNoWidget*>(editor)) {
        yesNo->setYes(value == Ja);
    } else if (auto* spin = qobject_cast<MyExtendedSpinBox*>(editor)) {
        // The inner spin box emits signals of its own, which the blocker on the outer widget does
        // not stop.
        const QSignalBlocker inner(spin->getSpinBox());
        spin->setValue(value.toInt(nullptr, 10));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(value);
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(value == Ja);
    } else if (auto* text = qobject_cast<QTextEdit*>(editor)) {
        if (m_plainText.value(key))
            text->setPlainText(value);
        else
            text->setHtml(value);
    } else if (auto* time = qobject_cast<QTimeEdit*>(editor)) {
        // Text that does not parse gives an invalid time, which Qt's edit ignores: the field keeps
        // what it showed. The date branches behave alike.
        time->setTime(QTime::fromString(value, TimeFormat));
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        date->setDate(QDate::fromString(value, DateFormat));
    } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(editor)) {
        dateTime->setDate(QDate::fromString(value.section(QLatin1Char(':'), 0, 0), DateFormat));
        dateTime->setTime(QTime::fromString(value.section(QLatin1Char(':'), 1, 1), TimeFormat));
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text that is not in the list gives -1 and clears the selection; only an editable combo
        // can then still show it.
        const int index = combo->findText(value, Qt::MatchExactly);
        combo->setCurrentIndex(index);
        if (index < 0 && combo->isEditable())
            combo->setEditText(value);
    } else if (auto* button = qobject_cast<QPushButton*>(editor)) {
        button->setText(value);
    } else {
        return false;
    }
    // The baseline is read back from the widget instead of taken from the argument: a spin box
    // ending at 100 that is given 120 holds 100, and comparing with 120 would report an edit
    // nobody made.
    if (!qobject_cast<QTextEdit*>(editor))
        m_shownValues.insert(key, storedValueOf(editor));
    return true;
}

bool AbstractVorfallEdit::setRowHidden(const QString& key, bool hide, bool exceptLabels)
{
    bool changed = false;
    const QList<QWidget*> widgets = findChildren<QWidget*>(key);
    for (QWidget* w : widgets) {
        if (exceptLabels && qobject_cast<QLabel*>(w))
            continue;
        // Widgets already in the wanted state are skipped, or their height would be counted twice
        // in rowsHeight. isHidden() tells the widget's own state even while the window is not
        // shown yet.
        if (w->isHidden() == hide)
            continue;
        const QVariant counted = w->property(RowHeightProperty);
        const int height = counted.isValid() ? counted.toInt() : w->minimumHeight();
        rowsHeight += hide ? -height : height;
        w->setHidden(hide);
        changed = true;
    }
    return changed;
}

// Works on the style sheet as plain text: each occurrence of the first string is replaced, and a
// label without it keeps its style.
void AbstractVorfallEdit::changeLabelStyle(const QString& key, const QString& before, const QString& after)
{
    const QList<QLabel*> labels = findChildren<QLabel*>(key);
    for (QLabel* label : labels) {
        QString style = label->styleSheet();
        style.replace(before, after, Qt::CaseSensitive);
        label->setStyleSheet(style);
    }
}
