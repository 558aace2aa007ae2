#pragma once

#include "model/KeyChange.h"

#include <QtGlobal>

class MyModel;
class MyPrefModel;
class QObject;

// The key change as the settings run it: every enciphered file brought over to the new key under a
// progress dialog that cannot be cancelled, then one message for what went wrong or was left out.
// It holds a LongRunGuard throughout: nothing else of the program runs while files change their key.
class KeyChangeRun
{
public:
    static const char* const ProgressLabel;

    // True when the key file and the store hold the new key. False after a message that says what
    // is true: nothing was changed (a file of the data folder fits neither key or could not be
    // replaced, or an earlier operation is unfinished), or which files hold the new key already.
    static bool change(MyModel* model, MyPrefModel* prefs, QObject* scene, quint64 newKey);
    // The start's finish of a key change that was cut off (KeyChange::finishPending), under the same
    // progress dialog and guard; the caller tells the teacher what it did.
    static KeyChange::Result finishInterrupted(MyModel* model, QObject* scene);
};
