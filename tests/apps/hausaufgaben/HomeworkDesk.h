/*
 * Sets up a desk with the homework App for tests and gives them short ways to act on it and to
 * read the results. The constructor prepares pictures, the App's entry and its settings, and
 * start() then has the fixture build the App through the factory passed to it. Tests either tap a
 * pupil's button or write events straight into the model, and read events, cached values and the
 * outbox back from there. The App has one global entry and one global element per pupil, so
 * courses are told apart by the "Kurs" of an event.
 */
#pragma once

#include "support/AppFixture.h"

#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QString>

namespace tafeltest {

// The homework App on the desk of AppFixture (course "10a": pupils 1 and 2; "11b": pupil 2), with
// the App's settings written before it is built, and the App's pictures in the icons folder.
class HomeworkDesk
{
public:
    using Event = QHash<QString, QString>;

    // Settings passed here replace the default as a whole: whoever passes others and still needs
    // "Schwelle" must include it.
    explicit HomeworkDesk(const QHash<QString, QString>& settings = {{QStringLiteral("Schwelle"), "3"}})
        : m_fixture([](AppFixture& f, const QString& kurs, const QString& room) -> AbstractApp* {
              return new App_Hausaufgaben(App_Hausaufgaben::Name, kurs, room, f.stores(), f.window());
          })
    {
        // Plain yellow squares under the file names listed, so tests can rely on a picture being
        // there but not on its look.
        for (const char* picture :
             {"papertray.png", "papertrayactiverot.png", "dice.png", "mailgreen.png", "mailred.png"})
            m_fixture.writePicture(QStringLiteral("icons/") + QLatin1String(picture), 64, 64, Qt::yellow);
        // Comes before the loop, which writes the settings into this entry.
        addHomeworkApp(m_fixture.model());
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            model()->setMetaAppValue(App_Hausaufgaben::Name, QStringLiteral("global"), it.key(), it.value());
    }

    // Can be called repeatedly on the same model, since an existing entry is kept.
    static void addHomeworkApp(MyModel* model)
    {
        if (!model->hasMetaApp(App_Hausaufgaben::Name, QStringLiteral("global")))
            model->createMetaApp(App_Hausaufgaben::Name, QStringLiteral("Spezialtyp"),
                                 QStringLiteral("global"));
    }

    AppFixture& fixture() { return m_fixture; }
    MyModel* model() const { return m_fixture.model(); }
    App_Hausaufgaben* start(const QString& kurs = QStringLiteral("10a"))
    {
        // The cast holds because the factory given to the fixture creates nothing but
        // App_Hausaufgaben.
        return static_cast<App_Hausaufgaben*>(m_fixture.start(kurs, QStringLiteral("3")));
    }
    App_Hausaufgaben* app() const { return static_cast<App_Hausaufgaben*>(m_fixture.app()); }
    ButtonItem* button(const QString& id) const { return m_fixture.personButton(id); }

    // A real tap through the view on the upper or the lower half of the pupil's button.
    void tapUp(const QString& id) { m_fixture.click(button(id)->scenePos() + QPointF(35, 15)); }
    // Same x as tapUp(), but 55 instead of 15 below the button's origin, which makes it the lower
    // half.
    void tapDown(const QString& id) { m_fixture.click(button(id)->scenePos() + QPointF(35, 55)); }

    // The pupil's homework element, as the first tap makes it.
    void ensureElement(const QString& id)
    {
        // The element is added under "global", so events of 10a and 11b share it.
        if (!model()->hasPersonApp(id, App_Hausaufgaben::Name, QStringLiteral("10a")))
            model()->addAppToPerson(id, App_Hausaufgaben::Name, QStringLiteral("Spezialtyp"),
                                    QStringLiteral("global"));
    }
    // Writes an event without a tap and returns its ID, creating the pupil's element if needed.
    QString addEvent(const QString& id, const QString& typ, const QString& wert,
                     const QString& kurs = QStringLiteral("10a"),
                     const QString& datum = QStringLiteral("20260316"), const Event& more = {})
    {
        ensureElement(id);
        Event values{{QStringLiteral("Typ"), typ},          {QStringLiteral("Wert"), wert},
                     {QStringLiteral("Kurs"), kurs},        {QStringLiteral("Datum"), datum},
                     {QStringLiteral("Uhrzeit"), "080000"}, {QStringLiteral("Gezeigt"), "nein"}};
        // insert() overwrites, so entries of more win over the defaults: {"Gezeigt", "ja"}
        // replaces the "nein" above.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            values.insert(it.key(), it.value());
        return model()->createVorfall(id, App_Hausaufgaben::Name, kurs, values);
    }

    // An empty typ matches each event of the course, and the order is that of the model.
    QList<Event> events(const QString& id, const QString& typ = QString(),
                        const QString& kurs = QStringLiteral("10a")) const
    {
        QList<Event> found;
        for (const Event& event : model()->getVorfallList(id, App_Hausaufgaben::Name, kurs))
            if (typ.isEmpty() || event.value(QStringLiteral("Typ")) == typ)
                found << event;
        return found;
    }
    // The course is passed twice, as the scope and as the value that goes with "Kurs".
    QString cached(const QString& id, const QString& key, const QString& kurs = QStringLiteral("10a")) const
    {
        return model()->getAppValue(id, App_Hausaufgaben::Name, kurs, key, QStringLiteral("Kurs"), kurs);
    }
    // The outbox as (person id, event id) pairs.
    QList<QPair<QString, QString>> outbox() const
    {
        // A list of pairs, so that order and repeated entries remain visible to a test. It is
        // empty when nothing waits to be sent.
        QList<QPair<QString, QString>> entries;
        const QDomElement app = model()->findMetaApp(App_Hausaufgaben::Name, QStringLiteral("global"));
        for (QDomElement e = app.firstChildElement(QStringLiteral("Postausgang")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("Postausgang")))
            entries.append({e.text(), e.attribute(QStringLiteral("Vorfall"))});
        return entries;
    }

private:
    // Held by value, so pointers from model(), app() and button() must not be used after the
    // HomeworkDesk is gone.
    AppFixture m_fixture;
};

} // namespace tafeltest
