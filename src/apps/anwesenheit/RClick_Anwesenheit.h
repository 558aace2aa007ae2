#pragma once

#include "framework/panels/AbstractRClickMenu.h"

#include <QHash>
#include <QString>

// The attendance App's right-click panel of a pupil: one row per absence of any of the pupil's
// courses that is neither excused nor for school reasons. The first button of a row steps the
// absence through "U" (unexcused), "E" (excused) and "S" (school reasons), the second deletes it
// after a question, the third opens it in the event editor. Whoever opens the panel connects
// dataNeedsUpdate to the App's updateData, which redraws the pupil's button.
class RClick_Anwesenheit : public AbstractRClickMenu
{
    Q_OBJECT

public:
    RClick_Anwesenheit(int x, int y, bool build, int buttonsPerRow, const QString& id, const QString& bereich,
                       const QString& appName, MyModel* model, MyPrefModel* prefs, ButtonItem* button,
                       QObject* owner, int spare, Qt::WindowFlags flags);
    ~RClick_Anwesenheit() override;

    // The row filter: an absence, not excused ("nein"), and not for school reasons ("Zählbar" other
    // than "nein").
    static bool isListed(const QHash<QString, QString>& event);
    // "Mo, 3.2, 2 Std, 10a": the short weekday name, day and month without leading zeros, the hours
    // and the course.
    static QString rowText(const QHash<QString, QString>& event);

signals:
    void dataNeedsUpdate(QString id);

public slots:
    void entschuldigen();
    void entfernen();

private:
    void write(const QString& vorfallId, const QString& entschuldigt, const QString& zaehlbar);
};
