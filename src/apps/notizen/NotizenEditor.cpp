/*
 * Edits one rich-text note that the model reads from and writes to a file. The constructor loads
 * the note, then styleThis decides which buttons serve as shrink, ok and cancel, and only then are
 * the clicks connected. Ok saves and cancel goes back to the stored text; both end in finish,
 * which tells the owner to record and delete the editor, unless a keepOpen editor was merely
 * clicked. m_readFailed, set while loading, keeps both from touching a note that could not be
 * read.
 */
#include "apps/notizen/NotizenEditor.h"

#include "model/MyModel.h"
#include "ui_NotizenEditor.h"

#include <QPixmap>

NotizenEditor::NotizenEditor(const QString& title, const QString& idTag, const QString& fileName,
                             const QString& appName, const QString& kursName, const Stores& stores,
                             bool shrinkOnly, bool keepOpen, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent), m_ui(new Ui_NotizenEditor), m_title(title), m_idTag(idTag), m_fileName(fileName),
      m_appName(appName), m_kursName(kursName), m_stores(stores), m_shrinkOnly(shrinkOnly), m_keepOpen(keepOpen)
{
    // The widgets exist only from here on, so this has to come before load and styleThis, which
    // use them.
    m_ui->setupUi(this);
    setWindowFlags(flags);
    m_ui->textEdit->setInputMethodHints(Qt::ImhNoPredictiveText);
    load();
    styleThis();

    // styleThis has set the three role pointers by now, and null means that this editor lacks the
    // role. The overload without parameters is chosen so that the button's checked state is not
    // taken for forceClose.
    if (m_okTarget)
        connect(m_okTarget, &QPushButton::clicked, this, qOverload<>(&NotizenEditor::okButtonClicked));
    if (m_cancelTarget)
        connect(m_cancelTarget, &QPushButton::clicked, this, qOverload<>(&NotizenEditor::abbruchButtonClicked));
    if (m_shrinkButton)
        connect(m_shrinkButton, &QPushButton::clicked, this, &NotizenEditor::requestsSmallerSize);
    connect(m_ui->undoButton, &QPushButton::clicked, this, &NotizenEditor::undoButtonClicked);
    connect(m_ui->redoButton, &QPushButton::clicked, this, &NotizenEditor::redoButtonClicked);
    connect(m_ui->copyButton, &QPushButton::clicked, this, &NotizenEditor::copyButtonClicked);
    connect(m_ui->pasteButton, &QPushButton::clicked, this, &NotizenEditor::pasteButtonClicked);
    connect(m_ui->cutButton, &QPushButton::clicked, this, &NotizenEditor::cutButtonClicked);
    connect(m_ui->allButton, &QPushButton::clicked, this, &NotizenEditor::allButtonClicked);
}

NotizenEditor::~NotizenEditor()
{
    delete m_ui;
}

// Without a model the field stays as it is. A file that does not exist is no failure: the field is
// empty and can be edited, and the first save is what writes the note.
void NotizenEditor::load()
{
    MyModel* model = m_stores.model;
    if (!model)
        return;
    m_ui->textEdit->clear();
    // A note that is there but cannot be read must not be replaced by the empty field on the next
    // save: the store has said what failed; the editor shows nothing to edit and saves nothing.
    if (!model->openTextFile(m_ui->textEdit->document(), m_fileName, false) && model->textFileExists(m_fileName)) {
        // From here on ok skips the save, cancel skips the reload and hasText answers yes, so the
        // message below never reaches the file.
        m_readFailed = true;
        m_ui->textEdit->setPlainText(QStringLiteral("Diese Notiz konnte nicht gelesen werden. Sie bleibt unverändert "
                                                    "und wird hier nicht gespeichert."));
        m_ui->textEdit->setReadOnly(true);
    }
}

