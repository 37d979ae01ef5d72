// Two running copies of the program on one users folder: this test process
// is one copy, the helper program andere_kopie (a process of its own, with
// the program's readers and writers) the other. A save never undoes what the
// other copy saved without asking, and a change to the own list or the
// favourites never undoes an item the other copy added or removed, also
// after a write of either copy failed (there both copies are andere_kopie
// processes that stay running with their lists in memory).

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "tests/support/Andere_Kopie.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <random>
#include <vector>

namespace dv {
namespace {

using platform::Antwoord;
using test::leesBytes;

const QString Regel = QStringLiteral("\r\n");

QString voedsel(const QString& naam)
{
    return naam + QStringLiteral("\u00BDpiece\u00BD100\u00BD200\u00BD48\u00BD1\u00BD1\u00BD0"
                                                      "\u00BD10\u00BD0.01\u00BD1\u00BD\u00BD");
}

QString voedsel(const char* naam)
{
    return voedsel(QString::fromLatin1(naam));
}

class AndereKopieTest : public testing::Test {
protected:
    void SetUp() override
    {
        Gebruikers_Map = QDir::homePath() + QStringLiteral("/users/");
        Gebruiker = QStringLiteral("Jan");
        Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
        Taal_Map = QDir::homePath() + QStringLiteral("/lang/");
        for (const QString& map : {Dag_Map, Gebruikers_Map + QStringLiteral("Jan/Databases"), Taal_Map})
            ASSERT_TRUE(QDir().mkpath(map));
        Vul_Engelse_Teksten();
    }

    QString dagPad() const { return Dag_Map + QStringLiteral("d.dvf"); }
    QString lijstPad(bool eigen) const
    {
        return Gebruikers_Map + (eigen ? QStringLiteral("Jan/Databases/Custom.dat")
                                       : QStringLiteral("Jan/Databases/Favorites.dat"));
    }

    // The other copy does `opdracht` and saves.
    void andereKopie(const char* opdracht, const QString& argument = QStringLiteral("d.dvf"))
    {
        test::Andere_Kopie(opdracht, argument);
    }

    // A day saved and opened again here, then changed here.
    void openEnWijzigDag()
    {
        DV_data_Leegmaken();
        DV_data.L_gegevens = {QStringLiteral("Jan")};
        DV_data.L_ochtend = {voedsel("Egg"), voedsel("Toast"), voedsel("Tea")};
        DV_data.txt_notities = QStringLiteral("Notes");
        DV_data.DV_bestand = QStringLiteral("d.dvf");
        Dag_Gewijzigd = 1;
        ASSERT_TRUE(Bewaar_Dag());
        ASSERT_TRUE(Laad_Dag(dagPad(), QStringLiteral("d.dvf")));
        wijzig();
    }

    void wijzig()
    {
        DV_data.L_avond.append(voedsel("Pear"));
        Dag_Gewijzigd = 1;
        core.knoppen[4] = true;
    }

    // Saves the day here with `antwoord` to the one question; the box.
    test::Box bewaarMetVraag(Antwoord antwoord, bool verwachtBewaard)
    {
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht(antwoord);
        EXPECT_EQ(Bewaar_Dag(), verwachtBewaard);
        EXPECT_EQ(meldingen.boxen().size(), 1u);
        return meldingen.boxen().empty() ? test::Box{} : meldingen.boxen()[0];
    }

    // The question's text in the language in use.
    static QString vraag()
    {
        return Taal_Functies[68] + Regel + Taal_Functies[69] + Regel + Regel + Taal_Functies[70] + Regel +
               Taal_Functies[71];
    }

