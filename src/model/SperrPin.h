#pragma once

#include <QString>

// The lock PIN as the preferences keep it: never the digits themselves, but a salted, iterated
// SHA-256 digest (PBKDF2 with HMAC-SHA256) behind a prefix that tells it from a PIN stored in the
// clear by older versions:
//     "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>"
// A PIN is one to eight digits, the only thing the PIN pad can type.
class SperrPin
{
public:
    static const QString Prefix; // "pbkdf2-sha256$"

    static bool isValidPin(const QString& pin);
    // Whether a stored value is a digest made by hash(), not a PIN in the clear.
    static bool isHashed(const QString& stored);
    // A fresh salt for every call, so two equal PINs never give the same text.
    static QString hash(const QString& pin);
    // The same with another iteration count; stored texts carry their count, so a stronger
    // default later still reads the digests made before.
    static QString hash(const QString& pin, int iterations);
    // Whether entered is the PIN that stored stands for. A stored digest is compared by digest;
    // any other stored text is a PIN in the clear (an old preference, or a new PIN still to be
    // confirmed) and compared as text. Both comparisons take the same time for every entry.
    static bool matches(const QString& stored, const QString& entered);

    // The same digest from a given salt; for the tests and for matches().
    static QByteArray derive(const QString& pin, const QByteArray& salt, int iterations);

    static constexpr int Iterations = 10000;
    static constexpr int SaltBytes = 16;
};
