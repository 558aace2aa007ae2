/*
 * Runs the dialog in which a teacher picks what to delete when a new period begins, and then
 * deletes it. The rows hold the choice: a preset fills them all, a change of one row pulls others
 * along by fixed rules, and the kind shown is then worked out anew from the rows. On confirmation
 * runSteps makes its checks, has a backup set made, changes the files in one FileTransaction and
 * only then deletes from the models. What the caller has to do afterwards is left in m_marks.
 */
#include "settings/VorfallEdit_NeuerAnfang.h"

#include "model/FileTransaction.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/SettingsLogging.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>

const QString VorfallEdit_NeuerAnfang::Benutzerdefiniert = QStringLiteral("Benutzerdefiniert");
const QString VorfallEdit_NeuerAnfang::NeuesHalbjahr = QStringLiteral("Neues Halbjahr");
const QString VorfallEdit_NeuerAnfang::NeuesSchuljahr = QStringLiteral("Neues Schuljahr");
const QString VorfallEdit_NeuerAnfang::Werkszustand = QStringLiteral("Werkszustand");

namespace {
const QString TypeKey = QStringLiteral("typeOfNew");
// The value that attributeChanged takes for yes, which in these rows is the first label, such as
// 'löschen'.
const QString Ja = QStringLiteral("ja");
const QString AlleBereiche = QStringLiteral("[alle Bereiche]");
const QString Global = QStringLiteral("global");
const QString EmailTemplate = QStringLiteral("texte/Hausaufgaben__EmailText.htm");
const QString Postausgang = QStringLiteral("Postausgang");

// The same names serve for the empty templates and for the files in the data folder that they
// replace.
const QStringList& dataFileNames()
{
    static const QStringList names{QStringLiteral("hauptdaten.xmld"), QStringLiteral("raumliste.xmlr"),
                                   QStringLiteral("stundenplan.xmlt")};
    return names;
}

// The key ties a row to the presets, the rules and the steps in runSteps, so it must be spelt
// alike in all of them. The first label is the yes side, which means delete or reset.
struct RowInfo
{
    QString key;
    QString caption;
    QStringList labels;
};

const QList<RowInfo>& rowInfos()
{
    const QStringList loeschen{QStringLiteral("löschen"), QStringLiteral("behalten")};
    static const QList<RowInfo> rows{
        {QStringLiteral("basisData"), QStringLiteral("Schüler-Basisdaten"), loeschen},
        {QStringLiteral("classes"), QStringLiteral("Kurse"), loeschen},
        {QStringLiteral("seats"), QStringLiteral("Sitzpläne"), loeschen},
        {QStringLiteral("rooms"), QStringLiteral("Räume"), loeschen},
        {QStringLiteral("sched"), QStringLiteral("Stundenplan"), loeschen},
        {QStringLiteral("appData"), QStringLiteral("App-Daten"), loeschen},
        {QStringLiteral("notes"), QStringLiteral("Notizen"), loeschen},
        {QStringLiteral("allApps"), QStringLiteral("Nicht-System-Apps löschen"), loeschen},
        {QStringLiteral("localApps"), QStringLiteral("Kursbezogene Apps löschen"), loeschen},
        {QStringLiteral("factory"), QStringLiteral("Werkszustand"),
         {QStringLiteral("zurücksetzen"), QStringLiteral("nicht zur.")}},
        {QStringLiteral("backups"), QStringLiteral("Backups"), loeschen},
    };
    return rows;
}

// A change of one row by the teacher brings these rows along; rows set so run no rule of their own.
struct Rule
{
    QString row;
    bool first;
    QStringList targets;
    bool targetFirst;
};

// Targets do not set off their own rules, so a rule lists the indirect rows as well: deleting
// basisData names seats and sched itself, not only classes. The rules work in both directions:
// deleting classes also deletes sched, and keeping sched keeps classes, rooms and basisData, whose
// deletion would take it along. notes and backups start no rule, and factory leaves backups alone.
const QList<Rule>& rules()
{
    static const QList<Rule> list{
        {"basisData", true, {"classes", "seats", "sched", "appData", "localApps"}, true},
        {"classes", true, {"seats", "sched", "appData", "localApps"}, true},
        {"classes", false, {"basisData"}, false},
        {"seats", false, {"basisData"}, false},
        {"rooms", true, {"seats", "sched"}, true},
        {"sched", false, {"classes", "rooms", "basisData"}, false},
        {"appData", false, {"basisData", "classes"}, false},
        {"allApps", true, {"localApps", "appData"}, true},
        {"localApps", false, {"classes", "allApps", "basisData"}, false},
        {"factory",
         true,
         {"basisData", "classes", "seats", "rooms", "sched", "appData", "notes", "allApps", "localApps"},
         true},
    };
    return list;
}

// An unknown folder stays empty instead of becoming '/', so callers can still test for it and do
// not build paths from the root.
QString withSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// The path as the file system resolves it where it exists, else cleaned of "." and "..".
QString resolvedPath(const QString& path)
{
    // canonicalFilePath follows symbolic links, so mayEmpty compares real places. Apart from the
    // root itself, neither result ends in a slash, which is why mayEmpty adds one before it
    // compares prefixes.
    const QFileInfo info(path);
    const QString canonical = info.exists() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

// The order is that of m_presets in the constructor, as an index into one is used for the other.
// 'Benutzerdefiniert' has to stay at 0, the fallback for unknown names.
const QStringList& VorfallEdit_NeuerAnfang::typeNames()
{
    static const QStringList names{Benutzerdefiniert, NeuesHalbjahr, NeuesSchuljahr, Werkszustand};
    return names;
}

const QStringList& VorfallEdit_NeuerAnfang::rowKeys()
{
    static const QStringList keys = [] {
        QStringList list;
        for (const RowInfo& info : rowInfos())
            list.append(info.key);
        return list;
    }();
    return keys;
}

VorfallEdit_NeuerAnfang::Marks VorfallEdit_NeuerAnfang::run(const QString& typeOfNew, MyModel* model,
                                                            MyRoomModel* rooms, MySchedModel* sched,
                                                            MyPrefModel* prefs, QGraphicsScene* scene,
                                                            const Backup& backup)
{
    if (Seam::isSet())
        return Seam::answer(typeOfNew);
    Stores stores;
    stores.model = model;
    stores.roomModel = rooms;
    stores.schedModel = sched;
    stores.prefModel = prefs;
    stores.scene = scene;
    VorfallEdit_NeuerAnfang editor(typeOfNew, stores);
    editor.setBackup(backup);
    // The marks are read only after exec has returned, since runSteps sets them while the dialog
    // is open.
    editor.exec();
    return editor.marks();
}

VorfallEdit_NeuerAnfang::VorfallEdit_NeuerAnfang(const QString& typeOfNew, const Stores& stores, QWidget* parent,
                                                 Qt::WindowFlags flags)
    : AbstractVorfallEdit(QString(), QString(), QString(), QString(), stores, QStringList(), parent, flags)
{
    // The caller reads the marks after the run and deletes the editor itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Set before createFields, which picks the combo box entry by it; an unknown kind becomes
    // 'Benutzerdefiniert'.
    m_currentType = typeNames().contains(typeOfNew) ? typeOfNew : Benutzerdefiniert;
    setWindowTitle(QStringLiteral("Neuen Zeitraum beginnen"));
    neuButton->hide();
    loeschenButton->hide();
    createFields();

    // A preset gets an entry for each row key, false where the key is not listed. Only so can
    // attributeChanged compare it as a whole with currentState.
    const auto preset = [](const QStringList& first) {
        Preset values;
        for (const QString& key : rowKeys())
            values.insert(key, first.contains(key));
        return values;
    };
    m_presets = {preset({}), preset({"sched", "appData"}),
                 preset({"basisData", "classes", "seats", "sched", "appData", "notes", "localApps"}),
                 preset({"basisData", "classes", "seats", "rooms", "sched", "appData", "notes", "allApps",
                         "localApps", "factory"})};
    // Comes last, as it needs both the rows and the presets; -1 stands for the kind in
    // m_currentType. For 'Neues Halbjahr' that is index 1, which sets sched and appData to delete
    // and the rest to keep.
    applyPreset(-1);
}

void VorfallEdit_NeuerAnfang::createFields()
{
    m_typeCombo = addComboBoxRow(QStringLiteral("Voreinstellung"), TypeKey, typeNames(),
                                 qMax(0, typeNames().indexOf(m_currentType)), true);
    // The rows are set from code by the presets and the rules, so the last value the base saw is
    // no guide: every choice of the teacher counts, also one of the label already chosen.
    disconnect(m_typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
               qOverload<>(&AbstractVorfallEdit::lineChanged));
    connect(m_typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { lineChanged(m_typeCombo); });
    for (const RowInfo& info : rowInfos()) {
        MyYesNoWidget* widget = addYesNoRow(info.caption, info.key, false, info.labels);
        disconnect(widget, &MyYesNoWidget::toggled, this, qOverload<>(&AbstractVorfallEdit::lineChanged));
        connect(widget, &MyYesNoWidget::toggled, this, [this, widget] { lineChanged(widget); });
        m_rows.insert(info.key, widget);
    }
    finishLayout();
}

int VorfallEdit_NeuerAnfang::currentTypeIndex() const
{
    return m_typeCombo ? qMax(0, typeNames().indexOf(m_typeCombo->currentText())) : 0;
}

void VorfallEdit_NeuerAnfang::showType(const QString& type)
{
    // Without the blocker the change would come back through lineChanged like a choice of the
    // teacher.
    const QSignalBlocker blocker(m_typeCombo);
    m_typeCombo->setCurrentIndex(qMax(0, typeNames().indexOf(type)));
}

void VorfallEdit_NeuerAnfang::setRow(const QString& key, bool first)
{
    if (MyYesNoWidget* widget = m_rows.value(key))
        widget->setYes(first);
}

// Overwrites all rows, also those the teacher had set by hand. While m_presets is still empty any
// index is too large, so a call during the building of the rows changes nothing.
void VorfallEdit_NeuerAnfang::applyPreset(int index)
{
    if (index < 0)
        index = qMax(0, typeNames().indexOf(m_currentType));
    if (index >= m_presets.size())
        return;
    m_currentType = typeNames().at(index);
    showType(m_currentType);
    const Preset& preset = m_presets.at(index);
    for (auto it = preset.cbegin(); it != preset.cend(); ++it)
        setRow(it.key(), it.value());
}

VorfallEdit_NeuerAnfang::Preset VorfallEdit_NeuerAnfang::currentState() const
{
    Preset state;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        state.insert(it.key(), it.value()->isYes());
    return state;
}

// Choosing a kind from index 1 on loads its preset and ends there. Any other change goes on to
// name the kind anew from the rows. Choosing 'Benutzerdefiniert' changes no row, so with the rows
// of 'Neues Schuljahr' still set the box goes back to 'Neues Schuljahr'.
void VorfallEdit_NeuerAnfang::attributeChanged(const QString& attribute, const QString& value, QObject*)
{
    const int index = currentTypeIndex();
    if (attribute == TypeKey && index >= 1) {
        applyPreset(index);
        return;
    }
    if (attribute != TypeKey) {
        const bool first = value == Ja;
        for (const Rule& rule : rules()) {
            if (rule.row == attribute && rule.first == first) {
                for (const QString& target : rule.targets)
                    setRow(target, rule.targetFirst);
            }
        }
    }
    // The first kind whose preset the rows equal, else the teacher's own choice.
    const Preset state = currentState();
    // From all rows on keep, setting sched to delete leaves 'Benutzerdefiniert'; setting appData
    // to delete as well equals preset 1, and the box shows 'Neues Halbjahr'.
    m_currentType = Benutzerdefiniert;
    for (int i = 0; i < m_presets.size(); ++i) {
        if (m_presets.at(i) == state) {
            m_currentType = typeNames().at(i);
            break;
        }
    }
    showType(m_currentType);
}

void VorfallEdit_NeuerAnfang::vorfallUebernehmen(bool)
{
    // The only value is 0, the place of 'Löschen' in the button list, so that button must stay
    // first. Any other answer counts as no.
    enum { Loeschen };
    const int answer = MyMessageBox::choose(
        MyMessageBox::NoIcon, model, prefModel, owner, this, QStringLiteral("Irreversible Löschung!"),
        QStringLiteral(
            "Achtung!\n\nWenn Sie jetzt nicht abbrechen, werden die ausgewählten Daten irreversibel "
            "gelöscht.\n\nSie sollten das nur tun, wenn Sie eine externe Sicherung der Daten "
            "vorgenommen haben.\n('Export/Daten exportieren')."),
        {{QStringLiteral("Löschen"), QMessageBox::YesRole},
         {QStringLiteral("Lieber nicht"), QMessageBox::NoRole}});
    if (answer != Loeschen)
        return;
    // Stopped before anything went, the editor stays open with the teacher's choice.
    if (runSteps(currentState()))
        closeAfter(true);
}

// False means that nothing was deleted and the dialog stays open. True lets it close, also after a
// mixed file change. The order matters: first the checks that can still refuse, then the backup,
// then the files, whose change can be rolled back, and last the model deletions, which have no way
// back here.
bool VorfallEdit_NeuerAnfang::runSteps(const Preset& chosen)
{
    // Deleting only the backups leaves the data as they are, so no set is made first. The stamp
    // then stays empty and planBackups holds no set back.
    bool touchesData = false;
    for (const QString& key : rowKeys())
        touchesData = touchesData || (key != QLatin1String("backups") && chosen.value(key));
    const bool factory = chosen.value(QStringLiteral("factory"));
    const bool notes = chosen.value(QStringLiteral("notes"));
    const bool backups = chosen.value(QStringLiteral("backups"));

    // Nothing goes before everything needed is there: no other operation unfinished, the
    // templates, then a backup set of the data as they are, from which the teacher can restore
    // what this start deleted.
    if (const std::optional<FileTransaction::Note> note = FileTransaction::pending(programFolder())) {
        MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Neuer Zeitraum nicht begonnen"),
                              FileTransaction::unfinishedText(*note, programFolder()) +
                                  QStringLiteral("\n\nEs wurde nichts gelöscht."));
        return false;
    }
    if (factory && !checkTemplates())
        return false;
    const MyModel::OperationRunning running(model);
    QString stamp;
    if (touchesData && m_backup) {
        // An empty stamp is taken as no backup made, and the start stops while everything is still
        // there. Where no backup function was given, the start goes on without a set.
        stamp = m_backup();
        if (stamp.isEmpty()) {
            qCWarning(lcSettings) << "new start stopped: no backup set";
            return false;
        }
    }

    // The files first, as a whole: the factory reset, the notes, the backups. When that fails,
    // nothing is deleted, neither in the files nor in the data.
    if (factory || notes || backups) {
        FileTransaction transaction(programFolder(), FileTransaction::Kind::NewPeriod, dataFolder());
        // The reset already removes the notes with the other files in texte/, so planNotes would
        // only name the same files again.
        if (factory)
            planFactoryReset(&transaction);
        else if (notes)
            planNotes(&transaction);
        if (backups)
            planBackups(&transaction, stamp);
        transaction.setDetails({{QStringLiteral("sicherung"), stamp}});
        switch (changeFiles(&transaction)) {
        case FilesChanged::Done:
            if (factory)
                removeEmptySubfolders();
            break;
        case FilesChanged::None:
            return false;
        case FilesChanged::Mixed:
            // The next start finishes what the files began; the data still open must not go over it.
            m_marks.restartNeeded = true;
            return true;
        }
    }

    // Runs a step only if its row was chosen, and sets both marks after it, so a start that
    // deletes nothing but backups asks for neither saving nor a restart.
    const auto dataStep = [&](const char* key, const std::function<void()>& step) {
        if (!chosen.value(QLatin1String(key)))
            return;
        step();
        m_marks.saveNeeded = true;
        m_marks.restartNeeded = true;
    };

    // The reset replaces files on disk, so a restart is due even if no data row was chosen.
    if (factory)
        m_marks.restartNeeded = true;
    // Seats and schedule go before courses and rooms: their loops walk getKurse and getRaumIds,
    // and with the courses deleted first they would find nothing to clear.
    dataStep("seats", [&] {
        for (const QString& raumId : roomModel->getRaumIds())
            for (const QString& kurs : model->getKurse())
                model->deleteSitzplan(kurs, raumId);
    });
    dataStep("sched", [&] {
        for (const QString& kurs : model->getKurse())
            for (const QString& terminId : schedModel->getTermineOfKurs(kurs))
                schedModel->deleteTermin(terminId);
    });
    dataStep("classes", [&] {
        for (const QString& kurs : model->getKurse())
            model->deleteKurs(kurs, true);
    });
    dataStep("rooms", [&] {
        for (const QString& raumId : roomModel->getRaumIds())
            roomModel->deleteRaum(raumId);
    });
    // An outbox is emptied one entry at a time: deleteMetaAppValue is called again until it
    // returns false. The call in the loop condition does the work, so the body is empty.
    dataStep("appData", [&] {
        for (const QString& appName : model->getAppTypeMapAll().keys()) {
            model->deleteAllVorfaelle(appName, AlleBereiche);
            // An outbox names e-mail events, which went with all the others: an entry left behind
            // would remind of mails that are no longer there.
            for (const QString& bereich : model->getMetaAppBereiche(appName))
                while (model->deleteMetaAppValue(appName, bereich, Postausgang, QString()))
                    ;
        }
    });
    dataStep("allApps", [&] { removeTeacherApps(false); });
    dataStep("localApps", [&] { removeTeacherApps(true); });
    dataStep("basisData", [&] { model->deletePersons(model->getAllPersonIds()); });
    // The notes files went with the files above.
    dataStep("notes", [] {});
    // Reached only when the file changes went through, as the other outcomes have returned above.
    // A set made for this start was held back from the deletion.
    if (backups)
        m_marks.backupsDeleted = true;
    return true;
}

// Takes a planned transaction through prepare, apply and finish and tells the teacher of a
// failure. A failed prepare and an apply that was rolled back both give None: the files are as
// before. Mixed means that some are already new and could not be put back. After either result the
// caller must leave the models alone.
VorfallEdit_NeuerAnfang::FilesChanged VorfallEdit_NeuerAnfang::changeFiles(FileTransaction* transaction)
{
    FileTransaction::Failure failure;
    // The failure is captured by reference, so after a failed apply the text names the one
    // assigned below.
    const auto failed = [&] {
        return QDir::toNativeSeparators(failure.path) + QStringLiteral(": ") + failure.reason;
    };
    if (!transaction->prepare(&failure)) {
        MyMessageBox::warning(
            model, prefModel, owner, this, QStringLiteral("Neuer Zeitraum nicht begonnen"),
            QStringLiteral("Nicht ersetzt oder gelöscht:\n") + failed() +
                QStringLiteral("\n\nEs wurde nichts gelöscht: Ihre Daten, Notizen und Backups "
                               "bleiben, wie sie sind."));
        return FilesChanged::None;
    }
    const FileTransaction::Applied applied = transaction->apply();
    if (!applied.done) {
        failure = applied.failure;
        if (!applied.isMixed()) {
            MyMessageBox::warning(
                model, prefModel, owner, this, QStringLiteral("Neuer Zeitraum nicht begonnen"),
                QStringLiteral("Nicht ersetzt oder gelöscht:\n") + failed() +
                    QStringLiteral("\n\nAlles andere wurde zurückgestellt: Ihre Daten, Notizen "
                                   "und Backups bleiben, wie sie sind."));
            return FilesChanged::None;
        }
        MyMessageBox::warning(
            model, prefModel, owner, this, QStringLiteral("Neuer Zeitraum unvollständig"),
            QStringLiteral("Nicht ersetzt oder gelöscht:\n") + failed() +
                QStringLiteral("\n\nDanach konnte nicht alles zurückgestellt werden. Schon ersetzt "
                               "oder gelöscht sind:\n") +
                FileTransaction::pathLines(applied.stillNew) +
                QStringLiteral("\n\nKeine Datei ist verloren: Der neue Zeitraum wird beim nächsten "
                               "Start mit diesen Dateien abgeschlossen."));
        return FilesChanged::Mixed;
    }
    // The chosen files are already replaced or deleted at this point, so leftovers only bring a
    // warning and the result is still Done.
    if (!transaction->finish()) {
        MyMessageBox::warning(
            model, prefModel, owner, this, QStringLiteral("Nicht alles gelöscht"),
            QStringLiteral("Die gewählten Dateien wurden ersetzt und gelöscht, aber diese Reste "
                           "konnten nicht entfernt werden:\n") +
                FileTransaction::pathLines(transaction->leftovers()) + QStringLiteral("\n\nBitte löschen Sie sie von Hand."));
    }
    return FilesChanged::Done;
}

// Apps of a kind not in getAppTypeList(false) are left alone. With keepGlobal an app loses its
// other scopes but keeps 'global'. The loop runs over its own copy of the map, so removing apps
// does not disturb it.
void VorfallEdit_NeuerAnfang::removeTeacherApps(bool keepGlobal)
{
    const QStringList teacherKinds = MyModel::getAppTypeList(false);
    const QMap<QString, QString> types = model->getAppTypeMapAll();
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (!teacherKinds.contains(it.value()))
            continue;
        for (const QString& bereich : model->getMetaAppBereiche(it.key())) {
            if (keepGlobal && bereich == Global)
                continue;
            model->removeApp(it.key(), bereich, true);
        }
    }
}