    test::FakeCore core;
};

const QString Engelse_Vraag = QStringLiteral(
    "Another running Dorvane FOOD has saved the file of this day in the meantime.\r\n"
    "If you save now, the changes it made are lost.\r\n\r\n"
    "Do you want to overwrite the file?\r\n"
    "No keeps the file as it is; your changes stay here, not saved.");

// The other copy removes a line and saves after this copy opened the day:
// this copy's save asks. No (Enter) keeps the other copy's file byte for byte
// and the day here unsaved, and asks again at the next save; Yes writes this
// copy's day, after which a save asks nothing.
TEST_F(AndereKopieTest, SaveOverAnotherCopysSaveAsksAndNoKeepsItsFile)
{
    openEnWijzigDag();
    andereKopie("day-remove-first");
    const QByteArray andere = leesBytes(dagPad());
    ASSERT_EQ(Lees_Record(dagPad(), Dag_Leden).leden[3], Lijst_Tekst({voedsel("Toast"), voedsel("Tea")}));
    const QStringList hier = DV_data.L_ochtend;

    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        const test::Box box = bewaarMetVraag(Antwoord::Nee, false);
        EXPECT_EQ(box.icoon, platform::Icoon::Vraag);
        EXPECT_EQ(box.knoppen, platform::Knoppen::JaNee);
        EXPECT_EQ(box.standaard, Antwoord::Nee) << "Enter keeps the file";
        EXPECT_EQ(box.titel, QStringLiteral("Save file"));
        EXPECT_EQ(box.tekst, Engelse_Vraag);
        EXPECT_EQ(leesBytes(dagPad()), andere);
        EXPECT_EQ(Dag_Gewijzigd, 1);
        EXPECT_TRUE(core.knoppen[4]) << "Save stays enabled";
        EXPECT_EQ(DV_data.L_ochtend, hier);
        EXPECT_EQ(DV_data.L_avond, QStringList{voedsel("Pear")});
    }

    bewaarMetVraag(Antwoord::Ja, true);
    const RecordLezing bewaard = Lees_Record(dagPad(), Dag_Leden);
    EXPECT_EQ(bewaard.leden[3], Lijst_Tekst(hier));
    EXPECT_EQ(bewaard.leden[5], Lijst_Tekst({voedsel("Pear")}));
    EXPECT_EQ(Dag_Gewijzigd, 0);
    EXPECT_FALSE(core.knoppen[4]);

