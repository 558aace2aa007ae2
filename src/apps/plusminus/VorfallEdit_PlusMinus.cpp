#include "apps/plusminus/VorfallEdit_PlusMinus.h"

#include "model/MyModel.h"

#include <QPushButton>

VorfallEdit_PlusMinus::VorfallEdit_PlusMinus(QString id, QString appName, QString bereich, QString vorfallId,
                                             MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                             MyPrefModel* prefModel, QObject* owner, QWidget* parent,
                                             Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, model, roomModel, schedModel, prefModel, {}, owner,
                          parent, flags)
{
    createFields();
    finishLayout();
    neuButton->hide();
}

VorfallEdit_PlusMinus::~VorfallEdit_PlusMinus() = default;

void VorfallEdit_PlusMinus::createFields()
{
    QHash<QString, QString> stored;
    if (!vorfallId.isEmpty()) {
        // The caller may pass the empty scope (all courses): the event's own course addresses it.
        const QString kurs = model->getVorfallValue(id, appName, bereich, vorfallId, QStringLiteral("Kurs"));
        if (!kurs.isEmpty())
            bereich = kurs;
        for (const char* key : {"Datum", "Uhrzeit", "Kurs", "Wert", "Anlass", "Gezeigt"}) {
            const QString name = QString::fromLatin1(key);
            stored.insert(name, model->getVorfallValue(id, appName, bereich, vorfallId, name));
        }
    }
    // A stored value the combo does not offer stays stored until the teacher picks an entry.
    addComboBoxRow(QStringLiteral("Bewertung"), QStringLiteral("Wert"),
                   {QStringLiteral("++"), QStringLiteral("+"), QStringLiteral("0"), QStringLiteral("-"),
                    QStringLiteral("--"), QStringLiteral("T!"), QStringLiteral("NB")},
                   stored.value(QStringLiteral("Wert")), true);
    addLineEditRow(QStringLiteral("Anlass"), QStringLiteral("Anlass"), stored.value(QStringLiteral("Anlass")));
    addYesNoRow(QStringLiteral("Unterschrift vorgezeigt"), QStringLiteral("Gezeigt"),
                stored.value(QStringLiteral("Gezeigt")) != QLatin1String("ja"), {});
    const QString datum = stored.value(QStringLiteral("Datum"));
    addDateEditRow(QStringLiteral("Datum"), QStringLiteral("Datum"),
                   QDate(datum.mid(0, 4).toInt(), datum.mid(4, 2).toInt(), datum.mid(6, 2).toInt()));
    const QString uhrzeit = stored.value(QStringLiteral("Uhrzeit"));
    addTimeEditRow(QStringLiteral("Uhrzeit"), QStringLiteral("Uhrzeit"),
                   QTime(uhrzeit.mid(0, 2).toInt(), uhrzeit.mid(2, 2).toInt(), uhrzeit.mid(4, 2).toInt()), true);
    addComboBoxRow(QStringLiteral("Kurs"), QStringLiteral("Kurs"), model->getKurseOfPerson(id),
                   stored.value(QStringLiteral("Kurs")), true);
}

void VorfallEdit_PlusMinus::attributeChanged(const QString&, const QString&, QObject*) {}
