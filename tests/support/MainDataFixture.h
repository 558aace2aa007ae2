#pragma once

#include "model/MyModel.h"
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include <QDomElement>
#include <QObject>
#include <QStringList>

#include <memory>

namespace tafeltest {

// A main data store without preference store in a fresh program folder, read from a fixture
// under tests/data (none: the store stays empty).
class MainDataFixture
{
public:
    explicit MainDataFixture(const QString& fixture = QString()) : m_model(nullptr, nullptr)
    {
        m_read = fixture.isEmpty() || readFixture(m_model, fixture);
    }
    MainDataFixture(const MainDataFixture&) = delete;
    MainDataFixture& operator=(const MainDataFixture&) = delete;

    MyModel& model() { return m_model; }
    bool isRead() const { return m_read; }
    const ProgramFolder& folder() const { return m_folder; }

protected:
    // First: the store is made while the folder is the current one.
    ProgramFolder m_folder;
    MyModel m_model;
    bool m_read = false;
};

// The base of test classes whose every test function starts from one freshly read fixture.
class MainDataTest : public QObject
{
    Q_OBJECT

public:
    explicit MainDataTest(const QString& fixture) : m_fixture(fixture) {}

protected:
    MyModel& model() { return m_data->model(); }

private slots:
    void init()
    {
        m_data = std::make_unique<MainDataFixture>(m_fixture);
        QVERIFY(m_data->isRead());
    }
    void cleanup() { m_data.reset(); }

private:
    QString m_fixture;
    std::unique_ptr<MainDataFixture> m_data;
};

// The ids of person entries, in order.
inline QStringList entryIds(const QList<PersonEintrag>& entries)
{
    QStringList ids;
    for (const PersonEintrag& entry : entries)
        ids.append(entry.id);
    return ids;
}

// The tags of an element's child elements, in order.
inline QStringList childTags(const QDomElement& parent)
{
    QStringList tags;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}

// The texts of an element's children named tag, in order.
inline QStringList childTexts(const QDomElement& parent, const QString& tag)
{
    QStringList texts;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        texts.append(child.text());
    return texts;
}

} // namespace tafeltest
