// The user's files: standard databases, own list, favourites, profile, day.

#include "tests/support/Bytes.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Zoekkopie.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace dv {
namespace {

using test::le32;
using test::leesBytes;
using test::schrijfBytes;

using platform::Antwoord;

// Every file under a folder, relative to it.
QStringList alleBestanden(const QString& map)
{
    // Walks the folder and every subfolder, hidden files included, and turns each hit into a path
    // relative to `map`, so that two listings taken at different times can be compared name for
    // name.
    QStringList namen;
    QDirIterator it(map, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) namen.append(QDir(map).relativeFilePath(it.next()));
    // Sorting makes the result independent of the order the iterator visits entries, so a
    // before-and-after comparison only fails when a file really appeared or vanished.
    namen.sort();
    return namen;
}

// A food record of twelve fields.
QString voedsel(const QString& naam, const QString& opmerking = {})
{
    // The name is field one, the ten fixed values follow, and `opmerking` is field twelve, closed
    // by `Veld_Einde`. Every line carries the same numbers, so a day's totals are a whole multiple
    // of them: four lines give 480 = 4 × 120, and five give 600.
    return naam + QStringLiteral("\u00BDpiece\u00BD120\u00BD218\u00BD52\u00BD0.3\u00BD0.1\u00BD0\u00BD12.5\u00BD0.001"
                                 "\u00BD1\u00BD") +
           opmerking + Veld_Einde;
}

// The ways a file gets damaged. `lid` is the member the last two touch.
enum class Schade { Leeg, Telling0, TellingNegatief, TellingTeGroot, LengteVoorbijEinde, AfgekaptInLid };

// Gives each damage a readable label for SCOPED_TRACE, so a failing loop pass names the case it
// was in.
const char* naam(Schade s)
{
    switch (s) {
    case Schade::Leeg: return "empty";
    case Schade::Telling0: return "count 0";
    case Schade::TellingNegatief: return "count negative";
    case Schade::TellingTeGroot: return "count larger than the file";
    case Schade::LengteVoorbijEinde: return "length past the end";
    case Schade::AfgekaptInLid: return "cut inside a member";
    }
    // Reached only for a value outside the enumerators. It keeps every path of the function
    // returning.
    return "";
}

// The bytes of a record of `leden`, damaged. Member `lid` needs 3 bytes or more.
QByteArray beschadigd(const QStringList& leden, Schade s, int lid)
{
    // `heel` is the undamaged record. The first three damages swap its leading four bytes, the
    // little-endian member count, for a bad count and keep the rest unchanged.
    const QByteArray heel = Record_Bytes(leden);
    switch (s) {
    case Schade::Leeg: return {};
    case Schade::Telling0: return le32(0) + heel.mid(4);
    case Schade::TellingNegatief: return le32(-7) + heel.mid(4);
    case Schade::TellingTeGroot: return le32(INT32_MAX) + heel.mid(4);
    // Writes the first `lid` members whole, then two 0xFF bytes and only the three bytes "xyz", so
    // the data that follows claims more bytes than the file still holds.
    case Schade::LengteVoorbijEinde: return Record_Bytes(leden.mid(0, lid)) + QByteArray::fromHex("FFFF") + "xyz";
    // Encodes members 0 to `lid` and drops the last two bytes, so the file ends inside member
    // `lid`'s own bytes rather than between members.
    case Schade::AfgekaptInLid: return Record_Bytes(leden.mid(0, lid + 1)).chopped(2);
    }
    return {};
}

// Lists each enumerator once, so every damage loop covers all six cases.
constexpr Schade Alle_Schade[] = {Schade::Leeg,           Schade::Telling0,           Schade::TellingNegatief,
                                  Schade::TellingTeGroot, Schade::LengteVoorbijEinde, Schade::AfgekaptInLid};

// Every damage but a count larger than the file (record 1 is whole then) is
// reported: a record cut short is not read half.
bool Gerapporteerd(Schade s) { return s != Schade::TellingTeGroot; }

// Each test gets a fresh folder tree under the home path, the message texts the checks compare
// against, and an hourglass hook that tracks whether every "on" is matched by an "off".
class GebruikersbestandenTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Both roots end in a slash, because the helpers below append file and folder names to
        // them directly.
        const QString thuis = QDir::homePath();
        Programma_Map = thuis + QStringLiteral("/prog/");
        Gebruikers_Map = thuis + QStringLiteral("/users/");
        Gebruiker = QStringLiteral("Jan");
        // The current user gets profile, files and databases folders. The second user gets only a
        // files folder, which is enough to hold a copied day.
        for (const char* sub : {"Jan/Profile", "Jan/Files", "Jan/Databases", "Piet/Files"})
            ASSERT_TRUE(QDir().mkpath(Gebruikers_Map + QString::fromLatin1(sub)));
        ASSERT_TRUE(QDir().mkpath(Programma_Map + QStringLiteral("Databases")));
        // These are the exact texts the error report and the open-file question are expected to
        // contain; the indices are the ones the loaders read.
        Taal_Meldingen[0] = QStringLiteral("An error occured.");
        Taal_Functies[18] = QStringLiteral("Current user:");
        Taal_Functies[60] = QStringLiteral("You are going to open another Dorvane FOOD file.");
        Taal_Functies[61] = QStringLiteral("The file that you are working in is not saved yet.");
        Taal_Functies[62] = QStringLiteral("Are you sure that you want to open another file?");
        Taal_Functies[63] = QStringLiteral("Open file");
        // `diepte` rises on each "on" and falls on each "off", so it returns to 0 only when the
        // calls are balanced. `zandlopers` counts only the "on" calls.
        platform::systeem().zandloper = [this](bool aan) {
            diepte += aan ? 1 : -1;
            if (aan) ++zandlopers;
        };
    }

    // A load or save that shows the hourglass and returns early without hiding it leaves `diepte`
    // above 0 and fails here.
    void TearDown() override { EXPECT_EQ(diepte, 0) << "the normal pointer is back"; }

    // These build full paths to a shipped database, to a list in the current user's databases
    // folder, and to the profile file.
    QString dbPad(const QString& naam) const { return Programma_Map + QStringLiteral("Databases/") + naam; }
    QString eigenPad(const char* naam) const
    {
        return Gebruikers_Map + QStringLiteral("Jan/Databases/") + QString::fromLatin1(naam);
    }
    QString profielPad() const { return Gebruikers_Map + QStringLiteral("Jan/Profile/Profile.usr"); }
    QString dagPad(const QString& gebruiker = QStringLiteral("Jan")) const
    {
        // Every user's day uses the same file name, so a copy of the current user's day into the
        // second user's folder keeps its name.
        return Gebruikers_Map + gebruiker + QStringLiteral("/Files/202403151230.dvf");
    }

    // One error report with `code`, and only that.
    static void verwachtRapport(const test::ScriptedMeldingen& m, const QString& code)
    {
        // Expects exactly one box with no icon and only an OK button. Its text opens with the
        // general error line and ends with the code line. Because the helper is static and void,
        // its ASSERT stops only the helper, not the calling test.
        ASSERT_EQ(m.boxen().size(), 1u);
        EXPECT_EQ(m.boxen()[0].icoon, platform::Icoon::Geen);
        EXPECT_EQ(m.boxen()[0].knoppen, platform::Knoppen::Ok);
        EXPECT_TRUE(m.boxen()[0].tekst.startsWith(QStringLiteral("An error occured.\r\n\r\n")));
        EXPECT_TRUE(m.boxen()[0].tekst.endsWith(QStringLiteral("\r\nTessvik CODE:") + code))
            << m.boxen()[0].tekst.toStdString();
    }

    // A new day of user `naam` (Jan), with unsaved changes.
    void vulDag(const QString& naam = QStringLiteral("Jan"))
    {
        // Points the day folder at the user's Files folder and clears `DV_pad`, so the day counts
        // as new. A save then places it in `Dag_Map` under `DV_bestand` and records that path.
        Dag_Map = Gebruikers_Map + naam + QStringLiteral("/Files/");
        DV_data.DV_pad.clear();
        // Fifteen detail entries. Entry 0 is the name, which later checks read back, and the
        // seventh, "80.5", reappears as the last value of the totals.
        DV_data.L_gegevens = {naam,      QStringLiteral("Main Street 1"), QString(), QStringLiteral("Dorp"),
                              "1234 AB", "1.80", "80.5", "Male", "41", "15-03-24", "75", "Friday", "NL", "ref", ""};
        // The morning holds a duplicate line and a note with a CRLF, to show that both survive a
        // round trip. The noon meal stays empty, and the evening name contains a non-ASCII letter.
        DV_data.L_ochtend = {voedsel("Apple"), voedsel("Apple"), voedsel("Bread", "line 1\r\nline 2")};
        DV_data.L_middag = {};
        DV_data.L_avond = {voedsel("Soup\u00E9")};
        DV_data.txt_notities = QStringLiteral("Felt fine.\r\nWalked 5 km.");
        // The totals of its four lines, which Save writes with them.
        DV_data.txt_trenddata = QStringLiteral("480\u00BD872\u00BD208\u00BD0.4\u00BD0\u00BD50\u00BD1.2\u00BD0.004"
                                               "\u00BD80.5\u00BD");
        // Gives the day the same file name `dagPad` uses, so a save lands on the path the checks
        // read back.
        DV_data.DV_bestand = QStringLiteral("202403151230.dvf");
        // These two values mark the day as unsaved. A successful save sets the flag to 0 and
        // button 4 to false, and a failed save leaves both as they were.
        Dag_Gewijzigd = 1;
        core.knoppen[4] = true;
    }

    // Lists every table a failed day load must leave empty. A damaged file thus leaves neither the
    // old day nor part of the new one.
    static void verwachtGeenDag()
    {
        EXPECT_TRUE(DV_data.L_gegevens.isEmpty());
        EXPECT_TRUE(DV_data.L_ochtend.isEmpty());
        EXPECT_TRUE(DV_data.L_middag.isEmpty());
        EXPECT_TRUE(DV_data.L_avond.isEmpty());
        EXPECT_TRUE(DV_data.txt_notities.isEmpty());
        EXPECT_TRUE(DV_data.txt_trenddata.isEmpty());
        EXPECT_TRUE(DV_data.DV_bestand.isEmpty());
    }

    // `knoppen` is a keyed container, so `count(4)` tells whether button 4 was ever touched, and
    // `panelen` records the status-bar texts.
    test::FakeCore core;
    int diepte = 0;
    int zandlopers = 0;
};