QString VorfallEdit_NeuerAnfang::dataFolder() const
{
    // Ends in a slash or is empty, so names can be appended directly. Callers that must not end up
    // with a relative path test for empty first.
    return withSlash(model->getDataPath(false));
}

QString VorfallEdit_NeuerAnfang::programFolder() const
{
    return withSlash(model->getProgramPath());
}

bool VorfallEdit_NeuerAnfang::checkTemplates()
{
    const QString templates = programFolder() + QStringLiteral("leerdateien/");
    QStringList missing;
    for (const QString& name : dataFileNames() + QStringList{EmailTemplate}) {
        const QFileInfo info(templates + name);
        // Without a program folder the path would be relative to the working directory, and a file
        // found there by chance must not count as a template.
        if (programFolder().isEmpty() || !info.isFile() || !info.isReadable())
            missing.append(QDir::toNativeSeparators(templates + name));
    }
    if (!dataFolder().isEmpty() && missing.isEmpty())
        return true;
    qCWarning(lcSettings) << "factory reset refused:" << missing.size() << "templates missing";
    MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Werkszustand nicht möglich"),
                          (missing.isEmpty() ? QStringLiteral("Es ist kein Daten-Ordner bekannt.")
                                             : QStringLiteral("Diese leeren Vorlagen fehlen:\n") +
                                                   missing.join(QLatin1Char('\n'))) +
                              QStringLiteral("\n\nEs wurde nichts gelöscht, die bisherigen Daten bleiben "
                                             "unverändert."));
    return false;
}

