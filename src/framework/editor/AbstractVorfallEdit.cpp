/*
 * Carries an event dialog from its empty frame to saving, deleting or discarding. The constructor
 * makes the button bar and scroll area; once the rows are in, finishLayout closes the list and
 * sizes the dialog from rowsHeight and widestRow. Edits wait in changedValues and textDocuments
 * until pendingChanges compares them with the stored values and text baselines, and writeChanges
 * writes what differs. Whether leaving also deletes the event depends on neuAngelegt, and the ways
 * out meet in closeAfter. The model's update flag is set before dataNeedsUpdate is emitted, so
 * that a receiver recomputes instead of showing old caches.
 */
#include "framework/editor/AbstractVorfallEdit.h"

#include "framework/FrameworkLogging.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"
#include "model/UserGateway.h"
#include "model/XmlText.h"
#include "widgets/FlickCharm.h"
#include "widgets/MyMessageBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

// Leaves createFields to the subclass: a virtual call made here would reach only the empty base
// version, so the row list is still empty when this constructor returns.
AbstractVorfallEdit::AbstractVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                                         const QString& vorfallId, const Stores& stores,
                                         const QStringList& dataList, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), owner(stores.scene), id(id), bereich(bereich), appName(appName),
      vorfallId(vorfallId), model(stores.model), roomModel(stores.roomModel), schedModel(stores.schedModel),
      prefModel(stores.prefModel), dataList(dataList)
{
    // The style sheet below selects by this name, which keeps its colours off the child widgets; a
    // subclass that renames the dialog loses them.
    setObjectName(QStringLiteral("AbstractVorfallEdit"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    setStyleSheet(QStringLiteral("#AbstractVorfallEdit {background-color: ") + c1 +
                  QStringLiteral("; color: ") + c2 + QStringLiteral(";}"));

    const QSizeF windowMM = MyModel::mainWindowSizeMM(owner);
    widgetHeight = MyModel::getWidgetHeight(owner);
    const int h = widgetHeight;
    halfHeightText = QString::number(h / 2);
    // An upright window gives its full width, a wide one a third of it, and 100 mm is the cap. A
    // window 240 mm wide and 150 mm high gives 80 mm; one of 90 by 160 gives 90 mm.
    const double nominalMM = windowMM.height() > windowMM.width() ? windowMM.width() : windowMM.width() / 3.0;
    nominalWidth = MyModel::mmToPx(qMin(100, int(nominalMM)), owner);
    stepButtonWidth = h;
    // These sizes follow from the row height by integer division. With h = 60 the half height is
    // 30, the left margin 10 and the reduced height 50; the fonts below become 33 and 24 pixels.
    halfHeight = h / 2;
    leftMargin = h / 6;
    reducedHeight = h - h / 6;
    nominalEditorWidth = nominalWidth - reducedHeight - 20;
    rowFont = font();
    // Qt takes only pixel sizes above 0, hence the lower limit of 1 for a very small h.
    rowFont.setPixelSize(qMax(1, int(h * 2.8 / 5)));
    smallFont = rowFont;
    smallFont.setPixelSize(qMax(1, (2 * h) / 5));

    setModal(true);
    setWindowTitle(QStringLiteral("Vorfall ändern: ") + appName);

    mainLayout = new QVBoxLayout(this);
    topPanel = new QWidget(this);
    topPanel->setMinimumSize(h, h);
    topPanel->setMaximumHeight(h);
    topLayout = new QHBoxLayout(topPanel);
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(leftMargin, 0, 0, 0);
    topPanel->setStyleSheet(QStringLiteral("QWidget {background-color: ") + c1 +
                            QStringLiteral(";}QPushButton {background-color: ") + c2 +
                            QStringLiteral("; color:") + c1 + QStringLiteral(";margin:1px;}"));
    topPanel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The button bar counts towards rowsHeight from the start, so contentSize allows for it as
    // well as for the rows.
    rowsHeight += topPanel->minimumHeight();

    const QString buttonStyle = QStringLiteral("QPushButton {background-color: ") + c2 +
                                QStringLiteral("; color: ") + c1 + QStringLiteral("; border: 1px solid  ") +
                                c1 + QStringLiteral("; height:") + QString::number(h) +
                                QStringLiteral("px; border-radius: 3px;margin: 0px; padding: 0px;}");
    const auto makeButton = [&](const QString& text, const QFont& buttonFont) {
        auto* button = new QPushButton(text, topPanel);
        button->setMinimumSize(2 * h, h);
        button->setStyleSheet(buttonStyle);
        button->setFont(buttonFont);
        return button;
    };
    okButton = makeButton(QStringLiteral("Ok"), rowFont);
    neuButton = makeButton(QStringLiteral("Neu"), rowFont);
    loeschenButton = makeButton(QStringLiteral("Löschen"), smallFont);
    abbrechenButton = makeButton(QStringLiteral("Abbrechen"), smallFont);
    topSpacer = new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // The overload without arguments calls the virtual one with true, so "Ok" saves and closes,
    // and a subclass's own version is reached.
    connect(okButton, &QPushButton::clicked, this, qOverload<>(&AbstractVorfallEdit::vorfallUebernehmen),
            Qt::UniqueConnection);
    connect(neuButton, &QPushButton::clicked, this, &AbstractVorfallEdit::vorfallNeuAnlegen,
            Qt::UniqueConnection);
    connect(loeschenButton, &QPushButton::clicked, this, &AbstractVorfallEdit::vorfallLoeschen,
            Qt::UniqueConnection);
    connect(abbrechenButton, &QPushButton::clicked, this, &AbstractVorfallEdit::vorfallVerwerfen,
            Qt::UniqueConnection);

    mainLayout->addWidget(topPanel);
    topLayout->addWidget(okButton);
    // The expanding spacer keeps "Ok" at the left and pushes the other buttons to the right edge.
    topLayout->addSpacerItem(topSpacer);
    topLayout->addWidget(neuButton);
    topLayout->addWidget(loeschenButton);
    topLayout->addWidget(abbrechenButton);
    topPanel->show();
    // The layout is named here because rowsLayout is not created until further down.
    addSeparatorLine(QStringLiteral("topPanel"), mainLayout);

    scrollArea = new QScrollArea(this);
    rowsPanel = new QWidget(scrollArea);
    rowsPanel->setObjectName(QStringLiteral("abstrVorfEditPanel"));
    rowsPanel->setStyleSheet(QStringLiteral("QWidget#abstrVorfEditPanel {background-color: ") + c1 +
                             QStringLiteral(";}QPushButton {background: ") + c2 + QStringLiteral("; color:") +
                             c1 + QStringLiteral(";}"));
    rowsLayout = new QVBoxLayout(rowsPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(2);
    mainLayout->addWidget(scrollArea);
    scrollArea->setWidget(rowsPanel);
    scrollArea->ensureVisible(0, 0);

    const QString barStyle = model->getScrollAreaStyleSheet(owner, 0);
    scrollArea->verticalScrollBar()->setStyleSheet(barStyle);
    scrollArea->horizontalScrollBar()->setStyleSheet(barStyle);
    scrollArea->setStyleSheet(QStringLiteral("background-color: ") + c1 + QStringLiteral("; color:") + c2 +
                              QStringLiteral(";"));
    scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea->show();
    rowsPanel->setMinimumSize(0, 0);
    rowsPanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    rowsPanel->show();
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);

    auto* flickCharm = new FlickCharm(this);
    // Only the value "nein" turns the scroll bars off; without a prefModel they stay on.
    flickCharm->setShowScrollbars(!prefModel || prefModel->getValue(QStringLiteral(
                                                    "ScrollbarWithFlickcharm")) != QLatin1String("nein"));
    flickCharm->activateOn(scrollArea);
}

AbstractVorfallEdit::~AbstractVorfallEdit()
{
    // The rows go with the dialog after this destructor has run; a field that loses the focus on
    // its way out must not reach a slot of an editor that is no longer one.
    const QList<QObject*> children = findChildren<QObject*>();
    // The search covers the whole widget tree, so editors nested in rowsPanel are cut off too, not
    // just direct children.
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
    // Only the document copies belong to nobody else.
    qDeleteAll(textDocuments);
    textDocuments.clear();
}

void AbstractVorfallEdit::changeToNew()
{
    abbrechenButton->hide();
    // The delete button now does the cancelling: with neuAngelegt set, vorfallLoeschen discards
    // the new event without asking. The real cancel button is hidden so that the caption does not
    // appear twice.
    loeschenButton->setText(QStringLiteral("Abbrechen"));
    setWindowTitle(QStringLiteral("Vorfall erstellen: ") + appName);
    neuAngelegt = true;
}

void AbstractVorfallEdit::attributeChanged(const QString&, const QString&, QObject*) {}

void AbstractVorfallEdit::resizeEvent(QResizeEvent*) {}

// --- layout ------------------------------------------------------------------------------------

void AbstractVorfallEdit::finishLayout()
{
    rowsPanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // Takes up spare height so that the rows stay packed at the top. Call finishLayout after the
    // last row: one appended to rowsLayout later would land below this spacer.
    bottomSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    rowsLayout->addSpacerItem(bottomSpacer);
    updateLayout(0, 0);
}

void AbstractVorfallEdit::updateLayout(int width, int height)
{
    // One missing dimension replaces both, so a width passed with height 0 is ignored.
    if (width <= 0 || height <= 0) {
        const QSize size = contentSize();
        width = size.width();
        height = size.height();
    }
    const int h = widgetHeight;
    // The resizable panel fills the viewport but does not shrink below these minimums; when the
    // dialog is smaller than the rows, the scroll bars take over.
    rowsPanel->setMinimumHeight(rowsHeight);
    rowsPanel->setMinimumWidth(widestRow + 2 * h);
    rowsPanel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    scrollArea->setWidgetResizable(true);

    const QSize window = MyModel::mainWindowSize(owner);
    // Rows are held within the window. With h = 60 and widestRow = 500, a window 1280 wide gives
    // min(560, 1160) = 560, and one 600 wide gives min(560, 480) = 480.
    setRowMinimumWidth(qMin(widestRow + h, window.width() - 2 * h));
    resize(width, height);
    move(dialogPosition());
}

void AbstractVorfallEdit::setRowMinimumWidth(int width)
{
    for (const QList<QWidget*>* list : {&editorWidgets, &labelWidgets}) {
        for (QWidget* widget : *list) {
            if (!widget)
                continue;
            widget->setMinimumWidth(width);
            // Lifts a narrower maximum set earlier, which would keep the row from growing with the
            // dialog.
            widget->setMaximumWidth(65000);
            widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        }
    }
}

QSize AbstractVorfallEdit::contentSize() const
{
    const QSize window = MyModel::mainWindowSize(owner);
    int width = qMin(window.width(), widestRow + 3 * widgetHeight);
    int height = qMin(window.height(), rowsHeight + 2 * reducedHeight);
    // A dialog that would take more than 80 percent of the window takes all of it, separately for
    // each direction. In a window 1280 wide the limit is 1024: a wish of 680 stays, one of 1080
    // becomes 1280.
    if (width > window.width() * 80 / 100)
        width = window.width();
    if (height > window.height() * 80 / 100)
        height = window.height();
    return QSize(width, height);
}

QPoint AbstractVorfallEdit::dialogPosition() const
{
    const QSize window = MyModel::mainWindowSize(owner);
    const QSize size = contentSize();
    // A third of the free space goes to the left and above: content of 680 by 500 in a window of
    // 1280 by 800 is placed at (200, 100). A direction that fills the window gives 0. The size
    // comes from contentSize, even when updateLayout was given another one.
    return QPoint((window.width() - size.width()) / 3, (window.height() - size.height()) / 3);
}

// --- saving, deleting, discarding ----------------------------------------------------------------

QList<AbstractVorfallEdit::Change> AbstractVorfallEdit::pendingChanges() const
{
    QList<Change> changes;
    // Only keys in changedValues are considered; a document in textDocuments without an entry
    // there is not a change.
    QStringList keys = changedValues.keys();
    // In key order, so that the file does not depend on the hash's order.
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        const QString value = changedValues.value(key);
        if (textDocuments.contains(key)) {
            // A text row counts by its content. Its value, the file name, is written only with the
            // file: a stored reason from before there were text files stays until the text is edited.
            QTextDocument* document = textDocuments.value(key);
            if (documentContent(key, document) != m_textBaselines.value(key))
                changes.append({key, textFileName(key), document});
            continue;
        }
        // The comparison is with the stored value, so a field changed from "5" to "7" and back to
        // "5" drops out and is not written.
        if (value != model->getVorfallValue(id, appName, bereich, vorfallId, key))
            changes.append({key, value, nullptr});
    }
    return changes;
}

bool AbstractVorfallEdit::isModified() const
{
    // Neither neuAngelegt nor m_savedUnreported counts here: a new event without edits is
    // unmodified, although "Ok" still reports it.
    return !pendingChanges().isEmpty();
}

// The message promises that the input stays in the editor, so a caller must return without closing
// and leave changedValues as it is.
void AbstractVorfallEdit::warnNotSaved(const QString& reason)
{
    qCWarning(lcFramework) << "event not saved:" << appName << vorfallId << reason;
    MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Vorfall nicht gespeichert"),
                          reason + QStringLiteral("\n\nDie Änderungen wurden nicht übernommen. Ihre Eingaben "
                                                  "bleiben im Editor erhalten."));
}

