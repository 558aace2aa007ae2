#pragma once

#include "model/DocumentStore.h"

#include <QDomDocument>
#include <QString>

class MyModel;
class QIODevice;

// The user's preferences: text values under fixed keys in "einstellungen.xmlp" in the program
// folder. The file is rewritten whole, atomically, and only when a value has changed; a file
// that failed to load is never written. Every write also renews the copy beside it,
// "einstellungen.xmlp.bak", which is loaded (with a message) when the file cannot be read.
class MyPrefModel : public DocumentStore
{
public:
    static const QString FileName;       // "einstellungen.xmlp"
    static const QString BackupFileName; // "einstellungen.xmlp.bak", the last good version

    explicit MyPrefModel(QObject* owner);
    ~MyPrefModel() override;

    bool isLoaded() const { return m_loaded; }
    void setModel(MyModel* model) { m_model = model; }
    QObject* owner() const { return m_messageOwner; }

    bool load();
    bool read(QIODevice* device);
    // Writes the file when it was loaded and a value changed since the last write.
    // True when the file holds the current values afterwards.
    bool save();
    // Values were set that have not reached the file yet.
    bool hasUnwrittenChanges() const { return m_dirty; }

    QString getValue(const QString& key) const;
    bool setValue(const QString& key, const QString& value);
    static void remove(QDomElement element) { deleteElement(element); }

    QString getVersion() const;
    bool setVersion(const QString& version);
    double getZoom() const;
    bool setZoom(double zoom);
    // The text "Zoom" holds for a factor: two decimals, "auto" for 0.
    static QString zoomText(double zoom);
    bool isUnsaved() const;
    bool setSaveState(bool unsaved);
    bool getWelcomedialog() const;
    bool setWelcomedialog(bool show);
    QString getDatapath() const;
    bool setDatapath(const QString& path);
    static bool isDataFolder(const QString& path);

    // The lock PIN ("SperrPIN") is kept only as a salted digest (model/SperrPin.h); these are the
    // only roads to it, for the start-up and the settings dialog alike.
    bool hasSperrPIN() const { return !getValue(QStringLiteral("SperrPIN")).isEmpty(); }
    // The stored digest to check an entry against (SperrPin::matches), empty when there is no
    // lock. A PIN that an older version kept in the clear is replaced by its digest here, so it
    // is read in the clear this once and never again.
    QString getSperrPIN();
    // Stores the digest of a PIN of one to eight digits; the empty text removes the lock.
    // False, and nothing changed, for any other text or when the file could not be written.
    bool setSperrPIN(const QString& pin);

    QString filePath() const;
    QString backupFilePath() const;

private:
    QDomElement metaDB() const;
    void warnWriteFailure(const QString& name, const QString& reason);

    bool m_loaded = false;
    bool m_dirty = false;
    bool m_lastWriteFailed = false;
};
