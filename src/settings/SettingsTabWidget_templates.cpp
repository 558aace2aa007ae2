/*
 * Edits named templates that give a percentage for each points value from 15 down to 1. Moving a
 * scroll bar rewrites its label, and the labels are what is compared with the model and saved.
 * Choosing a template loads its table into bars and labels; saving writes the labels and reads
 * them back as a check. The save button's colour follows from that comparison and from whether the
 * name in the combo box is listed.
 */
#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QLabel>
#include <QMessageBox>
#include <QPair>
#include <QScrollBar>

namespace {

const QString Standard = QStringLiteral("Standard");
const QString Wert = QStringLiteral("Wert");
const QString Prozent = QStringLiteral("Prozent");
const QString Notenprozente = QStringLiteral("Notenprozente");

// 'Standard' is stored as 'Wert', any other name as it is. The combo box and the app settings hold
// the shown name; the percentage tables need the stored one.
QString storageName(const QString& shown)
{
    return shown == Standard ? Wert : shown;
}

// The points of a mark digit (1 to 5) and kind letter ('P' plus, 'M' minus, else plain).
int pointsOf(int digit, QChar kind)
{
    // A digit covers three points with the plain mark in the middle: digit 2 gives 15 - 3 - 1 =
    // 11, 'P' makes it 12 and 'M' 10.
    const int plain = 15 - 3 * (digit - 1) - 1;
    return kind == QLatin1Char('P') ? plain + 1 : kind == QLatin1Char('M') ? plain - 1 : plain;
}

QString suffixOf(int points)
{
    // Down from 15 the kinds repeat in threes: 12 gives 3 % 3 = 0 and Plus, 11 gives 1 and no
    // suffix, 10 gives 2 and Minus.
    const int offset = (15 - points) % 3;
    return offset == 0 ? QStringLiteral("Plus") : offset == 1 ? QString() : QStringLiteral("Minus");
}

int digitOf(int points)
{
    // Whole division groups the points: 15 to 13 give 1, and 3 to 1 give 5.
    return (15 - points) / 3 + 1;
}

} // namespace

// The bar and label of a points value, found by the names the form gives them.
static QScrollBar* barOf(QWidget* dialog, int points)
{
    // 10 points lead to note2MinusScrollBar, 11 points to note2ScrollBar.
    return dialog->findChild<QScrollBar*>(QStringLiteral("note%1%2ScrollBar").arg(digitOf(points)).arg(suffixOf(points)));
}

static QLabel* labelOf(QWidget* dialog, int points)
{
    return dialog->findChild<QLabel*>(QStringLiteral("note%1%2Label").arg(digitOf(points)).arg(suffixOf(points)));
}

// The mark is read from the sender's name: note2MinusScrollBar has '2' at place 4 and 'M' at place
// 5, so the label of 10 points changes. A plain mark has the 'S' of ScrollBar there. Without a
// sender only the button colour is renewed.
void SettingsTabWidget::notenScrollBarChanged(int value)
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (name.size() >= 6) {
        const int digit = name.at(4).digitValue();
        if (digit >= 1 && digit <= 5) {
            // Bar and percentage run in opposite directions: value 16 shows 85, value 101 shows 0.
            if (QLabel* label = labelOf(this, pointsOf(digit, name.at(5))))
                label->setText(QString::number(101 - value));
        }
    }
    prozTemplateSaveButtonRot(!prozTemplateFitsScrollbars());
}

bool SettingsTabWidget::prozTemplateFitsScrollbars()
{
    const QString name = ui->prozTemplateComboBox->currentText();
    if (ui->prozTemplateComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return false;
    // A points value the table lacks counts as 0, just as noteChangeToTemplate shows it, so a
    // freshly loaded partial table still fits.
    const QHash<int, int> stored = model->getProzentTabelle(storageName(name));
    for (int points = 15; points >= 1; --points) {
        const QLabel* label = labelOf(this, points);
        if (!label || label->text().toInt() != stored.value(points, 0))
            return false;
    }
    return true;
}

// The flag takes the argument as it is, but with rot false the colours change only if the labels
// fit the stored template; otherwise the last style stays. Load and save therefore call this after
// the labels and the table are in place.
void SettingsTabWidget::prozTemplateSaveButtonRot(bool rot)
{
    prozTemplateRot = rot;
    const QString h = QString::number(MyModel::getWidgetHeight(scene));
    auto sheet = [&h](const QString& back, const QString& text) {
        return QStringLiteral("QPushButton { border: 1px solid ") + back +
               QStringLiteral(";border-radius: 3px;padding: 0px; min-height: ") + h + QStringLiteral("px;max-height: ") +
               h + QStringLiteral("px;min-width: ") + h + QStringLiteral("px;margin: 0px;background-color: ") + back +
               QStringLiteral("; color: ") + text + QStringLiteral(";}");
    };
    if (rot)
        ui->prozTemplateSavePushButton->setStyleSheet(sheet(model->colorString5, model->colorString1));
    else if (prozTemplateFitsScrollbars())
        ui->prozTemplateSavePushButton->setStyleSheet(sheet(model->colorString2, model->colorString1));
}

void SettingsTabWidget::prozTemplateComboEditChanged(const QString& text)
{
    Q_UNUSED(text)
    const QString current = ui->prozTemplateComboBox->currentText();
    // A name not in the list turns the button red, as nothing is stored under it yet.
    prozTemplateSaveButtonRot(ui->prozTemplateComboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive) <
                              0);
}

