#include "model/MyModel.h"

#include "widgets/FileDialog.h"

QString MyModel::getFileName(const QString& title, QObject* sizeReference, const QStringList& filters,
                             const QString& startFolder, int acceptMode, int fileMode, int viewMode)
{
    FileDialog dialog(title, this, m_prefs, sizeReference, filters, startFolder, acceptMode, fileMode,
                      viewMode);
    if (dialog.exec() == 0)
        return QString();
    return dialog.getSelectedFileName();
}