bool AbstractVorfallEdit::writeChanges(const QList<Change>& changes)
{
    // This comes before the lookup of the event, so "Ok" without edits succeeds even when the
    // event has gone meanwhile.
    if (changes.isEmpty())
        return true;
    // Everything that can be known beforehand is checked before anything is written, so that a
    // refused save leaves the event as it was.
    if (model->findVorfall(id, appName, bereich, vorfallId).isNull()) {
        warnNotSaved(QStringLiteral("Der Vorfall ist in der Datenbank nicht mehr vorhanden."));
        return false;
    }
    for (const Change& change : changes) {
        // The key serves as the element's name. All keys are checked first, since a bad one found
        // during writing would stop the save halfway.
        if (!XmlText::isName(change.key)) {
            warnNotSaved(QStringLiteral("Das Feld \"%1\" kann in der Datenbank nicht gespeichert werden.")
                             .arg(change.key));
            return false;
        }
    }
    // The texts first: they are the writes that can fail on the disk, and the event names a text
    // file only once it was written.
    for (const Change& change : changes) {
        if (change.document &&
            !model->saveTextFile(change.document, change.value, m_plainText.value(change.key))) {
            warnNotSaved(QStringLiteral("Der Text \"%1\" konnte nicht gespeichert werden.").arg(change.key));
            return false;
        }
    }
    for (const Change& change : changes) {
        if (!model->setVorfallValue(id, appName, bereich, vorfallId, change.key, change.value)) {
            warnNotSaved(QStringLiteral("Das Feld \"%1\" konnte nicht gespeichert werden.").arg(change.key));
            return false;
        }
    }
    // Baselines move only after all writes have succeeded. After a failure part way, the texts
    // still count as changed and the next "Ok" writes them again.
    for (const Change& change : changes) {
        if (change.document)
            m_textBaselines.insert(change.key, documentContent(change.key, change.document));
    }
    return true;
}

