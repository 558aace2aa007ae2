#pragma once

// For the kill tests' child processes: every step the program takes on the disk (each step of a file
// write, each rename and removal of an operation on several files) is counted, and at the chosen
// step the process ends itself with SIGKILL, exactly as a kill from outside would end it there.

#include "model/FileTransaction.h"
#include "model/FileWriter.h"

#include <csignal>
#include <unistd.h>

namespace killatstep {

inline int& steps()
{
    static int counted = 0;
    return counted;
}

// step 0: counted, never killed.
inline void install(int step)
{
    static int killAt = 0;
    killAt = step;
    const auto count = [] {
        if (++steps() == killAt)
            ::kill(::getpid(), SIGKILL);
        return 0;
    };
    FileWriter::FaultSeam::set([count](const FileWriter::StepRequest&) { return count(); });
    FileTransaction::FaultSeam::set([count](const FileTransaction::StepRequest&) { return count(); });
}

inline void uninstall()
{
    FileWriter::FaultSeam::set({});
    FileTransaction::FaultSeam::set({});
}

} // namespace killatstep
