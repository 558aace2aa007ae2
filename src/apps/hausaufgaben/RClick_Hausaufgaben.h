#pragma once

#include "framework/panels/AbstractRClickMenu.h"

#include <QHash>
#include <QPointer>

class AbstractApp;

// The panel at a pupil's button that lists the pupil's homework marks not yet shown and parent
// e-mails not yet returned signed, over all the pupil's courses: per row "U"/"Ok" toggles
// "Gezeigt", "X" removes the event (and its outbox entry) after a question, "Edit" opens it in the
// event editor. Each event is addressed under its own course.
class RClick_Hausaufgaben : public AbstractRClickMenu
{
    Q_OBJECT

public:
    RClick_Hausaufgaben(int x, int y, bool buildUi, int buttonsPerRow, const QString& id, const QString& bereich,
                        AbstractApp* app, MyModel* model, MyPrefModel* prefs, ButtonItem* button, QObject* owner,
                        int spare, Qt::WindowFlags flags);
    ~RClick_Hausaufgaben() override;

    // "HA v. Mo, 3.11 (1), 10a" for a homework mark, "Email v. Mo, 3.11, 10a" for an e-mail.
    static QString rowText(const QHash<QString, QString>& event);

public slots:
    void gezeigtSetzen();
    void entfernen();

private:
    QPointer<AbstractApp> m_app;
    QObject* m_sizeReference;
};
