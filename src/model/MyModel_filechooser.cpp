/*
 * Hands the caller's title, filters, start folder and mode numbers unchanged to UserGateway,
 * adding this model and its preferences.
 */
#include "model/MyModel.h"

#include "model/UserGateway.h"


QString MyModel::getFileName(const QString& title, QObject* sizeReference, const QStringList& filters,
                             const QString& startFolder, int acceptMode, int fileMode, int viewMode)
{
    return UserGateway::chooseFile(this, m_prefs, sizeReference, title, filters, startFolder, acceptMode, fileMode,
                                   viewMode);
}