void AbstractVorfallEdit::vorfallUebernehmen(bool closeAndUpdate)
{
    const QList<Change> changes = pendingChanges();
    // A failed save leaves neuAngelegt and m_savedUnreported alone, so a new event can still be
    // discarded afterwards.
    if (!writeChanges(changes))
        return;
    // Nothing edited leaves the data as they were; a new event was made for the editor and is
    // shown from now on either way.
    const bool changed = !changes.isEmpty() || neuAngelegt || m_savedUnreported;
    if (changed)
        model->setUpdateNotwendig(id, appName, bereich, true);
    if (!closeAndUpdate) {
        // The event is saved now: discarding the editor later must not delete it.
        neuAngelegt = false;
        // Keeps the report owed across several saves. A first save with edits sets it; a second
        // without edits finds it set, so changed is true again and the flag stays until a closing
        // "Ok" or reject emits the signal.
        m_savedUnreported = changed;
        return;
    }
    if (changed)
        emit dataNeedsUpdate(id);
    closeAfter(true);
}

void AbstractVorfallEdit::vorfallLoeschen()
{
    if (neuAngelegt) {
        discardNewEvent();
        return;
    }
    const int answer =
        MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
                          QStringLiteral("Das Löschen eines Vorgangs kann nicht rückgängig gemacht werden."),
                          QStringLiteral("Sind Sie sicher, dass Sie ihn aus der Datenbank entfernen wollen?"),
                          {UserGateway::Yes, UserGateway::No});
    if (answer != UserGateway::Yes)
        return;
    deleteConfirmed();
}

