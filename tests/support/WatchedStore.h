#pragma once

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include <QBuffer>
#include <QFile>

namespace tafeltest {

// A main data store with a preference store over a file in a fresh program folder, to see what
// a const query could still change: the document (handles share it) and the preference file
// (a mark of the store rewrites it at once).
class WatchedStore
{
public:
    explicit WatchedStore(const QString& fixture) : m_prefs(nullptr), m_model(&m_prefs, nullptr)
    {
        m_read = readFixture(m_model, fixture);
    }
    WatchedStore(const WatchedStore&) = delete;
    WatchedStore& operator=(const WatchedStore&) = delete;

    MyModel& model() { return m_model; }
    bool isRead() const { return m_read; }

    // From here on any change shows: the store is marked saved, its document taken down and the
    // preference file removed, which only a write brings back.
    void watch()
    {
        m_model.setModified(false);
        m_before = document();
        QVERIFY(m_folder.readFile(MyPrefModel::FileName).contains("<SaveState>saved</SaveState>"));
        QVERIFY(QFile::remove(m_folder.filePath(MyPrefModel::FileName)));
    }

    void verifyUntouched()
    {
        QVERIFY(!m_model.isModified());
        QVERIFY2(!QFile::exists(m_folder.filePath(MyPrefModel::FileName)), "the preference file was written");
        QCOMPARE(document(), m_before);
    }

private:
    static bool writePreferences(const ProgramFolder& folder)
    {
        folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
        return true;
    }

    QByteArray document()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return m_model.write(&buffer) ? bytes : QByteArray("not written");
    }

    // In this order: the preference store reads its file when it is made, in the current folder.
    ProgramFolder m_folder;
    bool m_preferencesWritten = writePreferences(m_folder);
    MyPrefModel m_prefs;
    MyModel m_model;
    QByteArray m_before;
    bool m_read = false;
};

} // namespace tafeltest
