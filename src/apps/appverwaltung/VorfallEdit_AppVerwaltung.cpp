/*
 * Edits the settings of one App, or creates an App once its type is chosen. sectionRows describes
 * the rows as data, createFields turns them into controls with the stored values, and
 * attributeChanged reacts to edits. Edits are collected in changedValues until vorfallUebernehmen
 * checks and writes them, but deleted events, some missing defaults and the switches of grade
 * components reach the model at once. A new App is in the model from chooseKind on, under a
 * provisional name, and removeNewRecord takes it out again. While code changes the controls,
 * m_reactionsEnabled is off so that this does not count as input.
 */
#include "apps/appverwaltung/VorfallEdit_AppVerwaltung.h"

#include "model/Clock.h"
#include "model/MainDataTags.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/SafeFileName.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Global = QStringLiteral("global");
const QString GlobaleApp = QStringLiteral("Globale App");
const QString Keine = QStringLiteral("(keine)");
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");
// createFields recognises a provisional name by its first 14 characters, which is the length of
// this text; a different text needs both places changed.
const QString Provisional = QStringLiteral("Bitte benennen");
const QString Hausaufgaben = QStringLiteral("Hausaufgaben");
const QString EmailFile = QStringLiteral("Hausaufgaben__EmailText.htm");
// The stored keys count from 0, "Bewertung0Name" to "Bewertung9Name", while the captions count
// from 1 to 10.
const int Components = 10;

using Row = VorfallEdit_AppVerwaltung::SettingRow;

Row spin(const QString& key, const QString& caption, int min, int max)
{
    Row r{Row::Spin, key, caption};
    r.minimum = min;
    r.maximum = max;
    return r;
}
// Several rows share one setting and differ only in the attribute Wert. The row key joins both to
// stay unique in the form: "Prozent++" stands for the setting "Prozent" with Wert "++". storageOf
// reverses this when saving.
Row percent(const QString& wert, const QString& caption, int min, int max,
            const QString& storeKey = "Prozent")
{
    Row r = spin(storeKey + wert, caption, min, max);
    r.storeKey = storeKey;
    r.wert = wert;
    return r;
}
Row yesNo(const QString& key, const QString& caption, const QStringList& labels = {Ja, Nein})
{
    Row r{Row::YesNo, key, caption};
    r.items = labels;
    return r;
}
Row combo(const QString& key, const QString& caption, const QStringList& items)
{
    Row r{Row::Combo, key, caption};
    r.items = items;
    return r;
}
Row file(const QString& key, const QString& caption)
{
    return Row{Row::File, key, caption};
}
Row eraseRows()
{
    return Row{Row::EraseRows, QStringLiteral("Erase"), QString()};
}
// The value stands in when nothing is stored. With write it is also stored as soon as the form is
// built, and expertOnly hides the row outside the expert mode. The row comes in as a copy, so the
// call can be wrapped around the builders above.
Row withDefault(Row r, const QString& value, bool write, bool expertOnly = false)
{
    r.fallback = value;
    r.writeDefault = write;
    r.expertOnly = expertOnly;
    return r;
}

// The placeholder entry of the percent templates; the rows fill in the store's templates.
const QString TemplatesItem = QStringLiteral("[Notenprozente]");
const QStringList AverageModes{QStringLiteral("Noten-Durchschnitt"), QStringLiteral("Prozent-Durchschnitt"),
                               QStringLiteral("ProzentPLUS")};

// "Wert" is not offered as a template. "Standard" is in the list even if the store has no such
// table, and only once if it has.
QStringList templateNames(MyModel* model)
{
    QStringList names = model->getProzentTabellen().keys();
    names.removeAll(QStringLiteral("Wert"));
    names.append(QStringLiteral("Standard"));
    names.removeDuplicates();
    std::sort(names.begin(), names.end());
    return names;
}

// All five pairs are created whatever the count is; statusCount then hides those beyond it.
QList<Row> statusRows()
{
    static const QStringList names{"Null", "Eins", "Zwei", "Drei", "Vier"};
    QList<Row> rows{spin(QStringLiteral("Statusanzahl"), QStringLiteral("Anzahl der Status"), 2, 5)};
    for (int i = 0; i < 5; ++i) {
        Row name{Row::Line, QStringLiteral("Statusname%1").arg(i), QStringLiteral("Name Status %1").arg(i)};
        name.fallback = names.at(i);
        // Limits the typing and also cuts a longer stored name when the form opens.
        name.maxLength = 10;
        rows << name;
        Row colour = withDefault(combo(QStringLiteral("Statusfarbe%1").arg(i),
                                       QStringLiteral("Farbe Status %1").arg(i),
                                       {"keine", "grün", "rot", "gelb", "blau"}),
                                 QStringLiteral("keine"), false);
        // A stored colour outside the list selects "keine" instead of leaving the box without a
        // valid index.
        colour.fallbackForUnknown = true;
        rows << colour;
    }
    return rows << eraseRows();
}
} // namespace

