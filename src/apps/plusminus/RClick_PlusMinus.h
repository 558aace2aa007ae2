#pragma once

#include "framework/panels/AbstractRClickMenu.h"

#include <QHash>
#include <QPointer>

class AbstractApp;

// The panel at a pupil's button that lists the pupil's plus/minus marks, over all courses, whose
// signed mark has not been shown: per row "U"/"Ok" toggles "Gezeigt", "X" removes the mark after
// a question, "Edit" opens it in the event editor. Each mark is addressed under its own course.
class RClick_PlusMinus : public AbstractRClickMenu
{
    Q_OBJECT

public:
    RClick_PlusMinus(int x, int y, bool buildUi, int buttonsPerRow, const QString& id, const QString& bereich,
                     AbstractApp* app, MyModel* model, MyPrefModel* prefs, ButtonItem* button, QObject* owner,
                     int spare, Qt::WindowFlags flags);
    ~RClick_PlusMinus() override;

    // "(Wert) occasion,weekday, day.month, course"; the occasion cut to ten characters.
    static QString rowText(const QHash<QString, QString>& event);

public slots:
    void gezeigtSetzen();
    void entfernen();
    void bearbeiten();

private:
    QPointer<AbstractApp> m_app;
    QObject* m_sizeReference;
};
