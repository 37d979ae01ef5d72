// Language files: the built-in files, the overlay rule of loading, the
// version reader, and damaged or foreign files.

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Icoon;
using platform::Knoppen;
using test::leesBytes;

class TaalbestandenTest : public testing::Test {
protected:
    void SetUp() override
    {
        Taal_Map = QDir::homePath() + QStringLiteral("/My Language/");
        ASSERT_TRUE(QDir().mkpath(Taal_Map));
        Programma_Versie = QStringLiteral("2.24");
    }

    static QString pad(const char* naam) { return Taal_Map + QString::fromLatin1(naam); }

    // A language file of one record with these members (sections).
    static void schrijf(const QString& p, const QStringList& leden) { Schrijf_Record(p, leden); }

    static QString items(int aantal, const QString& voorvoegsel)
    {
        QString tekst;
        for (int i = 0; i < aantal; ++i) tekst += voorvoegsel + QString::number(i) + Item_Einde;
        return tekst;
    }

    static std::array<TaalSectie, Taal_Aantal_Secties> tabel() { return Taal; }
};

TEST_F(TaalbestandenTest, BuiltInFilesAreWrittenAndReadBackAsTheirFills)
{
    Check_Taal_Bestanden();
    for (const char* naam : {"English.dvt", "Nederlands.dvt", "default.dvt"}) {
        SCOPED_TRACE(naam);
        const RecordLezing lezing = Lees_Record(pad(naam), Taal_Aantal_Secties);
        ASSERT_EQ(lezing.status, LeesStatus::Ok);
        // Every member holds exactly its entries: 25 in section 0, 201 elsewhere.
        for (int s = 0; s < Taal_Aantal_Secties; ++s)
            EXPECT_EQ(lezing.leden[s].count(Item_Einde), s == 0 ? 25 : 201) << s;
        EXPECT_EQ(Taalbestand_Versie(pad(naam)), QStringLiteral("2.24"));
    }
    EXPECT_EQ(leesBytes(pad("default.dvt")), leesBytes(pad("English.dvt")));

    // Loading a file over an empty table gives exactly its fill.
    for (const auto& [naam, vul] : {std::pair{"English.dvt", &Vul_Engelse_Teksten},
                                    std::pair{"Nederlands.dvt", &Vul_Nederlandse_Teksten}}) {
        SCOPED_TRACE(naam);
        Taal_Leegmaken();
        vul();
        const auto gevuld = tabel();
        Taal_Leegmaken();
        Laad_Taalbestand(pad(naam));
        EXPECT_EQ(tabel(), gevuld);
    }
    EXPECT_EQ(Taal_Functies[43], QStringLiteral("Kj ")) << "blanks survive the file";
}

TEST_F(TaalbestandenTest, SaveThenLoadGivesTheSameTable)
{
    Taal_Core[0] = QStringLiteral("File");
    Taal_Core[200] = QStringLiteral("last \u00E9\r\nline");
    Taal_Secties[25] = QStringLiteral("Header");
    Taal_Header[1] = QStringLiteral("9.9");
    const auto bewaard = tabel();
    Bewaar_Taalbestand(pad("Eigen.dvt"));
    Taal_Leegmaken();
    Laad_Taalbestand(pad("Eigen.dvt"));
    EXPECT_EQ(tabel(), bewaard);
    EXPECT_EQ(Taalbestand_Versie(pad("Eigen.dvt")), QStringLiteral("9.9"));
}

TEST_F(TaalbestandenTest, LoadingLaysTheFileOverTheTable)
{
    for (int e = 0; e < Taal_Aantal_Items; ++e) Taal_Daguittreksel[e] = QStringLiteral("old");
    for (int e = 1; e <= 25; ++e) Taal_Secties[e] = QStringLiteral("old");
    Taal_Core[5] = QStringLiteral("old");

    QStringList leden(Taal_Aantal_Secties);
    leden[0] = items(30, QStringLiteral("s"));                           // 30 items: five too many
    leden[8] = items(10, QStringLiteral("d"));                           // 10 of 201
    leden[9] = items(250, QStringLiteral("f"));                          // 49 too many
    leden[2] = QStringLiteral("a") + Item_Einde + Item_Einde + QStringLiteral("trailing"); // "¾¾": an empty entry
    schrijf(pad("Deels.dvt"), leden);
    Laad_Taalbestand(pad("Deels.dvt"));

    EXPECT_EQ(Taal_Secties[1], QStringLiteral("s0"));
    EXPECT_EQ(Taal_Secties[25], QStringLiteral("s24"));
    EXPECT_TRUE(Taal_Secties[0].isEmpty()) << "section 0 starts at entry 1";
    EXPECT_EQ(Taal_Daguittreksel[9], QStringLiteral("d9"));
    EXPECT_EQ(Taal_Daguittreksel[10], QStringLiteral("old"));
    EXPECT_EQ(Taal_Daguittreksel[200], QStringLiteral("old"));
    EXPECT_EQ(Taal_Foodpopup[200], QStringLiteral("f200"));
    EXPECT_EQ(Taal_Core[0], QStringLiteral("a"));
    EXPECT_EQ(Taal_Core[1], QString());
    EXPECT_EQ(Taal_Core[2], QString()) << "text after the last terminator is dropped";
    EXPECT_EQ(Taal_Core[5], QStringLiteral("old"));
}

