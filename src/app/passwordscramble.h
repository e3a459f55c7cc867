#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// The key the login history always scrambles with.
inline constexpr int loginHistoryKey = 31415;

// Four reversible mixing passes over the bytes of a text. Without salt the result
// has as many bytes as the input; with salt two random bytes go before and two
// after the text first.
QByteArray scrambleBytes(QByteArray bytes, int key, bool salt);
// Undoes scrambleBytes with the same key and salt flag.
QByteArray unscrambleBytes(QByteArray bytes, int key, bool salt);

// Text forms: the password is taken as UTF-8 bytes and the scrambled bytes are
// carried one character each (codes 0 to 255), so any password survives the
// round trip and an ASCII password scrambles exactly as a single-byte code page
// would have it.
QString ScramblePassword(const QString &text, int key, bool salt);
QString UnscramblePassword(const QString &text, int key, bool salt);

} // namespace app
