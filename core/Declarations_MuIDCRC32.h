#pragma once
// CRC-32 of a text (CRC-32/ISO-HDLC, the CRC of IEEE 802.3: reflected
// polynomial 0xEDB88320, start value 0xFFFFFFFF, final complement), written
// as hexadecimal text. The XML report uses it as the user identifier.
// The text is hashed as its bytes in Windows-1252, one byte a character; a
// character outside that code page counts as "?".

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace dv {

// The CRC table in use; `CRC32_Tabel` fills it.
extern std::array<std::uint32_t, 256> CRC32_Waarden;

// The CRC-32 of the text in upper-case hexadecimal without leading zeros
// ("abc" gives "352441C2", "c" gives "6B9DF6F", "" gives "0").
QString CRC32_Hex(QStringView tekst);

// Fills the CRC table for the reflected polynomial and returns the start
// value unchanged.
std::uint32_t CRC32_Tabel(std::uint32_t polynoom, std::uint32_t start);

// The CRC value after every character of the text.
std::uint32_t CRC32_Update(QStringView tekst, std::uint32_t crc);

// The bitwise complement of the CRC value.
std::uint32_t CRC32_Einde(std::uint32_t crc);

} // namespace dv
