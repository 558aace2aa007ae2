/*
 * Joins the two sides of an import for a test: person() fills the store's model, while read()
 * writes pupils as a CSV file into the store's folder and has the import table, built on that same
 * model, read it. Rows are then found by surname.
 */
#pragma once

// A store, a window to measure and a pupil export read into an import table.

#include "support/MainStore.h"
#include "support/PupilExport.h"

#include "import/ImportModel.h"
#include "model/MyModel.h"

#include <QWidget>

namespace tafeltest {

inline const QByteArray emptyMainData =
    "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>\n";

class ImportFixture
{
public:
    ImportFixture() : store(emptyMainData) { window.resize(1280, 800); }

    MyModel& model() { return store.model(); }
    QString person(const QString& vorname, const QString& nachname, const QHash<QString, QString>& values = {})
    {
        // createPerson takes the surname first, the reverse of this method's own parameters.
        const QString id = model().createPerson(nachname, vorname);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            model().setPersonValue(id, it.key(), it.value());
        return id;
    }
    bool read(const QList<Pupil>& pupils, const char* codec = "UTF-8")
    {
        store.folder().writeFile(QStringLiteral("export.csv"), encoded(exportText(pupils), codec, true));
        return importModel.readCSV(store.folder().filePath(QStringLiteral("export.csv")), true);
    }
    // Of several rows with the same surname the first is returned, and -1 if there is none.
    int rowOf(const QString& nachname) const
    {
        for (int r = 0; r < importModel.rowCount(); ++r)
            if (importModel.text(r, ImportModel::ColNachname) == nachname)
                return r;
        return -1;
    }

    MainStore store;
    QWidget window;
    // Declared after its parent, so it is destroyed first and leaves the window's children;
    // otherwise the window would delete a member.
    QObject anchor{&window};
    ImportModel importModel{&store.model(), nullptr, nullptr, nullptr, &anchor};
};

} // namespace tafeltest