// Type and name are tested one after the other, so an App can collect rows from both. The order
// here is the order in the form.
QList<Row> VorfallEdit_AppVerwaltung::sectionRows(const QString& appType, const QString& appName)
{
    QList<Row> rows;
    if (appType == QStringLiteral("Zählen")) {
        rows << spin("Schwelle1", "Schwellenwert 1", 0, 32767) << file("Icon1", "Icon Schwelle 1")
             << spin("Schwelle2", "Schwellenwert 2", 0, 32767) << file("Icon2", "Icon Schwelle 2")
             << eraseRows();
    } else if (appType == QLatin1String("Zensur")) {
        // The components follow these rows; the grades App has no events of its own to delete.
        rows << withDefault(yesNo("Expertenmodus", "Expertenmodus", {"komplex", "einfach"}), Nein, true)
             << withDefault(combo("Notenprozente", "Prozent-Noten-Umrechnung", {TemplatesItem}),
                            QStringLiteral("Standard"), true, true)
             << withDefault(combo("Berechnungsmodus", "Berechnung der Durchschnittsnote", AverageModes),
                            QStringLiteral("Prozent-Durchschnitt"), true, true)
             << withDefault(
                    combo("Punkterundung", "Rundung der Notenpunkte", {"runden", "abrunden", "aufrunden"}),
                    QStringLiteral("runden"), true, true)
             << withDefault(spin("PunkterundungsStellen", "Nachkommastellen der Rundung", 0, 3),
                            QStringLiteral("0"), true, true);
    } else if (appType == QLatin1String("Bewertung+-")) {
        // The limits apply to stored values too: a stored 250 for '++' opens as 200. Only '++' may
        // exceed 100, and only 'T!' may be negative.
        rows << yesNo("Mehrfacheingabe", "Mehrere Noten pro Stunde möglich")
             << percent("++", "Wert '++' entspricht (in %)", 0, 200)
             << percent("+", "Wert '+' entspricht (in %)", 0, 100)
             << percent("0", "Wert '0' entspricht (in %)", 0, 100)
             << percent("-", "Wert '-' entspricht (in %)", 0, 100)
             << percent("--", "Wert '--' entspricht (in %)", 0, 100)
             << percent("T!", "Täuschung 'T!' entspricht (in %)", -100, 100)
             << withDefault(combo("Notenprozente", "Prozent-Noten-Umrechnung", {TemplatesItem}),
                            QStringLiteral("Standard"), false)
             << eraseRows();
    } else if (appType == QLatin1String("Bewertung15_0")) {
        // 'T!' has two rows in this type. Their Wert is the same, so the different setting names
        // keep them apart as "ProzentT!" and "PunkteT!".
        rows << yesNo("Mehrfacheingabe", "Mehrere Noten pro Stunde möglich")
             << combo("Anzeigemodus", "Anzeige der Durchschnittsnote",
                      {"Noten-Durchschnitt", "Prozent-Durchschnitt", "beide Berechnungen"})
             << percent("T!", "Täuschung 'T!' entspricht (in %)", -100, 100)
             << percent("T!", "Täuschung 'T!' zählt (Notenpunkte)", -15, 15, QStringLiteral("Punkte"))
             << withDefault(combo("Notenprozente", "Prozent-Noten-Umrechnung", {TemplatesItem}),
                            QStringLiteral("Standard"), false)
             << eraseRows();
    }
    if (appName == Hausaufgaben) {
        Row reminder = yesNo("Mailerinnerung", "Ans Verschicken erinnern");
        // The reminder is read from the global homework App, even when the edited App belongs to a
        // course.
        reminder.globalHomework = true;
        rows << yesNo("MaterialUnabhängig", "Materialien einzeln erfassen")
             << yesNo("HalbeStriche", "'Halbe Striche' ermöglichen")
             << spin("Schwelle", "Schwellenwert für Aktion", 0, 32767)
             << combo("Aktion", "Aktion bei Erreichen der Schwelle", {"Email Eltern"}) << reminder
             << eraseRows() << Row{Row::EmailText, QStringLiteral("EmailText"), QStringLiteral("Email-Text")};
    }
    if (appType == QLatin1String("Status"))
        rows << statusRows();
    if (appName == QLatin1String("Anwesenheit"))
        rows << eraseRows();
    return rows;
}

// Finds where the value of a row is stored. "Prozent++" gives the setting "Prozent", the attribute
// "Wert" and its value "++"; other keys come back unchanged with empty attributes. The three
// pointers must not be null.
void VorfallEdit_AppVerwaltung::storageOf(const QString& appType, const QString& key, QString* settingKey,
                                          QString* attrName, QString* attrValue)
{
    *settingKey = key;
    attrName->clear();
    attrValue->clear();
    // Spares other keys the building of the rows. A row with a storeKey that begins differently
    // has to be admitted here, or it would be saved under its form key.
    if (!key.startsWith(QLatin1String("Prozent")) && !key.startsWith(QLatin1String("Punkte")))
        return;
    // The name can stay empty because only rows that depend on the type have a storeKey.
    const QList<Row> rows = sectionRows(appType, QString());
    for (const Row& row : rows) {
        // "Punkterundung" also begins with "Punkte" and gets this far. Its row has no storeKey, so
        // it remains an ordinary setting.
        if (row.key == key && !row.storeKey.isEmpty()) {
            *settingKey = row.storeKey;
            *attrName = QStringLiteral("Wert");
            *attrValue = row.wert;
            return;
        }
    }
}

VorfallEdit_AppVerwaltung::VorfallEdit_AppVerwaltung(const QString& id, const QString& appName,
                                                     const QString& bereich, const QString& vorfallId,
                                                     const Stores& stores, QWidget* parent,
                                                     Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags),
      kurs(bereich)
{
    setObjectName(QStringLiteral("VorfallEdit_AppVerwaltung"));
    appTypes = model->getAppTypeMap(kurs);
    appType = appTypes.value(appName);
    // Depends on the name the editor was opened with, so it still tells a new App when the save
    // sends its signals, after neuAngelegt was reset.
    m_isNewApp = appName.isEmpty();
    setWindowTitle(QStringLiteral("Einstellungen für ") + appName);
    neuButton->hide();
    // A new App has no type yet and so no rows. createTypwahl shows only the choice, and
    // chooseKind calls createFields later.
    if (m_isNewApp)
        createTypwahl();
    else
        createFields();
}

VorfallEdit_AppVerwaltung::~VorfallEdit_AppVerwaltung() = default;

bool VorfallEdit_AppVerwaltung::isReservedName(const QString& name)
{
    // Compared without surrounding blanks, so " [next] " is refused as well, and so is a name made
    // of blanks alone.
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("[same]") ||
           trimmed == QLatin1String("[previous]") || trimmed == QLatin1String("[next]");
}

QString VorfallEdit_AppVerwaltung::stored(const QString& key, const QString& attrName,
                                          const QString& attrValue) const
{
    return model->getMetaAppValue(appName, bereich, key, attrName, attrValue);
}

void VorfallEdit_AppVerwaltung::writeStored(const QString& key, const QString& value)
{
    // Writes go to kurs while stored reads from bereich; the constructor starts both from the same
    // argument.
    model->setMetaAppValue(appName, kurs, key, value);
}

void VorfallEdit_AppVerwaltung::changeToNew()
{
    AbstractVorfallEdit::changeToNew();
    setWindowTitle(QStringLiteral("Neue App erstellen"));
}

void VorfallEdit_AppVerwaltung::createTypwahl()
{
    changeToNew();
    // The empty first entry makes picking any real type a change of the selection; chooseKind
    // ignores the empty one.
    addComboBoxRow(QStringLiteral("Typ der neuen App"), QStringLiteral("[Typwahl]"),
                   QStringList{QString()} +
                       QStringList{"Zensur", "Status", "Bewertung15_0", "Bewertung+-", "Zählen"},
                   0, true);
    finishLayout();
}

// --- rows ----------------------------------------------------------------------------------------

