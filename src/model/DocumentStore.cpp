/*
 * Loads, checks, edits and writes the XML document that the derived stores work on. A read goes
 * into a local document that replaces m_document only after root tag and version have passed. All
 * output, whether to a device, a file or a FileContent, comes from the same serialize call with
 * indent 4, so one state of the document gives the same bytes each way.
 */
#include "model/DocumentStore.h"

#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/UserGateway.h"
#include "model/XmlText.h"

#include <QDir>
#include <QFileDevice>
#include <QIODevice>

DocumentStore::DocumentStore(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent)
    : PassiveItemModel(parent), m_messageOwner(messageOwner), m_model(model), m_prefs(prefs)
{
}

DocumentStore::~DocumentStore() = default;

bool DocumentStore::readDocument(QObject* owner, QIODevice* device, const FileTexts& texts)
{
    QObject* window = UserGateway::windowOf(owner);
    QDomDocument fresh;
    QString error;
    int line = 0;
    int column = 0;
    // A missing device shares the branch of a parse error, with line and column still 0.
    if (!device || !XmlText::parse(fresh, device, &error, &line, &column)) {
        if (!device)
            error = QStringLiteral("no device");
        // The message names the file it could not read.
        const QFileDevice* file = qobject_cast<const QFileDevice*>(device);
        // The cast also gives null for a device that is no file, such as a QBuffer; the message
        // then goes without a path.
        const QString source = file ? file->fileName() : QString();
        UserGateway::information(
            m_model, m_prefs, m_messageOwner, nullptr, texts.title,
            texts.parseError.arg(line).arg(column).arg(error) +
                (source.isEmpty() ? QString()
                                  : QStringLiteral("\n\nDatei: ") + QDir::toNativeSeparators(source)));
        return false;
    }
    const QDomElement root = fresh.documentElement();
    if (root.tagName() != texts.rootTag) {
        UserGateway::information(m_model, m_prefs, m_messageOwner, window, texts.title, texts.notThisKind);
        return false;
    }
    const QString versionAttribute = QStringLiteral("version");
    // A root without the attribute passes; "1" or an empty value does not.
    if (root.hasAttribute(versionAttribute) && root.attribute(versionAttribute) != QLatin1String("1.0")) {
        UserGateway::information(m_model, m_prefs, m_messageOwner, window, texts.versionTitle,
                                  texts.notThisVersion);
        return false;
    }
    // QDomDocument shares its tree on assignment, so element handles taken before still point into
    // the old tree and must be fetched again.
    m_document = fresh;
    return true;
}

bool DocumentStore::write(QIODevice* device) const
{
    if (!device)
        return false;
    const QByteArray bytes = FileWriter::serialize(m_document, 4);
    return device->write(bytes) == bytes.size();
}

bool DocumentStore::writeFile(const QString& path, QObject* owner) const
{
    QString error;
    if (FileWriter::write(path, FileWriter::serialize(m_document, 4), &error))
        return true;
    qCWarning(lcModel) << "file not written:" << path << error;
    UserGateway::warning(m_model, m_prefs, m_messageOwner, UserGateway::windowOf(owner),
                         QStringLiteral("Dateifehler"),
                         QStringLiteral("Die Datei '%1' konnte nicht geschrieben werden:\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}

FileContent DocumentStore::fileContent() const
{
    return FileContent::plain(FileWriter::serialize(m_document, 4));
}

void DocumentStore::deleteElement(QDomElement element)
{
    if (element.isNull())
        return;
    // Asks for the first child anew each time, as a removed child no longer leads to its siblings.
    while (!element.firstChildElement().isNull())
        element.removeChild(element.firstChildElement());
    // The parameter is a handle on the shared node, not a copy, so the new name shows through the
    // caller's handles too.
    element.setTagName(QStringLiteral("Löschen"));
    element.parentNode().removeChild(element);
}

QDomElement DocumentStore::textElement(const QString& tag, const QString& text)
{
    // Belongs to m_document but has no place in its tree until the caller inserts it.
    QDomElement element = m_document.createElement(tag);
    element.appendChild(m_document.createTextNode(text));
    return element;
}
