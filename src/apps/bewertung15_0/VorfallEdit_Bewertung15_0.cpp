#include "apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "model/MyModel.h"

#include <QPushButton>

VorfallEdit_Bewertung15_0::VorfallEdit_Bewertung15_0(const QString& id, const QString& appName,
                                                     const QString& bereich, const QString& vorfallId,
                                                     MyModel* model, MyRoomModel* roomModel,
                                                     MySchedModel* schedModel, MyPrefModel* prefModel,
                                                     QObject* owner, QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, model, roomModel, schedModel, prefModel, QStringList(),
                          owner, parent, flags)
{
    createFields();
    finishLayout();
    neuButton->hide();
}

void VorfallEdit_Bewertung15_0::createFields()
{
    QHash<QString, QString> stored;
    if (!vorfallId.isEmpty()) {
        // The mark is written through its own course from here on, saving and deleting included.
        const QString kurs = model->getVorfallValue(id, appName, bereich, vorfallId, QStringLiteral("Kurs"));
        if (!kurs.isEmpty())
            bereich = kurs;
        for (const char* key : {"Datum", "Uhrzeit", "Kurs", "Wert", "Anlass", "Gezeigt"}) {
            const QString field = QString::fromLatin1(key);
            stored.insert(field, model->getVorfallValue(id, appName, bereich, vorfallId, field));
        }
    }

    addComboBoxRow(QStringLiteral("Bewertung"), QStringLiteral("Wert"), App_Bewertung15_0::markTexts(),
                   stored.value(QStringLiteral("Wert")), true);
    addLineEditRow(QStringLiteral("Anlass"), QStringLiteral("Anlass"), stored.value(QStringLiteral("Anlass")));
    addYesNoRow(QStringLiteral("Unterschrift vorgezeigt"), QStringLiteral("Gezeigt"),
                stored.value(QStringLiteral("Gezeigt")) != QLatin1String("ja"), QStringList());
    addDateEditRow(QStringLiteral("Datum"), QStringLiteral("Datum"),
                   MyModel::stringToDate(stored.value(QStringLiteral("Datum"))));
    addTimeEditRow(QStringLiteral("Uhrzeit"), QStringLiteral("Uhrzeit"),
                   QTime::fromString(stored.value(QStringLiteral("Uhrzeit")), QStringLiteral("hhmmss")), true);
    // A course App keeps a pupil's marks in one element per course: another course would leave the
    // mark in this course's element, where that course never looks. Only a global App, whose one
    // element holds every course, may move a mark by its "Kurs".
    const bool global = model->hasMetaApp(appName, QStringLiteral("global"));
    addComboBoxRow(QStringLiteral("Kurs"), QStringLiteral("Kurs"), model->getKurseOfPerson(id),
                   stored.value(QStringLiteral("Kurs")), global);
}

void VorfallEdit_Bewertung15_0::attributeChanged(const QString&, const QString&, QObject*) {}