    wijzig();
    EXPECT_TRUE(Bewaar_Dag()) << "the file is this copy's own again: no question";
    EXPECT_EQ(Lees_Record(dagPad(), Dag_Leden).leden[5], Lijst_Tekst({voedsel("Pear"), voedsel("Pear")}));
}

// A file as this copy left it, or one whose bytes are still those, is written
// without a question; so is one deleted meanwhile, as a new file.
TEST_F(AndereKopieTest, SaveAsksNothingWhenNoOtherCopysWorkIsInTheFile)
{
    struct Geval {
        const char* naam;
        std::function<void()> tussendoor;
    };
    const std::vector<Geval> gevallen = {
        {"unchanged since it was opened", [] {}},
        {"touched: new times, the same bytes",
         [this] {
             const timespec tijden[2] = {{0, UTIME_OMIT}, {1'000'000'000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dagPad()).constData(), tijden, 0), 0);
         }},
        {"saved as it was by the other copy", [this] { andereKopie("day-save"); }},
        {"deleted", [this] { ASSERT_TRUE(QFile::remove(dagPad())); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        openEnWijzigDag();
        g.tussendoor();
        EXPECT_TRUE(Bewaar_Dag());
        EXPECT_EQ(Dag_Gewijzigd, 0);
        EXPECT_EQ(Lees_Record(dagPad(), Dag_Leden).leden[5], Lijst_Tekst({voedsel("Pear")}));
    }

    // A new day saved here twice: the second save finds this copy's own file.
    DV_data_Leegmaken();
    DV_data.L_gegevens = {QStringLiteral("Jan")};
    DV_data.DV_bestand = QStringLiteral("new.dvf");
    wijzig();
    EXPECT_TRUE(Bewaar_Dag());
    wijzig();
    EXPECT_TRUE(Bewaar_Dag());
}

// A new day whose file name the other copy has taken meanwhile counts as the
// other copy's file.
TEST_F(AndereKopieTest, NewDayWhoseNameAnotherCopyTookAsks)
{
    DV_data.L_gegevens = {QStringLiteral("Jan")};
    DV_data.DV_bestand = QStringLiteral("new.dvf");
    wijzig();
    andereKopie("day-new", QStringLiteral("new.dvf"));
    const QByteArray andere = leesBytes(Dag_Map + QStringLiteral("new.dvf"));
    ASSERT_FALSE(andere.isEmpty());

    bewaarMetVraag(Antwoord::Nee, false);
    EXPECT_EQ(leesBytes(Dag_Map + QStringLiteral("new.dvf")), andere);
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_TRUE(DV_data.DV_pad.isEmpty()) << "the day is still a new one";

    bewaarMetVraag(Antwoord::Ja, true);
    EXPECT_EQ(Lees_Record(Dag_Map + QStringLiteral("new.dvf"), Dag_Leden).leden[5], Lijst_Tekst({voedsel("Pear")}));
}

// The question in Dutch, and from language files that lack it: the built-in
// texts of the file's language.
TEST_F(AndereKopieTest, QuestionSpeaksTheLanguageInUse)
{
    Vul_Nederlandse_Teksten();
    openEnWijzigDag();
    andereKopie("day-remove-first");
    test::Box box = bewaarMetVraag(Antwoord::Nee, false);
    EXPECT_EQ(box.titel, QStringLiteral("Bestand opslaan"));
    EXPECT_EQ(box.tekst,
              QStringLiteral("Een ander geopend Dorvane FOOD heeft het bestand van deze dag intussen opgeslagen.\r\n"
                             "Als u nu opslaat, gaan de wijzigingen daarvan verloren.\r\n\r\n"
                             "Wilt u het bestand overschrijven?\r\n"
                             "Bij Nee blijft het bestand zoals het is; uw wijzigingen blijven hier staan, niet "
                             "opgeslagen."));

    // Files of an earlier build: the question's entries empty, another text
    // of the same section the file's own.
    struct Geval {
        const char* bestand;
        void (*vul)();
        QString titel;
    };
    const Geval gevallen[] = {
        {"Nederlands.dvt", Vul_Nederlandse_Teksten, QStringLiteral("Bestand opslaan")},
        {"Eigen.dvt", Vul_Engelse_Teksten, QStringLiteral("Save file")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.bestand);
        g.vul();
        const QString vragen = vraag();
        for (int item = 68; item <= 72; ++item) Taal_Functies[item].clear();
        Taal_Functies[63] = QStringLiteral("Own text");
        Bewaar_Taalbestand(Taal_Map + QLatin1String(g.bestand));
        Taal_Leegmaken();
        Laad_Taalbestand(Taal_Map + QLatin1String(g.bestand));
        ASSERT_EQ(Taal_Functies[63], QStringLiteral("Own text")) << "the file was loaded";

        box = bewaarMetVraag(Antwoord::Nee, false);
        EXPECT_EQ(box.titel, g.titel);
        EXPECT_EQ(box.tekst, vragen);
    }
}

// ---- The own list and the favourites ---------------------------------------------

// This copy's one change laid over the file as another copy left it.
TEST(LijstSamenvoegen, ThisCopysChangeOverTheFileAsItIsNow)
{
    const QString x = voedsel("X"), y = voedsel("Y"), z = voedsel("Z"), a = voedsel("A"), b = voedsel("B");
    const QString y1 = voedsel("Y").replace(QStringLiteral("100"), QStringLiteral("101"));
    const QString y2 = voedsel("Y").replace(QStringLiteral("100"), QStringLiteral("102"));
    struct Geval {
        const char* naam;
        QStringList basis, tabel, bestand, verwacht;
    };
    const Geval gevallen[] = {
        {"each adds one", {x}, {x, a}, {x, b}, {x, b, a}},
        {"the other removed one, this adds", {x, y}, {x, y, a}, {y}, {y, a}},
        {"this removes, the other added", {x, y}, {y}, {x, y, b}, {y, b}},
        {"both removed the same", {x, y}, {y}, {y}, {y}},
        {"both added the same", {x}, {x, a}, {x, a}, {x, a}},
        {"a second of the same item", {x, x}, {x, x, x}, {x, x}, {x, x, x}},
        {"one of two alike removed", {x, x}, {x}, {x, x, b}, {x, b}},
        {"changed in place, the other added", {x, y, z}, {x, y1, z}, {x, y, z, b}, {x, y1, z, b}},
        {"both changed the same item", {x, y}, {x, y2}, {y1, x}, {y2, x}},
        {"changed here, removed there", {x, y}, {x, y1}, {x}, {x, y1}},
        {"removed here, changed there", {x, y}, {x}, {x, y1}, {x, y1}},
        {"nothing changed here", {x}, {x}, {x, b}, {x, b}},
        {"never read here", {}, {a}, {b}, {b, a}},
        {"no file before", {}, {a}, {}, {a}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(Lijst_Samenvoegen(g.basis, g.tabel, g.bestand), g.verwacht);
    }
}

// Two processes on one list file: each adds an item, and both are in the
// file; the other copy removes an item and this copy adds one, and the
// removal stays. The table and the food lists window follow the file.
TEST_F(AndereKopieTest, ListChangesOfTwoCopiesAreBothKept)
{
    for (const bool eigen : {true, false}) {
        SCOPED_TRACE(eigen ? "own list" : "favourites");
        QStringList& tabel = eigen ? DV_data.Custom_list : DV_data.Favorites_list;
        const auto laad = [&] { eigen ? Laad_Custom_List(lijstPad(true)) : Laad_Favo_List(lijstPad(false)); };
        const auto bewaar = [&] { return eigen ? Bewaar_Custom_List(lijstPad(true)) : Bewaar_Favo_List(lijstPad(false)); };
        const auto bestand = [&] { return Lees_Record(lijstPad(eigen), Lijst_Leden).leden.value(0); };
        const char* bij = eigen ? "own-add" : "favo-add";
        const char* weg = eigen ? "own-remove" : "favo-remove";
        const QString x = voedsel("X"), a = voedsel("A"), b = voedsel("B"), c = voedsel("C");

        Schrijf_Record(lijstPad(eigen), {Lijst_Tekst({x})});
        test::FakeLijsten lijsten;
        laad();

        andereKopie(bij, b);
        tabel.append(a);
        const int ververst = eigen ? lijsten.populate_custom : lijsten.populate_favo;
        EXPECT_TRUE(bewaar());
        EXPECT_EQ(bestand(), Lijst_Tekst({x, b, a}));
        EXPECT_EQ(tabel, (QStringList{x, b, a}));
        EXPECT_EQ(eigen ? lijsten.populate_custom : lijsten.populate_favo, ververst + 1) << "the view shows B";

        andereKopie(weg, x);
        tabel.append(c);
        EXPECT_TRUE(bewaar());
        EXPECT_EQ(bestand(), Lijst_Tekst({b, a, c}));
        EXPECT_EQ(tabel, (QStringList{b, a, c}));

        // This copy removes; the other copy's add of the same moment stays.
        andereKopie(bij, x);
        tabel.removeOne(a);
        EXPECT_TRUE(bewaar());
        EXPECT_EQ(bestand(), Lijst_Tekst({b, c, x}));
    }
}


// ---- A failed list write beside another running copy ------------------------------

// Two running copies of the list layer (andere_kopie in its serve mode), each
// with its lists in memory, on the files the test reads.
class TweeKopieenTest : public AndereKopieTest {
protected:
    using Antwoord = test::Lopende_Kopie::Antwoord;

    QStringList bestand(bool eigen) const
    {
        QStringList items;
        const RecordLezing lezing = Lees_Record(lijstPad(eigen), Lijst_Leden);
        if (lezing.status == LeesStatus::Ok) Lijst_Splitsen(lezing.leden[0], items);
        return items;
    }

    // Copy `kopie` does `opdracht` on the list; `vol`: its save meets a full
    // disk. Checks what holds after every command: a failed save is one box
    // and leaves the file byte for byte; a command that worked shows none;
    // the list in memory is what the file now holds, nothing unsaved in it.
    Antwoord doe(test::Lopende_Kopie& kopie, const QString& opdracht, bool eigen, bool vol,
                 const QStringList& items = {})
    {
        const QByteArray voor = leesBytes(lijstPad(eigen));
        const Antwoord antwoord = kopie(QStringList{opdracht, eigen ? QStringLiteral("own") : QStringLiteral("favo"),
                                                    vol ? QStringLiteral("full") : QStringLiteral("ok")} +
                                        items);
        const QString verwacht = opdracht == u"load" ? QStringLiteral("loaded")
                                 : vol               ? QStringLiteral("failed")
                                                     : QStringLiteral("saved");
        EXPECT_EQ(antwoord.uitkomst, verwacht);
        EXPECT_EQ(antwoord.boxen, vol ? 1 : 0);
        if (vol) {
            EXPECT_EQ(leesBytes(lijstPad(eigen)), voor) << "a failed save changes no byte";
        }
        EXPECT_EQ(antwoord.lijst, bestand(eigen)) << "the list in memory is the file's";
        return antwoord;
    }
};

// One copy (B) writes to a full disk: its list goes back to the file, and its
// next save counts its change from that list, so that what the other copy
// (A) saved before and after the failure stays saved. Each sequence on the
// own list and on the favourites.
TEST_F(TweeKopieenTest, FailedListWriteNeverCostsTheOtherCopysSavedChanges)
{
    const QString apple = voedsel("Apple"), kiwi = voedsel("Kiwi"), plum = voedsel("Plum");
    const QString x = voedsel("X"), y = voedsel("Y"), z = voedsel("Z");
    const QString y1 = QString(y).replace(QStringLiteral("100"), QStringLiteral("101"));
    const QString y2 = QString(y).replace(QStringLiteral("100"), QStringLiteral("102"));
    enum Wie { A, B };
    struct Stap {
        Wie wie;
        const char* opdracht;
        bool vol;
        QStringList items;
        QStringList bestand; // the file after the step
    };
    struct Geval {
        const char* naam;
        QStringList begin; // the file at the start; none when empty
        std::vector<Stap> stappen;
    };
    const std::vector<Geval> gevallen = {
        {"a delete stays done",
         {},
         {{B, "load", false, {}, {}},
          {A, "add", false, {apple}, {apple}},
          {B, "add", true, {kiwi}, {apple}},
          {A, "remove", false, {apple}, {}},
          {B, "add", false, {plum}, {plum}}}},
        {"an item saved again stays",
         {x, y},
         {{B, "load", false, {}, {x, y}},
          {A, "load", false, {}, {x, y}},
          {A, "remove", false, {x}, {y}},
          {B, "add", true, {z}, {y}},
          {A, "add", false, {x}, {y, x}},
          {B, "remove", false, {y}, {x}}}},
        {"an item changed in place",
         {x, y},
         {{B, "load", false, {}, {x, y}},
          {A, "load", false, {}, {x, y}},
          {A, "remove", false, {x}, {y}},
          {B, "change", true, {y, y1}, {y}},
          {A, "add", false, {x}, {y, x}},
          {B, "change", false, {y, y2}, {y2, x}}}},
        {"a dropped item, by a copy that never read the file",
         {x},
         {{B, "add", true, {z}, {x}},
          {A, "load", false, {}, {x}},
          {A, "remove", false, {x}, {}},
          {B, "add", false, {apple}, {apple}}}},
        {"a delete of several rows",
         {x, y, z},
         {{B, "load", false, {}, {x, y, z}},
          {A, "load", false, {}, {x, y, z}},
          {A, "add", false, {apple}, {x, y, z, apple}},
          {B, "add", true, {kiwi}, {x, y, z, apple}},
          {A, "remove", false, {apple}, {x, y, z}},
          {B, "remove", false, {x, y}, {z}}}},
    };
    for (const Geval& g : gevallen)
        for (const bool eigen : {true, false}) {
            SCOPED_TRACE(g.naam);
            SCOPED_TRACE(eigen ? "own list" : "favourites");
            QFile::remove(lijstPad(eigen));
            if (!g.begin.isEmpty()) Schrijf_Record(lijstPad(eigen), {Lijst_Tekst(g.begin)});
            test::Lopende_Kopie a, b;
            for (std::size_t i = 0; i < g.stappen.size(); ++i) {
                const Stap& stap = g.stappen[i];
                SCOPED_TRACE(i);
                doe(stap.wie == A ? a : b, QString::fromLatin1(stap.opdracht), eigen, stap.vol, stap.items);
                const QStringList nu = bestand(eigen);
                EXPECT_EQ(nu, stap.bestand);
                if (nu != stap.bestand) break;
            }
        }
}

// A file that cannot be read whole when the write fails: the list in memory
// goes back to what this copy last read there (nothing, for a copy that
// never read it), and once the file is whole again the change is counted
// from there.
TEST_F(TweeKopieenTest, FailedWriteOverAnUnreadableFileKeepsWhatThisCopyRead)
{
    const QString x = voedsel("X"), y = voedsel("Y"), z = voedsel("Z"), w = voedsel("W");
    Schrijf_Record(lijstPad(true), {Lijst_Tekst({x})});
    test::Lopende_Kopie a, b;
    ASSERT_EQ(b({"load", "own"}).lijst, QStringList{x});
    QByteArray bytes = leesBytes(lijstPad(true));
    bytes.chop(3);
    test::schrijfBytes(lijstPad(true), bytes);

    Antwoord antwoord = b({"add", "own", "full", y});
    EXPECT_EQ(antwoord.uitkomst, QStringLiteral("failed"));
    EXPECT_EQ(antwoord.lijst, QStringList{x});
    antwoord = a({"add", "own", "full", z});
    EXPECT_EQ(antwoord.uitkomst, QStringLiteral("failed"));
    EXPECT_EQ(antwoord.lijst, QStringList{});
    EXPECT_EQ(leesBytes(lijstPad(true)), bytes);

    Schrijf_Record(lijstPad(true), {Lijst_Tekst({x, z})});
    doe(b, QStringLiteral("add"), true, false, {w});
    EXPECT_EQ(bestand(true), (QStringList{x, z, w}));
}

// A seeded random run of two copies on the own list and the favourites: adds
// (items may come back), deletes of one to three rows, renames, reloads, and
// now and then a full disk. After every step: a failed save changed no byte;
// the acting copy's list in memory is the file; and the file holds exactly
// the items added or renamed to by saves that worked, less those deleted or
// renamed away by saves that worked, each once.
TEST_F(TweeKopieenTest, RandomEditsOfTwoCopiesKeepEverySavedChange)
{
    constexpr unsigned Zaad = 60;
    constexpr int Stappen = 3000;
    // Every save syncs its file and folder: in memory where the machine has
    // a memory file system, the run takes seconds rather than the disk's time.
    QTemporaryDir geheugen(QStringLiteral("/dev/shm/dorvane-XXXXXX"));
    if (geheugen.isValid()) {
        Gebruikers_Map = geheugen.path() + QStringLiteral("/users/");
        ASSERT_TRUE(QDir().mkpath(Gebruikers_Map + QStringLiteral("Jan/Databases")));
    }
    std::mt19937 toeval(Zaad);
    const auto kans = [&](int n) { return int(toeval() % unsigned(n)); };

    test::Lopende_Kopie kopieen[2];
    QStringList lijsten[2][2]; // [copy][own, favourites]: the list in memory
    QSet<QString> verwacht[2]; // what the file must hold
    int nieuw = 0;

    for (int stap = 0; stap < Stappen; ++stap) {
        SCOPED_TRACE(stap);
        const int k = kans(2);
        const bool eigen = kans(2) == 0;
        QStringList& lijst = lijsten[k][eigen ? 0 : 1];
        QSet<QString>& model = verwacht[eigen ? 0 : 1];
        const bool vol = kans(4) == 0;

        int soort = kans(20); // 0-1 reload, 2-8 add, 9-14 delete, 15-19 rename
        if (soort >= 9 && lijst.isEmpty()) soort = 2;
        Antwoord antwoord;
        if (soort < 2) {
            antwoord = doe(kopieen[k], QStringLiteral("load"), eigen, false);
        } else if (soort < 9) {
            // One of a few items, so that items come back after a delete.
            QString item = voedsel(QStringLiteral("Pool%1").arg(kans(8)));
            if (lijst.contains(item)) item = voedsel(QStringLiteral("New%1").arg(++nieuw));
            antwoord = doe(kopieen[k], QStringLiteral("add"), eigen, vol, {item});
            if (!vol) model.insert(item);
        } else if (soort < 15) {
            QStringList weg;
            for (int n = 1 + kans(3); n > 0 && weg.size() < lijst.size(); --n) {
                const QString& item = lijst[kans(int(lijst.size()))];
                if (!weg.contains(item)) weg.append(item);
            }
            antwoord = doe(kopieen[k], QStringLiteral("remove"), eigen, vol, weg);
            if (!vol)
                for (const QString& item : std::as_const(weg)) model.remove(item);
        } else {
            const QString oud = lijst[kans(int(lijst.size()))];
            const QString item = voedsel(QStringLiteral("New%1").arg(++nieuw));
            antwoord = doe(kopieen[k], QStringLiteral("change"), eigen, vol, {oud, item});
            if (!vol) {
                model.remove(oud);
                model.insert(item);
            }
        }
        lijst = antwoord.lijst;
        const QStringList inBestand = bestand(eigen);
        ASSERT_EQ(inBestand.size(), model.size()) << "each item once";
        ASSERT_EQ(QSet<QString>(inBestand.begin(), inBestand.end()), model);
    }
}

} // namespace
} // namespace dv