// The file part of the factory reset on its own: no backup set, no deletions in the models and no
// marks. On Mixed it returns false although some files have already changed.
bool VorfallEdit_NeuerAnfang::restoreEmptyFiles()
{
    if (!checkTemplates())
        return false;
    const MyModel::OperationRunning running(model);
    FileTransaction transaction(programFolder(), FileTransaction::Kind::NewPeriod, dataFolder());
    planFactoryReset(&transaction);
    if (changeFiles(&transaction) != FilesChanged::Done)
        return false;
    removeEmptySubfolders();
    return true;
}

void VorfallEdit_NeuerAnfang::removeEmptySubfolders()
{
    // What the factory reset left of the subfolders of texte/ and bilder/: folders without files.
    for (const QString& sub : {QStringLiteral("texte/"), QStringLiteral("bilder/")}) {
        QDir folder(dataFolder() + sub);
        // One file at any depth, hidden or not, keeps the whole subfolder. This has to run after
        // the transaction, because before it the files to be removed are still there and no folder
        // would count as empty.
        for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!QDirIterator(folder.filePath(name), QDir::Files | QDir::Hidden | QDir::System,
                              QDirIterator::Subdirectories)
                     .hasNext())
                QDir(folder.filePath(name)).removeRecursively();
    }
    QDir().mkpath(dataFolder() + QStringLiteral("bilder"));
}