void VorfallEdit_AppVerwaltung::createFields()
{
    // For a new App this runs in a dialog that createTypwahl has already laid out. The spacer has
    // to go first, or the new rows would stand below it. removeItem hands the item back to the
    // caller, hence the delete.
    if (m_isNewApp && bottomSpacer) {
        rowsLayout->removeItem(bottomSpacer);
        delete bottomSpacer;
        bottomSpacer = nullptr;
    }
    const bool special = appType == QLatin1String("Spezialtyp");
    // A provisional name is not entered as text but shown as a placeholder below. The field is
    // then empty, and the save insists on a real name.
    nameEdit = addLineEditRow(QStringLiteral("Anwendungsname"), QStringLiteral("Anwendungsname"),
                              special || appName.left(14) != Provisional ? appName : QString());
    if (special)
        nameEdit->setEnabled(false);
    else if (appName.left(14) == Provisional)
        nameEdit->setPlaceholderText(appName);
    QLineEdit* typ = addLineEditRow(QStringLiteral("Typ"), QStringLiteral("Typ"), appType);
    typ->setEnabled(false);

    const bool global = model->hasMetaApp(appName, Global);
    if (!m_isNewApp && !global && !model->hasMetaApp(appName, kurs))
        qDebug() << "FEHLER in vorfallEditAppverw: hier darf kein falscher Kurs sein!";
    // A course App shows its own scope; only a new App may choose.
    addComboBoxRow(QStringLiteral("Gültigkeitsbereich"), QStringLiteral("[GlobalLokal]"),
                   {QStringLiteral("Nur ") + kurs, GlobaleApp}, m_isNewApp || global ? 1 : 0, m_isNewApp);
    addFileSelectRow(QStringLiteral("Icon"), QStringLiteral("Icon"), stored(QStringLiteral("Icon")), false);

    const bool zensur = appType == QLatin1String("Zensur");
    // Read before the rows are built, because building them may store the default of this very
    // setting. A missing value means the simple mode.
    const bool expert = zensur && stored(QStringLiteral("Expertenmodus")) == Ja;
    const QList<SettingRow> rows = sectionRows(appType, appName);
    // Types other than "Zensur" have no expert mode, so nothing is hidden for them on that ground.
    for (const SettingRow& row : rows)
        addSettingRow(row, expert || !zensur);
    if (zensur)
        addZensurRows();
    // Needs the rows to exist. A missing count reads as 0 and leaves the first two states visible.
    if (appType == QLatin1String("Status"))
        statusCount(stored(QStringLiteral("Statusanzahl")).toInt());
    finishLayout();
}

// Reads the stored value, replaces an empty one by the row's default, builds the control and
// finally hides it if it is for experts only.
void VorfallEdit_AppVerwaltung::addSettingRow(const SettingRow& row, bool expert)
{
    if (row.control == SettingRow::EraseRows) {
        addEraseRows();
        return;
    }
    const QString owner = row.globalHomework ? Hausaufgaben : appName;
    const QString scope = row.globalHomework ? Global : bereich;
    QString value = row.storeKey.isEmpty() ? model->getMetaAppValue(owner, scope, row.key)
                                           : model->getMetaAppValue(owner, scope, row.storeKey,
                                                                    QStringLiteral("Wert"), row.wert);
    if (value.isEmpty() && !row.fallback.isEmpty()) {
        // Opening the form is enough to store such a default. It goes to row.key, so writeDefault
        // suits only rows without a storeKey.
        if (row.writeDefault)
            writeStored(row.key, row.fallback);
        value = row.fallback;
    }
    switch (row.control) {
    case SettingRow::Spin:
        // Empty or unreadable text reads as 0 and is then moved into the range: a missing number
        // of states opens as 2.
        addSpinBoxRow(row.caption, row.key, QString::number(qBound(row.minimum, value.toInt(), row.maximum)),
                      row.minimum, row.maximum);
        break;
    case SettingRow::YesNo:
        // A missing value opens like "nein".
        addYesNoRow(row.caption, row.key, value != Ja, row.items);
        break;
    case SettingRow::Combo: {
        // A list holding nothing but the placeholder stands for the store's templates, which are
        // looked up only now.
        const QStringList items = row.items == QStringList{TemplatesItem} ? templateNames(model) : row.items;
        int index = items.indexOf(value);
        // Without this flag an unknown value keeps the index -1 and is not replaced by another
        // entry.
        if (index < 0 && row.fallbackForUnknown)
            index = items.indexOf(row.fallback);
        addComboBoxRow(row.caption, row.key, items, index, true);
        break;
    }
    case SettingRow::File:
        addFileSelectRow(row.caption, row.key, value, false);
        break;
    case SettingRow::Line: {
        QLineEdit* line = addLineEditRow(row.caption, row.key, value.left(row.maxLength));
        line->setMaxLength(row.maxLength);
        break;
    }
    case SettingRow::EmailText: {
        // The setting holds the name of a file and the row shows the text of that file. If no name
        // is stored, the usual one is entered at once.
        QString fileName = model->getMetaAppValue(Hausaufgaben, Global, row.key);
        if (fileName.isEmpty()) {
            fileName = EmailFile;
            model->setMetaAppValue(Hausaufgaben, Global, row.key, fileName);
        }
        addTextEditRow(row.caption, row.key, model->readTextFile(fileName, false), false);
        break;
    }
    // Handled before the switch; the case only completes the enumeration.
    case SettingRow::EraseRows:
        break;
    }
    if (row.expertOnly && !expert)
        setRowHidden(row.key, true);
}

