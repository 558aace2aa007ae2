/*
 * Fills the deletion controls of the settings dialog and carries out the deletion of event
 * records. loadDeletion starts with the "nothing" option, and a change of course refills the app
 * list through loeschenAppComboFill. Both combo boxes hold an "all" entry in row 0, which
 * chosenKurs and chosenApp turn into an empty string; from there on, empty means no restriction.
 * jetztLoeschenPushButtonClicked reads the controls once, asks for confirmation and then has the
 * model delete app by app.
 */
#include "settings/SettingsTabWidget.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

void SettingsTabWidget::loadDeletion()
{
    ui->loeschenNichtsRadioButton->setChecked(true);
    ui->loeschenVonDateEdit->setDate(Clock::today());
    ui->loeschenBisDateEdit->setDate(Clock::today());
    loeschenAppComboFill(AlleBereiche, QString());
    // Signals stay blocked until the function returns, so clearing and filling the courses cannot
    // refill the app list, which already fits the first entry.
    const QSignalBlocker blocker(ui->loeschenKursComboBox);
    ui->loeschenKursComboBox->clear();
    QStringList kurse = model->getKurse();
    std::sort(kurse.begin(), kurse.end());
    ui->loeschenKursComboBox->addItem(AlleKurse);
    ui->loeschenKursComboBox->addItems(kurse);
    ui->loeschenKursComboBox->setCurrentIndex(0);
}

QString SettingsTabWidget::chosenKurs() const
{
    // The first entry stands for every course, whatever a course may be called.
    const int index = ui->loeschenKursComboBox->currentIndex();
    // Row 0 gives an empty string, and so does -1, the row of an empty box; row 2 gives the second
    // course.
    return index > 0 ? ui->loeschenKursComboBox->itemText(index) : QString();
}

QString SettingsTabWidget::chosenApp() const
{
    const int index = ui->loeschenAppComboBox->currentIndex();
    return index > 0 ? ui->loeschenAppComboBox->itemText(index) : QString();
}

void SettingsTabWidget::loeschenAppComboFill(const QString& bereich, const QString& appPreferred)
{
    // Refilling is no choice of the user's.
    const QSignalBlocker blocker(ui->loeschenAppComboBox);
    ui->loeschenAppComboBox->clear();
    QStringList names =
        bereich == AlleBereiche ? model->getAppTypeMapAll().keys() : model->getAppsOfBereich(bereich);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& name) { return systemApps().contains(name); }),
                names.end());
    // std::unique drops only neighbouring duplicates, so the sort has to come first: B, A, B
    // becomes A, B, B and then A, B.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    ui->loeschenAppComboBox->addItem(AlleApps);
    ui->loeschenAppComboBox->addItems(names);
    // The preferred App is looked for among the Apps only: an App named like the first entry is
    // still that App.
    const int preferred = appPreferred.isEmpty() ? -1 : names.indexOf(appPreferred);
    // The "all" entry is not in names, hence the shift by one: with A and B in names, B has index
    // 1 and sits in row 2. An app the new list lacks gives -1 and falls back to row 0.
    ui->loeschenAppComboBox->setCurrentIndex(preferred < 0 ? 0 : preferred + 1);
}

void SettingsTabWidget::loeschenKursComboBoxChanged(const QString& text)
{
    Q_UNUSED(text)
    const QString kurs = chosenKurs();
    // chosenApp() is evaluated before the refill clears the box, so the chosen app stays chosen if
    // the new course lists it too.
    loeschenAppComboFill(kurs.isEmpty() ? AlleBereiche : kurs, chosenApp());
}

QStringList SettingsTabWidget::appsToDelete(const QString& app, const QString& kurs) const
{
    if (!app.isEmpty())
        return {app};
    // Every App of the scope, the ones the list hides included.
    return kurs.isEmpty() ? model->getAppTypeMapAll().keys() : model->getAppTypeMap(kurs).keys();
}

void SettingsTabWidget::jetztLoeschenPushButtonClicked()
{
    if (ui->loeschenNichtsRadioButton->isChecked())
        return;
    jetztLoeschenGedrueckt = true;
    const bool range = ui->loeschenZeitraumRadioButton->isChecked();
    // Read before the confirmation opens, so the question and the deletion rest on the same
    // values.
    const QString kurs = chosenKurs();
    const QString app = chosenApp();
    const QStringList apps = appsToDelete(app, kurs);
    const QString scopeText = kurs.isEmpty() ? QStringLiteral("alle Kurse")
                                             : QStringLiteral("den Kurs '") + kurs + QLatin1Char('\'');
    const QDate von = ui->loeschenVonDateEdit->date();
    const QDate bis = ui->loeschenBisDateEdit->date();
    QString question;
    if (range) {
        // Equal dates pass this check; only a "bis" before "von" is refused.
        if (bis < von) {
            MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Falsche Daten"),
                                  QStringLiteral("Das 'bis'-Datum liegt vor dem 'von'-Datum.\n\nNichts wurde "
                                                 "gelöscht."));
            return;
        }
        const QString between = QStringLiteral(" zwischen dem ") + von.toString(QStringLiteral("dd.MM.yy")) +
                                QStringLiteral(" und dem ") + bis.toString(QStringLiteral("dd.MM.yy")) +
                                QStringLiteral(" für ") + scopeText;
        question = app.isEmpty() ? QStringLiteral("Sie haben sich entschlossen, die Ereignisdaten aller Apps") +
                                       between
                                 : QStringLiteral("Sie haben sich entschlossen, die Ereignisdaten der App ") + app +
                                       between;
    } else {
        question = app.isEmpty()
                       ? QStringLiteral("Sie haben sich entschlossen, alle Ereignisdaten aller Apps für ") + scopeText
                       : QStringLiteral("Sie haben sich entschlossen, die Ereignisdaten der App ") + app +
                             QStringLiteral(" für ") + scopeText;
    }
    question +=
        QStringLiteral(" zu löschen.\n\nDies umfasst ggf. auch kursspezifische Apps.\n\nSind Sie sicher, "
                       "dass Sie das tun wollen?");
    // An answer other than Yes ends here, before the first call that deletes.
    if (MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Wirklich löschen?"), question,
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The model calls take AlleBereiche where this class uses an empty course.
    const QString bereich = kurs.isEmpty() ? AlleBereiche : kurs;
    for (const QString& name : apps) {
        if (range)
            model->deleteVorfaelleInZeitraum(name, bereich, von, bis);
        else
            model->deleteAllVorfaelle(name, bereich);
    }
}
