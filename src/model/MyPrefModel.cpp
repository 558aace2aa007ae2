#include "model/MyPrefModel.h"

#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/SperrPin.h"
#include "model/UserGateway.h"
#include "model/XmlText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

const QString MyPrefModel::FileName = QStringLiteral("einstellungen.xmlp");
const QString MyPrefModel::BackupFileName = QStringLiteral("einstellungen.xmlp.bak");

namespace {
QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path;
}

// Whether replacing this child by an element holding only the text value changes the document.
bool holdsExactly(const QDomElement& child, const QString& value)
{
    if (child.isNull() || child.hasAttributes())
        return false;
    const QDomNodeList nodes = child.childNodes();
    if (value.isEmpty())
        return nodes.isEmpty();
    return nodes.count() == 1 && nodes.at(0).isText() && nodes.at(0).nodeValue() == value;
}
} // namespace

MyPrefModel::MyPrefModel(QObject* owner) : DocumentStore(nullptr, this, owner, nullptr)
{
    m_loaded = load();
}

MyPrefModel::~MyPrefModel() = default;

QString MyPrefModel::filePath() const
{
    return QDir::currentPath() + QLatin1Char('/') + FileName;
}

QString MyPrefModel::backupFilePath() const
{
    return QDir::currentPath() + QLatin1Char('/') + BackupFileName;
}

namespace {
bool readInto(MyPrefModel* prefs, const QString& path, QByteArray* bytes)
{
    if (!FileWriter::read(path, bytes))
        return false;
    QBuffer buffer(bytes);
    return buffer.open(QIODevice::ReadOnly) && prefs->read(&buffer);
}
} // namespace

bool MyPrefModel::load()
{
    QByteArray bytes;
    if (readInto(this, filePath(), &bytes)) {
        // A good file without its copy (the first start of this version, or the copy went) gets
        // it now, before any save could meet a full disk.
        QString error;
        if (!QFileInfo::exists(backupFilePath()) && !FileWriter::write(backupFilePath(), bytes, &error))
            qCWarning(lcModel) << "copy of the preference file not written:" << error;
        return true;
    }
    // A file that cannot be read (cut by a full disk or a crash of an older version) is taken
    // from its last good version; the next save puts that back in the file's place.
    if (!readInto(this, backupFilePath(), &bytes))
        return false;
    qCWarning(lcModel) << "preference file unreadable, its copy was loaded";
    m_dirty = true;
    UserGateway::warning(
        m_model, this, m_messageOwner, nullptr, QStringLiteral("Einstellungen wiederhergestellt"),
        QStringLiteral("Die Datei '%1' konnte nicht gelesen werden. Tafelkompass verwendet ihre "
                       "letzte gute Fassung aus '%2'.")
            .arg(FileName, BackupFileName));
    return true;
}

bool MyPrefModel::read(QIODevice* device)
{
    // Parse into a fresh document: a bad file leaves the values that were there.
    QDomDocument fresh;
    if (!XmlText::parse(fresh, device))
        return false;
    const QDomElement root = fresh.documentElement();
    if (root.tagName() != QLatin1String("schoolprefxbel"))
        return false;
    if (root.hasAttribute(QStringLiteral("version")) &&
        root.attribute(QStringLiteral("version")) != QLatin1String("1.0"))
        return false;
    m_document = fresh;
    m_dirty = false;
    return true;
}

bool MyPrefModel::save()
{
    if (!m_loaded)
        return false;
    if (!m_dirty)
        return true;
    const QByteArray bytes = FileWriter::serialize(m_document, 4);
    QString error;
    // The file and its copy share their folder: it is synced once for both.
    FileWriter::Batch batch;
    if (!batch.write(filePath(), bytes, &error)) {
        warnWriteFailure(FileName, error);
        return false;
    }
    // The copy beside the file is its last good version, read when the file cannot be; the file
    // itself holds the values already, whatever becomes of the copy.
    QString copyError;
    const bool copied = batch.write(backupFilePath(), bytes, &copyError);
    if (!batch.commit(nullptr, &error)) {
        warnWriteFailure(FileName, error);
        return false;
    }
    m_dirty = false;
    if (!copied) {
        warnWriteFailure(BackupFileName, copyError);
        return true;
    }
    m_lastWriteFailed = false;
    return true;
}

