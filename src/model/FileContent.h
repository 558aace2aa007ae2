#pragma once

#include "model/SimpleCrypt.h"

#include <QByteArray>
#include <QString>

// The content of one data file, taken from a store's document in the thread that owns the
// document. bytes() turns it into what the file holds, enciphering where asked; it touches no
// store, so that a copy may finish in another thread while the document goes on changing.
class FileContent
{
public:
    static FileContent plain(const QByteArray& bytes);
    // utf8 is the document's text; the cipher brings its key and modes, firstByte its random start.
    static FileContent enciphered(const QByteArray& utf8, const SimpleCrypt& crypt, char firstByte);
    static FileContent failed(const QString& errorText);

    // The file's bytes; empty, with the reason, when the content cannot be had.
    QByteArray bytes(QString* errorText) const;

private:
    QByteArray m_bytes;
    QString m_error;
    SimpleCrypt m_crypt;
    char m_firstByte = 0;
    bool m_encipher = false;
};
