#pragma once

#include "import/AuswahlFenster.h"
#include "model/TestSeam.h"

#include <QHash>
#include <QItemSelection>
#include <QModelIndex>
#include <QSet>
#include <QStringList>

class ImportModel;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QSortFilterProxyModel;
class QVBoxLayout;

// What the pupil import window and the course import window share: the table of an ImportModel
// behind a class filter, the selection, the conflicts decided row by row in the merge dialog or
// all at once, and the import that creates or updates persons and enrols them. Each window adds
// only where its pupils go and its own controls.
class ImportFenster : public AuswahlFenster
{
    Q_OBJECT

public:
    // Test seam of the merge dialog's modal run on a conflict row: the hook may change the row as
    // the dialog would; its result is not used.
    struct MergeRequest
    {
        int row = -1;
        QString kurs;
        ImportModel* importModel = nullptr;
    };
    using MergeSeam = TestSeam<ImportFenster, MergeRequest, int>;

    ~ImportFenster() override;

    QSortFilterProxyModel* proxy() const { return proxyModel; }
    // The rows the last import run kept back, each with its reason, as the report listed them.
    const QStringList& failedRows() const { return m_failed; }
    int countSelectedSuS() const;

signals:
    void updateData();

public slots:
    void filteringChanged();
    virtual void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void tableWasClicked(const QModelIndex& index);
    void refresh();
    void importData();
    // Writes the row's fields into the person; false when the store refused one of them.
    bool writeDataToPerson(int row, const QString& id);
    bool belegeKurs(const QString& kurs, const QString& id);
    void ignoreConflicts(bool ignore = true);
    virtual void childWasClosed();
    void styleThis() override;
    void helpWasClicked();

protected:
    ImportFenster(const QString& objectName, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                  MyPrefModel* prefModel, QObject* sizeAnchor, ImportModel* importModel, QWidget* parent);

    // The shared steps after the window placed its controls: the look, the proxy, flick
    // scrolling, the class list and the connections.
    void setUp();
    // Whether the selected rows without the "XX" rows count (the pupil import) or all of them.
    virtual bool countsExactRows() const = 0;
    virtual QString helpText() const = 0;
    virtual QString mergeKurs() const = 0;
    // What one import run did, for its report.
    struct Run
    {
        QStringList existingKurse;
        QStringList createdKurse;
        QHash<QString, QSet<QString>> members;  // of the courses asked about, as they were before the run
        QStringList enrolledKurse;              // in the order of their first enrolment
        QHash<QString, QSet<QString>> enrolled; // pupils enrolled per course by the run
        QSet<QString> alreadyMembers;           // pupils found in their course already
        int created = 0;
        int updated = 0;
        int kept = 0;
        int sameAsEarlier = 0; // rows given to a person that another row of the file leads to
        QStringList namesakes; // the pupils of the run whose name another person bears
        QStringList waiting;   // the rows left for the teacher to decide, with their reasons

        // The members of a course before the run, read once.
        QSet<QString>& membersOf(MyModel* model, const QString& kurs);
        // Whether the person is in the course: enrolled by an earlier row of the run, or a member
        // before it (counted for the report).
        bool isMember(MyModel* model, const QString& kurs, const QString& id);
    };
    // Enrols the imported person of row, unless it is a member of its course already; false
    // (with a reason) when the course could not be made or the person not enrolled.
    virtual bool enrol(int row, const QString& id, bool existing, Run& run, QString& reason) = 0;
    virtual void beginRun(Run& run) { Q_UNUSED(run) }
    // Enrols id in kurs, counting it for the report.
    bool enrolCounted(const QString& kurs, const QString& id, Run& run, QString& reason);
    static QString reportText(const Run& run);
    // What the run did to persons and courses.
    static QString summaryText(const Run& run);

    void styleCommon();

    QLabel* klasseLabel;
    QComboBox* klassenComboBox;
    QCheckBox* konflikteCheckBox;
    QLabel* rejectedLabel;
    QLabel* ergebnisLabel;   // what the last import run did
    QVBoxLayout* noticeLayout; // the two labels above, placed by each window

    ImportModel* importModel;
    QSortFilterProxyModel* proxyModel = nullptr;

private:
    void fillKlassen();
    QList<int> selectedRows() const;
    QString rowName(int row) const;
    bool writePerson(int row, const QString& id, bool fresh);

    QStringList m_failed;
};