// --- standard databases -----------------------------------------------------

TEST_F(GebruikersbestandenTest, DatabasesLoadByNameIgnoringCaseWithTheirFileNameAppended)
{
    // Four files and a folder named "map.dat". Only regular files ending in ".dat", in any letter
    // case, count as databases, and both the text file and the folder are skipped.
    Schrijf_Record(dbPad(QStringLiteral("B.dat")), {Lijst_Tekst({voedsel("Banana"), voedsel("Berry")})});
    Schrijf_Record(dbPad(QStringLiteral("a.dat")), {Lijst_Tekst({voedsel("Apple")})});
    Schrijf_Record(dbPad(QStringLiteral("c.DAT")), {Lijst_Tekst({voedsel("Cherry")})});
    Schrijf_Record(dbPad(QStringLiteral("notes.txt")), {Lijst_Tekst({voedsel("Not food")})});
    ASSERT_TRUE(QDir().mkpath(dbPad(QStringLiteral("map.dat"))));

    // Loads every database file from the program's Databases folder into the default list.
    Laad_Databases();

    // The categories come out sorted without regard to case: "a", "B", "c", not the byte order
    // "B", "a", "c".
    EXPECT_EQ(DV_data.lst_categorien, (QStringList{"a.dat", "B.dat", "c.DAT"}));
    // Each record gets its source file name and one more field end appended. That makes thirteen
    // fields, with the name read back as `Veld::DB`.
    EXPECT_EQ(DV_data.Default_list,
              (QStringList{voedsel("Apple") + "a.dat\u00BD", voedsel("Banana") + "B.dat\u00BD",
                           voedsel("Berry") + "B.dat\u00BD", voedsel("Cherry") + "c.DAT\u00BD"}));
    EXPECT_EQ(Veld_Van(DV_data.Default_list[1], Veld::DB), QStringLiteral("B.dat"));
    // Only a lower bound is checked, because the TearDown check already proves that every "on" was
    // matched by an "off".
    EXPECT_GT(zandlopers, 0);

    // A second load refills the list and adds only new category names.
    Schrijf_Record(dbPad(QStringLiteral("Dairy.dat")), {Lijst_Tekst({voedsel("Milk")})});
    // Reloading rebuilds the default list (5 records, not 4 + 5) and appends "Dairy.dat" after
    // "c.DAT" instead of sorting it in.
    Laad_Databases();
    EXPECT_EQ(DV_data.lst_categorien, (QStringList{"a.dat", "B.dat", "c.DAT", "Dairy.dat"}));
    EXPECT_EQ(DV_data.Default_list.size(), 5);
    EXPECT_EQ(DV_data.Default_list.last(), voedsel("Milk") + "Dairy.dat\u00BD");
}

