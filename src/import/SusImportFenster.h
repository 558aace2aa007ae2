#pragma once

#include "import/ImportFenster.h"

// The pupil import into the whole data: imported pupils may go into one course per class.
class SusImportFenster : public ImportFenster
{
    Q_OBJECT

public:
    // Test seam of run(): the hook sees the table that the window would show.
    struct Request
    {
        ImportModel* importModel = nullptr;
    };
    using Seam = TestSeam<SusImportFenster, Request, int>;

    SusImportFenster(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                     QObject* sizeAnchor, ImportModel* importModel, QWidget* parent = nullptr);

    // One modal run, maximised, over a table already read.
    static void run(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                    QObject* sizeAnchor, ImportModel* importModel);

    int countSelectedKlassen() const;
    bool isKurseAnlegen() const { return kurseAnlegen; }
    // The course of a class: "<Klasse> Import", numbered on when that title is taken.
    static QString kursTitleFor(const QString& klasse, const QStringList& existingKurse);
    // Whether kurs is a course of the class as the import names them ("5a Import", "5a Import2", ...).
    static bool isClassKurs(const QString& kurs, const QString& klasse);

public slots:
    void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void tableWasRightClicked(const QPoint& pos);
    void kurseAnlegenChange();
    void styleThis() override;

protected:
    bool countsExactRows() const override { return false; }
    QString helpText() const override;
    QString mergeKurs() const override { return QString(); }
    void beginRun(Run& run) override;
    bool enrol(int row, const QString& id, bool existing, Run& run, QString& reason) override;

private:
    QLabel* kursZahlLabel;
    QCheckBox* kurseCheckBox;
    QLabel* yellowLabel;
    QLabel* redLabel;
    bool kurseAnlegen = true;
};
