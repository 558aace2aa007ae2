#pragma once

#include "widgets/Wahlfeld.h"

#include <QStringList>

class QKeyEvent;

// The modal pad that asks for the lock PIN: the digits, a delete key and "OK"; the title line
// shows "-PIN-" and then one "*" per typed digit, never a digit. It ends accepted when the typed
// digits are the PIN and rejected at a wrong PIN or Escape; there is no second try.
//
// The PIN to compare with is either the digest the preferences keep (MyPrefModel::getSperrPIN)
// or a PIN just chosen in the settings that is to be typed once more; SperrPin::matches tells
// them apart. The pad keeps the typed digits only while it is open.
class LockscreenWahlfeld : public Wahlfeld
{
    Q_OBJECT

public:
    // What a caller asked for: recorded by the test seam. The PIN is not part of it.
    struct Request
    {
        QString title; // "-PIN-"
    };
    // Test seam of ask(): while a hook is set, nothing of the pad is built; the hook's answer says
    // whether the right PIN was typed.
    using Seam = TestSeam<LockscreenWahlfeld, Request, bool>;

    static const QString Placeholder; // "-PIN-"

    // One modal run: true exactly when the typed digits are the PIN.
    static bool ask(MyModel* model, QObject* scene, const QString& pin);

    LockscreenWahlfeld(MyModel* model, QObject* scene, const QString& pin);
    ~LockscreenWahlfeld() override;

    // The side of one key: min(2 h, min(W, H) / 5) in whole pixels.
    static int keySize(QObject* scene);

public slots:
    void touched(const QString& text, const QString& anlassText = QString());

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QStringList m_keys;
    QString m_pin;
    QString m_entered;
};