void SettingsTabWidget::prozTemplateNewClicked()
{
    // The bars keep their values, so a new template starts from those shown.
    ui->prozTemplateComboBox->setEditText(QString());
}

void SettingsTabWidget::prozTemplateComboIndexChanged(const QString& text)
{
    {
        // The bars move from code; while the loader runs, nothing is connected yet and stays so.
        const Muted muted(this);
        noteChangeToTemplate(storageName(text));
    }
    prozTemplateSaveButtonRot(false);
}

// Takes the stored name, so the caller maps 'Standard' to 'Wert' first.
void SettingsTabWidget::noteChangeToTemplate(const QString& name)
{
    const QHash<int, int> stored = model->getProzentTabelle(name);
    for (int points = 15; points >= 1; --points) {
        const int percent = stored.value(points, 0);
        // 85 percent puts the bar at 101 - 85 = 16. The label is set on its own too, since a bar
        // whose value stays the same emits no valueChanged.
        if (QScrollBar* bar = barOf(this, points))
            bar->setValue(stored.contains(points) ? 101 - percent : 101);
        if (QLabel* label = labelOf(this, points))
            label->setText(QString::number(percent));
    }
}

void SettingsTabWidget::prozTemplateBackClicked()
{
    const QString name = ui->prozTemplateComboBox->currentText();
    if (ui->prozTemplateComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Keine Daten"),
                              QStringLiteral("Die Vorlage '") + name +
                                  QStringLiteral("' wurde nicht gefunden - sie wurde offensichtlich noch nicht "
                                                 "gespeichert."));
        return;
    }
    // The shown name goes in, as the load maps it itself; bar moves that were not saved are lost.
    prozTemplateComboIndexChanged(name);
}

