/*
 * Turns a PIN into a text that carries all that is needed to check it later, and checks entries
 * against such texts. hash() draws a salt, has derive() compute the digest and joins prefix,
 * count, salt and digest. matches() takes such a text apart, runs derive() on the entry with the
 * count and salt found there, and compares the digests. Both sides share derive(), so a change to
 * its steps makes digests stored earlier stop matching.
 */
#include "model/SperrPin.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStringList>

const QString SperrPin::Prefix = QStringLiteral("pbkdf2-sha256$");

namespace {

constexpr int MaxPinLength = 8;
// A stored iteration count above this is not ours; refusing it keeps a damaged file from
// stalling the start.
constexpr int MaxIterations = 10000000;

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    // No early exit: the time taken says nothing about where the texts differ.
    int difference = a.size() ^ b.size();
    // Only the common length is compared; sizes 4 and 6 have already left 4 ^ 6 = 2 in difference,
    // which no later |= can clear.
    const int n = qMin(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        difference |= a.at(i) ^ b.at(i);
    return difference == 0;
}

QByteArray fromBase64(const QString& text, bool* ok)
{
    // Strict decoding: a character outside the alphabet fails the field instead of being skipped.
    // Empty text would decode without error, so it is refused separately.
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(result) && !text.isEmpty();
    return result.decoded;
}

} // namespace

bool SperrPin::isValidPin(const QString& pin)
{
    if (pin.isEmpty() || pin.size() > MaxPinLength)
        return false;
    // A plain range check, because QChar::isDigit() would also accept the digits of other scripts.
    for (const QChar c : pin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool SperrPin::isHashed(const QString& stored)
{
    return stored.startsWith(Prefix);
}

QByteArray SperrPin::derive(const QString& pin, const QByteArray& salt, int iterations)
{
    // PBKDF2 (RFC 8018) with HMAC-SHA256 and one block of output, as long as the hash itself.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, pin.toUtf8());
    mac.addData(salt);
    // The block number 1 as four big-endian bytes, for the first round only. The length is given
    // because the literal begins with zero bytes, where a C string would end.
    mac.addData(QByteArray::fromRawData("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray t = u;
    // t shares its bytes with u until data() detaches it; from here on writing the sum leaves u,
    // the next round's input, unchanged.
    char* sum = t.data();
    // The first round is already in t, so a count of 1 skips the loop and 3 gives the XOR of three
    // rounds.
    for (int i = 1; i < iterations; ++i) {
        // Clears the message but keeps the key, so the PIN is set only once.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        const char* next = u.constData();
        for (int j = 0; j < t.size(); ++j)
            sum[j] = char(sum[j] ^ next[j]);
    }
    return t;
}

QString SperrPin::hash(const QString& pin)
{
    return hash(pin, Iterations);
}

QString SperrPin::hash(const QString& pin, int iterations)
{
    // The same limits as in matches(), so no text is written that it would refuse: 0 becomes 1.
    iterations = qBound(1, iterations, MaxIterations);
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // Fills 16 / 4 = 4 words; SaltBytes must stay a multiple of four, or the last bytes remain
    // uninitialised.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    return Prefix + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) +
           QLatin1Char('$') + QString::fromLatin1(derive(pin, salt, iterations).toBase64());
}

bool SperrPin::matches(const QString& stored, const QString& entered)
{
    if (!isHashed(stored))
        return sameBytes(stored.toUtf8(), entered.toUtf8());
    // Neither a number nor base64 contains "$", so an intact text gives exactly three parts.
    const QStringList parts = stored.mid(Prefix.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int iterations = parts.at(0).toInt(&ok);
    // Checked before derive(), whose running time grows with the count; toInt() has already failed
    // on overflow.
    if (!ok || iterations < 1 || iterations > MaxIterations)
        return false;
    const QByteArray salt = fromBase64(parts.at(1), &ok);
    if (!ok)
        return false;
    const QByteArray digest = fromBase64(parts.at(2), &ok);
    if (!ok)
        return false;
    return sameBytes(derive(entered, salt, iterations), digest);
}
