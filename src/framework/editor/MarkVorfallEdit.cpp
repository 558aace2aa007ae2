#include "framework/editor/MarkVorfallEdit.h"

#include "model/MyModel.h"

#include <QPushButton>

MarkVorfallEdit::MarkVorfallEdit(const QStringList& marks, const QString& id, const QString& appName,
                                 const QString& bereich, const QString& vorfallId, const Stores& stores,
                                 QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags), m_marks(marks)
{
    createFields();
    finishLayout();
    neuButton->hide();
}

void MarkVorfallEdit::createFields()
{
    QHash<QString, QString> stored;
    if (!vorfallId.isEmpty()) {
        // The caller may pass the empty scope (all courses): the mark's own course addresses it, and
        // it is written through that course from here on, saving and deleting included.
        const QString kurs = model->getVorfallValue(id, appName, bereich, vorfallId, QStringLiteral("Kurs"));
        if (!kurs.isEmpty())
            bereich = kurs;
        for (const char* key : {"Datum", "Uhrzeit", "Kurs", "Wert", "Anlass", "Gezeigt"}) {
            const QString field = QString::fromLatin1(key);
            stored.insert(field, model->getVorfallValue(id, appName, bereich, vorfallId, field));
        }
    }
    // A stored mark the combo does not offer stays stored until the teacher picks an entry.
    addComboBoxRow(QStringLiteral("Bewertung"), QStringLiteral("Wert"), m_marks, stored.value(QStringLiteral("Wert")),
                   true);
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

void MarkVorfallEdit::attributeChanged(const QString&, const QString&, QObject*) {}
