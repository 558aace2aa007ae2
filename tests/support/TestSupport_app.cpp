#include "support/TestSupport.h"

#include "app/MainWindow.h"

// The test seams of the main window fail the running test by default.
namespace tafeltest {
namespace {

void prepare()
{
    MainWindow::PlainWarningSeam::set(unexpectedDialog<MainWindow::PlainWarningSeam>);
}

const bool registered = addPreparation(&prepare);

} // namespace
} // namespace tafeltest
