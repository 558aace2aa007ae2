#pragma once

#include "apps/stundenplan/StundenplanElement.h"
#include "model/MySchedModel.h"

#include <QFont>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTime>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class QGraphicsItem;
class QGraphicsScene;

// The week timetable on the desk: the week switch, five day headers, the labels and dotted lines
// of the standard lessons that are shown, and one box per appointment, placed by weekday and by
// time on a vertical scale. The grid itself is never in the scene, only its boxes and lines.
// Any change made in an editor is shown by a new timetable (allesRedraw).
class Stundenplan : public QGraphicsObject
{
    Q_OBJECT

public:
    Stundenplan(QGraphicsScene* scene, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                MyPrefModel* prefModel, const QString& kursName, const QString& roomId);
    ~Stundenplan() override;

    QRectF boundingRect() const override { return QRectF(0, 0, 800, 600); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF elementRect(const QTime& begin, const QTime& end, int tag) const;
    QTime timeAt(double y) const;
    int tagAt(double x) const;
    static int currentWoche();
    // Removes every box and line. Boxes go with deleteLater(): the one whose signal led here is
    // still handling its event. The grid lets go of the scene, for it shows nothing any more.
    void deleteItems();
    void hideAll();
    void blockClicks() { clicksBlocked = true; }
    void setClicksBlocked(bool blocked) { clicksBlocked = blocked; }

    // For the App and its tests.
    bool areClicksBlocked() const { return clicksBlocked; }
    const QList<StundenplanElement*>& getElements() const { return elements; }
    const QList<QGraphicsItem*>& getLines() const { return lines; }
    StundenplanElement* getSelectedElement() const { return selectedElement.data(); }
    StundenplanElement* findElement(const QString& terminId) const;
    int getWoche() const { return woche; }
    QTime getDayStart() const { return dayStart; }
    QTime getDayEnd() const { return dayEnd; }
    QFont getLabelFont() const { return labelFont; }
    double getGridTop() const { return gridTop; }
    double getGridHeight() const { return gridHeight; }
    double getFirstDayX() const { return firstDayX; }
    double getDayAreaWidth() const { return dayAreaWidth; }
    double getColumnGap() const { return columnGap; }

signals:
    void ends(QString successor, QString roomId, QString kursName);

public slots:
    void notizKursBeendet(QString kursName, bool notizHinterlassen);
    void terminBearbeiten(StundenplanElement* e, QString id, bool istNeu);
    void terminBearbeiten(StundenplanElement* e, QString id);
    void standardBearbeiten(StundenplanElement* e, QString id);
    void terminRedraw(QString terminId);
    void standardStundeRedraw(QString standardId);
    void allesRedraw(QString dummy);
    void allesRedraw();
    void terminClicked(StundenplanElement* e);
    void wocheUmschalten(StundenplanElement* element);
    void sceneClicked(QPointF pos);
    void terminDoubleClicked(StundenplanElement* e);
    void sceneRightClicked(QPointF pos);
    StundenplanElement* terminNeuErzeugen(int anfangsStunde, int endeStunde, MySchedModel::TagEnum tag,
                                          MySchedModel::WochenEnum woche);

protected:
    bool sceneEvent(QEvent* event) override;

private:
    // The grid's fixed texts and lessons.
    void addWeekSwitch(int rowHeight);
    void addDayHeaders(int rowHeight);
    void addDefaultStunden();
    void addStunden(int von, int bis);
    void addTermine(int rowHeight);
    StundenplanElement* newElement(const QString& id, double notizSize, const QString& tag);
    void connectTermin(StundenplanElement* element);
    // Places, fills and colours an appointment's box from the store; false for a day the grid
    // does not show.
    bool layoutTermin(StundenplanElement* element, const QString& terminId, const QDate& today,
                      const QTime& now);
    void applyWoche(StundenplanElement* element, int terminWoche);
    QString terminValue(const QString& terminId, const QString& key) const;
    bool isFree(int tag, int week, const QTime& begin, const QTime& end) const;
    // A second tap on the selected box or a double tap: the attendance App for the appointment,
    // or the offer to correct data that name no course or room.
    void startLesson(StundenplanElement* e, bool doubleTap);
    QTime stundeTime(int nr, const QString& key) const;
    // Every write to the timetable counts as a change of the data, so that it is saved.
    void markChanged();

    QGraphicsScene* scene;
    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    QString kursName;
    QString roomId;
    double weekBoxLeft = 10;
    double labelLeft = 10;
    double timeColumnWidth = 0;
    double firstDayX = 0;
    double gridTop = 10;
    double dayAreaWidth = 0;
    double gridHeight = 0;
    double columnGap = 5;
    QFont labelFont;
    int dayCount = 5;
    QTime dayStart;
    QTime dayEnd;
    QList<StundenplanElement*> elements;
    QList<QGraphicsItem*> lines;
    QPointer<StundenplanElement> selectedElement;
    int woche = MySchedModel::UngeradeWoche;
    bool clicksBlocked = false;
    // The box of the double tap being handled, and the one whose next tap is that double tap's
    // own release: the release must not ask a second time.
    QPointer<StundenplanElement> doubleTapped;
    QPointer<StundenplanElement> tapToSkip;
};
