/*
 * Registers the widget layer's QApplication and its failing dialog seams with the shared test
 * main.
 */
#include "support/TestSupport.h"

#include "widgets/WidgetUserGateway.h"

namespace tafeltest {
namespace {

std::unique_ptr<QGuiApplication> widgetApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

void prepareWidgets()
{
    WidgetUserGateway::install();
    FileDialog::PlainNoteSeam::set(unexpectedDialog<FileDialog::PlainNoteSeam>);
    Wahlfeld::Seam::set(unexpectedDialog<Wahlfeld::Seam>);
    ZahlWahlfeld::Seam::set(unexpectedDialog<ZahlWahlfeld::Seam>);
    LockscreenWahlfeld::Seam::set(unexpectedDialog<LockscreenWahlfeld::Seam>);
}

// Initialised before main runs; both calls return true, so the && goes on to the second
// registration.
const bool registered = setApplicationFactory(&widgetApplication) && addPreparation(&prepareWidgets);

} // namespace
} // namespace tafeltest