// Builds ten blocks that fill up from the front. With two components stored, blocks 1 and 2 show
// them, block 3 offers "(keine)" as the next free choice, and blocks 4 to 10 are hidden.
void VorfallEdit_AppVerwaltung::addZensurRows()
{
    const bool expert = getFieldValue(QStringLiteral("Expertenmodus")) == Ja;
    const QString c1 = model->colorString1, c2 = model->colorString2, c3 = model->colorString3,
                  c4 = model->colorString4;
    QStringList candidates = model->getGradingApps(kurs).keys();
    // A grades App must not count itself as a component. With "(keine)" in front, index 0 means
    // "no component" throughout this method.
    candidates.removeOne(appName);
    candidates.prepend(Keine);
    bool earlierEmpty = false;
    for (int i = 0; i < Components; ++i) {
        const QString stem = QStringLiteral("Bewertung%1").arg(i);
        addSeparatorLine(stem + QLatin1Char('A'));
        addSeparatorLine(stem + QLatin1Char('B'));
        const QString name = stored(stem + QStringLiteral("Name"));
        // A stored component that is no longer offered opens as "(keine)".
        const int index = qMax(0, candidates.indexOf(name));
        MyComboBox* box = addComboBoxRow(QStringLiteral("Bewertung %1").arg(i + 1),
                                         stem + QStringLiteral("Name"), candidates, index, true);
        // Boxes and weights are appended once per block, so the same index in both lists is the
        // same component. componentChosen and limitGewichte depend on this.
        m_bewertungCombos.append(box);
        changeLabelStyle(stem + QStringLiteral("Name"), c2, c4);
        changeLabelStyle(stem + QStringLiteral("Name"), c1, c2);
        QString style = box->styleSheet();
        box->setStyleSheet(style.replace(c1, c3));
        if (QLineEdit* line = box->getLineEdit()) {
            style = line->styleSheet();
            line->setStyleSheet(style.replace(c1, c3));
        }
        // A chosen App is not offered again in the later blocks. Index 0 is spared, as every block
        // needs "(keine)".
        if (index != 0)
            candidates.removeAt(index);
        for (const QString& suffix :
             {QStringLiteral("Obligat"), QStringLiteral("GewichtProz"), QStringLiteral("Fix")}) {
            const QString key = stem + suffix;
            const QString value = stored(key);
            if (suffix == QLatin1String("GewichtProz")) {
                m_gewichtSpins.append(addSpinBoxRow(QStringLiteral("Gewichtung %1 (%)").arg(i + 1), key,
                                                    QString::number(qBound(0, value.toInt(), 100)), 0, 100));
                continue;
            }
            const bool obligat = suffix == QLatin1String("Obligat");
            addYesNoRow(obligat ? QStringLiteral("Bew. %1 notwendig").arg(i + 1)
                                : QStringLiteral("Gew. %1 fixiert").arg(i + 1),
                        key, value == Nein,
                        obligat ? QStringList{"zwingend", "verzichtbar"}
                                : QStringList{"fixiert", "variabel"});
            // For a chosen component a missing switch is shown as if it were "ja", and this stores
            // what is shown.
            if (index != 0 && value.isEmpty())
                writeStored(key, Ja);
        }
        // Both switches need the expert mode and a chosen component; the weight needs only the
        // component.
        setRowHidden(stem + QStringLiteral("Obligat"), !expert || index == 0);
        setRowHidden(stem + QStringLiteral("Fix"), !expert || index == 0);
        setRowHidden(stem + QStringLiteral("GewichtProz"), index == 0);
        if (earlierEmpty) {
            for (const char* suffix : {"Obligat", "GewichtProz", "Fix", "A", "B"})
                setRowHidden(stem + QLatin1String(suffix), true);
            if (setRowHidden(stem + QStringLiteral("Name"), true))
                m_gewichtSpins.last()->setValue(0);
        }
        // Set after the block's own rows were handled, so the first "(keine)" stays visible and
        // hiding starts with the next block.
        if (index == 0)
            earlierEmpty = true;
    }
}

void VorfallEdit_AppVerwaltung::addEraseRows()
{
    // A new App has no events to delete. doErase tests eraseCombo before it touches any of these
    // rows.
    if (m_isNewApp)
        return;
    eraseCombo = addComboBoxRow(QStringLiteral("Ereignisse löschen"), QStringLiteral("Erase"),
                                {"Nichts löschen", "Alles löschen", "Von-bis löschen"}, 0, true);
    const QDate today = Clock::today();
    eraseFromEdit = addDateEditRow(QStringLiteral("Von"), QStringLiteral("EraseFrom"), today.addYears(-1));
    eraseToEdit = addDateEditRow(QStringLiteral("Bis"), QStringLiteral("EraseTo"), today);
    QPushButton* button =
        addPushButtonRow(QStringLiteral("dummy"), QStringLiteral("DoErase"), QStringLiteral("Jetzt löschen"));
    // Takes the style sheet as a copy and matches each colour together with its semicolon, so a
    // longer colour text that merely begins the same way is left alone.
    const auto warn = [this](QString style) {
        style.replace(model->colorString2 + QLatin1Char(';'), QStringLiteral("red;"));
        style.replace(model->colorString1 + QLatin1Char(';'), QStringLiteral("yellow;"));
        return style;
    };
    const QString dateStyle = warn(eraseFromEdit->styleSheet());
    eraseFromEdit->setStyleSheet(dateStyle);
    eraseToEdit->setStyleSheet(dateStyle);
    button->setStyleSheet(warn(button->styleSheet()));
    // The rows appear only when eraseChoice gets a choice that deletes something.
    for (const char* key : {"EraseFrom", "EraseTo", "DoErase"})
        setRowHidden(QLatin1String(key), true);
}

void VorfallEdit_AppVerwaltung::lineBeingChanged()
{
    // Typing enables "Ok" without testing the name, so the button alone proves nothing and the
    // save checks again. sender() is null in a direct call, which then has no effect.
    if (sender() && sender()->objectName() == QLatin1String("Anwendungsname"))
        okButton->setEnabled(true);
}

// --- reactions -----------------------------------------------------------------------------------

bool VorfallEdit_AppVerwaltung::overlaps(const QString& a, const QString& b)
{
    // A global App is present in each course and so collides with every scope. Two course Apps
    // collide only in the same course: "7a" and "7b" may use one name.
    return a == b || a == Global || b == Global;
}

QString VorfallEdit_AppVerwaltung::editedScope() const
{
    // A choice made in the form comes before the stored scope. Without one, a new App counts as
    // global, which is also the preselected entry.
    if (changedValues.contains(QStringLiteral("[GlobalLokal]")))
        return changedValues.value(QStringLiteral("[GlobalLokal]")) == GlobaleApp ? Global : kurs;
    if (m_isNewApp)
        return Global;
    return model->hasMetaApp(appName, Global) ? Global : kurs;
}

bool VorfallEdit_AppVerwaltung::nameFree(const QString& name, const QString& scope) const
{
    // Takes the scopes of all Apps with this name and looks for one that overlaps. If "7a" has
    // such an App, the name is free for "7b" but neither for "7a" nor as global.
    QStringList others = model->getMetaAppBereiche(name);
    // The App's own entry is no other App.
    if (name == appName)
        others.removeOne(m_isNewApp ? Global : (model->hasMetaApp(appName, Global) ? Global : kurs));
    for (const QString& other : qAsConst(others)) {
        if (overlaps(other, scope))
            return false;
    }
    return true;
}

// Sets the "Ok" button to match the result, whether or not a message is wanted. The scope comes
// from editedScope, so a choice not yet saved already counts.
bool VorfallEdit_AppVerwaltung::checkName(const QString& name, bool warn)
{
    if (isReservedName(name)) {
        okButton->setEnabled(false);
        if (warn)
            MyMessageBox::warning(
                model, prefModel, owner, this, QStringLiteral("Name nicht möglich"),
                QStringLiteral("Dieser Name kann keiner App gegeben werden. Bitte wählen Sie "
                               "einen anderen!"),
                UserGateway::Ok);
        return false;
    }
    if (!nameFree(name, editedScope())) {
        okButton->setEnabled(false);
        if (warn)
            MyMessageBox::warning(
                model, prefModel, owner, this, QStringLiteral("Name vergeben"),
                QStringLiteral("Dieser Name ist bereits an eine andere App vergeben, deren "
                               "Gültigkeitsbereich überlappt. Bitte wählen Sie einen anderen!"),
                UserGateway::Ok);
        return false;
    }
    okButton->setEnabled(true);
    return true;
}

