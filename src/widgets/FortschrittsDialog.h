#pragma once

#include "widgets/LongRunGuard.h"

#include <QProgressDialog>

#include <functional>
#include <optional>

class MyModel;

// The program's progress dialog in its colours and font: window-modal, without parent; the code
// that made it deletes it when the work ends or is cancelled.
//
// Once it shows, by its own timer or because its run showed it, each setValue lets the pending
// events through, so that its cancel button answers from the first moment; and while it shows as a
// window, it holds a LongRunGuard, so that those events reach no other window of the program.
// Escape and the window's close button answer as its cancel button does; without one they do
// nothing, so that the dialog stays on the screen until its work ends.
class FortschrittsDialog : public QProgressDialog
{
    Q_OBJECT

public:
    // sizeReference: an object whose parent is the main window; the store measures through it.
    FortschrittsDialog(MyModel* model, QObject* sizeReference, const QString& labelText,
                       const QString& cancelButtonText, int minimum, int maximum);

    void styleThis();
    int getRowHeight() const { return m_rowHeight; }

    // The toolkit's setValue, then the test hook.
    void setValue(int progress);
    void setVisible(bool visible) override;

    // Test seam: called after every setValue, inside the run's progress step.
    using ValueHook = std::function<void(FortschrittsDialog* dialog, int value)>;
    static void setValueHook(ValueHook hook);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool canBeCancelled() const;

    MyModel* m_model;
    QObject* m_sizeReference;
    int m_rowHeight = 0;
    bool m_showing = false;
    std::optional<LongRunGuard> m_shownRun;
};
