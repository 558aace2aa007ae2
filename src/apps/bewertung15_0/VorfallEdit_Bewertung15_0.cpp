/*
 * Hands the App's own mark texts to the editor base.
 */
#include "apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"

QStringList VorfallEdit_Bewertung15_0::marks()
{
    return App_Bewertung15_0::markTexts();
}