bool VorfallEdit_AppVerwaltung::checkScope(const QString& choice, bool warn)
{
    const QString scope = choice == GlobaleApp ? Global : kurs;
    const QString name = changedValues.value(QStringLiteral("Anwendungsname"));
    // A scope can be accepted only together with a newly entered name; without one, "Ok" is
    // disabled. The message is held back as long as the name field is empty.
    bool ok = !name.isEmpty() && name != appName;
    if (ok) {
        const QStringList others = model->getMetaAppBereiche(name);
        ok = std::none_of(others.cbegin(), others.cend(),
                          [&](const QString& s) { return overlaps(s, scope); });
    }
    okButton->setEnabled(ok);
    if (!ok && warn && nameEdit && !nameEdit->text().isEmpty())
        MyMessageBox::warning(
            model, prefModel, owner, this, QStringLiteral("Bereich nicht möglich"),
            QStringLiteral("Dieser Gültigkeitsbereich würde zu einer Überlappung mit einer App "
                           "des selben Namens führen."),
            UserGateway::Ok);
    return ok;
}

void VorfallEdit_AppVerwaltung::attributeChanged(const QString& key, const QString& value, QObject*)
{
    // Code that changes controls switches this off for the time being; otherwise each change would
    // come back here as an edit by the user.
    if (!m_reactionsEnabled)
        return;
    const bool zensur = appType == QLatin1String("Zensur");
    if (key == QLatin1String("Anwendungsname")) {
        checkName(value, true);
    } else if (key == QLatin1String("[GlobalLokal]")) {
        checkScope(value, true);
    } else if (key == QLatin1String("[Typwahl]")) {
        chooseKind(value);
    } else if (key == QLatin1String("Statusanzahl")) {
        statusCount(value.toInt());
        updateLayout();
    } else if (key == QLatin1String("Erase")) {
        eraseChoice(value);
    } else if (key == QLatin1String("DoErase")) {
        doErase();
    } else if (zensur && key == QLatin1String("Expertenmodus")) {
        expertRows(value == Nein);
    } else if (zensur && key.startsWith(QLatin1String("Bewertung")) && key.endsWith(QLatin1String("Name"))) {
        // Cuts the number out between "Bewertung" with 9 characters and "Name" with 4:
        // "Bewertung3Name" has 14, so one character is taken from index 9 and gives 3.
        componentChosen(key.mid(9, key.size() - 13).toInt(), value);
    } else if (zensur && key.startsWith(QLatin1String("Bewertung")) &&
               key.endsWith(QLatin1String("GewichtProz"))) {
        // limitGewichte sets new maxima on the very spin boxes whose change led here. The rollback
        // restores the old state at the end of the block.
        QScopedValueRollback<bool> off(m_reactionsEnabled, false);
        limitGewichte();
    }
}

// Creates the App at once and then its form. The order matters: the name must exist before
// settings can be stored under it, and the settings must be stored before createFields reads them.
void VorfallEdit_AppVerwaltung::chooseKind(const QString& kind)
{
    if (kind.isEmpty())
        return;
    setRowHidden(QStringLiteral("[Typwahl]"), true);
    appType = kind;
    // Against every scope: a name that an App of another course has would be refused as global.
    QString name = Provisional;
    // The first free one of "Bitte benennen", "Bitte benennen 2", "Bitte benennen 3" and so on.
    // Each begins with the text that createFields looks for.
    for (int n = 2; !model->getMetaAppBereiche(name).isEmpty(); ++n)
        name = Provisional + QLatin1Char(' ') + QString::number(n);
    // m_createdHere is still false at this point, so closing after a failure does not try to
    // remove an App.
    if (!model->createMetaApp(name, kind, Global)) {
        MyMessageBox::message(model, prefModel, owner, this, QStringLiteral("App nicht erstellt"),
                              QStringLiteral("Die neue App konnte nicht angelegt werden."));
        closeAfter(false);
        return;
    }
    appName = name;
    m_createdHere = true;
    // One setting of a new App. A wert that is not null is stored as the attribute Wert and keeps
    // several entries of the same key apart, such as the six for "Prozent".
    struct Default
    {
        const char* key;
        const char* value;
        const char* wert;
    };
    static const QHash<QString, QList<Default>> defaults{
        {QStringLiteral("Status"),
         {{"Statusanzahl", "3", nullptr},
          {"Statusname0", "Null", nullptr},
          {"Statusname1", "Eins", nullptr},
          {"Statusname2", "Zwei", nullptr},
          {"Statusname3", "Drei", nullptr},
          {"Statusname4", "Vier", nullptr},
          {"Statusfarbe0", "keine", nullptr},
          {"Statusfarbe1", "grün", nullptr},
          {"Statusfarbe2", "rot", nullptr},
          {"Statusfarbe3", "gelb", nullptr},
          {"Statusfarbe4", "blau", nullptr},
          {"Icon", "status.png", nullptr}}},
        {QStringLiteral("Zählen"),
         {{"Schwelle1", "3", nullptr},
          {"Schwelle2", "5", nullptr},
          {"Icon1", "cardyellow.png", nullptr},
          {"Icon2", "cardred.png", nullptr},
          {"Icon", "zaehlen.png", nullptr}}},
        {QStringLiteral("Bewertung+-"),
         {{"Icon", "plusminus.png", nullptr},
          {"Mehrfacheingabe", "nein", nullptr},
          {"Prozent", "100", "++"},
          {"Prozent", "80", "+"},
          {"Prozent", "60", "0"},
          {"Prozent", "30", "-"},
          {"Prozent", "0", "--"},
          {"Prozent", "0", "T!"}}},
        {QStringLiteral("Bewertung15_0"),
         {{"Icon", "bew15_0.png", nullptr},
          {"Mehrfacheingabe", "nein", nullptr},
          {"Prozent", "0", "T!"},
          {"Punkte", "0", "T!"},
          {"Anzeigemodus", "Noten-Durchschnitt", nullptr}}},
        {QStringLiteral("Zensur"),
         {{"Icon", "waage.png", nullptr},
          {"Berechnungsmodus", "Prozent-Durchschnitt", nullptr},
          {"Punkterundung", "runden", nullptr},
          {"PunkterundungsStellen", "0", nullptr},
          {"AktualisierungNotwendig", "ja", nullptr}}}};
    // A type without an entry yields an empty list, and nothing is written.
    for (const Default& d : defaults.value(kind))
        model->setMetaAppValue(appName, kurs, QString::fromUtf8(d.key), QString::fromUtf8(d.value),
                               d.wert ? QStringLiteral("Wert") : QString(),
                               d.wert ? QString::fromUtf8(d.wert) : QString());
    appTypes = model->getAppTypeMap(kurs);
    createFields();
}

