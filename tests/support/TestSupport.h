#pragma once

#include "support/StoreTestSupport.h"
#include "widgets/FileDialog.h"
#include "widgets/LockscreenWahlfeld.h"
#include "widgets/MyMessageBox.h"
#include "widgets/Wahlfeld.h"
#include "widgets/ZahlWahlfeld.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

// The test support of the widgets and every layer above: a QApplication, the widgets' own seams
// failing the test by default, the widgets showing the stores' gateway.
namespace tafeltest {

using WahlfeldRecorder = Recorder<Wahlfeld::Seam>;
using RealWahlfelder = RealDialogs<Wahlfeld::Seam>;
using ZahlWahlfeldRecorder = Recorder<ZahlWahlfeld::Seam>;
using RealZahlWahlfelder = RealDialogs<ZahlWahlfeld::Seam>;
using LockscreenRecorder = Recorder<LockscreenWahlfeld::Seam>;
using RealLockscreens = RealDialogs<LockscreenWahlfeld::Seam>;
// The toolkit's plain boxes of the file dialog's new-folder panel.
using PlainNoteRecorder = Recorder<FileDialog::PlainNoteSeam>;

// The columns the view hides, in order.
inline QList<int> hiddenColumns(const QTableView* view)
{
    QList<int> hidden;
    for (int c = 0; view && view->model() && c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            hidden << c;
    }
    return hidden;
}

// A click on the widget that waits in the event queue, as one of the window system waits until
// the program lets events through (a progress dialog's step, say).
inline void postClick(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, centre, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

} // namespace tafeltest
