/*
 * Keeps two note editors on screen, one for the course and one global, and supplies the table of
 * sticky notes. The constructor makes both editors; m_leftWidthPercent is the one value behind
 * their layout, changed by their shrink buttons and turned into sizes by placeEditors. The global
 * editor's ok and cancel buttons act for the whole App, and clear forces both editors to save and
 * finish. A finishing editor first reports whether it holds text, which for the course editor
 * marks the appointments, and then asks to be deleted.
 */
#include "apps/notizen/App_Notizen.h"

#include "apps/notizen/NotizenEditor.h"
#include "apps/notizen/TableModel_Notizen.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotizen, "tafel.apps.notizen")

namespace {
// Scene items with a lower z value lie beneath the editors, those with a higher one cover them.
const int EditorZ = 98;
} // namespace

App_Notizen::App_Notizen(const QString& appName, const QString& kursName, const QString& roomId,
                         const Stores& stores, QObject* parent)
    : AbstractTableApp(QStringLiteral("Spezialtyp"), QStringLiteral("tabelleNotizen"), appName, kursName, roomId,
                       stores, parent)
{
    // Without keepOpen this editor gets a shrink button but neither ok nor cancel, so it finishes
    // through the forced calls in clear and editorAbbruch.
    m_kursEditor = addEditor(QStringLiteral("Notizen zu ") + kursName, MyModel::kursNoteFileName(kursName),
                             false, QStringLiteral("links"), QStringLiteral("NotizenAppKurs"));
    connect(m_kursEditor, &NotizenEditor::isAboutToBeClosed, this, &App_Notizen::notizKursBeendetSlot);

    // keepOpen outranks the shrinkOnly that addEditor passes for both, so this editor has shrink,
    // ok and cancel. A click on ok or cancel leaves it open and only signals; the App then ends
    // for both notes.
    m_globalEditor = addEditor(QStringLiteral("Globale Notizen"), QStringLiteral("GlobaleNotizen.htm"), true,
                               QStringLiteral("rechts"), QStringLiteral("NotizenGlobal"));
    connect(m_globalEditor, &NotizenEditor::abbruchClicked, this, &App_Notizen::editorAbbruch);
    connect(m_globalEditor, &NotizenEditor::okClicked, this, &AbstractApp::previousApp);
    placeEditors();
}

App_Notizen::~App_Notizen() = default;

NotizenEditor* App_Notizen::addEditor(const QString& title, const QString& fileName, bool keepOpen,
                                      const QString& name, const QString& tag)
{
    // No parent is given because a scene can embed only a top-level widget; the proxy then owns
    // the editor.
    auto* editor = new NotizenEditor(title, m_kursName, fileName, m_appName, m_kursName, stores(), true, keepOpen,
                                     nullptr, Qt::FramelessWindowHint);
    // editorRequestsShrinking tells the two editors apart by this name, so "links" must stay the
    // same in both places.
    editor->setObjectName(name);
    connect(editor, &NotizenEditor::requestsSmallerSize, this, &App_Notizen::editorRequestsShrinking);
    connect(editor, &NotizenEditor::wantsToBeDeleted, this, &App_Notizen::closeAChildWidget);
    if (m_scene) {
        QGraphicsProxyWidget* proxy = m_scene->addWidget(editor);
        proxy->setData(0, tag);
        proxy->setZValue(EditorZ);
        proxy->show();
    }
    return editor;
}

// Turns the percentage into pixels: with a width of 1000 and 75 percent, the course editor gets
// 750 at x 0 and the global one 250 at x 750. At 100 percent the global editor has no width left.
void App_Notizen::placeEditors()
{
    const int width = MyModel::mainWindowSize(m_scene).width();
    const QRectF shown = m_model->getSceneRect();
    const int height = static_cast<int>(m_model->getPultRect().y() - shown.y());
    const double p = m_leftWidthPercent;
    const int left = static_cast<int>(width * p / 100);
    const int right = static_cast<int>(width * (1 - p / 100));
    // The base version is named explicitly: the virtual call would reach
    // App_Notizen::viewportResize, which calls placeEditors again without end while the table is
    // hidden.
    AbstractApp::viewportResize();
    const auto place = [height, shown](NotizenEditor* editor, int w, int x) {
        if (!editor)
            return;
        // The editor fixes itself to the full window width when it is built, so both limits must
        // move or resize would be held to the old width.
        editor->setMinimumSize(w, height);
        editor->setMaximumSize(w, height);
        editor->resize(w, height);
        // A proxy is placed in scene coordinates, which need the offset of the visible part; an
        // editor without a scene is moved as an ordinary widget.
        if (QGraphicsProxyWidget* proxy = editor->graphicsProxyWidget())
            proxy->setPos(shown.x() + x, shown.y());
        else
            editor->move(x, 0);
    };
    place(m_kursEditor, left, 0);
    place(m_globalEditor, right, left);
}

