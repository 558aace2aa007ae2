#pragma once

#include "framework/AbstractApp.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ButtonItem;

// The grading App on 15 to 0 points: a tap on a pupil's button opens a pad of grade buttons over
// it, and the choice becomes the pupil's mark of today (or a further mark, when the App takes
// several marks a day). Each pupil's button shows today's mark at the top right and the number of
// marks in this course at the bottom right, drawn from values cached in the pupil's App element.
class App_Bewertung15_0 : public AbstractApp
{
    Q_OBJECT

public:
    // The pad's rows, top to bottom; the empty cell holds the pupil's photo.
    static const QStringList& padTexts();
    // The marks the pad and the editor offer, in the editor's order.
    static const QStringList& markTexts();
    // The pupil's notes file of this App in the data folder's texte/, made safe from the App name
    // the teacher typed; empty when no safe name is left.
    static QString notizenFileName(const QString& personId, const QString& appName);

    App_Bewertung15_0(const QString& appName, const QString& kursName, const QString& roomId, MyModel* model,
                      MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                      QGraphicsScene* scene, QObject* parent);
    ~App_Bewertung15_0() override;

    void clear() override;
    void createAnwendung(QString personId) override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    QString getDisplayState() override;
    QStringList getDisplayStates() override;

    bool severalMarksADay() const { return m_mehrfacheingabe; }
    QString lastAnlass() const { return m_lastAnlass; }

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue, QString anlass);
    void updateData(QString id = QString()) override;
    virtual void acceptResult(QString result, QString anlass);

private:
    // The pad is modal: one at a time, for the pupil recorded here.
    QString m_padPersonId;
    bool m_mehrfacheingabe = false;
    QString m_lastAnlass;
};