TEST_F(TaalbestandenTest, DamagedOrForeignFilesLoadWhatTheyCanAndNeverCrash)
{
    using test::le32;
    const QByteArray eenLid = le32(1) + QByteArray("\x04\x00", 2) + QByteArray("x\xBEy\xBE");
    struct Geval {
        const char* naam;
        QByteArray bytes;
        bool melding;       // the fixed loading message
        QString core0;      // Taal_Core[0] afterwards
        QString secties1;   // Taal_Secties[1] afterwards
    };
    const QString oud = QStringLiteral("old");
    const Geval gevallen[] = {
        {"empty", QByteArray(), true, oud, oud},
        {"count 0", le32(0) + QByteArray("\x01\x00x", 3), true, oud, oud},
        {"negative count", le32(-5), true, oud, oud},
        {"one section only", eenLid, false, oud, QStringLiteral("x")},
        {"length past the end", le32(1) + QByteArray("\xFF\xFF", 2) + "abc", false, oud, oud},
        {"count past the end", le32(1000) + QByteArray("\x02\x00z\xBE", 4), false, oud, QStringLiteral("z")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Taal_Core[0] = oud;
        Taal_Secties[1] = oud;
        test::schrijfBytes(pad("Kapot.dvt"), g.bytes);
        test::ScriptedMeldingen meldingen;
        if (g.melding) meldingen.verwacht();
        Laad_Taalbestand(pad("Kapot.dvt"));
        if (g.melding) {
            ASSERT_EQ(meldingen.boxen().size(), 1u);
            EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
            EXPECT_EQ(meldingen.boxen()[0].knoppen, Knoppen::Ok);
            EXPECT_EQ(meldingen.boxen()[0].titel, QStringLiteral("Error during loading #03"));
            EXPECT_EQ(meldingen.boxen()[0].tekst,
                      QStringLiteral("Error during loading!\r\nThe language file could not be opened"));
        }
        EXPECT_EQ(Taal_Core[0], g.core0);
        EXPECT_EQ(Taal_Secties[1], g.secties1);
    }

    // A missing file changes nothing and shows nothing.
    Laad_Taalbestand(pad("Missing.dvt"));
    EXPECT_EQ(Taal_Core[0], oud);
}

TEST_F(TaalbestandenTest, VersionOfMissingEmptyAndDamagedFiles)
{
    EXPECT_EQ(Taalbestand_Versie(pad("Missing.dvt")), QStringLiteral("0"));

    schrijf(pad("Kop.dvt"), QStringList(Taal_Aantal_Secties));
    EXPECT_EQ(Taalbestand_Versie(pad("Kop.dvt")), QString()) << "an empty header";

    test::schrijfBytes(pad("Kapot.dvt"), test::le32(0));
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    EXPECT_EQ(Taalbestand_Versie(pad("Kapot.dvt")), QString());
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_EQ(meldingen.boxen()[0].icoon, Icoon::Kritiek);
    EXPECT_EQ(meldingen.boxen()[0].titel, platform::Standaard_Titel());
    EXPECT_EQ(meldingen.boxen()[0].tekst,
              QStringLiteral("An error occured during language version retrieval in file ") + pad("Kapot.dvt"));
}

TEST_F(TaalbestandenTest, CheckRewritesOnlyBuiltInFilesOfAnotherVersion)
{
    Check_Taal_Bestanden();
    const QByteArray engels = leesBytes(pad("English.dvt"));

    // The right version: left alone, whatever else it holds.
    Laad_Taalbestand(pad("English.dvt"));
    Taal_Core[0] = QStringLiteral("edited by hand");
    Bewaar_Taalbestand(pad("English.dvt"));
    const QByteArray bewerkt = leesBytes(pad("English.dvt"));
    // An older version, and the right one with a trailing blank: rewritten.
    Taal_Header[1] = QStringLiteral("2.23");
    Bewaar_Taalbestand(pad("Nederlands.dvt"));
    Taal_Header[1] = QStringLiteral("2.24 ");
    Bewaar_Taalbestand(pad("default.dvt"));
    // Another language file of any version is never touched.
    Taal_Header[1] = QStringLiteral("1.0");
    Bewaar_Taalbestand(pad("Frysk.dvt"));
    const QByteArray fries = leesBytes(pad("Frysk.dvt"));

    Check_Taal_Bestanden();
    EXPECT_EQ(leesBytes(pad("English.dvt")), bewerkt);
    EXPECT_EQ(Taalbestand_Versie(pad("Nederlands.dvt")), QStringLiteral("2.24"));
    EXPECT_EQ(leesBytes(pad("default.dvt")), engels);
    EXPECT_EQ(leesBytes(pad("Frysk.dvt")), fries);
}

TEST_F(TaalbestandenTest, MissingLanguageFolderReportsEachFileAndKeepsTheEnglishTexts)
{
    const QString map = Taal_Map;
    ASSERT_TRUE(QDir(map).removeRecursively());
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht().verwacht();
    Check_Taal_Bestanden();
    ASSERT_EQ(meldingen.boxen().size(), 3u);
    const char* namen[] = {"English.dvt", "Nederlands.dvt", "default.dvt"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meldingen.boxen()[i].icoon, Icoon::Kritiek);
        EXPECT_EQ(meldingen.boxen()[i].tekst,
                  QStringLiteral("An error occured while saving the languagefile") + map + QString::fromLatin1(namen[i]));
    }
    Laad_Taalbestand(map + QStringLiteral("English.dvt"));
    EXPECT_EQ(Taal_Functies[43], QStringLiteral("Kj ")) << "the last fill, English, stays in the table";
}

} // namespace
} // namespace dv
