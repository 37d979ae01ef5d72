#include "platform/Codec1252.h"

#include <gtest/gtest.h>

using namespace dv::platform;

namespace {

TEST(Codec1252, ElkeByteKomtTerugZoalsGeschreven)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const QString tekst = van1252(alle);
    ASSERT_EQ(tekst.size(), 256);
    bool geldig = false;
    EXPECT_EQ(naar1252(tekst, &geldig), alle);
    EXPECT_TRUE(geldig);
    EXPECT_TRUE(isIn1252(tekst));
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(naar1252(QString(tekst[b])), QByteArray(1, static_cast<char>(b)));
    }
}

TEST(Codec1252, TekensVanHetProgramma)
{
    const struct {
        char16_t teken;
        unsigned char byte;
    } gevallen[] = {
        {u'½', 0xBD}, {u'¾', 0xBE}, {u'¼', 0xBC}, {u'€', 0x80}, {u'é', 0xE9},
        {u'‰', 0x89}, {u'Ÿ', 0x9F}, {u'ÿ', 0xFF}, {u'A', 0x41}, {u'\0', 0x00},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.byte);
        const QString teken(QChar(g.teken));
        bool geldig = false;
        EXPECT_EQ(naar1252(teken, &geldig), QByteArray(1, static_cast<char>(g.byte)));
        EXPECT_TRUE(geldig);
        EXPECT_EQ(van1252(QByteArray(1, static_cast<char>(g.byte))), teken);
    }
    // The five bytes that Windows-1252 leaves undefined keep their number.
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(van1252(QByteArray(1, static_cast<char>(b))), QString(QChar(b)));
}

TEST(Codec1252, TekenBuitenDeCodepaginaWordtVraagteken)
{
    for (const QString& buiten : {QStringLiteral("Ω"), QStringLiteral("中"), QStringLiteral("\u0100"),
                                  QString(QChar(0x2000))}) {
        bool geldig = true;
        EXPECT_EQ(naar1252(QStringLiteral("a") + buiten + QStringLiteral("½"), &geldig),
                  QByteArray("a?\xBD"));
        EXPECT_FALSE(geldig);
        EXPECT_FALSE(isIn1252(buiten));
        EXPECT_FALSE(isIn1252(buiten[0]));
    }
    // An empty text is valid.
    bool geldig = false;
    EXPECT_EQ(naar1252(QString(), &geldig), QByteArray());
    EXPECT_TRUE(geldig);
}

} // namespace