void VorfallEdit_AppVerwaltung::statusCount(int n)
{
    // State i is shown when n is at least i + 1: with 3, the states 0 to 2 are visible and 3 and 4
    // hidden. The first two need no test, as the number cannot be set below 2.
    for (int i = 2; i < 5; ++i) {
        setRowHidden(QStringLiteral("Statusname%1").arg(i), n < i + 1);
        setRowHidden(QStringLiteral("Statusfarbe%1").arg(i), n < i + 1);
    }
}

// A period shows both dates and the button, deleting everything shows only the button, and the
// remaining choice shows none of them.
void VorfallEdit_AppVerwaltung::eraseChoice(const QString& choice)
{
    const bool range = choice == QStringLiteral("Von-bis löschen");
    const bool all = choice == QStringLiteral("Alles löschen");
    setRowHidden(QStringLiteral("EraseFrom"), !range);
    setRowHidden(QStringLiteral("EraseTo"), !range);
    setRowHidden(QStringLiteral("DoErase"), !range && !all);
    if (range || all) {
        for (const char* key : {"EraseFrom", "EraseTo", "DoErase"})
            setRowHidden(QLatin1String(key), true, true);
        if (range) {
            setRowHidden(QStringLiteral("EraseFrom"), false, true);
            setRowHidden(QStringLiteral("EraseTo"), false, true);
        }
        setRowHidden(QStringLiteral("DoErase"), false, true);
        // The captions "Von", "Bis" and "dummy" stay hidden.
        for (const char* key : {"EraseFrom", "EraseTo", "DoErase"}) {
            for (QLabel* label : findChildren<QLabel*>(QLatin1String(key)))
                label->hide();
        }
    }
    updateLayout();
}

// Collects the IDs first, so that the question can name their number and exactly these events are
// deleted after a yes.
void VorfallEdit_AppVerwaltung::doErase()
{
    if (!eraseCombo)
        return;
    const QString choice = eraseCombo->currentText();
    const QList<QHash<QString, QString>> events = model->getVorfallListOfApp(appName, kurs);
    QStringList ids;
    QString text;
    if (choice == QStringLiteral("Von-bis löschen")) {
        const QDate from = eraseFromEdit->date();
        const QDate to = eraseToEdit->date();
        // Two equal dates are accepted and mean that single day.
        if (to < from) {
            MyMessageBox::message(
                model, prefModel, owner, this, QStringLiteral("Falsche Daten"),
                QStringLiteral("Das 'bis'-Datum liegt vor dem 'von'-Datum.\n\nNichts wurde gelöscht."));
            return;
        }
        for (const auto& event : events) {
            const QDate date = MySchedModel::stringToDate(event.value(QStringLiteral("Datum")));
            // Both limits belong to the period. An event without a valid date is never part of one
            // and is reached only by deleting everything.
            if (date.isValid() && from <= date && date <= to)
                ids << event.value(QStringLiteral("ID"));
        }
        text = QString::number(ids.size()) + QStringLiteral(" Ereignisse der App '") + appName +
               QStringLiteral("' aus der Zeit vom ") +
               MySchedModel::formatDate(from, QStringLiteral("dd.MM.yy")) + QStringLiteral(" bis zum") +
               MySchedModel::formatDate(to, QStringLiteral("dd.MM.yy")) +
               QStringLiteral(" werden jetzt gelöscht.\n\n Wollen Sie das?");
    } else if (choice == QStringLiteral("Alles löschen")) {
        for (const auto& event : events)
            ids << event.value(QStringLiteral("ID"));
        text = QStringLiteral("Alle ") + QString::number(ids.size()) +
               QStringLiteral(" Ereignisse der App '") + appName +
               QStringLiteral("' werden jetzt gelöscht.\n\n Wollen Sie das?");
    } else {
        return;
    }
    if (MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Achtung!"), text,
                              UserGateway::Yes, UserGateway::No) == UserGateway::Yes)
        model->deleteVorfaelle(appName, kurs, ids);
}

void VorfallEdit_AppVerwaltung::expertRows(bool hide)
{
    for (const char* key : {"Notenprozente", "Berechnungsmodus", "Punkterundung", "PunkterundungsStellen"})
        setRowHidden(QLatin1String(key), hide);
    bool empty = false;
    for (int i = 0; i < Components; ++i) {
        const QString stem = QStringLiteral("Bewertung%1").arg(i);
        // Stays true from the first "(keine)" on, so the switches behind it remain hidden even in
        // the expert mode.
        empty = empty || getFieldValue(stem + QStringLiteral("Name")) == Keine;
        setRowHidden(stem + QStringLiteral("Obligat"), hide || empty);
        setRowHidden(stem + QStringLiteral("Fix"), hide || empty);
    }
    updateLayout();
}

// Brings all blocks from n on into line with a new choice; n counts from 0. If block 1 gets a
// component, block 2 appears, and if that one holds "(keine)", everything from block 3 on is
// hidden. If block 1 is set to "(keine)", it stays visible itself and the blocks behind it
// disappear.
void VorfallEdit_AppVerwaltung::componentChosen(int n, const QString& value)
{
    const bool none = value == Keine;
    bool extrasHidden = getFieldValue(QStringLiteral("Expertenmodus")) != Ja || none;
    bool restHidden = false;
    int first = -1;
    {
        // Refilling the boxes changes their selection, which would call this method again for each
        // of them.
        QScopedValueRollback<bool> off(m_reactionsEnabled, false);
        first = fillBewertungCombos();
        // A removed component must not keep a share of the 100 percent, and the room it gives up
        // goes to the maxima of the others.
        if (none && n < m_gewichtSpins.size()) {
            m_gewichtSpins[n]->setValue(0);
            limitGewichte();
        }
    }
    if (none)
        restHidden = true;
    const auto zeroWeight = [this](int i) {
        m_gewichtSpins[i]->setValue(0);
        QScopedValueRollback<bool> off(m_reactionsEnabled, false);
        limitGewichte();
    };
    for (int i = n; i < Components && i < m_gewichtSpins.size(); ++i) {
        const QString stem = QStringLiteral("Bewertung%1").arg(i);
        // The edited block keeps its name row and its lines whatever was chosen, because the user
        // needs them to choose again.
        if (i != n) {
            if (setRowHidden(stem + QStringLiteral("Name"), restHidden))
                zeroWeight(i);
            setRowHidden(stem + QLatin1Char('A'), restHidden);
            setRowHidden(stem + QLatin1Char('B'), restHidden);
        }
        // The row being edited still shows its old choice to getFieldValue only through the
        // combo, which holds the new one already.
        if (getFieldValue(stem + QStringLiteral("Name")) == Keine) {
            restHidden = true;
            extrasHidden = true;
        }
        for (const QString& suffix : {QStringLiteral("Obligat"), QStringLiteral("Fix")}) {
            setRowHidden(stem + suffix, extrasHidden);
            // The switches of visible blocks are stored right here and do not wait for "Ok".
            if (!restHidden)
                writeStored(stem + suffix, getFieldValue(stem + suffix));
        }
        setRowHidden(stem + QStringLiteral("GewichtProz"), restHidden);
    }
    // The first box with no App left to offer has nothing to choose from, so its name row is
    // hidden too.
    if (first >= 0 && setRowHidden(QStringLiteral("Bewertung%1Name").arg(first), true))
        zeroWeight(first);
    updateLayout();
}