// The search's lower-case copies are made with the load, not by the first
// search after it.
TEST_F(GebruikersbestandenTest, TheLoadsMakeTheSearchCopyInLowerCase)
{
    // One database with one record is enough to compare the default search copy with the list it
    // was made from.
    Schrijf_Record(dbPad(QStringLiteral("a.dat")), {Lijst_Tekst({voedsel("Apple")})});
    Laad_Databases();
    // `actueel` holds straight after the load, without any search running in between.
    EXPECT_TRUE(Zoekkopie_Standaard().actueel(DV_data.Default_list));
    // The copy is the record, file-name field included, turned to lower case.
    EXPECT_EQ(Zoekkopie_Standaard().van(DV_data.Default_list), QStringList{(voedsel("Apple") + "a.dat\u00BD").toLower()});
    // The own list is one member holding one terminated item, so the load yields exactly one
    // entry.
    Schrijf_Record(eigenPad("Custom.dat"), {voedsel("Pear") + Item_Einde});
    Laad_Custom_List(eigenPad("Custom.dat"));
    ASSERT_EQ(DV_data.Custom_list.size(), 1);
    EXPECT_TRUE(Zoekkopie_Eigen().actueel(DV_data.Custom_list));
    // Any change to the list makes its copy stale until something builds it again.
    DV_data.Custom_list.append(voedsel("Plum"));
    EXPECT_FALSE(Zoekkopie_Eigen().actueel(DV_data.Custom_list)) << "a changed list is copied again";
}

TEST_F(GebruikersbestandenTest, DamagedDatabaseIsReportedAndSkippedAndTheRestLoads)
{
    // b.dat cut short inside record 1, d.dat without a record: each is
    // reported once, by name; every whole file loads.
    Schrijf_Record(dbPad(QStringLiteral("a.dat")), {Lijst_Tekst({voedsel("Apple")})});
    // "b.dat" loses its last five bytes, so it ends inside its record, while "d.dat" is only a
    // count of zero. The preset "old" entry shows that the list is replaced, not extended.
    schrijfBytes(dbPad(QStringLiteral("b.dat")), Record_Bytes({Lijst_Tekst({voedsel("Banana")})}).chopped(5));
    Schrijf_Record(dbPad(QStringLiteral("c.dat")), {Lijst_Tekst({voedsel("Cherry")})});
    schrijfBytes(dbPad(QStringLiteral("d.dat")), le32(0));
    Schrijf_Record(dbPad(QStringLiteral("e.dat")), {Lijst_Tekst({voedsel("Elderberry")})});
    DV_data.Default_list = {QStringLiteral("old")};

    test::ScriptedMeldingen meldingen;
    // Two boxes are queued, one for each damaged file.
    meldingen.verwacht();
    meldingen.verwacht();
    Laad_Databases();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    // Each report puts the file name and a colon right after the general line. Both damaged files
    // share one load code.
    for (const auto& [box, naam] : {std::pair{0, "b.dat: "}, std::pair{1, "d.dat: "}}) {
        const QString tekst = meldingen.boxen()[box].tekst;
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("An error occured.\r\n\r\n") + QString::fromLatin1(naam)))
            << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith(QStringLiteral("\r\nTessvik CODE:#FF1-1"))) << tekst.toStdString();
    }
    // The whole files keep their order, and the damaged ones add no records and no category.
    EXPECT_EQ(DV_data.Default_list, (QStringList{voedsel("Apple") + "a.dat\u00BD", voedsel("Cherry") + "c.dat\u00BD",
                                                 voedsel("Elderberry") + "e.dat\u00BD"}));
    EXPECT_EQ(DV_data.lst_categorien, (QStringList{"a.dat", "c.dat", "e.dat"}));
}

TEST_F(GebruikersbestandenTest, MissingDatabasesFolderIsReported)
{
    // Without a Databases folder, one report with the load code appears and the old default list
    // is kept as it was.
    ASSERT_TRUE(QDir(Programma_Map + QStringLiteral("Databases")).removeRecursively());
    DV_data.Default_list = {QStringLiteral("old")};
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Laad_Databases();
    verwachtRapport(meldingen, QStringLiteral("#FF1-1"));
    EXPECT_EQ(DV_data.Default_list, QStringList{QStringLiteral("old")});
}

