#pragma once

// For the child processes that start the main window in their current folder (a program folder) as
// the program starts it: what they tell their parent goes to stdout line by line, and every message
// box they meet is told ("box <title>") and closed without an answer.

#include "widgets/MyMessageBox.h"
#include "widgets/WidgetUserGateway.h"

#include <QLocale>
#include <QString>

#include <cstdio>

namespace startedchild {

inline void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// After the application object, before the window.
inline void prepare()
{
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MyMessageBox::setTestHook([](const MyMessageBox::Shown& shown) {
        say(QStringLiteral("box ") + shown.title);
        return 0;
    });
}

} // namespace startedchild