// Gives each box "(keine)", its own choice and the Apps not taken by another one. With A, B and C
// available and A and B chosen, box 0 offers A and C, box 1 B and C, box 2 only C. Returns the
// first box with nothing but "(keine)", or -1.
int VorfallEdit_AppVerwaltung::fillBewertungCombos()
{
    QStringList candidates = model->getGradingApps(kurs).keys();
    candidates.removeOne(appName);
    QStringList taken;
    for (MyComboBox* box : qAsConst(m_bewertungCombos)) {
        // Choices behind the first empty box do not count as taken, so their Apps are on offer
        // again.
        if (box->currentText() == Keine)
            break;
        taken << box->currentText();
    }
    int first = -1;
    for (int i = 0; i < m_bewertungCombos.size(); ++i) {
        MyComboBox* box = m_bewertungCombos.at(i);
        const QString cur = box->currentText();
        QStringList items = QStringList{Keine} + candidates;
        for (const QString& name : qAsConst(taken)) {
            if (name != cur)
                items.removeOne(name);
        }
        if (first == -1 && items == QStringList{Keine})
            first = i;
        // Clearing loses the selection, which is why cur was read before. A choice that is no
        // longer offered falls back to "(keine)".
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(qMax(0, items.indexOf(cur)));
    }
    return first;
}

// Lets each weight grow only by what is missing to 100. Weights of 40 and 30 leave 30 open, so
// their maxima become 70 and 60. The returned sum was taken before the maxima were set.
int VorfallEdit_AppVerwaltung::limitGewichte()
{
    int sum = 0;
    for (int i = 0; i < m_gewichtSpins.size(); ++i) {
        // Weights behind the first "(keine)" do not count, even if their spin boxes still hold a
        // value.
        if (i < m_bewertungCombos.size() && m_bewertungCombos.at(i)->currentText() == Keine)
            break;
        sum += m_gewichtSpins.at(i)->value();
    }
    for (MyExtendedSpinBox* spin : qAsConst(m_gewichtSpins))
        spin->setMaximum(spin->value() + 100 - sum);
    return sum;
}

// --- apply, delete, discard ----------------------------------------------------------------------

void VorfallEdit_AppVerwaltung::vorfallUebernehmen(bool closeAndUpdate)
{
    // Runs in fixed stages: all checks, then the settings, the new name, the scope and finally the
    // signals. Every refused check returns before the first of these writes and leaves the editor
    // open. Without any change nothing happens, not even closing.
    if (changedValues.isEmpty())
        return;
    if (nameEdit && nameEdit->text().isEmpty()) {
        MyMessageBox::message(model, prefModel, owner, this, QStringLiteral("App-Name fehlt"),
                              QStringLiteral("Bitte geben Sie der App einen Namen!"));
        return;
    }
    // The button may have been enabled by typing: the name and scope are checked again here.
    const QString newName = changedValues.value(QStringLiteral("Anwendungsname"));
    if (changedValues.contains(QStringLiteral("Anwendungsname")) && newName != appName &&
        !checkName(newName, true))
        return;
    if (m_isNewApp && changedValues.contains(QStringLiteral("[GlobalLokal]")) && !newName.isEmpty() &&
        !checkScope(changedValues.value(QStringLiteral("[GlobalLokal]")), true))
        return;
    if (appType == QLatin1String("Zensur")) {
        int sum = 0;
        {
            // Called for the sum here, but it also sets the maxima, so reactions are off
            // meanwhile.
            QScopedValueRollback<bool> off(m_reactionsEnabled, false);
            sum = limitGewichte();
        }
        // A grades App whose first block is "(keine)" has no components and may be saved with any
        // sum.
        if (sum != 100 && !m_bewertungCombos.isEmpty() && m_bewertungCombos.first()->currentText() != Keine) {
            MyMessageBox::message(
                model, prefModel, owner, this, QStringLiteral("Prozentwerte falsch"),
                QStringLiteral("Bitte stellen Sie die Prozentwerte so ein, dass sie zusammen "
                               "100% ergeben!"));
            return;
        }
    }
    // The entries handled separately are taken out of a copy, so changedValues survives a stopped
    // save and the next "Ok" starts from the full set.
    QHash<QString, QString> values = changedValues;
    // The e-mail text is the one step that can fail and stop the apply: it comes before the first
    // write, so that a failed one leaves the store as it was and "Ok" can simply be pressed again.
    if (values.contains(QStringLiteral("EmailText")) && appName == Hausaufgaben &&
        textDocuments.contains(QStringLiteral("EmailText"))) {
        if (!model->saveTextFile(textDocuments.value(QStringLiteral("EmailText")), EmailFile, false))
            return; // the store said why; the editor stays open with the text
        model->setMetaAppValue(Hausaufgaben, Global, QStringLiteral("EmailText"), EmailFile);
        values.remove(QStringLiteral("EmailText"));
    }
    // An untouched scope does not appear among the changes; for a new App the preselected global
    // one is meant.
    if (neuAngelegt && !values.contains(QStringLiteral("[GlobalLokal]")))
        values.insert(QStringLiteral("[GlobalLokal]"), GlobaleApp);
    bool global = true;
    if (values.contains(QStringLiteral("[GlobalLokal]"))) {
        if (values.value(QStringLiteral("[GlobalLokal]")) != GlobaleApp) {
            global = false;
            // The App bar places Apps with position 0 behind those with a place of their own.
            values.insert(QStringLiteral("Position"), QStringLiteral("0"));
            // chooseKind had created this App as a global one. As it now belongs to a course, the
            // highest place goes down by one, for example from 12 to 11.
            if (neuAngelegt && m_createdHere) {
                const int max = model->getMetaDBValue(QStringLiteral("AnwendungMaxPosition")).toInt();
                model->setMetaDBValue(QStringLiteral("AnwendungMaxPosition"), QString::number(max - 1));
            }
        }
        // Keys in square brackets are choices of the form and not settings of the App.
        values.remove(QStringLiteral("[GlobalLokal]"));
    }
    values.remove(QStringLiteral("[Typwahl]"));
    // The event deletion acts at once; its rows are no settings.
    for (const char* key : {"Erase", "EraseFrom", "EraseTo", "DoErase"})
        values.remove(QLatin1String(key));
    if (appType == QLatin1String("Zensur") && neuAngelegt)
        writeStored(QStringLiteral("AktualisierungNotwendig"), Ja);
    // A course App's Position lies in the same element; it is written like every setting.
    QStringList keys = values.keys();
    // A hash returns its keys in no defined order; sorting makes the order of the writes the same
    // each time.
    std::sort(keys.begin(), keys.end());
    for (const QString& key : qAsConst(keys)) {
        // The name comes last, through renameApp, because all settings in this loop are still
        // addressed by the old one.
        if (key == QLatin1String("Anwendungsname"))
            continue;
        QString settingKey, attrName, attrValue;
        storageOf(appType, key, &settingKey, &attrName, &attrValue);
        QString value = values.value(key);
        const bool icon = (appType == QStringLiteral("Zählen") &&
                           (key == QLatin1String("Icon1") || key == QLatin1String("Icon2"))) ||
                          key == QLatin1String("Icon");
        // Only a file chosen in this session has a folder here and needs importing. If the import
        // fails the key is skipped, so the icon stored before stays.
        if (icon && chosenFolders.contains(key)) {
            const QString imported = model->importIcon(chosenFolders.value(key) + value);
            if (imported.isEmpty())
                continue;
            value = imported;
        }
        model->setMetaAppValue(appName, kurs, settingKey, value, attrName, attrValue);
    }
    // Comes before the change of scope: renameApp looks up where the App is stored now, and
    // setMetaAppBereich then needs the new name in appName.
    if (!newName.isEmpty() && newName != appName)
        renameApp(newName);
    if (!global)
        model->setMetaAppBereich(appName, kurs);
    // Saved: discarding the dialog later must not remove the App.
    neuAngelegt = false;
    emit appPreferencesChanged(appName, m_isNewApp, false);
    emit pultIconsNeedUpdate();
    if (closeAndUpdate)
        closeAfter(true);
}