TEST_F(GebruikersbestandenTest, ShippedDatabasesLoadWithTwelveFieldsAndTheirCategory)
{
    // Runs only when the environment variable names a folder with the real shipped databases. It
    // then checks that every record has thirteen fields, a positive gram value and a group digit
    // from 0 to 4.
    const QString programma = qEnvironmentVariable("DV_PROGRAM_DIR");
    if (programma.isEmpty()) GTEST_SKIP() << "DV_PROGRAM_DIR is not set";
    Programma_Map = programma + u'/';
    Laad_Databases();
    for (const char* categorie : {"Dairy and Egg Products.dat", "Fruits and Fruit Juices.dat",
                                  "Vegetables and Vegetable Products 1.dat", "Vegetables and Vegetable Products 2.dat"})
        EXPECT_TRUE(DV_data.lst_categorien.contains(QString::fromLatin1(categorie))) << categorie;
    EXPECT_GE(DV_data.Default_list.size(), 7000);
    for (const QString& record : DV_data.Default_list) {
        const QStringList velden = Velden(record);
        ASSERT_EQ(velden.size(), 13) << record.toStdString();
        EXPECT_GT(Lees_Getal(velden[Veld::Gram]), 0) << record.toStdString();
        EXPECT_TRUE(velden[Veld::Groep].size() == 1 && velden[Veld::Groep][0] >= u'0' && velden[Veld::Groep][0] <= u'4');
    }
}

// --- own list and favourites ------------------------------------------------

struct Lijstsoort {
    // Each entry bundles the file name, loader, saver, target table, the refresh counter in
    // `FakeLijsten` (a pointer to member) and the two report codes, so one loop body can cover
    // both kinds of list.
    const char* bestand;
    void (*laad)(const QString&);
    bool (*bewaar)(const QString&);
    QStringList* tabel;
    int test::FakeLijsten::*populate;
    const char* laadCode;
    const char* bewaarCode;
};

// One entry per user list. Every test below runs its body once for the own list and once for the
// favourites.
const Lijstsoort Lijstsoorten[] = {
    {"Custom.dat", &Laad_Custom_List, &Bewaar_Custom_List, &DV_data.Custom_list, &test::FakeLijsten::populate_custom,
     "#FF1-2", "#FF1-5"},
    {"Favorites.dat", &Laad_Favo_List, &Bewaar_Favo_List, &DV_data.Favorites_list, &test::FakeLijsten::populate_favo,
     "#FF1-3", "#FF1-4"},
};

TEST_F(GebruikersbestandenTest, ListsLoadAndRefreshTheOpenFoodListsWindow)
{
    for (const Lijstsoort& s : Lijstsoorten) {
        SCOPED_TRACE(s.bestand);
        const QString pad = eigenPad(s.bestand);
        *s.tabel = {QStringLiteral("kept")};

        // No file: the table keeps what it held, nothing is shown.
        test::FakeLijsten lijsten;
        // With no file present the loader changes nothing and refreshes no window.
        s.laad(pad);
        EXPECT_EQ(*s.tabel, QStringList{QStringLiteral("kept")});
        EXPECT_EQ(lijsten.*s.populate, 0);

        // The last item has no "¾" after it and is dropped.
        Schrijf_Record(pad, {voedsel("Pear") + Item_Einde + Item_Einde + voedsel("Plum", "x\r\ny") + Item_Einde +
                             voedsel("Unterminated")});
        // Loading gives three entries: Pear, an empty string from the doubled item end, and Plum
        // with its CRLF note. The unterminated last item is dropped.
        s.laad(pad);
        EXPECT_EQ(*s.tabel, (QStringList{voedsel("Pear"), QString(), voedsel("Plum", "x\r\ny")}));
        EXPECT_EQ(lijsten.*s.populate, 1);
        // Each list refreshes only its own view, so the sum of both counters stays 1.
        EXPECT_EQ(lijsten.populate_custom + lijsten.populate_favo, 1) << "only its own view";

        // With the window closed the table still loads, without a refresh.
        lijsten.Unload();
        s.tabel->clear();
        // After `Unload` the table still fills, but the counter stays at 1 because no window
        // refreshed.
        s.laad(pad);
        EXPECT_EQ(s.tabel->size(), 3);
        EXPECT_EQ(lijsten.*s.populate, 1);
    }
}

TEST_F(GebruikersbestandenTest, DamagedListFilesNeverHalfFillTheTable)
{
    // One member holding two items. With `lid` 0 every damage falls in that first member.
    const QStringList leden{Lijst_Tekst({voedsel("Pear"), voedsel("Plum")})};
    for (const Lijstsoort& s : Lijstsoorten) {
        for (Schade schade : Alle_Schade) {
            SCOPED_TRACE(std::string(s.bestand) + ": " + naam(schade));
            schrijfBytes(eigenPad(s.bestand), beschadigd(leden, schade, 0));
            *s.tabel = {QStringLiteral("old")};
            test::FakeLijsten lijsten;
            test::ScriptedMeldingen meldingen;
            if (Gerapporteerd(schade)) meldingen.verwacht();

            s.laad(eigenPad(s.bestand));

            if (Gerapporteerd(schade)) {
                verwachtRapport(meldingen, QString::fromLatin1(s.laadCode));
                // A reported damage empties the table rather than leaving the old "old" entry, and
                // no window is refreshed.
                EXPECT_TRUE(s.tabel->isEmpty());
                EXPECT_EQ(lijsten.*s.populate, 0);
            } else {
                // A count larger than the file still yields the one whole member, so both items
                // load.
                EXPECT_EQ(*s.tabel, (QStringList{voedsel("Pear"), voedsel("Plum")}));
                EXPECT_EQ(lijsten.*s.populate, 1);
            }
        }
    }
}

