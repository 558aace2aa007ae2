#pragma once

#include <QObject>

class QEvent;
class QKeyEvent;

// Tells the press that begins a stroke of a key from the repeats of a key held down, for every
// window that answers on a key (the message box). A held key repeats as a release and a press of
// one time stamp; the toolkit marks such a pair as a repeat only when it finds the press already
// waiting behind the release, which on X under load it often does not. A stroke never has that
// pair: a finger that lets go and presses again takes milliseconds. The release of a repeat may go
// to another window than its press (a box that came up between the two), so the program's last
// key release is kept for the whole application, from its start on.
class KeyStroke : public QObject
{
public:
    // True for a press that begins a stroke: not marked as a repeat, and not of the key and the
    // time stamp of the application's last key release. A press without a time stamp (0, as a
    // synthetic event has) is judged by its mark alone.
    static bool isFreshPress(const QKeyEvent* press);

    // Keeps the application's key releases from now on, and sees them before any filter that
    // holds input back. Runs when the application is built; again, it moves the record in front
    // of filters installed since.
    static void watchApplication();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyStroke(QObject* parent) : QObject(parent) {}
};
