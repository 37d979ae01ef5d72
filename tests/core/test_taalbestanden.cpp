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

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>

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
    Vul_Engelse_Teksten(); // a table with every entry the built-in texts fill
    Taal_Core[0] = QStringLiteral("Fyle");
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

// A file is laid over the built-in texts of its language, never over the
// language loaded before: an entry that it leaves out or empty takes the
// built-in text; the header is the file's own.
TEST_F(TaalbestandenTest, LoadingLaysTheFileOverTheBuiltInTexts)
{
    QStringList leden(Taal_Aantal_Secties);
    leden[0] = items(30, QStringLiteral("s"));                           // 30 items: five too many
    leden[8] = items(10, QStringLiteral("d"));                           // 10 of 201
    leden[9] = items(250, QStringLiteral("f"));                          // 49 too many
    leden[2] = QStringLiteral("a") + Item_Einde + Item_Einde + QStringLiteral("trailing"); // "¾¾": an empty entry
    leden[25] = QStringLiteral("Frysk FOOD") + Item_Einde + QStringLiteral("2.24") + Item_Einde;
    const struct {
        const char* naam;
        const TaalTabel& ingebouwd;
    } gevallen[] = {
        {"Frysk.dvt", Engelse_Teksten()},
        {"English.dvt", Engelse_Teksten()},
        {"Nederlands.dvt", Nederlandse_Teksten()},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The language loaded before, and text in every entry.
        Vul_Nederlandse_Teksten();
        for (TaalSectie& sectie : Taal) sectie.fill(QStringLiteral("old"));
        schrijf(pad(g.naam), leden);
        Laad_Taalbestand(pad(g.naam));
        EXPECT_EQ(Taalbestand_In_Gebruik, QString::fromLatin1(g.naam));

        EXPECT_EQ(Taal_Secties[1], QStringLiteral("s0"));
        EXPECT_EQ(Taal_Secties[25], QStringLiteral("s24"));
        EXPECT_TRUE(Taal_Secties[0].isEmpty()) << "section 0 starts at entry 1";
        EXPECT_EQ(Taal_Daguittreksel[9], QStringLiteral("d9"));
        EXPECT_EQ(Taal_Foodpopup[200], QStringLiteral("f200"));
        EXPECT_EQ(Taal_Core[0], QStringLiteral("a"));
        EXPECT_EQ(Taal_Core[1], g.ingebouwd[2][1]) << "an empty item";
        EXPECT_EQ(Taal_Core[2], g.ingebouwd[2][2]) << "text after the last terminator is dropped";
        EXPECT_EQ(Taal_Header[0], QStringLiteral("Frysk FOOD"));
        EXPECT_EQ(Taal_Header[1], QStringLiteral("2.24"));
        EXPECT_EQ(Taal_Header[2], QString()) << "the header is the file's own";
        // Every other entry holds its built-in text, or nothing where there is
        // none (sections 22 and 24, reserved entries): nothing stays of before.
        for (int s = 0; s < Taal_Aantal_Secties; ++s)
            for (int e = 0; e < Taal_Aantal_Items; ++e) {
                EXPECT_NE(Taal[s][e], QStringLiteral("old")) << s << '.' << e;
                EXPECT_FALSE(s != 25 && !g.ingebouwd[s][e].isEmpty() && Taal[s][e].isEmpty()) << s << '.' << e;
            }
        for (int e = 10; e < Taal_Aantal_Items; ++e) EXPECT_EQ(Taal_Daguittreksel[e], g.ingebouwd[8][e]) << e;
        EXPECT_EQ(Taal_Daguittreksel[111], g.ingebouwd[8][111]);
        EXPECT_FALSE(Taal_Daguittreksel[111].isEmpty());
    }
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
    // A file cut short is read as far as it goes, over the built-in texts.
    const QString file = QStringLiteral("File"), properties = QStringLiteral("Properties");
    const Geval gevallen[] = {
        {"empty", QByteArray(), true, oud, oud},
        {"count 0", le32(0) + QByteArray("\x01\x00x", 3), true, oud, oud},
        {"negative count", le32(-5), true, oud, oud},
        {"one section only", eenLid, false, file, QStringLiteral("x")},
        {"length past the end", le32(1) + QByteArray("\xFF\xFF", 2) + "abc", false, file, properties},
        {"count past the end", le32(1000) + QByteArray("\x02\x00z\xBE", 4), false, file, QStringLiteral("z")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Taal_Core[0] = oud;
        Taal_Secties[1] = oud;
        Taalbestand_In_Gebruik = QStringLiteral("Nederlands.dvt");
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
        EXPECT_EQ(Taalbestand_In_Gebruik, g.melding ? QStringLiteral("Nederlands.dvt") : QStringLiteral("Kapot.dvt"))
            << "a file that fails to load leaves the language in use";
    }

    // A missing file changes nothing and shows nothing.
    Taal_Core[0] = oud;
    Taalbestand_In_Gebruik = QStringLiteral("Nederlands.dvt");
    Laad_Taalbestand(pad("Missing.dvt"));
    EXPECT_EQ(Taal_Core[0], oud);
    EXPECT_EQ(Taalbestand_In_Gebruik, QStringLiteral("Nederlands.dvt"));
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

// The texts added since the built-in files of this version were first
// written: the last entries of their sections.
constexpr std::pair<int, int> Nieuwere_Items[] = {{2, 130}, {2, 131}, {2, 132}, {2, 133}, {4, 50},
                                                  {8, 111}, {16, 50}, {17, 48}, {18, 51}};

// The entries of a language file as its record holds them, nothing laid under.
TaalTabel Uit_Bestand(const QString& p)
{
    const RecordLezing lezing = Lees_Record(p, Taal_Aantal_Secties);
    EXPECT_EQ(lezing.status, LeesStatus::Ok);
    TaalTabel tabel;
    for (int s = 0; s < Taal_Aantal_Secties && lezing.status == LeesStatus::Ok; ++s) {
        QStringList items;
        Lijst_Splitsen(lezing.leden[s], items);
        for (int j = 0; j < items.size() && j + (s == 0) < Taal_Aantal_Items; ++j) tabel[s][j + (s == 0)] = items[j];
    }
    return tabel;
}

// A built-in file of the running version that an earlier build wrote, before
// some texts were added, gets what it lacks from the built-in texts of its
// language and keeps everything else it holds; a file that lacks nothing is
// not written, at this start nor at the next.
TEST_F(TaalbestandenTest, CheckFillsInWhatABuiltInFileOfThisVersionLacks)
{
    const auto gewijzigd = [](const char* naam) { return QFileInfo(pad(naam)).lastModified(); };
    const auto oud_maken = [](const char* naam) {
        QFile f(pad(naam));
        ASSERT_TRUE(f.open(QIODevice::Append));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2005, 10, 5), QTime(12, 0)), QFileDevice::FileModificationTime));
    };
    const char* const namen[] = {"English.dvt", "Nederlands.dvt", "default.dvt"};

    // English.dvt: the added texts left empty, one text edited by its user, a
    // note of the user's in an entry without a built-in text and in the header.
    Vul_Engelse_Teksten();
    for (const auto& [s, e] : Nieuwere_Items) Taal[s][e].clear();
    Taal_Core[0] = QStringLiteral("Fyle");
    Taal_Core[40] = QStringLiteral("mine");
    Taal_Header[5] = QStringLiteral("note");
    Bewaar_Taalbestand(pad("English.dvt"));
    // Nederlands.dvt: each section ends before its added texts.
    Taal_Leegmaken();
    Vul_Nederlandse_Teksten();
    Taal_Core[0] = QStringLiteral("Bestandje");
    Bewaar_Taalbestand(pad("Nederlands.dvt"));
    RecordLezing nl = Lees_Record(pad("Nederlands.dvt"), Taal_Aantal_Secties);
    for (const auto& [s, e] : Nieuwere_Items) {
        if (nl.leden[s].count(Item_Einde) <= e) continue; // cut before an earlier one
        qsizetype eind = -1;
        for (int i = 0; i < e; ++i) eind = nl.leden[s].indexOf(Item_Einde, eind + 1);
        nl.leden[s].truncate(eind + 1);
    }
    schrijf(pad("Nederlands.dvt"), nl.leden);
    // default.dvt: whole.
    Taal_Leegmaken();
    Vul_Engelse_Teksten();
    Bewaar_Taalbestand(pad("default.dvt"));
    const QByteArray standaard = leesBytes(pad("default.dvt"));
    for (const char* naam : namen) oud_maken(naam);
    const QDateTime oud = gewijzigd("default.dvt");

    Taal_Leegmaken();
    Check_Taal_Bestanden();
    // Each holds its built-in texts but for what its user wrote.
    TaalTabel engels = Engelse_Teksten(), nederlands = Nederlandse_Teksten();
    engels[2][0] = QStringLiteral("Fyle");
    engels[2][40] = QStringLiteral("mine");
    engels[25][5] = QStringLiteral("note");
    nederlands[2][0] = QStringLiteral("Bestandje");
    for (const auto& [naam, verwacht] : {std::pair{"English.dvt", &engels}, std::pair{"Nederlands.dvt", &nederlands}}) {
        SCOPED_TRACE(naam);
        EXPECT_NE(gewijzigd(naam), oud);
        const TaalTabel t = Uit_Bestand(pad(naam));
        for (int s = 0; s < Taal_Aantal_Secties; ++s)
            for (int e = 0; e < Taal_Aantal_Items; ++e) EXPECT_EQ(t[s][e], (*verwacht)[s][e]) << s << '.' << e;
        for (const auto& [s, e] : Nieuwere_Items) EXPECT_FALSE(t[s][e].isEmpty());
    }
    EXPECT_EQ(leesBytes(pad("default.dvt")), standaard);
    EXPECT_EQ(gewijzigd("default.dvt"), oud) << "a file that lacks nothing is not written";

    // The next start writes nothing.
    for (const char* naam : namen) oud_maken(naam);
    Check_Taal_Bestanden();
    for (const char* naam : namen) EXPECT_EQ(gewijzigd(naam), oud) << naam;
}

