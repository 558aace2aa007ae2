#include "model/MyModel.h"

#include "model/MyPrefModel.h"

#include <QDir>
#include <QPixmap>

const QString KURSLOS = QStringLiteral(" [kurslos] ");

MyModel::MyModel(MyPrefModel* prefs, QObject* messageOwner)
    : PassiveItemModel(nullptr), m_prefs(prefs), m_messageOwner(messageOwner)
{
    m_programPath = QDir::currentPath() + QLatin1Char('/');
    m_dataPath = QDir::currentPath() + QStringLiteral("/daten/");

    const QString iconFactor = m_prefs ? m_prefs->getValue(QStringLiteral("PultIconFaktor")) : QString();
    m_pultIconFaktor = iconFactor.isEmpty() ? 1.0 : double(iconFactor.toFloat());

    // Without a key file the key is 0: the data are read and written plain.
    m_key = loadKey(KeyFileName);
    m_crypt = SimpleCrypt(m_key);

    if (!readCSVcolorsTxt(m_programPath + QStringLiteral("icons/")))
        setDefaultColors();
}

MyModel::~MyModel()
{
    qDeleteAll(m_pixmapCache);
    m_pixmapCache.clear();
}

void MyModel::setTemporaryDataPath(const QString& path)
{
    m_temporary = true;
    m_temporaryDataPath = path;
}

QString MyModel::getDataPath(bool regular) const
{
    return (m_temporary && !regular) ? m_temporaryDataPath : m_dataPath;
}

void MyModel::setModified(bool changed)
{
    // Marked or not, a write may have changed the events read so far.
    if (changed)
        ++m_revision;
    if (changed && m_unmarkedWrites > 0)
        return;
    m_modified = changed;
    if (changed)
        ++m_changeCount;
    if (m_prefs)
        m_prefs->setSaveState(changed);
}