TEST_F(GebruikersbestandenTest, ListsSaveAndReadBack)
{
    for (const Lijstsoort& s : Lijstsoorten) {
        SCOPED_TRACE(s.bestand);
        const QString pad = eigenPad(s.bestand);
        s.tabel->clear();
        EXPECT_TRUE(s.bewaar(pad));
        // An empty list is written as `01 00 00 00`, a count of one, followed by two zero bytes
        // for the single empty member.
        EXPECT_EQ(leesBytes(pad), QByteArray::fromHex("010000000000")) << "an empty list is 6 bytes";

        *s.tabel = {voedsel("Pear"), QString(), voedsel("Caf\u00E9 au lait", "with\r\nmilk")};
        const QStringList bewaard = *s.tabel;
        s.bewaar(pad);
        s.tabel->clear();
        s.laad(pad);
        EXPECT_EQ(*s.tabel, bewaard);
    }
    EXPECT_EQ(diepte, 0);
    EXPECT_GT(zandlopers, 0);
}

TEST_F(GebruikersbestandenTest, FailedListSaveKeepsTableAndOldFile)
{
    for (const Lijstsoort& s : Lijstsoorten) {
        SCOPED_TRACE(s.bestand);
        const QString pad = eigenPad(s.bestand);
        *s.tabel = {voedsel("Pear")};
        s.bewaar(pad);
        const QByteArray oud = leesBytes(pad);

        // Over 65,535 bytes: refused, the old file stays.
        const QStringList groot(65536 / (voedsel("Pear").size() + 1) + 1, voedsel("Pear"));
        ASSERT_GT(Lijst_Tekst(groot).size(), 65535);
        *s.tabel = groot;
        {
            test::ScriptedMeldingen meldingen;
            meldingen.verwacht();
            EXPECT_FALSE(s.bewaar(pad));
            verwachtRapport(meldingen, QString::fromLatin1(s.bewaarCode));
        }
        // The refused save leaves the file byte for byte as it was, and the table is reloaded to
        // the one item it holds.
        EXPECT_EQ(leesBytes(pad), oud);
        EXPECT_EQ(*s.tabel, QStringList{voedsel("Pear")}) << "the table is what the file holds";

        // A file another copy changed meanwhile: the table takes its items.
        Schrijf_Record(pad, {Lijst_Tekst({voedsel("Pear"), voedsel("Plum")})});
        *s.tabel = groot;
        {
            test::ScriptedMeldingen meldingen;
            meldingen.verwacht();
            EXPECT_FALSE(s.bewaar(pad));
        }
        EXPECT_EQ(*s.tabel, (QStringList{voedsel("Pear"), voedsel("Plum")}));

        // A folder that does not exist: it holds no list.
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        // Saving into a folder that does not exist fails with the save code and leaves the table
        // empty.
        EXPECT_FALSE(s.bewaar(Gebruikers_Map + QStringLiteral("Nobody/Databases/") + QString::fromLatin1(s.bestand)));
        verwachtRapport(meldingen, QString::fromLatin1(s.bewaarCode));
        EXPECT_TRUE(s.tabel->isEmpty());
    }
}

// --- profile ----------------------------------------------------------------

TEST_F(GebruikersbestandenTest, ProfileRoundTripWithEmptyReserveMembers)
{
    // Each field contains the field-separator character, to prove that fields are stored raw.
    // Notes spans two lines, and Address2 is empty.
    for (int i = 0; i < Profiel_Velden; ++i) Profiel[i] = QStringLiteral("waarde %1 \u00BD").arg(i);
    Profiel[ProfielLid::Notes] = QStringLiteral("two\r\nlines");
    Profiel[ProfielLid::Address2].clear();
    const auto bewaard = Profiel;
    Bewaar_Profiel(profielPad());
    // Saving also writes "Current user:" and the user's name to status-bar panel 2.
    EXPECT_EQ(core.panelen[2], QStringLiteral("Current user: Jan")) << "the status bar is set";

    const RecordLezing lezing = Lees_Record(profielPad(), Profiel_Leden);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    // Re-encoding the members read back reproduces the file exactly, so no bytes follow them.
    // Members 22 and up are empty reserve members.
    EXPECT_EQ(leesBytes(profielPad()), Record_Bytes(lezing.leden)) << "exactly 26 members";
    for (int i = 22; i < Profiel_Leden; ++i) EXPECT_TRUE(lezing.leden[i].isEmpty()) << i;

    Profiel.fill(QString());
    core.panelen.clear();
    Laad_Profiel(profielPad());
    EXPECT_EQ(Profiel, bewaard);
    EXPECT_EQ(core.panelen[2], QStringLiteral("Current user: Jan"));
    // Neither saving nor loading a profile turns the hourglass on.
    EXPECT_EQ(zandlopers, 0) << "no hourglass for the profile";
}

TEST_F(GebruikersbestandenTest, ProfileReaderIgnoresReserveMembersAndMissingFile)
{
    // All members are non-empty, reserve members included. The load still takes field 21 and fails
    // on nothing.
    QStringList leden(Profiel_Leden);
    for (int i = 0; i < Profiel_Leden; ++i) leden[i] = QStringLiteral("m%1").arg(i);
    Schrijf_Record(profielPad(), leden);
    Laad_Profiel(profielPad());
    EXPECT_EQ(Profiel[21], QStringLiteral("m21"));

    Profiel[0] = QStringLiteral("kept");
    // A missing profile file is neither reported nor allowed to touch the fields already held.
    Laad_Profiel(Gebruikers_Map + QStringLiteral("Jan/Profile/none.usr"));
    EXPECT_EQ(Profiel[0], QStringLiteral("kept"));
}