// A built-in file of this version whose header section was cut short to the
// product name and the version is still of this version: what it lacks is
// filled in, what it holds stays, and its header stays as the file has it.
TEST_F(TaalbestandenTest, CheckFillsInABuiltInFileOfThisVersionWhoseHeaderIsCutShort)
{
    Vul_Engelse_Teksten();
    Taal_Core[0] = QStringLiteral("Fyle");
    Taal_Core[130].clear(); // added since the file was written
    Bewaar_Taalbestand(pad("English.dvt"));
    RecordLezing lezing = Lees_Record(pad("English.dvt"), Taal_Aantal_Secties);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    lezing.leden[25] = QStringLiteral("Dorvane FOOD") + Item_Einde + QStringLiteral("2.24") + Item_Einde;
    schrijf(pad("English.dvt"), lezing.leden);

    Taal_Leegmaken();
    Check_Taal_Bestanden();
    TaalTabel verwacht = Engelse_Teksten();
    verwacht[2][0] = QStringLiteral("Fyle");
    verwacht[25].fill(QString());
    verwacht[25][0] = QStringLiteral("Dorvane FOOD");
    verwacht[25][1] = QStringLiteral("2.24");
    const TaalTabel t = Uit_Bestand(pad("English.dvt"));
    for (int s = 0; s < Taal_Aantal_Secties; ++s)
        for (int e = 0; e < Taal_Aantal_Items; ++e) EXPECT_EQ(t[s][e], verwacht[s][e]) << s << '.' << e;
    EXPECT_EQ(Lees_Record(pad("English.dvt"), Taal_Aantal_Secties).leden[25].count(Item_Einde), 201);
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
