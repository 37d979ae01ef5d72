// The updater's support functions: the version read from the bytes of a
// program file (the built program, the 32-bit and the 16-bit layout, and
// bytes that only look like them), the key pattern, the replace-all, and
// the rules a download must pass (its address and its signature).

#include "app/Versieblok.h"
#include "updater/Declarations_functions.h"
#include "updater/Vrijgave.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sodium.h>

#include <optional>

namespace dv::update {
namespace {

QByteArray Blok(std::u16string_view versie)
{
    const auto bytes = versieblok::Maak(2, 24, versie, u"Dorvane Food");
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The bytes of a literal, zero bytes included.
template <std::size_t N>
QByteArray Bytes(const char (&tekst)[N])
{
    return QByteArray(tekst, static_cast<qsizetype>(N - 1));
}

TEST(Lees_Bestandsversie, ReadsTheVersionOfTheBuiltProgram)
{
    const QString programma = qEnvironmentVariable("DV_PROGRAM_DIR") + QStringLiteral("/Dorvane Food");
    ASSERT_TRUE(QFile::exists(programma)) << programma.toStdString();
    EXPECT_EQ(Lees_Bestandsversie(programma), std::optional<QString>(QStringLiteral("2.24")));
    EXPECT_EQ(Lees_Bestandsversie(QDir::homePath() + QStringLiteral("/nothing here")), std::nullopt);
    QFile leeg(QDir::homePath() + QStringLiteral("/leeg"));
    ASSERT_TRUE(leeg.open(QIODevice::WriteOnly));
    leeg.close();
    EXPECT_EQ(Lees_Bestandsversie(leeg.fileName()), std::nullopt);
}

TEST(Lees_Bestandsversie, ReadsBothLayoutsFromBytes)
{
    const QByteArray ruis = QByteArray(37, '\x7F') + Bytes("\x01\x00S\x00t"); // a start of a key, not a key
    struct Geval {
        const char* naam;
        QByteArray bytes;
        std::optional<QString> versie;
    };
    const Geval gevallen[] = {
        {"32-bit block", ruis + Blok(u"2.24") + ruis, QStringLiteral("2.24")},
        {"32-bit block, longer value", Blok(u"12.345"), QStringLiteral("12.345")},
        // The 16-bit layout: single-byte keys, the value behind the key's terminator.
        {"16-bit, three zero bytes behind the value",
         Bytes("\0\0StringFileInfo\0\0\x20\0\x05\0FileVersion\0" "2.24\0\0\0\x10\0"), QStringLiteral("2.24")},
        {"16-bit, the next key behind the value",
         Bytes("StringFileInfo\0\0FileVersion\0" "2.24\0InternalName\0Dorvane\0\0\0"), QStringLiteral("2.24")},
        {"16-bit, without a string table", Bytes("FileVersion\0" "3.10\0\0\0"), QStringLiteral("3.10")},
        // A 32-bit string table without a 32-bit version: the 16-bit search does not run.
        {"32-bit table, 16-bit version only",
         Maak_Versiesleutel(u"StringFileInfo") + Bytes("\0\0\0FileVersion\0" "2.24\0\0\0"), std::nullopt},
        {"no version", ruis + Bytes("InternalName\0\0\0"), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
        // A key at the very end: an empty value, nothing read past the end.
        {"16-bit key at the end", Bytes("FileVersion"), QString()},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(Lees_Bestandsversie_Bytes(g.bytes), g.versie) << g.naam;
}

TEST(Maak_Versiesleutel, IsTheTypeWordFollowedByTheKeyInUtf16)
{
    EXPECT_EQ(Maak_Versiesleutel(u"Ab"), Bytes("\x01\x00" "A\x00" "b"));
    EXPECT_EQ(Maak_Versiesleutel(u"StringFileInfo").size(), 29);
    EXPECT_TRUE(Maak_Versiesleutel(u"").isEmpty());
}

TEST(Vervang_Tekst, ReplacesUntilNoneIsLeft)
{
    struct Geval {
        QString tekst, zoek, door, uit;
    };
    const Geval gevallen[] = {
        {"2.24", "x", "", "2.24"},
        {QString::fromUtf16(u"2\0.\0002\0004", 7), QString(QChar(0)), "", "2.24"},
        {"aabb", "ab", "", ""},    // searched again from the start: a new "ab" is found
        {"abab", "ab", "c", "cc"},
        {"aa", "a", "aa", "aaaa"}, // a replacement holding the text ends after one pass
        {"abc", "", "x", "abc"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Vervang_Tekst(g.tekst, g.zoek, g.door), g.uit) << g.tekst.toStdString() << " / " << g.zoek.toStdString();
}

TEST(Lees_Register, KnowsTheApplicationDataFolderOnly)
{
    EXPECT_EQ(Lees_Register(AppData_Sleutel), QDir::homePath() + QStringLiteral("/.config"));
    EXPECT_EQ(Lees_Register(QStringLiteral("HKEY_CURRENT_USER\\Software\\Other")), QString());
}

TEST(Downloadadres, HttpsOrHttpOnTheVersionServersHost)
{
    const QUrl versie(QStringLiteral("http://update.example.org/dorvane/versie.php"));
    struct Geval {
        const char* adres;
        bool toegestaan;
    };
    const Geval gevallen[] = {
        {"https://cdn.example.net/df", true},
        {"HTTPS://cdn.example.net/df", true},
        {"http://update.example.org/files/df", true},
        {"http://UPDATE.example.org:8080/df", true},
        {"http://other.example.org/df", false},
        {"http://update.example.org.evil.example/df", false},
        {"https://user:pw@cdn.example.net/df", false},
        {"file:///tmp/df", false},
        {"ftp://update.example.org/df", false},
        {"/df", false},
        {"", false},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Is_Toegestaan_Downloadadres(QUrl(QString::fromLatin1(g.adres)), versie), g.toegestaan) << g.adres;
}

TEST(Handtekening, OnlyTheReleaseKeysSignatureOfTheseBytesPasses)
{
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray inhoud("the new program");
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(inhoud.constData()),
                         static_cast<unsigned long long>(inhoud.size()), sk);
    const QString hex = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(sig), sizeof sig).toHex());

    Zet_Vrijgavesleutel(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pk), sizeof pk).toHex()));
    ASSERT_EQ(Vrijgavesleutel().size(), 32);
    const QByteArray handtekening = Lees_Handtekening(hex);
    EXPECT_TRUE(Is_Goed_Ondertekend(inhoud, handtekening));
    EXPECT_TRUE(Is_Goed_Ondertekend(inhoud, Lees_Handtekening(hex.toUpper())));
    EXPECT_FALSE(Is_Goed_Ondertekend(QByteArray("the new program!"), handtekening));
    EXPECT_FALSE(Is_Goed_Ondertekend(inhoud, QByteArray()));
    for (const QString& fout : {hex.left(127), hex + u'0', QString(hex).replace(0, 1, u'g'), QString()})
        EXPECT_TRUE(Lees_Handtekening(fout).isEmpty()) << fout.toStdString();

    // Another key, or none at all: nothing passes.
    crypto_sign_keypair(pk, sk);
    Zet_Vrijgavesleutel(QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pk), sizeof pk).toHex()));
    EXPECT_FALSE(Is_Goed_Ondertekend(inhoud, handtekening));
    Zet_Vrijgavesleutel(QString());
    EXPECT_TRUE(Vrijgavesleutel().isEmpty());
    EXPECT_FALSE(Is_Goed_Ondertekend(inhoud, handtekening));
    Vrijgavesleutel_Herstellen();
}

} // namespace
} // namespace dv::update
