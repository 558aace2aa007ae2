/*
 * Answers whether a deletion may go on: regular data give true at once, temporary data only after
 * a Yes in the warning.
 */
#include "widgets/TemporaryDataGuard.h"

#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>

bool TemporaryDataGuard::confirmDeletion(MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                                         QWidget* parent)
{
    // Without a model there are no temporary data to warn about, so no box appears.
    if (!model || !model->isTemporary())
        return true;
    // Only Yes counts as consent; any other result of the box gives false.
    return MyMessageBox::warning(model, prefs, sizeReference, parent, QStringLiteral("Temporäre Datei!"),
                                 QStringLiteral("Sie arbeiten in einer Datei, die nicht Ihre Standard-Datei ist "
                                                "(zum Beispiel in einer Beispieldatei).\n\nDurch den Löschvorgang "
                                                "werden Daten (etwa das Schülerbild) unwiderruflich von der "
                                                "Festplatte gelöscht.\n\nWollen Sie trotzdem fortfahren (nicht "
                                                "empfohlen)?"),
                                 QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}