void AbstractVorfallEdit::deleteConfirmed()
{
    if (!model->deleteVorfall(id, appName, bereich, vorfallId)) {
        qCWarning(lcFramework) << "event to delete not found:" << appName << vorfallId;
        MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Vorfall nicht gelöscht"),
                              QStringLiteral("Der Vorfall wurde in der Datenbank nicht gefunden und konnte "
                                             "daher nicht gelöscht werden."));
        return;
    }
    model->setUpdateNotwendig(id, appName, bereich, true);
    emit dataNeedsUpdate(id);
    closeAfter(true);
}

void AbstractVorfallEdit::applyLessonTime(bool ticked, const QString& timeKey)
{
    QString time;
    if (ticked) {
        // The row's widgets share the key as object name; asking for the type picks the time
        // editor and not the caption.
        auto* row = findChild<QTimeEdit*>(timeKey);
        time = schedModel && row ? schedModel->getStundeValueAt(row->time(), QStringLiteral("Beginn"))
                                 : QString();
    } else {
        time = model->getVorfallValue(id, appName, bereich, vorfallId, timeKey);
    }
    // Parsing and formatting again brings the lesson's begin and the stored time into the same
    // text form, so that field and recorded value agree.
    const QString shown = MySchedModel::timeToString(MySchedModel::stringToTime(time));
    setFieldValue(timeKey, shown);
    // Setting the field by code is no edit, so the value is recorded by hand. If it equals the
    // stored text, pendingChanges drops it again.
    changedValues.insert(timeKey, shown);
}

