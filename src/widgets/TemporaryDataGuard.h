#pragma once

class MyModel;
class MyPrefModel;
class QObject;
class QWidget;

// Deleting persons or courses moves their files out of the data folder. In data opened only
// temporarily (the example set, say) that is rarely meant: every deletion asks first.
class TemporaryDataGuard
{
public:
    // True when the data are the regular ones or the teacher goes on after the warning.
    static bool confirmDeletion(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent);
};
