#pragma once
// Windows-1252, the code page of every data file. Every byte reads back as
// written: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace dv::platform {

// Bytes to text.
QString van1252(QByteArrayView bytes);
// Text to bytes; a character outside the code page becomes "?". When
// `allesGeldig` is given it tells whether every character could be written.
QByteArray naar1252(QStringView tekst, bool* allesGeldig = nullptr);
// True when the character has a byte in Windows-1252.
bool isIn1252(QChar c);
// True when every character of the text has a byte in Windows-1252.
bool isIn1252(QStringView tekst);

} // namespace dv::platform