void AbstractVorfallEdit::discardNewEvent()
{
    removeNewRecord();
    closeAfter(false);
}

void AbstractVorfallEdit::removeNewRecord()
{
    // The event exists only for this editor; when it has gone already, nothing is left behind.
    if (!model->deleteVorfall(id, appName, bereich, vorfallId))
        qCWarning(lcFramework) << "new event was gone before it was discarded:" << appName << vorfallId;
    // Flag and signal follow even when the event was already gone, so that displays which still
    // count it are brought up to date.
    model->setUpdateNotwendig(id, appName, bereich, true);
    emit dataNeedsUpdate(id);
}

void AbstractVorfallEdit::vorfallNeuAnlegen()
{
    // The base creates nothing and only shows a message; an editor that offers "Neu" has to
    // override this slot.
    MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
                      QStringLiteral("Gibt's hier nicht."),
                      QStringLiteral("Unsicher, ob der Knopf hier gut ist..."), {UserGateway::Ok});
}

void AbstractVorfallEdit::vorfallVerwerfen()
{
    reject();
}

void AbstractVorfallEdit::reject()
{
    // Deletion comes after the close, so Escape could arrive once more in between; without this
    // check a new event would be deleted and reported twice.
    if (m_closing)
        return;
    if (neuAngelegt) {
        discardNewEvent();
        return;
    }
    // Edits made since the last save are dropped without a question, but values saved earlier
    // without closing still have to be reported.
    if (m_savedUnreported)
        emit dataNeedsUpdate(id);
    closeAfter(false);
}

void AbstractVorfallEdit::closeAfter(bool accepted)
{
    // Set first, so that further calls of reject return at once. The calls below name QDialog
    // explicitly, because the override would now return without closing.
    m_closing = true;
    // done() closes without a close event and, the editor deleting itself on close, deletes it
    // later, after the click that led here.
    if (accepted)
        QDialog::accept();
    else
        QDialog::reject();
}