TEST_F(GebruikersbestandenTest, DamagedProfileKeepsTheProfile)
{
    // The damage falls in member 5, so a loader that filled fields as it went would already have
    // changed fields 0 to 4.
    QStringList leden(Profiel_Leden);
    for (int i = 0; i < Profiel_Leden; ++i) leden[i] = QStringLiteral("member %1").arg(i);
    for (Schade schade : Alle_Schade) {
        SCOPED_TRACE(naam(schade));
        schrijfBytes(profielPad(), beschadigd(leden, schade, 5));
        Profiel.fill(QStringLiteral("before"));
        core.panelen.clear();
        test::ScriptedMeldingen meldingen;
        if (Gerapporteerd(schade)) meldingen.verwacht();

        Laad_Profiel(profielPad());

        if (Gerapporteerd(schade)) {
            verwachtRapport(meldingen, QStringLiteral("#FF1-6"));
            // A reported damage leaves every field at "before" and writes no status-bar text.
            for (const QString& veld : Profiel) EXPECT_EQ(veld, QStringLiteral("before"));
            EXPECT_TRUE(core.panelen.empty());
        } else {
            // With a count larger than the file, the whole record is read and each field gets its
            // member.
            for (int i = 0; i < Profiel_Velden; ++i) EXPECT_EQ(Profiel[i], leden[i]) << i;
        }
    }
}

TEST_F(GebruikersbestandenTest, FailedProfileSaveIsReported)
{
    // Seventy thousand characters in Notes put the profile over the size limit. Nothing is
    // written, and the status bar stays untouched.
    Profiel[ProfielLid::Notes] = QString(70000, u'n');
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Bewaar_Profiel(profielPad());
    verwachtRapport(meldingen, QStringLiteral("#FF1-7"));
    EXPECT_FALSE(QFile::exists(profielPad()));
    EXPECT_TRUE(core.panelen.empty());
}

// --- day files ----------------------------------------------------------------

TEST_F(GebruikersbestandenTest, DaySavesAndOpensAgain)
{
    // A day is saved, read back as a raw record, and then opened again.
    vulDag();
    const DV_data_t dag = DV_data;
    Bewaar_Dag();
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen[4]);
    ASSERT_TRUE(QFile::exists(dagPad()));

    // Member 0 holds the totals, 1 the notes, 2 the details, and 3 to 5 the three meals in order.
    const RecordLezing lezing = Lees_Record(dagPad(), Dag_Leden);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    EXPECT_EQ(lezing.leden[0], dag.txt_trenddata);
    EXPECT_EQ(lezing.leden[2], Lijst_Tekst(dag.L_gegevens));
    EXPECT_EQ(lezing.leden[4], QString()) << "an empty meal is an empty text";

    test::FakeLijsten lijsten;
    Laad_Dag(dagPad(), QStringLiteral("202403151230.dvf"));
    // Opening a day first closes the open list windows, counted once by `unloads`.
    EXPECT_EQ(lijsten.unloads, 1) << "the previous day's windows are closed";
    EXPECT_EQ(DV_data.L_gegevens, dag.L_gegevens);
    EXPECT_EQ(DV_data.L_ochtend, dag.L_ochtend);
    EXPECT_TRUE(DV_data.L_middag.isEmpty());
    EXPECT_EQ(DV_data.L_avond, dag.L_avond);
    EXPECT_EQ(DV_data.txt_notities, dag.txt_notities);
    EXPECT_EQ(DV_data.txt_trenddata, dag.txt_trenddata);
    EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("202403151230.dvf"));
    // After the load, the buffer the file was read into is left empty.
    for (const QString& lid : Dag_Buffer) EXPECT_TRUE(lid.isEmpty());
    EXPECT_GT(zandlopers, 0);
}

TEST_F(GebruikersbestandenTest, DayIsSavedOnlyToTheFileItWasOpenedFrom)
{
    // Jan's real day, and a copy of it put into Piet's folder and opened
    // there as Piet's day: its details still name Jan.
    vulDag();
    Bewaar_Dag();
    const QByteArray jans = leesBytes(dagPad());
    // The saved day is copied into the second user's folder and opened from there while that user
    // is current, yet its details still carry the first user's name.
    ASSERT_TRUE(QFile::copy(dagPad(), dagPad(QStringLiteral("Piet"))));
    Gebruiker = QStringLiteral("Piet");
    Dag_Map = Gebruikers_Map + QStringLiteral("Piet/Files/");
    ASSERT_TRUE(Laad_Dag(dagPad(QStringLiteral("Piet")), QStringLiteral("202403151230.dvf")));
    ASSERT_EQ(DV_data.L_gegevens.value(0), QStringLiteral("Jan"));
    DV_data.L_avond.append(voedsel("Pear"));
    Dag_Gewijzigd = 1;

    // The save goes to the path the day was opened from, not to a folder derived from the name in
    // its details.
    Bewaar_Dag();
    EXPECT_EQ(leesBytes(dagPad()), jans) << "Jan's day is untouched";
    const RecordLezing piets = Lees_Record(dagPad(QStringLiteral("Piet")), Dag_Leden);
    ASSERT_EQ(piets.status, LeesStatus::Ok);
    EXPECT_EQ(piets.leden[5], Lijst_Tekst(DV_data.L_avond));
    EXPECT_EQ(piets.leden[2].section(Item_Einde, 0, 0), QStringLiteral("Jan")) << "the stored name is kept as data";
    EXPECT_EQ(Dag_Gewijzigd, 0);

    // A day goes back where it came from even when the day folder changed
    // since; a new day goes into the current user's day folder, whatever
    // name its details hold.
    Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
    // Even with `Dag_Map` now pointing back to the first user, the day is saved to the second
    // user's file, so the first user's file keeps its bytes.
    Bewaar_Dag();
    EXPECT_EQ(leesBytes(dagPad()), jans);
    // `vulDag` clears `DV_pad`, so this is a new day. It lands in the current `Dag_Map` under
    // `DV_bestand`, and its path is then recorded in `DV_pad`.
    vulDag(QStringLiteral("Piet"));
    DV_data.DV_bestand = QStringLiteral("new.dvf");
    Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
    Bewaar_Dag();
    EXPECT_TRUE(QFile::exists(Gebruikers_Map + QStringLiteral("Jan/Files/new.dvf")));
    EXPECT_FALSE(QFile::exists(Gebruikers_Map + QStringLiteral("Piet/Files/new.dvf")));
    EXPECT_EQ(DV_data.DV_pad, Gebruikers_Map + QStringLiteral("Jan/Files/new.dvf"));
}