// Each click makes the sender's side one step narrower. From the left the share goes 100, 75, 50,
// 25, 1; from the right it goes 1, 25, 50, 75, 100. At the end of its row, or at a value outside
// it, the share returns to 50.
void App_Notizen::editorRequestsShrinking()
{
    const double p = m_leftWidthPercent;
    if (sender() && sender()->objectName() == QLatin1String("links"))
        m_leftWidthPercent = p == 100 ? 75 : p == 75 ? 50 : p == 50 ? 25 : p == 25 ? 1 : 50;
    else
        m_leftWidthPercent = p == 1 ? 25 : p == 25 ? 50 : p == 50 ? 75 : p == 75 ? 100 : 50;
    placeEditors();
}

// Every appointment of the course gets the same mark, since they share one note file. "nein" is
// written as well, so an emptied note takes back an earlier "ja".
void App_Notizen::notizKursBeendetSlot(QString kursName, bool notizHinterlassen)
{
    if (!m_schedModel)
        return;
    const QString value = notizHinterlassen ? QStringLiteral("ja") : QStringLiteral("nein");
    // The mark names the note's file as the store keeps it, so that a rename of the course finds it.
    const QString file = MyModel::kursNoteFileName(kursName);
    const QStringList termine = m_schedModel->getTermineOfKurs(kursName);
    for (const QString& id : termine)
        m_schedModel->setTerminValue(id, QStringLiteral("Notizen"), value, QStringLiteral("Filename"), file);
}

void App_Notizen::editorAbbruch()
{
    // The calls are forced because an unforced cancel on the global editor would emit
    // abbruchClicked and come straight back here. Both texts are reset before the App ends, so a
    // later save in clear finds no discarded typing.
    if (m_kursEditor)
        m_kursEditor->abbruchButtonClicked(true);
    if (m_globalEditor)
        m_globalEditor->abbruchButtonClicked(true);
    previousApp();
}

void App_Notizen::closeAChildWidget()
{
    QObject* child = sender();
    qCDebug(lcNotizen) << "closeAChildWidget:" << (child ? child->metaObject()->className() : "");
    auto* editor = qobject_cast<NotizenEditor*>(child);
    if (!editor)
        return;
    // The editor asks from inside its own signal, and clear may call it again in the same chain:
    // it goes once control is back in the event loop.
    editor->close();
    // Deleting the proxy deletes the embedded editor too, and the QPointer members then turn null
    // by themselves.
    if (QGraphicsProxyWidget* proxy = editor->graphicsProxyWidget())
        proxy->deleteLater();
    else
        editor->deleteLater();
}

void App_Notizen::propagateEndSignal(QString successor, QString raumId, QString kursName)
{
    emit ends(successor, raumId, kursName);
}

void App_Notizen::clear()
{
    // The one place where the notes are saved: whatever ends the App.
    if (m_kursEditor)
        m_kursEditor->okButtonClicked(true);
    if (m_globalEditor)
        m_globalEditor->okButtonClicked(true);
    AbstractTableApp::clear();
}

void App_Notizen::viewportResize()
{
    AbstractTableApp::viewportResize();
    // While the table is shown the editors keep their present size and place.
    if (!tableDisplay()->isShown())
        placeEditors();
}

void App_Notizen::showAppButtons(bool visible)
{
    AbstractTableApp::showAppButtons(visible);
    for (NotizenEditor* editor : {m_kursEditor.data(), m_globalEditor.data()}) {
        if (!editor)
            continue;
        // An embedded editor is shown and hidden through its proxy, the item the scene draws.
        if (QGraphicsProxyWidget* proxy = editor->graphicsProxyWidget())
            proxy->setVisible(visible);
        else
            editor->setVisible(visible);
    }
}

QString App_Notizen::getDisplayState()
{
    return tableDisplay()->isShown() ? QStringLiteral("Tabelle") : QStringLiteral("Sitzplan");
}

QStringList App_Notizen::getDisplayStates()
{
    return {QStringLiteral("Editor"), QStringLiteral("Tabelle")};
}

AppTableModel* App_Notizen::makeTableModel(bool)
{
    return new TableModel_Notizen(m_appName, m_kursName, stores());
}

void App_Notizen::tableShown()
{
    restoreEditsWhileBlocked();
}

// Answers for the two name columns only. For a course "7b" the row with the empty id gives
// "[Kurs:]" and "[7b]"; an id the model does not know gives no text at all.
std::optional<QString> App_Notizen::storedCellText(const QString& id, const QString& key, const QString&) const
{
    const bool nachname = key == QLatin1String("Nachname");
    if (!nachname && key != QLatin1String("Vorname"))
        return std::nullopt;
    // The course row names the course; a member row the pupil as the table shows them.
    if (id.isEmpty())
        return nachname ? QStringLiteral("[Kurs:]") : QLatin1Char('[') + m_kursName + QLatin1Char(']');
    if (m_model->findPerson(id).isNull())
        return std::nullopt;
    return nachname ? m_model->getNachname(id) : m_model->getVorname(id);
}

void App_Notizen::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int)
{
    setValueDelegate(view, TableModel_Notizen::AenderungColumn, QString(), 3);
    // Five times the height of the row with index 1, so 150 for a row of 30, worked out once when
    // the delegate is made.
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    notes->setNoteSuffix(QStringLiteral("_Klebezettel_Notizen.htm"));
    setColumnDelegate(view, TableModel_Notizen::KlebezettelColumn, notes);
}