// Moves everything that refers to the App by name: the pupils' notes, the grades Apps that use it,
// the pupils' entries and finally the App's own entry.
void VorfallEdit_AppVerwaltung::renameApp(const QString& newName)
{
    const QString oldName = appName;
    const QString scope = model->hasMetaApp(oldName, Global) ? Global : kurs;
    // The pupils' notes of the App go under the new name; the old files stay as they were.
    const QList<QDomElement> personApps = model->findPersonApps(oldName, scope);
    for (const QDomElement& personApp : personApps) {
        const QString id = personApp.parentNode().firstChildElement(QStringLiteral("ID")).text();
        QTextDocument note;
        // Pupils without an ID or without a readable note are passed over. Reading and writing
        // build the file name in the same way, with ID "17" and App "Alt" from
        // "17_Alt_Notizen.htm", and both pass it through SafeFileName.
        if (!id.isEmpty() && model->openTextFile(&note,
                                                 SafeFileName::fromData(id + QLatin1Char('_') + oldName +
                                                                        QStringLiteral("_Notizen.htm")),
                                                 false))
            model->saveTextFile(
                &note,
                SafeFileName::fromData(id + QLatin1Char('_') + newName + QStringLiteral("_Notizen.htm")),
                false);
    }
    // The grades Apps that take this App as a component follow the rename.
    const QMap<QString, QString> all = model->getAppTypeMapAll();
    // Goes through the grades Apps in all their scopes, since one of another course may name this
    // App too. Each hit is also marked as needing an update.
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.value() != QLatin1String("Zensur"))
            continue;
        for (const QString& zensurScope : model->getMetaAppBereiche(it.key())) {
            for (int i = 0; i < Components; ++i) {
                const QString key = QStringLiteral("Bewertung%1Name").arg(i);
                if (model->getMetaAppValue(it.key(), zensurScope, key) == oldName) {
                    model->setMetaAppValue(it.key(), zensurScope, key, newName);
                    model->setMetaAppValue(it.key(), zensurScope, QStringLiteral("AktualisierungNotwendig"),
                                           Ja);
                }
            }
        }
    }
    model->changeAllPersonsName(oldName, newName, kurs);
    // The entry is addressed by the old name and its scope, and the new name is written into it as
    // a setting.
    model->setMetaAppValue(oldName, kurs, QStringLiteral("Anwendungsname"), newName,
                           QStringLiteral("Bereich"), scope);
    // Last, because the calls above need the old name, while the scope change and the signals
    // after the return need the new one.
    appName = newName;
}

// A stored App is removed only after a question, and one of the type "Spezialtyp" not at all. An
// App that was never saved goes without asking.
void VorfallEdit_AppVerwaltung::vorfallLoeschen()
{
    if (!neuAngelegt) {
        if (appType == QLatin1String("Spezialtyp")) {
            MyMessageBox::message(
                model, prefModel, owner, this, QStringLiteral("Nicht möglich"),
                QStringLiteral("Apps mit 'Spezialtyp' können nicht gelöscht werden. Schließlich "
                               "kann man sie auch nicht hinzufügen. :-)"));
            return;
        }
        const int answer = MyMessageBox::ask(
            UserGateway::NoIcon, model, prefModel, owner, this, QStringLiteral("Löschen der App ") + appName,
            QStringLiteral("Wollen Sie die Anwendung") + appName + QStringLiteral(" wirklich löschen?"),
            QStringLiteral(
                "Sie können danach nicht mehr auf die gespeicherten Vorfälle dieser Anwendung zugreifen!"),
            {UserGateway::Yes, UserGateway::No});
        if (answer != UserGateway::Yes)
            return;
        model->removeApp(appName, kurs, true);
        // The last argument reports the App as deleted.
        emit appPreferencesChanged(appName, false, true);
        emit pultIconsNeedUpdate();
        closeAfter(true);
        return;
    }
    // A new App goes again without a question.
    removeNewRecord();
    closeAfter(false);
}

void VorfallEdit_AppVerwaltung::vorfallVerwerfen()
{
    reject();
}

void VorfallEdit_AppVerwaltung::removeNewRecord()
{
    // Only an App created by this editor is taken out. The flag is cleared afterwards, so a second
    // call does nothing.
    if (!m_createdHere)
        return;
    model->removeApp(appName, bereich, false);
    m_createdHere = false;
    emit appPreferencesChanged(appName, false, true);
    emit pultIconsNeedUpdate();
}
