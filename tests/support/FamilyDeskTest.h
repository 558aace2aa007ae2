#pragma once

#include "support/AppFixture.h"

#include "model/MyModel.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>

namespace tafeltest {

// What the tests of one App family's table, panel and editor share: a desk of 1280 x 800 on the
// main data with preferences, built afresh for every test function, and the events of the App.
class FamilyDeskTest : public QObject
{
    Q_OBJECT

protected:
    explicit FamilyDeskTest(const QString& appName) : App(appName) {}

    // The App's name, which is also its kind here.
    const QString App;

    DeskFixture& desk() { return *m_desk; }
    MyModel* model() { return m_desk->model(); }
    // An event of the person in the course; the person gets the App's element first when it has none.
    QString addVorfall(const QString& id, const QString& kurs, const QHash<QString, QString>& values)
    {
        if (!model()->hasPersonApp(id, App, kurs))
            model()->addAppToPerson(id, App, App, QStringLiteral("global"));
        return model()->createVorfall(id, App, kurs, values);
    }
    // The family's own settings for every test function, once the desk stands.
    virtual void prepare() {}

private slots:
    void init()
    {
        m_desk = std::make_unique<DeskFixture>(1280, 800, AppFixture::mainData(), true);
        prepare();
    }
    void cleanup() { m_desk.reset(); }

private:
    std::unique_ptr<DeskFixture> m_desk;
};

} // namespace tafeltest
