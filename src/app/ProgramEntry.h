#pragma once

// The program as it starts, once the application object is there.
class ProgramEntry
{
public:
    // Builds the main window, names it "mainwin", shows it maximised and runs the event loop; the
    // result is the program's exit code. A start that may not work on its program folder ends with
    // 0 before the window appears: nothing stands behind its box.
    static int run();
};
