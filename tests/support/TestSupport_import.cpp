#include "support/TestSupport.h"

#include "import/DateiImportFenster.h"
#include "import/FotoAssignNameDialog.h"
#include "import/GesamtlisteFenster.h"
#include "import/SusImportFenster.h"

// The test seams of the imports fail the running test by default.
namespace tafeltest {
namespace {

void prepare()
{
    SusImportFenster::Seam::set(unexpectedDialog<SusImportFenster::Seam>);
    DateiImportFenster::Seam::set(unexpectedDialog<DateiImportFenster::Seam>);
    ImportFenster::MergeSeam::set(unexpectedDialog<ImportFenster::MergeSeam>);
    FotoAssignNameDialog::Seam::set(unexpectedDialog<FotoAssignNameDialog::Seam>);
    GesamtlisteFenster::Seam::set(unexpectedDialog<GesamtlisteFenster::Seam>);
}

const bool registered = addPreparation(&prepare);

} // namespace
} // namespace tafeltest