// Only enters the changes in the transaction, which changeFiles carries out later. The folder
// texte/ is the exception: it is made at once, so that the e-mail template has a place to go.
void VorfallEdit_NeuerAnfang::planFactoryReset(FileTransaction* transaction)
{
    const QString templates = programFolder() + QStringLiteral("leerdateien/");
    const QString data = dataFolder();
    // The destination comes first in copy, the template second.
    for (const QString& name : dataFileNames())
        transaction->copy(data + name, templates + name);
    // texte/ and bilder/ hold nothing afterwards but the e-mail template.
    QDir().mkpath(data + QStringLiteral("texte"));
    for (const QString& sub : {QStringLiteral("texte/"), QStringLiteral("bilder/")}) {
        QDirIterator files(data + sub, QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The e-mail template is replaced by the copy below, so it must not be entered for
            // removal as well. cleanPath makes the two spellings comparable.
            if (QDir::cleanPath(path) != QDir::cleanPath(data + EmailTemplate))
                transaction->remove(path);
        }
    }
    transaction->copy(data + EmailTemplate, templates + EmailTemplate);
}

bool VorfallEdit_NeuerAnfang::deleteNotesFiles()
{
    // Without a data folder the search would run in texte/ below the working directory.
    if (dataFolder().isEmpty())
        return false;
    const MyModel::OperationRunning running(model);
    FileTransaction transaction(programFolder(), FileTransaction::Kind::NewPeriod, dataFolder());
    planNotes(&transaction);
    // Having no notes counts as success, and the empty transaction is not run.
    return transaction.isEmpty() || changeFiles(&transaction) == FilesChanged::Done;
}

