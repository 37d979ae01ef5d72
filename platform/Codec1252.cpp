#include "Codec1252.h"

#include <array>

namespace dv::platform {

namespace {
// 0x80 to 0x9F; the undefined bytes keep their own number.
constexpr std::array<char16_t, 32> Hoog = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// -1 when the character has no byte.
int naarByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (Hoog[i] == c) return 0x80 + i;
    return -1;
}
} // namespace

QString van1252(QByteArrayView bytes)
{
    QString tekst;
    tekst.resize(bytes.size());
    QChar* uit = tekst.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uit[i] = (b >= 0x80 && b < 0xA0) ? QChar(Hoog[b - 0x80]) : QChar(b);
    }
    return tekst;
}

QByteArray naar1252(QStringView tekst, bool* allesGeldig)
{
    QByteArray bytes;
    bytes.resize(tekst.size());
    bool geldig = true;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        int b = naarByte(tekst[i].unicode());
        if (b < 0) {
            b = '?';
            geldig = false;
        }
        bytes[i] = static_cast<char>(b);
    }
    if (allesGeldig) *allesGeldig = geldig;
    return bytes;
}

bool isIn1252(QChar c) { return naarByte(c.unicode()) >= 0; }

bool isIn1252(QStringView tekst)
{
    for (QChar c : tekst)
        if (!isIn1252(c)) return false;
    return true;
}

} // namespace dv::platform