bool SettingsTabWidget::prozTemplateSaveClicked()
{
    const QString name = ui->prozTemplateComboBox->currentText();
    if (name.isEmpty()) {
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Leerer Vorlagenname"),
                              QStringLiteral("Sie müssen einen Namen für die Vorlage angeben!"));
        return false;
    }
    // A template of this name would share one stored table with 'Standard' and overwrite it.
    if (name == Wert) {
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Vorlagenname nicht erlaubt"),
            QStringLiteral("Der Vorlagenname 'Wert' ist leider nicht erlaubt.\n\nDas hat programmhistorische Gründe: "
                           "intern wird die geschützte Vorlage 'Standard' unter diesem Namen gespeichert - damals[tm] "
                           "gab es nur eine Tabelle :-). Aus Kompatibilitätsgründen ist der Name unter der Haube immer "
                           "noch 'Wert'.\n\nWählen Sie bitte einfach einen anderen Namen - seien Sie kreativ!"));
        return false;
    }
    // The name becomes an attribute name in the main data file: the store could not keep any other.
    const QString stored = storageName(name);
    if (!model->checkProzentvorlageName(stored))
        return false;
    // Taken before anything is written: it decides on the question here and on the new list item
    // below.
    const bool known = ui->prozTemplateComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    if (known && MyMessageBox::warning(
                     model, prefModel, scene, this, QStringLiteral("Überschreiben?"),
                     QStringLiteral("Dies ersetzt die bisherigen Werte für die Vorlage '") + name +
                         QStringLiteral("' durch die jetzt eingestellten.\n\nSind Sie sicher, dass Sie das "
                                        "möchten?"),
                     QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return false;

    QHash<int, int> wanted;
    bool written = true;
    for (int points = 15; points >= 1; --points) {
        const QString percent = labelOf(this, points)->text();
        wanted.insert(points, percent.toInt());
        // The call stands left of && so that the remaining values are still written after one has
        // failed, while written stays false.
        written = model->setMetaDBValue(Prozent, percent, stored, QString::number(points)) && written;
    }
    // What the store now holds is what counts, not what it was asked to hold.
    const QHash<int, int> result = model->getProzentTabelle(stored);
    // Keys and values must both match, so a missing or extra entry counts as a failure too.
    if (!written || result != wanted) {
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Vorlage nicht gespeichert"),
                              QStringLiteral("Die Vorlage '") + name +
                                  QStringLiteral("' konnte nicht vollständig in den Daten gespeichert werden."));
        return false;
    }
    if (!known) {
        // Adding and sorting can shift the index, and its signal could load another table over the
        // bars. The old item is found again by its text, and the typed name is put back last
        // because setCurrentIndex overwrites the edit field.
        const QSignalBlocker blocker(ui->prozTemplateComboBox);
        const QString edit = ui->prozTemplateComboBox->currentText();
        const int current = ui->prozTemplateComboBox->currentIndex();
        const QString currentText = ui->prozTemplateComboBox->itemText(current);
        ui->prozTemplateComboBox->addItem(name);
        ui->prozTemplateComboBox->model()->sort(0, Qt::AscendingOrder);
        ui->prozTemplateComboBox->setCurrentIndex(
            ui->prozTemplateComboBox->findText(currentText, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->prozTemplateComboBox->setEditText(edit);
    }
    prozTemplateSaveButtonRot(false);
    return true;
}

void SettingsTabWidget::prozTemplateDeleteClicked()
{
    const QString name = ui->prozTemplateComboBox->currentText();
    if (name == Standard) {
        MyMessageBox::information(model, prefModel, scene, this, QStringLiteral("Geschützt"),
                                  QStringLiteral("Die Vorlage 'Standard' ist geschützt und kann nicht gelöscht werden."));
        return;
    }
    if (MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Wirklich löschen?"),
                              QStringLiteral("Sie sind dabei, die Vorlage '") + name +
                                  QStringLiteral("' zu löschen.\n\nDiese Aktion kann nicht rückgängig gemacht werden. "
                                                 "Sind Sie sicher, dass Sie das wollen?"),
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;

    // Every App element that uses the template, in every scope: each one is reset.
    static const QStringList gradingKinds{QStringLiteral("Bewertung15_0"), QStringLiteral("Bewertung+-"),
                                          QStringLiteral("Zensur")};
    QList<QPair<QString, QString>> users;
    const QMap<QString, QString> apps = model->getAppTypeMapAll();
    for (auto it = apps.cbegin(); it != apps.cend(); ++it) {
        for (const QString& scope : model->getMetaAppBereiche(it.key())) {
            // Kind and setting are asked per scope, and the setting is compared with the shown
            // name. A scope that fails either test is left out of both the warning and the reset.
            if (gradingKinds.contains(model->getAppType(it.key(), scope)) &&
                model->getMetaAppValue(it.key(), scope, Notenprozente) == name &&
                !users.contains(qMakePair(it.key(), scope)))
                users.append(qMakePair(it.key(), scope));
        }
    }
    if (!users.isEmpty()) {
        QString text = QStringLiteral("Die Vorlage '") + name + QStringLiteral("' wird zurzeit genutzt von:\n\n");
        for (const auto& user : qAsConst(users))
            text += user.first + QStringLiteral(" (") + user.second + QStringLiteral(")\n\n");
        text += QStringLiteral("Diese Apps werden bei Löschung der Vorlage auf 'Standard'' zurückgestellt. Wollen Sie "
                               "trotzdem fortfahren?");
        if (MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Vorlage in Benutzung"), text,
                                  QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
            return;
        // Runs before the values are deleted, so no app in the list is left naming a template that
        // is gone.
        for (const auto& user : qAsConst(users))
            model->setMetaAppValue(user.first, user.second, Notenprozente, Standard);
    }

    const int standard = ui->prozTemplateComboBox->findText(Standard, Qt::MatchExactly | Qt::MatchCaseSensitive);
    const int item = ui->prozTemplateComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that was only typed has no item to remove; the box returns to 'Standard'.
    if (item < 0) {
        ui->prozTemplateComboBox->setCurrentIndex(standard);
        return;
    }
    // 'Standard' was turned away above, so the shown name is also the stored one here.
    for (int points = 15; points >= 1; --points)
        model->deleteMetaDBValue(Prozent, QString(), name, QString::number(points));
    // The index moves first, as removing the current item would make the combo box pick another by
    // itself.
    ui->prozTemplateComboBox->setCurrentIndex(standard);
    ui->prozTemplateComboBox->removeItem(
        ui->prozTemplateComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}
