#pragma once

#include "model/FileContent.h"
#include "model/PassiveItemModel.h"

#include <QDomDocument>
#include <QString>

class MyModel;
class MyPrefModel;
class QIODevice;

// Base of the room and timetable stores: one plain XML file held in memory as a document.
// An item model in name only: no view ever shows it, all work goes through the stores' own
// operations.
class DocumentStore : public PassiveItemModel
{
public:
    ~DocumentStore() override;

    // The whole document, indented by 4, in the encoding its XML declaration names (UTF-8
    // without one). False when the device did not take all bytes.
    bool write(QIODevice* device) const;
    // Writes the file atomically: a failed write leaves the old file as it was, is logged and
    // reported to the user, and gives false.
    bool writeFile(const QString& path, QObject* owner = nullptr) const;
    // The file's content as writeFile writes it, taken from the document now.
    FileContent fileContent() const;

    // The one remover of every store: empties the element, renames it "Löschen" and takes it out of
    // its parent, so that handles still held see it as removed.
    static void deleteElement(QDomElement element);

protected:
    // The translated texts of one store's read checks.
    struct FileTexts
    {
        QString rootTag;
        QString title;          // of the parse and root messages
        QString parseError;     // with the placeholders line, column and the parser's message
        QString notThisKind;    // wrong document element
        QString versionTitle;   // of the version message
        QString notThisVersion; // version attribute other than "1.0"
    };

    DocumentStore(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent);

    // Parses the device into a fresh document and takes it only when it passed the checks; a
    // failed read reports once and leaves the previous content.
    bool readDocument(QObject* owner, QIODevice* device, const FileTexts& texts);
    // A new element named tag holding text as its only child.
    QDomElement textElement(const QString& tag, const QString& text);

    QObject* m_messageOwner;
    QDomDocument m_document;
    MyModel* m_model;
    MyPrefModel* m_prefs;
};
