#pragma once

#include <QProgressDialog>

class MyModel;

// The program's progress dialog in its colours and font: window-modal, without parent; the code
// that made it deletes it when the work ends or is cancelled.
class FortschrittsDialog : public QProgressDialog
{
    Q_OBJECT

public:
    // sizeReference: an object whose parent is the main window; the store measures through it.
    FortschrittsDialog(MyModel* model, QObject* sizeReference, const QString& labelText,
                       const QString& cancelButtonText, int minimum, int maximum);

    void styleThis();
    int getRowHeight() const { return m_rowHeight; }

private:
    MyModel* m_model;
    QObject* m_sizeReference;
    int m_rowHeight = 0;
};