void NotizenEditor::styleThis()
{
    QObject* reference = m_stores.scene;
    MyModel* model = m_stores.model;
    const int controlHeight = MyModel::getWidgetHeight(reference);
    // Whole-number division rounds down: a control height of 50 gives buttons of 33.
    const int buttonSide = (2 * controlHeight) / 3;

    move(0, 0);
    const int width = MyModel::mainWindowSize(reference).width();
    // Down to the desk in what is shown of the scene.
    const int height = model ? static_cast<int>(model->getPultRect().y() - model->getSceneRect().y()) : 0;
    // Equal limits fix the size to the full window width; an owner that wants the editor narrower
    // has to change both limits.
    setMinimumSize(width, height);
    setMaximumSize(width, height);

    m_ui->titelLabel->setText(m_title);
    m_ui->titelLabel->setMinimumHeight(controlHeight);
    m_ui->titelLabel->setMaximumHeight(controlHeight);
    m_ui->importButton->hide();
    m_ui->exportButton->hide();

    // Which button plays which role depends on the mode: oRechtsButton is cancel here and in the
    // last branch, but shrink in the middle one. keepOpen is tested first and so wins when both
    // flags are set.
    if (m_keepOpen) {
        m_shrinkButton = m_ui->oLinksButton;
        m_okTarget = m_ui->okButton;
        m_cancelTarget = m_ui->oRechtsButton;
    } else if (m_shrinkOnly) {
        m_shrinkButton = m_ui->oRechtsButton;
        // The text stands in for the icon: setButtonIcon removes it only when the picture was
        // found.
        m_shrinkButton->setText(QStringLiteral("<"));
        m_okTarget = nullptr;
        m_cancelTarget = nullptr;
        m_ui->okButton->hide();
        m_ui->oLinksButton->hide();
    } else {
        // With neither flag the editor offers ok and cancel and cannot be shrunk.
        m_shrinkButton = nullptr;
        m_okTarget = m_ui->okButton;
        m_cancelTarget = m_ui->oRechtsButton;
        m_ui->oLinksButton->hide();
    }

    const QString c1 = model ? model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString c2 = model ? model->colorString2 : QStringLiteral("rgb(90,31,0)");
    const QString c3 = model ? model->colorString3 : QStringLiteral("rgb(255,245,190)");
    const QString side = QString::number(buttonSide);
    // Minimum and maximum get the same value, so every button is a square: a side of 40 gives 40px
    // four times.
    const QString buttonStyle = QStringLiteral("QPushButton {color: ") + c2 + QStringLiteral(";background-color: ") +
                                c1 + QStringLiteral(";max-height: ") + side + QStringLiteral("px;min-height: ") +
                                side + QStringLiteral("px;max-width: ") + side + QStringLiteral("px;min-width: ") +
                                side + QStringLiteral("px;margin: 0px; padding: 0px;}");
    const QList<QPushButton*> editButtons{m_ui->undoButton, m_ui->redoButton, m_ui->allButton,
                                          m_ui->copyButton, m_ui->cutButton,  m_ui->pasteButton};
    for (QPushButton* button : editButtons)
        button->setStyleSheet(buttonStyle);
    // A role that this mode lacks is null here and must be skipped.
    for (QPushButton* button : {m_shrinkButton, m_okTarget, m_cancelTarget})
        if (button)
            button->setStyleSheet(buttonStyle);

    // The QTextEdit rule has to follow the QWidget rule: both fit the text field with equal
    // weight, and the later one wins. The buttons keep their own sheets, which take precedence
    // over this one.
    QString style = QStringLiteral("QWidget {color: ") + c2 + QStringLiteral(";background-color: ") + c1 +
                    QStringLiteral(";border: 0px solid ") + c2 + QStringLiteral(";}QTextEdit {color: ") + c2 +
                    QStringLiteral(";background-color: ") + c3 + QStringLiteral(";border: 1px solid ") + c2 +
                    QStringLiteral(";}");
    if (model)
        style += model->getScrollAreaStyleSheet(reference, buttonSide);
    setStyleSheet(style);

    setButtonIcon(m_ui->undoButton, QStringLiteral("editorundo.png"));
    setButtonIcon(m_ui->redoButton, QStringLiteral("editorredo.png"));
    setButtonIcon(m_ui->allButton, QStringLiteral("editorall.png"));
    setButtonIcon(m_ui->copyButton, QStringLiteral("editorcopy.png"));
    setButtonIcon(m_ui->cutButton, QStringLiteral("editorcut.png"));
    setButtonIcon(m_ui->pasteButton, QStringLiteral("editorpaste.png"));
    // The arrow follows the side the editor sits on: a keepOpen editor shrinks to the right, the
    // other to the left.
    setButtonIcon(m_shrinkButton, m_keepOpen ? QStringLiteral("editorrechts.png") : QStringLiteral("editorlinks.png"));
    setButtonIcon(m_okTarget, QStringLiteral("editorok.png"));
    setButtonIcon(m_cancelTarget, QStringLiteral("editorcancel.png"));
}