void VorfallEdit_NeuerAnfang::planNotes(FileTransaction* transaction)
{
    const QDir folder(dataFolder() + QStringLiteral("texte/"));
    // Subfolders are not searched, and files that cannot be written are passed over.
    const QFileInfoList files =
        folder.entryInfoList(QDir::Files | QDir::Writable | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Both endings are needed, as 'Kurs' stands between the underscore and 'Notizen' in the
        // second. GlobaleNotizen.htm has no underscore there and matches neither, so it is named
        // below.
        if (name.endsWith(QLatin1String("_Notizen.htm")) || name.endsWith(QLatin1String("_KursNotizen.htm")))
            transaction->remove(folder.filePath(name));
    }
    // Removed only where they are: a file that is not there needs no removal.
    for (const QString& name :
         {QStringLiteral("GlobaleNotizen.htm"), MyModel::TempPrefix + QStringLiteral("GlobaleNotizen.htm")})
        if (QFileInfo::exists(folder.filePath(name)))
            transaction->remove(folder.filePath(name));
}

void VorfallEdit_NeuerAnfang::planBackups(FileTransaction* transaction, const QString& stamp)
{
    // The set made for this start stays: without it nothing of what went could come back.
    const QDir folder(programFolder() + QStringLiteral("backups/"));
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // The test for an empty stamp is needed because startsWith is true for an empty text,
        // which would keep every backup.
        if (!stamp.isEmpty() && entry.fileName().startsWith(stamp))
            continue;
        // A link is judged by the place it leads to, so one that points to an existing folder
        // elsewhere stays.
        if (mayEmpty(entry.filePath()))
            transaction->remove(entry.filePath());
    }
}