// Save writes the totals of the meal lines it writes, never a text the
// tables held besides (a day opened with totals of its own). A day whose
// lines the totals cannot sum is not saved: the old file stays, the day
// stays changed, and the one report names the file.
TEST_F(GebruikersbestandenTest, SaveWritesTheTotalsOfItsMealLinesOrNothing)
{
    vulDag();
    Bewaar_Dag();
    const QByteArray bewaard = leesBytes(dagPad());
    // Each value in the one noon line leaves a sum that cannot be written. The report names the
    // file with "Overflow", and the old file, the changed flag and button 4 all stay as they were.
    for (const char* waarde : {"1e300", "inf", "-nan"}) {
        SCOPED_TRACE(waarde);
        DV_data.L_middag = {QStringLiteral("Old\u00BDunit\u00BD1\u00BD") + QString::fromLatin1(waarde) +
                            QStringLiteral("\u00BD")};
        // A totals text unrelated to the lines shows that Save computes its own totals and does
        // not keep this one.
        DV_data.txt_trenddata = QStringLiteral("inf\u00BDinf\u00BD");
        Dag_Gewijzigd = 1;
        core.knoppen[4] = true;
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Bewaar_Dag();
        verwachtRapport(meldingen, QStringLiteral("#FF1-9"));
        EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(QStringLiteral("\r\n202403151230.dvf: Overflow\r\n")))
            << meldingen.boxen()[0].tekst.toStdString();
        EXPECT_EQ(leesBytes(dagPad()), bewaard);
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_TRUE(core.knoppen[4]);
    }

    // Lines that sum, with other totals in the tables: the lines' totals.
    DV_data.L_middag = {voedsel("Pear")};
    Bewaar_Dag();
    const RecordLezing lezing = Lees_Record(dagPad(), Dag_Leden);
    ASSERT_EQ(lezing.status, LeesStatus::Ok);
    const QString totalen = QStringLiteral("600\u00BD1090\u00BD260\u00BD0.5\u00BD0\u00BD62.5\u00BD1.5\u00BD0.005"
                                           "\u00BD80.5\u00BD");
    EXPECT_EQ(lezing.leden[0], totalen);
    EXPECT_EQ(lezing.leden[4], Lijst_Tekst({voedsel("Pear")}));
    EXPECT_EQ(DV_data.txt_trenddata, totalen);
    EXPECT_EQ(Dag_Gewijzigd, 0);
}

TEST_F(GebruikersbestandenTest, SaveWithoutOpenDayDoesNothing)
{
    Dag_Gewijzigd = 1;
    DV_data.L_gegevens = {QStringLiteral("Jan")};
    // No day file is open here, so the save writes nothing, keeps the flag at 1 and never sets
    // button 4.
    Bewaar_Dag();
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_EQ(core.knoppen.count(4), 0u);
    // Searches the whole home tree, so a day file written to any folder would fail the check.
    EXPECT_TRUE(alleBestanden(QDir::homePath()).filter(QStringLiteral(".dvf")).isEmpty());
}

TEST_F(GebruikersbestandenTest, NewDayWithoutAUserOrAPlainFileNameIsRefused)
{
    // These Files folders exist so that a name escaping the user's folder would find a real folder
    // to land in. The snapshot then proves nothing was written there.
    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + QStringLiteral("/Files")));
    ASSERT_TRUE(QDir().mkpath(QDir::homePath() + QStringLiteral("/elsewhere/Files")));
    const QStringList voor = alleBestanden(QDir::homePath());
    struct Geval {
        QString dagmap;
        QString bestand;
    };
    const QString jan = Gebruikers_Map + QStringLiteral("Jan/Files/");
    // Besides the empty day folder, each name is refused for reaching outside the folder or
    // containing a separator: parent-folder steps, the bare "..", and a backslash.
    const Geval gevallen[] = {
        {QString(), QStringLiteral("202403151230.dvf")}, // no user chosen
        {jan, QStringLiteral("../../Piet/Files/x.dvf")},
        {jan, QStringLiteral("..")},
        {jan, QStringLiteral("a\\b.dvf")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.dagmap.toStdString() + " " + g.bestand.toStdString());
        vulDag();
        Dag_Map = g.dagmap;
        DV_data.DV_bestand = g.bestand;
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Bewaar_Dag();
        verwachtRapport(meldingen, QStringLiteral("#FF1-9"));
        // The report carries the invalid-name description, and the unsaved state stays.
        EXPECT_TRUE(meldingen.boxen()[0].tekst.contains(Foutomschrijving::Ongeldige_Naam));
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_TRUE(core.knoppen[4]);
        EXPECT_EQ(alleBestanden(QDir::homePath()), voor) << "nothing written";
    }
    // A name in the day details that could name no folder is only data.
    vulDag();
    // A path-like name in the details is not used as a folder, and the day is saved to the usual
    // file.
    DV_data.L_gegevens[0] = QStringLiteral("../elsewhere");
    Bewaar_Dag();
    EXPECT_TRUE(QFile::exists(dagPad()));
}