// Any character counts, so a note holding a single blank or an empty second line still has text.
bool NotizenEditor::hasText() const
{
    // An unreadable note is still a note.
    return m_readFailed || !m_ui->textEdit->toPlainText().isEmpty();
}

// Accepts a null button, so styleThis can pass all three roles unchecked. On false the button
// keeps its text and stays usable without a picture.
bool NotizenEditor::setButtonIcon(QPushButton* button, const QString& iconFileName)
{
    MyModel* model = m_stores.model;
    if (!button || !model)
        return false;
    const QSize size = button->size();
    QPixmap* picture =
        model->getPixmap(iconFileName, model->getIconsPath(), true, size.width(), size.height(), Qt::KeepAspectRatio);
    if (!picture || picture->isNull())
        return false;
    button->setIcon(QIcon(*picture));
    button->setIconSize(size);
    button->setText(QString());
    return true;
}

// The order matters: the owner records the state of the note first, and the request for deletion
// comes last because the receiver closes the editor. Both signals can come again if the owner
// forces another close before the deletion has run.
void NotizenEditor::finish()
{
    emit isAboutToBeClosed(m_idTag, hasText());
    emit wantsToBeDeleted();
}

// A click whose save fails changes nothing else and leaves the text open for another try. With
// forceClose the editor finishes whatever the save returned.
void NotizenEditor::okButtonClicked(bool forceClose)
{
    // An unreadable note is left as it is on disk.
    const bool saved = m_readFailed || !m_stores.model ||
                       m_stores.model->saveTextFile(m_ui->textEdit->document(), m_fileName, false);
    // A save that failed (the store has said so) keeps the text in the editor unless the owner
    // closes it anyway.
    if (!saved && !forceClose)
        return;
    // The note is already stored here, and the owner decides what ok means beyond that; a forced
    // call skips this branch and finishes.
    if (!forceClose && m_keepOpen) {
        emit okClicked();
        return;
    }
    finish();
}

// Reads the stored note back over the typed text before anything is signalled, so hasText in
// finish judges the restored note. An unreadable note keeps its message.
void NotizenEditor::abbruchButtonClicked(bool forceClose)
{
    if (!m_readFailed && m_stores.model) {
        QTextDocument* document = m_ui->textEdit->document();
        // A note without a file has nothing to go back to: the typed text goes, else the owner's
        // forced save would write it after all.
        if (!m_stores.model->openTextFile(document, m_fileName, false))
            m_ui->textEdit->clear();
    }
    // As with ok, a click on a keepOpen editor only tells the owner, who may then force the close.
    if (!forceClose && m_keepOpen) {
        emit abbruchClicked();
        return;
    }
    finish();
}

void NotizenEditor::undoButtonClicked()
{
    m_ui->textEdit->undo();
}

// Works only until the next edit, which drops the undone steps.
void NotizenEditor::redoButtonClicked()
{
    m_ui->textEdit->redo();
}

void NotizenEditor::copyButtonClicked()
{
    m_ui->textEdit->copy();
}

// Does nothing in the read-only field of an unreadable note; the same holds for cut.
void NotizenEditor::pasteButtonClicked()
{
    m_ui->textEdit->paste();
}

void NotizenEditor::cutButtonClicked()
{
    m_ui->textEdit->cut();
}

// Copy and cut act on the selection, so after this they take the whole note.
void NotizenEditor::allButtonClicked()
{
    m_ui->textEdit->selectAll();
}
