#pragma once

#include "model/TestSeam.h"

#include <QDialog>
#include <QString>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QGraphicsScene;

// The editor of a new start: a new half-year, a new school year or data as delivered. It says
// after exec() whether the data must be saved now, whether the program must be restarted and
// whether that save skips the backup set. This version offers the choice of the kind only and
// changes no data: all three marks stay false.
class VorfallEdit_NeuerAnfang : public QDialog
{
    Q_OBJECT

public:
    struct Marks
    {
        bool mustSave = false;
        bool mustRestart = false;
        bool skipBackup = false;
    };
    // Test seam of run(): the hook sees the kind of new start and answers the marks.
    using Seam = TestSeam<VorfallEdit_NeuerAnfang, QString, Marks>;

    // One modal run for the kind ("Neues Halbjahr", "Neues Schuljahr", "Werkszustand").
    static Marks run(const QString& typeOfNew, MyModel* model, MyRoomModel* rooms, MySchedModel* sched,
                     MyPrefModel* prefs, QGraphicsScene* scene);

    VorfallEdit_NeuerAnfang(const QString& typeOfNew, MyModel* model, MyRoomModel* rooms, MySchedModel* sched,
                            MyPrefModel* prefs, QGraphicsScene* scene, QObject* owner, QWidget* parent = nullptr);

    bool mustSave() const { return m_marks.mustSave; }
    bool mustRestart() const { return m_marks.mustRestart; }
    bool skipBackup() const { return m_marks.skipBackup; }

private:
    Marks m_marks;
};
