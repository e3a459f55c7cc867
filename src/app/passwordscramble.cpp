#include "app/passwordscramble.h"

#include <QRandomGenerator>

namespace app {

namespace {

struct Keys {
    int k1, k2, k3, k4;
};

Keys keysFor(int key)
{
    return {key % 233 + 11, key % 239 + 7, key % 241 + 5, key % 251 + 3};
}

// One character code mixed with its neighbour; the same formula applies the pass
// and undoes it, as long as the neighbours hold the values they held then.
unsigned char mixed(unsigned char value, unsigned char neighbour, unsigned char other, int k)
{
    return static_cast<unsigned char>(((neighbour * k) % 256) ^ other ^ value);
}

// Indexes below are 0-based; each pass reads neighbours already written by it.
void forward(unsigned char *a, qsizetype n, const Keys &k)
{
    for (qsizetype i = 1; i < n; ++i)
        a[i] = mixed(a[i], a[i - 1], a[i - 1], k.k1);
    for (qsizetype i = n - 2; i >= 0; --i)
        a[i] = mixed(a[i], a[i + 1], a[i + 1], k.k2);
    for (qsizetype i = 2; i < n; ++i)
        a[i] = mixed(a[i], a[i - 1], a[i - 2], k.k3);
    for (qsizetype i = n - 3; i >= 0; --i)
        a[i] = mixed(a[i], a[i + 1], a[i + 2], k.k4);
}

// The passes in reverse order, each walked the other way, so that every
// neighbour still holds the value the forward pass used.
void backward(unsigned char *a, qsizetype n, const Keys &k)
{
    for (qsizetype i = 0; i <= n - 3; ++i)
        a[i] = mixed(a[i], a[i + 1], a[i + 2], k.k4);
    for (qsizetype i = n - 1; i >= 2; --i)
        a[i] = mixed(a[i], a[i - 1], a[i - 2], k.k3);
    for (qsizetype i = 0; i <= n - 2; ++i)
        a[i] = mixed(a[i], a[i + 1], a[i + 1], k.k2);
    for (qsizetype i = n - 1; i >= 1; --i)
        a[i] = mixed(a[i], a[i - 1], a[i - 1], k.k1);
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

QByteArray scrambleBytes(QByteArray bytes, int key, bool salt)
{
    if (salt)
        bytes = randomBytes(2) + bytes + randomBytes(2);
    forward(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), keysFor(key));
    return bytes;
}

QByteArray unscrambleBytes(QByteArray bytes, int key, bool salt)
{
    backward(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), keysFor(key));
    if (salt)
        return bytes.size() < 4 ? QByteArray() : bytes.mid(2, bytes.size() - 4);
    return bytes;
}

QString ScramblePassword(const QString &text, int key, bool salt)
{
    return QString::fromLatin1(scrambleBytes(text.toUtf8(), key, salt));
}

QString UnscramblePassword(const QString &text, int key, bool salt)
{
    return QString::fromUtf8(unscrambleBytes(text.toLatin1(), key, salt));
}

} // namespace app