// Allows a path only if it lies below the data or program folder and neither is nor holds one of
// them. With the program in /p and the data in /p/daten, /p/backups/a passes. /p/daten is refused
// as the data folder itself, /p because it holds the data, and /p2/a because the slash added to
// the root keeps /p2 from matching /p.
bool VorfallEdit_NeuerAnfang::mayEmpty(const QString& path) const
{
    if (path.trimmed().isEmpty())
        return false;
    const QString target = resolvedPath(path);
    bool inside = false;
    bool holdsData = false;
    for (const QString& base : {dataFolder(), programFolder()}) {
        if (base.trimmed().isEmpty())
            continue;
        const QString root = resolvedPath(base);
        // A base that is the root of the file system gives no ground to allow a deletion, so it is
        // skipped like an unknown one.
        if (root == QDir::rootPath() || root.isEmpty())
            continue;
        inside = inside || target.startsWith(root + QLatin1Char('/'));
        // The data folder may lie in the program folder: neither it nor a folder above it goes.
        holdsData = holdsData || root == target || root.startsWith(target + QLatin1Char('/'));
    }
    if (!inside || holdsData) {
        qCWarning(lcSettings) << "folder outside the data and program folders not emptied:" << path;
        return false;
    }
    return true;
}

bool VorfallEdit_NeuerAnfang::recreateFolder(const QString& path)
{
    if (!mayEmpty(path))
        return false;
    QDir folder(resolvedPath(path));
    // A folder that does not exist counts as removed, so the method also creates a missing one.
    const bool removed = !folder.exists() || folder.removeRecursively();
    const bool made = QDir().mkpath(resolvedPath(path));
    // Both have to succeed. If something could not be removed, the folder is still made sure of,
    // but the caller gets false.
    return removed && made;
}
