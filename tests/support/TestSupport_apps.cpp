#include "support/TestSupport.h"

#include "apps/AppFamilyList.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"

// The test seams of the App families fail the running test by default.
namespace tafeltest {
namespace {

void prepare()
{
    AppFamilyList::install();
    VorfallEdit_AlternativSitzplan::Seam::set(unexpectedDialog<VorfallEdit_AlternativSitzplan::Seam>);
    VorfallEdit_KursVerwaltung::ErsterKursSeam::set(
        unexpectedDialog<VorfallEdit_KursVerwaltung::ErsterKursSeam>);
}

const bool registered = addPreparation(&prepare);

} // namespace
} // namespace tafeltest