void MyPrefModel::warnWriteFailure(const QString& name, const QString& reason)
{
    qCWarning(lcModel) << "preference file not written:" << name << reason;
    // Tell the user once, not at every change while the disk stays full.
    if (!m_lastWriteFailed)
        UserGateway::warning(
            m_model, this, m_messageOwner, nullptr, QStringLiteral("Dateifehler"),
            QStringLiteral("Die Datei '%1' konnte nicht geschrieben werden:\n%2").arg(name, reason));
    m_lastWriteFailed = true;
}

QDomElement MyPrefModel::metaDB() const
{
    return m_document.documentElement().firstChildElement(QStringLiteral("META_DB"));
}

QString MyPrefModel::getValue(const QString& key) const
{
    const QDomElement meta = metaDB();
    if (meta.isNull())
        return QString();
    return meta.firstChildElement(key).text();
}

bool MyPrefModel::setValue(const QString& key, const QString& value)
{
    QDomElement meta = metaDB();
    if (meta.isNull())
        return false;
    QDomElement old = meta.firstChildElement(key);
    if (holdsExactly(old, value))
        return true;
    if (old.isNull()) {
        old = m_document.createElement(key);
        if (meta.appendChild(old).isNull()) {
            qCDebug(lcModel) << "Das Erzeugte ist NULL";
            return false;
        }
    }
    QDomElement fresh = m_document.createElement(key);
    fresh.appendChild(m_document.createTextNode(value));
    meta.replaceChild(fresh, old);
    m_dirty = true;
    return true;
}

QString MyPrefModel::getVersion() const
{
    return getValue(QStringLiteral("Version"));
}

bool MyPrefModel::setVersion(const QString& version)
{
    return setValue(QStringLiteral("Version"), version) && save();
}

double MyPrefModel::getZoom() const
{
    // "auto", empty or anything else that is no number: computed zoom (0).
    return double(getValue(QStringLiteral("Zoom")).toFloat());
}

QString MyPrefModel::zoomText(double zoom)
{
    return zoom == 0.0 ? QStringLiteral("auto") : QString::number(zoom, 'f', 2);
}

bool MyPrefModel::setZoom(double zoom)
{
    return setValue(QStringLiteral("Zoom"), zoomText(zoom)) && save();
}

bool MyPrefModel::isUnsaved() const
{
    return getValue(QStringLiteral("SaveState")) != QLatin1String("saved");
}

bool MyPrefModel::setSaveState(bool unsaved)
{
    return setValue(QStringLiteral("SaveState"),
                    unsaved ? QStringLiteral("unsaved") : QStringLiteral("saved")) &&
           save();
}

bool MyPrefModel::getWelcomedialog() const
{
    return getValue(QStringLiteral("Welcomedialog")) != QLatin1String("nein");
}

bool MyPrefModel::setWelcomedialog(bool show)
{
    return setValue(QStringLiteral("Welcomedialog"), show ? QStringLiteral("ja") : QStringLiteral("nein")) &&
           save();
}

QString MyPrefModel::getDatapath() const
{
    static const QRegularExpression controls(QStringLiteral("[\n\t\r]"));
    QString path = getValue(QStringLiteral("Datapath")).remove(controls);
    if (!isDataFolder(path))
        path = QDir::currentPath() + QStringLiteral("/daten/");
    return withSeparator(path);
}

bool MyPrefModel::setDatapath(const QString& path)
{
    return setValue(QStringLiteral("Datapath"), path) && save();
}

bool MyPrefModel::isDataFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = withSeparator(path);
    if (!QFileInfo(folder).isDir())
        return false;
    for (const char* name : {"hauptdaten.xmld", "stundenplan.xmlt", "raumliste.xmlr"}) {
        if (!QFileInfo::exists(folder + QLatin1String(name)))
            return false;
    }
    return true;
}

QString MyPrefModel::getSperrPIN()
{
    const QString stored = getValue(QStringLiteral("SperrPIN"));
    if (stored.isEmpty() || SperrPin::isHashed(stored))
        return stored;
    const QString digest = SperrPin::hash(stored);
    // Even when the file cannot be written now, the check below uses the digest.
    if (setValue(QStringLiteral("SperrPIN"), digest))
        save();
    return digest;
}

bool MyPrefModel::setSperrPIN(const QString& pin)
{
    if (!pin.isEmpty() && !SperrPin::isValidPin(pin))
        return false;
    const QString stored = pin.isEmpty() ? QString() : SperrPin::hash(pin);
    return setValue(QStringLiteral("SperrPIN"), stored) && save();
}
