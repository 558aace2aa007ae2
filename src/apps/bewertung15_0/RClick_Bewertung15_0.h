#pragma once

#include "framework/panels/AbstractRClickMenu.h"

#include <QHash>
#include <QPointer>

class AbstractApp;

// The right-click panel of the grading App: one row per mark of the pupil whose signature has
// not been shown yet, in every course the pupil attends, with the buttons "U" / "Ok" (signature
// shown and back), "X" (remove the mark) and "Edit" (open the editor). Every row acts on its
// mark in the mark's own course.
class RClick_Bewertung15_0 : public AbstractRClickMenu
{
    Q_OBJECT

public:
    RClick_Bewertung15_0(int x, int y, bool modal, int buttonsPerRow, const QString& id, const QString& bereich,
                         AbstractApp* app, MyModel* model, MyPrefModel* prefs, ButtonItem* button, QObject* owner,
                         QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // "(2-) Vokabelte,Mo., 5.3, 10a": mark, occasion cut to 10 characters, date without year, course.
    static QString rowText(const QHash<QString, QString>& vorfall);
    // The course a listed mark belongs to; empty for a mark the panel does not list.
    QString kursOf(const QString& vorfallId) const { return listedKurs(vorfallId); }

public slots:
    void gezeigtSetzen();
    void entfernen();
    // The base's edit, in the mark's own course.
    void bearbeiten();

private:
    QPointer<AbstractApp> m_app;
};
