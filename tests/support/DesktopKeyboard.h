#pragma once

// The keyboard as a desktop delivers it to the program: every key event goes to the window that has
// the keyboard, and a key held down repeats there, in pairs of release and press of one time stamp,
// until it is let go; each stroke begins later than everything before it. On a quiet computer the
// toolkit marks the repeats as such; on X under load it often cannot, and they arrive unmarked.
// And the message boxes that come up meanwhile, as the teacher meets them.

#include "widgets/DesktopLauncher.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace tafeltest {

class DesktopKeyboard
{
public:
    enum class Repeats
    {
        Marked,  // a quiet computer: every repeated release and press says it is a repeat
        Unmarked // X under load: the pairs look like strokes but for their one time stamp
    };

    explicit DesktopKeyboard(Repeats repeats = Repeats::Marked) : m_repeats(repeats) {}
    ~DesktopKeyboard() { release(); }
    DesktopKeyboard(const DesktopKeyboard&) = delete;
    DesktopKeyboard& operator=(const DesktopKeyboard&) = delete;

    // The window that has the keyboard while no window of the program is active (a window that is
    // not shown on screen).
    void setFallback(QWidget* window) { m_fallback = window; }

    // The widget a key goes to: the one that grabbed the keyboard, else the focus widget of the
    // modal window up, else of the active window.
    QWidget* target() const
    {
        if (QWidget* grabber = QWidget::keyboardGrabber())
            return grabber;
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window)
            window = m_fallback;
        if (!window)
            return nullptr;
        return window->focusWidget() ? window->focusWidget() : window;
    }

    void setRepeats(Repeats repeats) { m_repeats = repeats; }

    // Pressed, and held down.
    void press(Qt::Key key)
    {
        release();
        m_key = key;
        m_time += 90;
        send(QEvent::KeyPress, false);
    }
    // The held key repeats into whatever has the keyboard now.
    void repeat(int times)
    {
        for (int i = 0; i < times && m_key; ++i) {
            repeatRelease();
            repeatPress();
        }
    }
    // One repeat in two halves, for a window that comes up between them: the release, and then
    // the press of the same time stamp (into whatever has the keyboard by then).
    void repeatRelease()
    {
        if (!m_key)
            return;
        m_time += 33;
        send(QEvent::KeyRelease, m_repeats == Repeats::Marked);
    }
    void repeatPress()
    {
        if (m_key)
            send(QEvent::KeyPress, m_repeats == Repeats::Marked);
    }
    void release()
    {
        if (!m_key)
            return;
        m_time += 40;
        send(QEvent::KeyRelease, false);
        m_key = 0;
    }
    bool held() const { return m_key != 0; }
    // A key pressed and let go at once.
    void type(Qt::Key key)
    {
        press(key);
        release();
    }

    // The stroke a desktop tool types into one window: the press goes to it, and the release as
    // well while that window is still up. A release sent after the window has gone is lost with
    // it: the key stays down and repeats into the window that has the keyboard then.
    void strokeOn(QWidget* window, Qt::Key key)
    {
        const QPointer<QWidget> guard(window);
        press(key);
        if (guard && guard->isVisible())
            release();
    }

private:
    void send(QEvent::Type type, bool autoRepeat)
    {
        QWidget* to = target();
        if (!to)
            return;
        QKeyEvent event(type, m_key, Qt::NoModifier, textOf(m_key), autoRepeat);
        event.setTimestamp(m_time);
        QApplication::sendEvent(to, &event);
    }
    static QString textOf(int key)
    {
        switch (key) {
        case Qt::Key_Return:
            return QStringLiteral("\r");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        default:
            return key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key - Qt::Key_A + 'a')) : QString();
        }
    }

    QPointer<QWidget> m_fallback;
    Repeats m_repeats;
    int m_key = 0;
    // The desktop's clock of key events, in milliseconds.
    ulong m_time = 1000;
};

inline MyMessageBox* visibleBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<MyMessageBox*>(widget))
            if (box->isVisible())
                return box;
    return nullptr;
}

// Plays on the boxes that come up, once per turn of the event loop: each new box is handed to
// answer, and a box that is still up some turns later is taken as the teacher's to answer, by
// teacher, or else closed with its first button. Meanwhile the held key goes on repeating.
class BoxWatch
{
public:
    using Answer = std::function<void(MyMessageBox*)>;
    BoxWatch(DesktopKeyboard& keyboard, Answer answer, Answer teacher = {})
        : m_keyboard(keyboard), m_answer(std::move(answer)), m_teacher(std::move(teacher))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(0);
    }
    // The event loop for that many turns in all, every mail launch started meanwhile run to its end.
    void runWithLaunches(int turns)
    {
        while (ticks < turns) {
            DesktopLauncher::waitForLaunches();
            QCoreApplication::processEvents();
        }
    }
    int ticks = 0;
    QStringList titles;
    // Boxes that were still up when the teacher came to them.
    int answeredByTeacher = 0;

private:
    void tick()
    {
        ++ticks;
        MyMessageBox* box = visibleBox();
        if (box && box != m_current) {
            m_current = box;
            m_seenAt = ticks;
            titles.append(box->windowTitle());
            if (m_answer) {
                m_answer(box);
                return;
            }
        }
        m_keyboard.repeat(1);
        box = visibleBox();
        if (box && box == m_current && ticks - m_seenAt >= 5) {
            // A box that the teacher's own answer left up is closed the next turn, and counted
            // again, so that a failing test cannot hang.
            if (m_teacher && m_answeredAt != m_seenAt) {
                m_answeredAt = m_seenAt;
                ++answeredByTeacher;
                m_teacher(box);
            } else {
                ++answeredByTeacher;
                QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
            }
        }
    }

    DesktopKeyboard& m_keyboard;
    Answer m_answer;
    Answer m_teacher;
    QTimer m_timer;
    QPointer<MyMessageBox> m_current;
    int m_seenAt = 0;
    int m_answeredAt = -1;
};

} // namespace tafeltest
