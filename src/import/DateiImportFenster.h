#pragma once

#include "import/ImportFenster.h"

#include <functional>

// The pupil import into one course: every imported pupil is enrolled in that course. Opened by
// the course editor when a course is accepted with an export file: build it with the course's
// title and the table read by ImportModel::readCSV, connect updateData() and isBeingClosed(), and
// run it with exec() (or run()).
class DateiImportFenster : public ImportFenster
{
    Q_OBJECT

public:
    // Test seam of run(): the hook sees the course and the table the window would show.
    struct Request
    {
        QString kursName;
        ImportModel* importModel = nullptr;
    };
    using Seam = TestSeam<DateiImportFenster, Request, int>;

    DateiImportFenster(const QString& kursName, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                       MyPrefModel* prefModel, ImportModel* importModel, QObject* sizeAnchor,
                       QWidget* parent = nullptr);

    // One modal run, maximised; receiver's slots get updateData() and isBeingClosed() when given.
    static void run(const QString& kursName, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                    MyPrefModel* prefModel, ImportModel* importModel, QObject* sizeAnchor,
                    const std::function<void(DateiImportFenster*)>& connectTo = {});

    const QString& getKursName() const { return kursName; }

public slots:
    void childWasClosed() override;
    void styleThis() override;

protected:
    bool countsExactRows() const override { return true; }
    QString helpText() const override;
    QString mergeKurs() const override { return kursName; }
    bool enrol(int row, const QString& id, bool existing, Run& run, QString& reason) override;

private:
    QString kursName;
};