TEST_F(GebruikersbestandenTest, FailedDaySaveKeepsOldFileAndUnsavedState)
{
    vulDag();
    Bewaar_Dag();
    const QByteArray oud = leesBytes(dagPad());

    vulDag();
    // 65,536 characters of notes exceed what a save accepts. The old file must stay byte for byte,
    // and the day stays unsaved.
    DV_data.txt_notities = QString(65536, u'n');
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Bewaar_Dag();
        verwachtRapport(meldingen, QStringLiteral("#FF1-9"));
    }
    EXPECT_EQ(leesBytes(dagPad()), oud);
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);

    // The day's folder has gone.
    vulDag();
    // With the day's folder removed, the save reports the same code and keeps the unsaved state.
    ASSERT_TRUE(QDir(Gebruikers_Map + QStringLiteral("Jan/Files")).removeRecursively());
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Bewaar_Dag();
    verwachtRapport(meldingen, QStringLiteral("#FF1-9"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);
}

TEST_F(GebruikersbestandenTest, OpeningOverUnsavedDayAsksFirst)
{
    vulDag(QStringLiteral("Piet"));
    Bewaar_Dag();                     // Piet's day on disk
    vulDag();                         // Jan's day open, unsaved
    DV_data.DV_bestand = QStringLiteral("jan.dvf");
    const DV_data_t open = DV_data;

    {
        test::ScriptedMeldingen meldingen;
        // Answering No leaves the open day exactly as it was: its data, its file name, the changed
        // flag and button 4.
        meldingen.verwacht(Antwoord::Nee);
        Laad_Dag(dagPad(QStringLiteral("Piet")), QStringLiteral("202403151230.dvf"));
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        const test::Box& box = meldingen.boxen()[0];
        // A question box with Yes and No buttons, titled with the open-file text, whose message is
        // the three question lines joined as shown.
        EXPECT_EQ(box.icoon, platform::Icoon::Vraag);
        EXPECT_EQ(box.knoppen, platform::Knoppen::JaNee);
        EXPECT_EQ(box.titel, QStringLiteral("Open file"));
        EXPECT_EQ(box.tekst, QStringLiteral("You are going to open another Dorvane FOOD file.\r\n"
                                            "The file that you are working in is not saved yet.\r\n\r\n"
                                            "Are you sure that you want to open another file?"));
    }
    EXPECT_EQ(DV_data.L_gegevens, open.L_gegevens);
    EXPECT_EQ(DV_data.L_ochtend, open.L_ochtend);
    EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("jan.dvf"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(core.knoppen[4]);

    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(Antwoord::Ja);
        // Answering Yes loads the other file and marks the day as saved.
        Laad_Dag(dagPad(QStringLiteral("Piet")), QStringLiteral("202403151230.dvf"));
    }
    EXPECT_EQ(DV_data.L_gegevens.value(0), QStringLiteral("Piet"));
    EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("202403151230.dvf"));
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen[4]);

    // Saved: no question; a missing file: nothing at all.
    Laad_Dag(dagPad(QStringLiteral("Piet")), QStringLiteral("again.dvf"));
    EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("again.dvf"));
    Dag_Gewijzigd = 1;
    // A file that does not exist shows nothing and changes nothing, even while the day is marked
    // as changed.
    Laad_Dag(dagPad(QStringLiteral("Nobody")), QStringLiteral("x.dvf"));
    EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("again.dvf"));
    EXPECT_EQ(Dag_Gewijzigd, 1);
}

TEST_F(GebruikersbestandenTest, UnterminatedLastLineOfADayListIsDropped)
{
    // Six members: empty totals and notes, details with one terminated item, and a morning whose
    // second item has no end. The noon meal's only item is unterminated, and the evening is empty.
    Schrijf_Record(dagPad(), {QString(), QString(), QStringLiteral("Jan\u00BE"),
                              voedsel("Egg") + Item_Einde + voedsel("Toast"), voedsel("Tea"), QString()});
    Laad_Dag(dagPad(), QStringLiteral("d.dvf"));
    // Only terminated items survive, so the morning keeps Egg and the noon meal ends up empty.
    EXPECT_EQ(DV_data.L_ochtend, QStringList{voedsel("Egg")});
    EXPECT_TRUE(DV_data.L_middag.isEmpty());
    EXPECT_EQ(DV_data.L_gegevens, QStringList{QStringLiteral("Jan")});
}

TEST_F(GebruikersbestandenTest, DamagedDayFileLeavesNoHalfDay)
{
    vulDag();
    Bewaar_Dag();
    // The members of a good saved day are the base for each damage, with `lid` 3 putting the
    // damage in the morning meal.
    const QStringList leden = Lees_Record(dagPad(), Dag_Leden).leden;
    for (Schade schade : Alle_Schade) {
        SCOPED_TRACE(naam(schade));
        schrijfBytes(dagPad(), beschadigd(leden, schade, 3));
        // A different day sits in memory with the changed flag at 0. The load asks no question,
        // and a reported failure must clear that day completely.
        vulDag(QStringLiteral("Piet"));
        Dag_Gewijzigd = 0;
        test::ScriptedMeldingen meldingen;
        if (Gerapporteerd(schade)) meldingen.verwacht();

        Laad_Dag(dagPad(), QStringLiteral("202403151230.dvf"));

        if (Gerapporteerd(schade)) {
            verwachtRapport(meldingen, QStringLiteral("#FF1-8"));
            verwachtGeenDag();
        } else {
            // With a count larger than the file, all members are read, so the day matches the
            // saved one.
            EXPECT_EQ(DV_data.txt_trenddata, leden[0]);
            EXPECT_EQ(DV_data.txt_notities, leden[1]);
            EXPECT_EQ(DV_data.L_gegevens.value(0), QStringLiteral("Jan"));
            EXPECT_EQ(DV_data.L_ochtend.size(), 3);
            EXPECT_EQ(DV_data.L_avond.size(), 1);
            EXPECT_EQ(DV_data.DV_bestand, QStringLiteral("202403151230.dvf"));
        }
        // The changed flag stays 0 whether the load succeeds or fails.
        EXPECT_EQ(Dag_Gewijzigd, 0);
    }
}

} // namespace
} // namespace dv
