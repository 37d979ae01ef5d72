#include "core/Declarations_MuIDCRC32.h"

#include <gtest/gtest.h>

using namespace dv;

namespace {

TEST(Crc32, Waarden)
{
    const struct {
        QString tekst;
        const char* hex;
    } gevallen[] = {
        {QStringLiteral("abc"), "352441C2"},
        {QStringLiteral("c"), "6B9DF6F"},  // seven digits: no leading zero
        {QString(), "0"},
        {QStringLiteral("123456789"), "CBF43926"},  // the standard check value
        // A character outside ASCII is its one byte in Windows-1252: "é" is
        // 0xE9 (its UTF-8 bytes C3 A9 would give E048D3E), "€" is 0x80.
        {QStringLiteral("é"), "BD4B551"},
        {QStringLiteral("café"), "ABB3B01B"},
        {QStringLiteral("€"), "3FBA6CAD"},
        // A character outside the code page counts as "?".
        {QStringLiteral("Ω"), "6464C2B0"},
        {QStringLiteral("Jan1,80ABC"), "A7A96266"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.hex);
        EXPECT_EQ(CRC32_Hex(g.tekst), QString::fromLatin1(g.hex));
    }
}

TEST(Crc32, DeDelen)
{
    EXPECT_EQ(CRC32_Tabel(0xEDB88320u, 0x12345678u), 0x12345678u);
    EXPECT_EQ(CRC32_Waarden[0], 0u);
    EXPECT_EQ(CRC32_Waarden[1], 0x77073096u);
    EXPECT_EQ(CRC32_Waarden[255], 0x2D02EF8Du);
    EXPECT_EQ(CRC32_Einde(0u), 0xFFFFFFFFu);
    EXPECT_EQ(CRC32_Einde(0x80000000u), 0x7FFFFFFFu);
    // A text fed in two pieces gives the value of the whole text.
    const std::uint32_t start = CRC32_Tabel(0xEDB88320u, 0xFFFFFFFFu);
    EXPECT_EQ(CRC32_Einde(CRC32_Update(u"6789", CRC32_Update(u"12345", start))), 0xCBF43926u);
    EXPECT_EQ(CRC32_Update(u"", 0xDEADBEEFu), 0xDEADBEEFu);
}

TEST(Crc32, HexHoudtDeStandaardtabel)
{
    // Another polynomial leaves the table changed, but CRC32_Hex builds its own.
    CRC32_Tabel(0x82F63B78u, 0xFFFFFFFFu);
    EXPECT_EQ(CRC32_Hex(u"abc"), QStringLiteral("352441C2"));
}

} // namespace
