#include "support/TestSupport.h"

#include "settings/HexKeyDialog.h"
#include "settings/VorfallEdit_NeuerAnfang.h"
#include "settings/WelcomeDialog.h"

// The test seams of the settings fail the running test by default.
namespace tafeltest {
namespace {

void prepare()
{
    HexKeyDialog::Seam::set(unexpectedDialog<HexKeyDialog::Seam>);
    WelcomeDialog::Seam::set(unexpectedDialog<WelcomeDialog::Seam>);
    VorfallEdit_NeuerAnfang::Seam::set(unexpectedDialog<VorfallEdit_NeuerAnfang::Seam>);
}

const bool registered = addPreparation(&prepare);

} // namespace
} // namespace tafeltest
