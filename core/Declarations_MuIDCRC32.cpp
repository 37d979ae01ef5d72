#include "core/Declarations_MuIDCRC32.h"

#include "platform/Codec1252.h"

#include <charconv>

namespace dv {

namespace {
constexpr std::uint32_t Polynoom = 0xEDB88320u;
constexpr std::uint32_t Startwaarde = 0xFFFFFFFFu;

std::array<std::uint32_t, 256> tabel(std::uint32_t polynoom)
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ polynoom : c >> 1;
        t[n] = c;
    }
    return t;
}
} // namespace

std::array<std::uint32_t, 256> CRC32_Waarden = tabel(Polynoom);

QString CRC32_Hex(QStringView tekst)
{
    std::uint32_t crc = CRC32_Tabel(Polynoom, Startwaarde);
    crc = CRC32_Update(tekst, crc);
    crc = CRC32_Einde(crc);

    char buffer[8];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, crc, 16);
    (void)fout;
    QString hex = QString::fromLatin1(buffer, eind - buffer);
    return hex.toUpper();
}

std::uint32_t CRC32_Tabel(std::uint32_t polynoom, std::uint32_t start)
{
    CRC32_Waarden = tabel(polynoom);
    return start;
}

std::uint32_t CRC32_Update(QStringView tekst, std::uint32_t crc)
{
    const QByteArray bytes = platform::naar1252(tekst);
    for (const char b : bytes)
        crc = (crc >> 8) ^ CRC32_Waarden[(crc ^ static_cast<unsigned char>(b)) & 0xFFu];
    return crc;
}

std::uint32_t CRC32_Einde(std::uint32_t crc) { return ~crc; }

} // namespace dv
