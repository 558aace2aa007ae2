#pragma once

#include "model/MyModel.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// Reads the pupils' photos for the desk in worker threads: a course of phone pictures is on the
// desk at once, and each photo follows as soon as it is read. The threads only read files; what
// they read is kept in the store's cache in the GUI thread, and photoReady() tells the desk which
// photo it can now show.
class DeskPhotoLoader : public QObject
{
    Q_OBJECT

public:
    DeskPhotoLoader(MyModel* model, QObject* parent);
    // Waits for the photos being read; nothing more is delivered.
    ~DeskPhotoLoader() override;

    // Starts reading, side by side, the photos the store cannot give at that edge without reading
    // their files. The names being read (a name read already for another edge is read again).
    QSet<QString> request(const QStringList& fileNames, const QString& folder, double edge);
    // The same, and returns once they are all read and delivered.
    void readNow(const QStringList& fileNames, const QString& folder, double edge);
    // Returns once every photo asked for is read and delivered (tests, the zoom).
    void waitForPhotos();
    int pendingCount() const { return m_pending.size(); }

signals:
    // In the GUI thread: the photo is in the store (readable) or its file could not be read.
    void photoReady(const QString& fileName, const QString& folder, bool readable);

private:
    void deliver(const QString& fileName, const QString& folder, quint64 retirements, bool read,
                 const MyModel::PhotoMaster& master);

    MyModel* m_model;
    QThreadPool m_pool;
    // folder + file name of the photos being read.
    QSet<QString> m_pending;
};
