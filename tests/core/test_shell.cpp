// Shell, help and text helpers: deleting a user's folder, starting a program
// from a command line, opening documents and web addresses, the service
// addresses, rounding and the XML text filter.

#include "core/Afronden.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Serveradressen.h"
#include "core/Shell.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "core/Vensters.h"
#include "platform/Foutrapport.h"
#include "platform/Openen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QXmlStreamReader>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace dv;
using test::ScriptedMeldingen;

namespace {

struct Start {
    QString programma;
    QStringList argumenten;
    QString werkmap;
};

class Shell : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        ASSERT_TRUE(thuis.isValid());
        platform::openen().startProgramma = [this](const QString& p, const QStringList& a, const QString& w) {
            starts.push_back({p, a, w});
            return start_lukt;
        };
        platform::openen().openUrl = [this](const QUrl& adres) {
            geopend.push_back(adres);
            return open_lukt;
        };
        platform::openen().openMet = [this](const QString& pad) {
            open_met.push_back(pad);
            return true;
        };
    }
    void TearDown() override
    {
        platform::herstelOpenen();
        Serveradressen_Herstellen();
    }

    QString Map(const QString& pad) const
    {
        const QString volledig = thuis.path() + u'/' + pad;
        EXPECT_TRUE(QDir().mkpath(volledig));
        return volledig;
    }
    static void Schrijf(const QString& pad, const QByteArray& inhoud = "x")
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    }
    // Waits until a started program has left the file `pad`; a busy machine
    // may take its time to start one.
    static bool Wacht_Op(const QString& pad)
    {
        QDeadlineTimer klaar(60000);
        while (!QFile::exists(pad) && !klaar.hasExpired()) QThread::msleep(20);
        return QFile::exists(pad);
    }
    // A program file: `inhoud`, and its owner may run it.
    static void Schrijf_Programma(const QString& pad, const QByteArray& inhoud)
    {
        Schrijf(pad, inhoud);
        QFile::setPermissions(pad, QFile::permissions(pad) | QFileDevice::ExeOwner);
    }
    static QString Rapport(const QString& code, const char* omschrijving)
    {
        return platform::foutrapportTekst(Taal_Meldingen[0], QString::fromLatin1(omschrijving), code);
    }

    QTemporaryDir thuis;
    std::vector<Start> starts;
    bool start_lukt = true;
    std::vector<QUrl> geopend;
    bool open_lukt = true;
    std::vector<QString> open_met;
};

// ---- Shell_Open -------------------------------------------------------------------

struct Opdracht {
    const char* naam;
    QString regel;
    QString werkmap; // given by the caller
    QString programma;
    QStringList argumenten;
    QString verwachteMap; // "<cwd>": the current folder of the process
    QString regelNa;
};
void PrintTo(const Opdracht& d, std::ostream* os) { *os << d.naam; }

class ShellOpen : public Shell, public testing::WithParamInterface<Opdracht> {};

TEST_P(ShellOpen, SplitsTheProgramFromItsArgumentsAndFindsTheWorkingFolder)
{
    const Opdracht& o = GetParam();
    QString regel = o.regel;
    EXPECT_EQ(Shell_Open(regel, 4, o.werkmap), Shell_Gestart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].programma, o.programma);
    EXPECT_EQ(starts[0].argumenten, o.argumenten);
    EXPECT_EQ(starts[0].werkmap, o.verwachteMap == u"<cwd>" ? QDir::currentPath() : o.verwachteMap);
    EXPECT_EQ(regel, o.regelNa);
}

const QString Cwd = QStringLiteral("<cwd>");

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ShellOpen,
    testing::Values(
        Opdracht{"ProgramAndParameter", QStringLiteral("C:\\Tools\\prog.exe -x"), {}, QStringLiteral("C:\\Tools\\prog.exe"),
                 {QStringLiteral("-x")}, QStringLiteral("C:\\Tools"), QStringLiteral("C:\\Tools\\prog.exe -x")},
        Opdracht{"QuotedPathLosesItsQuotes", QStringLiteral("\"C:\\My Tools\\prog.exe\"  -a"), {},
                 QStringLiteral("C:\\My Tools\\prog.exe"), {QStringLiteral("-a")}, QStringLiteral("C:\\My Tools"),
                 QStringLiteral("C:\\My Tools\\prog.exe  -a")},
        Opdracht{"DriveRootKeepsItsBackslash", QStringLiteral("C:\\x.exe"), {}, QStringLiteral("C:\\x.exe"), {},
                 QStringLiteral("C:\\"), QStringLiteral("C:\\x.exe")},
        Opdracht{"OnlyBackslashFirst", QStringLiteral("\\x.exe"), {}, QStringLiteral("\\x.exe"), {}, QStringLiteral("\\"),
                 QStringLiteral("\\x.exe")},
        Opdracht{"NoFolderRunsInTheCurrentFolder", QStringLiteral("prog -x"), {}, QStringLiteral("prog"),
                 {QStringLiteral("-x")}, Cwd, QStringLiteral("prog -x")},
        Opdracht{"OpeningQuoteWithoutClosingOne", QStringLiteral("\"C:\\x y\\p.exe -a"), {},
                 QStringLiteral("\"C:\\x y\\p.exe -a"), {}, QStringLiteral("\"C:\\x y"), QStringLiteral("\"C:\\x y\\p.exe -a")},
        Opdracht{"SlashPaths", QStringLiteral("/opt/dv/Tessdiag -v \"two words\""), {}, QStringLiteral("/opt/dv/Tessdiag"),
                 {QStringLiteral("-v"), QStringLiteral("two words")}, QStringLiteral("/opt/dv"),
                 QStringLiteral("/opt/dv/Tessdiag -v \"two words\"")},
        Opdracht{"RootFolder", QStringLiteral("/prog"), {}, QStringLiteral("/prog"), {}, QStringLiteral("/"),
                 QStringLiteral("/prog")},
        Opdracht{"GivenWorkingFolder", QStringLiteral("/opt/dv/prog"), QStringLiteral("/srv"), QStringLiteral("/opt/dv/prog"),
                 {}, QStringLiteral("/srv"), QStringLiteral("/opt/dv/prog")},
        // Nothing of a shell: every character reaches the program as it is.
        Opdracht{"NoShell", QStringLiteral("/bin/prog $(rm -rf ~);ls `id` > x | y"), {}, QStringLiteral("/bin/prog"),
                 {QStringLiteral("$(rm"), QStringLiteral("-rf"), QStringLiteral("~);ls"), QStringLiteral("`id`"),
                  QStringLiteral(">"), QStringLiteral("x"), QStringLiteral("|"), QStringLiteral("y")},
                 QStringLiteral("/bin"), QStringLiteral("/bin/prog $(rm -rf ~);ls `id` > x | y")}),
    [](const testing::TestParamInfo<Opdracht>& info) { return std::string(info.param.naam); });

TEST_F(Shell, AnUnquotedPathWithABlankIsFoundByTheFallbackStart)
{
    // A command line "<folder>/Dorvane Food --x" without quotes.
    const QString map = Map(QStringLiteral("Program Files/dv"));
    const QString programma = map + QStringLiteral("/Dorvane Food");
    Schrijf_Programma(programma, "#!/bin/sh\n");
    platform::openen().startProgramma = [this](const QString& p, const QStringList& a, const QString& w) {
        starts.push_back({p, a, w});
        return QFileInfo(p).isFile();
    };

    QString regel = programma + QStringLiteral(" --x");
    EXPECT_EQ(Shell_Open(regel, 4), Shell_Niet_Gestart) << "the result of the first start";
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].programma, thuis.path() + QStringLiteral("/Program"));
    EXPECT_EQ(starts[1].programma, programma);
    EXPECT_EQ(starts[1].argumenten, QStringList{QStringLiteral("--x")});
}

// A program in quotes is that file alone, also when its first start fails:
// the fallback never starts a shorter program out of its path.
TEST_F(Shell, AQuotedPathIsNeverSplitAtItsBlanks)
{
    const QString map = Map(QStringLiteral("Prog Files/Dorvane Food"));
    const QString programma = map + QStringLiteral("/Tessdiag");
    const QString kort = thuis.path() + QStringLiteral("/Prog"); // a program where the path breaks
    for (const QString& bestand : {programma, kort}) {
        Schrijf_Programma(bestand, "#!/bin/sh\n");
    }
    start_lukt = false;
    ScriptedMeldingen boxen;
    boxen.verwacht();
    QString regel = u'"' + programma + QStringLiteral("\" -v");
    EXPECT_EQ(Shell_Open(regel, 4), Shell_Niet_Gestart);
    ASSERT_EQ(starts.size(), 2u);
    for (const Start& s : starts) {
        EXPECT_EQ(s.programma, programma);
        EXPECT_EQ(s.argumenten, QStringList{QStringLiteral("-v")});
    }
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Rapport(QStringLiteral("#FF8-10"), "File not found"));
}

TEST_F(Shell, AFallbackThatFindsNoProgramIsReported)
{
    start_lukt = false;
    ScriptedMeldingen boxen;
    boxen.verwacht();
    QString regel = thuis.path() + QStringLiteral("/missing/prog -x");
    EXPECT_EQ(Shell_Open(regel, 4), Shell_Niet_Gestart);
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Rapport(QStringLiteral("#FF8-10"), "File not found"));
    EXPECT_EQ(starts.size(), 1u);

    // The updater's copy has no report: the error goes to its caller.
    QString kopie = regel;
    EXPECT_THROW(Shell_Open_Zonder_Rapport(kopie, 4), Fout);
}

TEST_F(Shell, ARealProgramGetsItsArgumentsLiterally)
{
    platform::herstelOpenen();
    const QString map = Map(QStringLiteral("bin"));
    const QString script = map + QStringLiteral("/echo args");
    const QString uit = map + QStringLiteral("/out.txt");
    Schrijf_Programma(script, "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$@\"; } > out.tmp && mv out.tmp out.txt\n");

    QString regel = QStringLiteral("\"") + script + QStringLiteral("\" $(touch pwned); 'a b' \"c d\"");
    EXPECT_EQ(Shell_Open(regel, 4), Shell_Gestart);

    Wacht_Op(uit);
    QFile bestand(uit);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << "the program did not run";
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()),
              QFileInfo(map).canonicalFilePath() + QStringLiteral("\n$(touch\npwned);\n'a\nb'\nc d\n"));
    EXPECT_FALSE(QFile::exists(map + QStringLiteral("/pwned")));
}

// ---- Start_Programma ---------------------------------------------------------------

// Folder names that a command line or a shell would cut or read: each awkward
// character on its own, then all of them in one name.
const QStringList Lastige_Mappen = {
    QStringLiteral("a\"b"),           QStringLiteral("it's"),          QStringLiteral("Prog Files"),
    QStringLiteral("$(touch pwned)"), QStringLiteral("a;touch pwned"), QStringLiteral("two\nlines"),
    QStringLiteral("back\\slash"),    QStringLiteral("\"a b\" 'c' $(touch pwned); `id` \\ x\ny"),
};

TEST_F(Shell, StartProgrammaStartsTheWholePathWithItsArgumentsApart)
{
    const QStringList argumenten = {QStringLiteral("-x"), QStringLiteral("two words"), QStringLiteral("\"q\"; $(id)"),
                                    QString()};
    for (const QString& naam : Lastige_Mappen) {
        const QString map = thuis.path() + u'/' + naam;
        starts.clear();
        Start_Programma(map + QStringLiteral("/Tessdiag"), argumenten);
        ASSERT_EQ(starts.size(), 1u) << naam.toStdString();
        EXPECT_EQ(starts[0].programma, map + QStringLiteral("/Tessdiag")) << naam.toStdString();
        EXPECT_EQ(starts[0].argumenten, argumenten) << naam.toStdString();
        EXPECT_EQ(starts[0].werkmap, map) << naam.toStdString();
    }
}

// What the system really starts, in a folder holding every awkward character.
TEST_F(Shell, StartProgrammaRunsTheRealProgramInItsFolder)
{
    platform::herstelOpenen();
    const QString map = Map(Lastige_Mappen.back() + QStringLiteral("/Dorvane Food"));
    const QString programma = map + QStringLiteral("/Tessdiag");
    Schrijf_Programma(programma, "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$#\" \"$@\"; } > mark.tmp && mv mark.tmp mark\n");

    Start_Programma(programma, {QStringLiteral("a b"), QStringLiteral("$(touch pwned)")});

    const QString merk = map + QStringLiteral("/mark");
    Wacht_Op(merk);
    QFile bestand(merk);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << "the program did not run";
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()), QFileInfo(map).canonicalFilePath() + u'\n' + programma +
                                                       QStringLiteral("\n2\na b\n$(touch pwned)\n"));
    QDirIterator alles(thuis.path(), {QStringLiteral("pwned")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(alles.hasNext()) << "nothing was read by a shell";
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + QStringLiteral("/pwned")));
}

// For as long as it lives, this process's standard input is a pipe that
// holds `tekst` and then ends, as when text is piped into the program.
class Invoer {
public:
    explicit Invoer(const QByteArray& tekst)
    {
        int pijp[2];
        EXPECT_EQ(::pipe(pijp), 0);
        EXPECT_EQ(::write(pijp[1], tekst.constData(), tekst.size()), tekst.size());
        ::close(pijp[1]);
        oud_ = ::dup(STDIN_FILENO);
        ::dup2(pijp[0], STDIN_FILENO);
        ::close(pijp[0]);
    }
    ~Invoer()
    {
        ::dup2(oud_, STDIN_FILENO);
        ::close(oud_);
    }
    Invoer(const Invoer&) = delete;
    Invoer& operator=(const Invoer&) = delete;

private:
    int oud_ = -1;
};

// A started program reads nothing of the program's input: text piped into
// the program stays its own, whichever way the program is started (by its
// whole path, by a command line, by the second start of a command line).
TEST_F(Shell, AStartedProgramGetsNoneOfTheProgramsInput)
{
    platform::herstelOpenen();
    const QString map = Map(QStringLiteral("Prog Files/Dorvane Food"));
    const QString programma = map + QStringLiteral("/Tessdiag");
    const QString gelezen = map + QStringLiteral("/read");
    // Whatever it reads, then "end", written in its own folder.
    Schrijf_Programma(programma, "#!/bin/sh\ncd \"$(dirname \"$0\")\" && { cat; echo end; } > read.tmp && mv read.tmp read\n");

    const struct {
        const char* naam;
        std::function<void()> start;
    } gevallen[] = {
        {"Start_Programma", [&] { Start_Programma(programma); }},
        {"Shell_Open", [&] {
             QString regel = u'"' + programma + u'"';
             EXPECT_EQ(Shell_Open(regel, 4), Shell_Gestart);
         }},
        {"Shell_Open's second start", [&] {
             QString regel = programma; // cut at the blank first
             EXPECT_EQ(Shell_Open(regel, 4), Shell_Niet_Gestart);
         }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QFile::remove(gelezen);
        {
            Invoer invoer("the diary's own input\n");
            g.start();
        }
        ASSERT_TRUE(Wacht_Op(gelezen)) << "the program did not run";
        QFile bestand(gelezen);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_EQ(bestand.readAll(), QByteArray("end\n"));
    }
}

TEST_F(Shell, StartProgrammaSaysWhyAProgramDidNotStart)
{
    platform::herstelOpenen();
    const QString map = Map(Lastige_Mappen.back());
    const QString verboden = map + QStringLiteral("/Tessdiag.exe"); // copied, but not executable
    Schrijf(verboden, "#!/bin/sh\n");
    const struct {
        QString pad;
        const char* omschrijving;
    } gevallen[] = {
        {verboden, "Permission denied"},
        {map + QStringLiteral("/missing"), "File not found"},
        {map, "File not found"}, // a folder
        {QString(), "File not found"},
    };
    for (const auto& g : gevallen) {
        try {
            Start_Programma(g.pad);
            ADD_FAILURE() << g.pad.toStdString() << " started";
        } catch (const Fout& f) {
            EXPECT_EQ(f.omschrijving(), QString::fromLatin1(g.omschrijving)) << g.pad.toStdString();
        }
    }
}

// ---- Verwijder_Map ------------------------------------------------------------------

class VerwijderMap : public Shell {
protected:
    void SetUp() override
    {
        Shell::SetUp();
        Gebruikers_Map = Map(QStringLiteral("users")) + u'/';
        Map(QStringLiteral("users/Jan/Files"));
        Map(QStringLiteral("users/Piet"));
        Schrijf(Gebruikers_Map + QStringLiteral("Jan/Files/1.dvf"));
        Schrijf(Gebruikers_Map + QStringLiteral("Piet/p.dat"));
        Schrijf(thuis.path() + QStringLiteral("/outside.txt"));
    }
};

TEST_F(VerwijderMap, DeletesTheUserFolderWithReadOnlyContent)
{
    const QString jan = Gebruikers_Map + QStringLiteral("Jan");
    Schrijf(jan + QStringLiteral("/Files/locked.dvf"));
    QFile::setPermissions(jan + QStringLiteral("/Files/locked.dvf"), QFileDevice::ReadOwner);
    QFile::setPermissions(jan + QStringLiteral("/Files"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    Verwijder_Map(jan);
    EXPECT_FALSE(QFileInfo::exists(jan));
    EXPECT_TRUE(QFileInfo::exists(Gebruikers_Map + QStringLiteral("Piet/p.dat")));

    Verwijder_Map(Gebruikers_Map + QStringLiteral("Piet/")); // a trailing "/" is the same folder
    EXPECT_FALSE(QFileInfo::exists(Gebruikers_Map + QStringLiteral("Piet")));
    EXPECT_TRUE(QFileInfo::exists(Gebruikers_Map));
}

TEST_F(VerwijderMap, OnlyADirectChildOfTheUsersFolderIsDeleted)
{
    const QString paden[] = {
        Gebruikers_Map,
        Gebruikers_Map + QStringLiteral(".."),
        Gebruikers_Map + QStringLiteral("."),
        Gebruikers_Map + QStringLiteral("../"),
        Gebruikers_Map + QStringLiteral("Jan/Files"),
        Gebruikers_Map + QStringLiteral("Jan\\..\\.."),
        Gebruikers_Map + QStringLiteral("../users/Jan"),
        thuis.path(),
        thuis.path() + QStringLiteral("/outside.txt"),
        QStringLiteral("/"),
        QString(),
    };
    ScriptedMeldingen boxen;
    for (const QString& pad : paden) {
        boxen.verwacht();
        Verwijder_Map(pad);
        EXPECT_EQ(boxen.boxen().back().tekst, Rapport(QStringLiteral("#FF8-3"), "Bad file name or number"))
            << pad.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(Gebruikers_Map + QStringLiteral("Jan/Files/1.dvf")));
    EXPECT_TRUE(QFileInfo::exists(Gebruikers_Map + QStringLiteral("Piet/p.dat")));
    EXPECT_TRUE(QFileInfo::exists(thuis.path() + QStringLiteral("/outside.txt")));

    boxen.verwacht();
    Gebruikers_Map.clear(); // no users folder: nothing is a user's folder
    Verwijder_Map(QStringLiteral("Jan"));
    EXPECT_EQ(boxen.boxen().back().tekst, Rapport(QStringLiteral("#FF8-3"), "Bad file name or number"));
}

TEST_F(VerwijderMap, AMissingFolderIsReported)
{
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Verwijder_Map(Gebruikers_Map + QStringLiteral("Klaas"));
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Rapport(QStringLiteral("#FF8-3"), "Path not found"));
}

TEST_F(VerwijderMap, ALinkedFolderLosesTheLinkNotItsTarget)
{
    const QString doel = Map(QStringLiteral("elsewhere"));
    Schrijf(doel + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(QFile::link(doel, Gebruikers_Map + QStringLiteral("Link")));
    Verwijder_Map(Gebruikers_Map + QStringLiteral("Link"));
    EXPECT_FALSE(QFileInfo(Gebruikers_Map + QStringLiteral("Link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(doel + QStringLiteral("/keep.txt")));
}

// ---- Opening documents, web addresses and help -------------------------------------

TEST_F(Shell, OnlyHttpAndHttpsAddressesAreOpened)
{
    Class_Openwith opener;
    for (const char* goed : {"https://www.example.com/", "http://food.example.net/", "HTTP://EXAMPLE.ORG/x?y=1"})
        opener.OpenDialog(QString::fromLatin1(goed));
    ASSERT_EQ(geopend.size(), 3u);
    EXPECT_EQ(geopend[0], QUrl(QStringLiteral("https://www.example.com/")));
    EXPECT_EQ(geopend[2].host(), QStringLiteral("example.org"));

    geopend.clear();
    const QString map = Map(QStringLiteral("elders"));
    Schrijf(map + QStringLiteral("/run.desktop"));
    for (const QString& slecht :
         {QStringLiteral("file:///etc/passwd"), QStringLiteral("/etc/passwd"), map + QStringLiteral("/run.desktop"),
          QStringLiteral("javascript:alert(1)"), QStringLiteral("ftp://example.org/"), QStringLiteral("www.example.com"),
          QStringLiteral("mailto:info@example.com"), QStringLiteral("smb://host/share"), QStringLiteral("http://"),
          QStringLiteral("http:///etc/passwd"), QString()})
        opener.OpenDialog(slecht);
    EXPECT_TRUE(geopend.empty());
    EXPECT_TRUE(open_met.empty());
}

TEST_F(Shell, AReportOpensWithItsProgramOrTheChoiceOfAProgram)
{
    Rapporten_Map = Map(QStringLiteral("My Reports")) + u'/';
    const QString rapport = Rapporten_Map + QStringLiteral("Jan 2024.html");
    Schrijf(rapport);

    Class_Openwith().OpenDialog(rapport);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend[0], QUrl::fromLocalFile(rapport));
    EXPECT_TRUE(open_met.empty());

    open_lukt = false; // no program takes it
    Class_Openwith().OpenDialog(rapport);
    EXPECT_EQ(open_met, std::vector<QString>{rapport});

    geopend.clear();
    open_met.clear();
    Class_Openwith().OpenDialog(Rapporten_Map + QStringLiteral("missing.html")); // nothing visible
    const QString buiten = Map(QStringLiteral("secret")) + QStringLiteral("/x.html");
    Schrijf(buiten);
    ASSERT_TRUE(QFile::link(buiten, Rapporten_Map + QStringLiteral("link.html")));
    Class_Openwith().OpenDialog(Rapporten_Map + QStringLiteral("link.html")); // leads outside
    Class_Openwith().OpenDialog(Rapporten_Map + QStringLiteral("../secret/x.html"));
    EXPECT_TRUE(geopend.empty());
    EXPECT_TRUE(open_met.empty());
}

TEST_F(Shell, OpenMetClosesTheExportDialogOnlyWhenAsked)
{
    Rapporten_Map = Map(QStringLiteral("My Reports")) + u'/';
    const QString rapport = Rapporten_Map + QStringLiteral("r.xml");
    Schrijf(rapport);
    test::FakeVenster<Venster> export_dialoog(VensterId::Export_Html, &Open_Export_Html);

    Open_Met(rapport, 0);
    EXPECT_EQ(export_dialoog.unloads, 0);
    Open_Met(rapport, 1);
    EXPECT_EQ(export_dialoog.unloads, 1);
    EXPECT_EQ(Open_Export_Html, 0);
    EXPECT_EQ(geopend, (std::vector<QUrl>{QUrl::fromLocalFile(rapport), QUrl::fromLocalFile(rapport)}));
}

// ---- Open_Help ------------------------------------------------------------------------

// The help in the language in use: the language file loaded last names it;
// a language the help does not have, or none, gives the English pages.
TEST_F(Shell, OpenHelpOpensTheContentsInTheLanguageInUse)
{
    Taal_Map = Map(QStringLiteral("My Language")) + u'/';
    Check_Taal_Bestanden();
    ASSERT_TRUE(QFile::copy(Taal_Map + QStringLiteral("Nederlands.dvt"), Taal_Map + QStringLiteral("Deutsch.dvt")));
    Help_Map = Map(QStringLiteral("prog/Help")) + u'/';
    for (const char* taal : {"en", "nl"}) {
        Map(QStringLiteral("prog/Help/") + QLatin1String(taal));
        Schrijf(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
    }
    const auto pagina = [](const char* taal) {
        return QUrl::fromLocalFile(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
    };

    Open_Help();
    EXPECT_EQ(geopend, std::vector<QUrl>{pagina("en")}) << "the built-in texts are English";
    const std::pair<const char*, const char*> gevallen[] = {
        {"Nederlands.dvt", "nl"}, {"English.dvt", "en"}, {"Nederlands.dvt", "nl"},
        {"default.dvt", "en"},    {"Deutsch.dvt", "en"}, // no German help: the English one
    };
    for (const auto& [bestand, taal] : gevallen) {
        geopend.clear();
        Laad_Taalbestand(Taal_Map + QLatin1String(bestand));
        Open_Help();
        EXPECT_EQ(geopend, std::vector<QUrl>{pagina(taal)}) << bestand;
    }

    // A language file that is not there leaves the language in use.
    Laad_Taalbestand(Taal_Map + QStringLiteral("Nederlands.dvt"));
    Laad_Taalbestand(Taal_Map + QStringLiteral("English-missing.dvt"));
    geopend.clear();
    Open_Help();
    EXPECT_EQ(geopend, std::vector<QUrl>{pagina("nl")});

    // Without Dutch pages the English ones open; without any help, nothing.
    ASSERT_TRUE(QFile::remove(Help_Map + QStringLiteral("nl/index.html")));
    geopend.clear();
    Open_Help();
    EXPECT_EQ(geopend, std::vector<QUrl>{pagina("en")});
    ASSERT_TRUE(QFile::remove(Help_Map + QStringLiteral("en/index.html")));
    geopend.clear();
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Open_Help();
    EXPECT_TRUE(geopend.empty());
    EXPECT_TRUE(open_met.empty());
    ASSERT_EQ(boxen.boxen().size(), 1u) << "a missing help is said";
    EXPECT_TRUE(boxen.boxen()[0].tekst.endsWith(QStringLiteral("\r\n\r\n") + pagina("nl").toLocalFile()))
        << "where the page of the language in use belongs";
}

// A page the desktop cannot open (no browser, no opener) is said in a box
// that names the file, in the language in use.
TEST_F(Shell, AHelpOrReportTheDesktopCannotOpenIsNamed)
{
    Taal_Map = Map(QStringLiteral("My Language")) + u'/';
    Check_Taal_Bestanden();
    Help_Map = Map(QStringLiteral("prog/Help")) + u'/';
    for (const char* taal : {"en", "nl"}) {
        Map(QStringLiteral("prog/Help/") + QLatin1String(taal));
        Schrijf(Help_Map + QLatin1String(taal) + QStringLiteral("/index.html"));
    }
    Rapporten_Map = Map(QStringLiteral("My Reports")) + u'/';
    const QString rapport = Rapporten_Map + QStringLiteral("Jan 2024.html");
    Schrijf(rapport);
    open_lukt = false;
    platform::openen().openMet = [this](const QString& pad) {
        open_met.push_back(pad);
        return false; // the platform offers no choice of a program
    };

    EXPECT_FALSE(Class_Openwith().OpenDialog(rapport));
    EXPECT_FALSE(Open_Met(rapport, 0));
    EXPECT_EQ(open_met, (std::vector<QString>{rapport, rapport}));
    open_lukt = true;
    EXPECT_TRUE(Class_Openwith().OpenDialog(rapport));
    EXPECT_TRUE(Open_Met(rapport, 0));
    EXPECT_FALSE(Class_Openwith().OpenDialog(QStringLiteral("/etc/passwd"))) << "not opened: not the program's own";
    open_lukt = false;

    const struct {
        const char* bestand;
        const char* taal;
        QString tekst;
    } gevallen[] = {
        {"English.dvt", "en",
         QStringLiteral("The help could not be opened on this computer.\r\nOpen the next file with a web browser:")},
        {"Nederlands.dvt", "nl",
         QStringLiteral("De help kon op deze computer niet worden geopend.\r\nOpen het volgende bestand met een "
                        "webbrowser:")},
    };
    for (const auto& g : gevallen) {
        Laad_Taalbestand(Taal_Map + QLatin1String(g.bestand));
        ScriptedMeldingen boxen;
        boxen.verwacht();
        Open_Help();
        ASSERT_EQ(boxen.boxen().size(), 1u) << g.bestand;
        EXPECT_EQ(boxen.boxen()[0].icoon, platform::Icoon::Uitroep);
        EXPECT_EQ(boxen.boxen()[0].knoppen, platform::Knoppen::Ok);
        EXPECT_EQ(boxen.boxen()[0].tekst, g.tekst + QStringLiteral("\r\n\r\n") + Help_Map + QLatin1String(g.taal) +
                                              QStringLiteral("/index.html"));
    }
}

TEST_F(Shell, TheHelpPagesAreTheProgramsOwnFilesAndNothingBeside)
{
    Help_Map = Map(QStringLiteral("prog/Help")) + u'/';
    Map(QStringLiteral("prog/Help/en"));
    Schrijf(Help_Map + QStringLiteral("en/food.html"));
    Schrijf(Map(QStringLiteral("prog")) + QStringLiteral("/other.html"));
    Class_Openwith().OpenDialog(Help_Map + QStringLiteral("en/food.html"));
    Class_Openwith().OpenDialog(Help_Map + QStringLiteral("../other.html"));
    EXPECT_EQ(geopend, std::vector<QUrl>{QUrl::fromLocalFile(Help_Map + QStringLiteral("en/food.html"))});
}

// ---- The help as it ships --------------------------------------------------------------

// One shipped help page: its ids, its links and resources, the texts it
// quotes from the windows (class "scherm"), and what it should not hold.
struct Helppagina {
    QString pad;
    QString taal; // the <html lang>
    QStringList ids;
    QStringList verwijzingen;
    QStringList schermteksten;
    QStringList verboden;
    QString fout; // not well-formed
};

Helppagina Lees_Helppagina(const QString& pad)
{
    Helppagina p{pad, {}, {}, {}, {}, {}, {}};
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        p.fout = QStringLiteral("unreadable");
        return p;
    }
    QXmlStreamReader xml(&bestand);
    int in_scherm = 0; // depth inside a quoted text
    QString scherm;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString naam = xml.name().toString();
            if (naam == u"html") p.taal = a.value(QLatin1String("lang")).toString();
            if (naam == u"script" || naam == u"iframe" || naam == u"object" || naam == u"embed" ||
                naam == u"form" || naam == u"style")
                p.verboden << naam;
            for (const QXmlStreamAttribute& attr : a) {
                const QString n = attr.name().toString();
                if (n == u"id") p.ids << attr.value().toString();
                else if (n == u"href" || n == u"src") p.verwijzingen << attr.value().toString();
                else if (n.startsWith(u"on") || n == u"style") p.verboden << n;
            }
            if (in_scherm) ++in_scherm;
            else if (naam == u"span" && a.value(QLatin1String("class")) == u"scherm") {
                in_scherm = 1;
                scherm.clear();
            }
        } else if (xml.isCharacters() && in_scherm) {
            scherm += xml.text();
        } else if (xml.isEndElement() && in_scherm && --in_scherm == 0) {
            p.schermteksten << scherm.simplified();
        }
    }
    if (xml.hasError()) p.fout = xml.errorString() + QStringLiteral(" at line ") + QString::number(xml.lineNumber());
    return p;
}

// The shipped help: its folder beside the test programs' program folder.
QString Geleverde_Help()
{
    const QString map = qEnvironmentVariable("DV_PROGRAM_DIR");
    return map.isEmpty() ? QString() : map + QStringLiteral("/Help/");
}

std::map<QString, Helppagina> Geleverde_Paginas(const QString& help)
{
    std::map<QString, Helppagina> paginas;
    QDirIterator it(help, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pad = QFileInfo(it.next()).canonicalFilePath();
        paginas.emplace(pad, Lees_Helppagina(pad));
    }
    return paginas;
}

TEST(GeleverdeHelp, EveryPageIsPlainHtmlWhoseLinksResolveWithinTheHelp)
{
    const QString help = Geleverde_Help();
    ASSERT_FALSE(help.isEmpty()) << "DV_PROGRAM_DIR is not set";
    const QString echt = QFileInfo(help).canonicalFilePath();
    const std::map<QString, Helppagina> paginas = Geleverde_Paginas(help);
    ASSERT_FALSE(paginas.empty()) << "no help pages in " << help.toStdString();

    std::map<QString, QStringList> per_taal; // language folder: its page names
    for (const auto& [pad, p] : paginas) {
        const std::string naam = pad.toStdString();
        EXPECT_TRUE(p.fout.isEmpty()) << naam << ": " << p.fout.toStdString();
        EXPECT_TRUE(p.verboden.isEmpty()) << naam << ": " << p.verboden.join(u' ').toStdString();
        const QString taalmap = QFileInfo(pad).dir().dirName();
        EXPECT_EQ(p.taal, taalmap) << naam;
        per_taal[taalmap] << QFileInfo(pad).fileName();
        EXPECT_EQ(p.ids.size(), QSet<QString>(p.ids.begin(), p.ids.end()).size()) << naam << ": an id twice";

        for (const QString& verwijzing : p.verwijzingen) {
            const std::string wat = naam + " -> " + verwijzing.toStdString();
            const QUrl url(verwijzing);
            EXPECT_TRUE(url.isRelative() && url.host().isEmpty() && !verwijzing.startsWith(u'/')) << wat;
            const QString doel = url.path().isEmpty()
                                     ? pad
                                     : QFileInfo(QFileInfo(pad).dir().filePath(url.path())).canonicalFilePath();
            if (doel.isEmpty()) {
                ADD_FAILURE() << wat << ": no such file";
                continue;
            }
            EXPECT_TRUE(doel.startsWith(echt + u'/')) << wat << ": outside the help";
            if (!url.hasFragment()) continue;
            const auto gevonden = paginas.find(doel);
            if (gevonden == paginas.end()) ADD_FAILURE() << wat << ": an anchor in a file that is no page";
            else EXPECT_TRUE(gevonden->second.ids.contains(url.fragment())) << wat << ": no such anchor";
        }
    }
    // Each language has its contents page and the same pages as English.
    ASSERT_TRUE(per_taal.count(QStringLiteral("en")) && per_taal.count(QStringLiteral("nl")));
    for (auto& [taal, namen] : per_taal) {
        namen.sort();
        EXPECT_TRUE(namen.contains(QStringLiteral("index.html"))) << taal.toStdString();
        EXPECT_EQ(namen, per_taal[QStringLiteral("en")]) << taal.toStdString();
    }
}

// The guide quotes the windows in their own words: every text marked as
// one is a text of the built-in language of its page.
TEST(GeleverdeHelp, QuotesOnlyTheWindowsTextsOfItsLanguage)
{
    const QString help = Geleverde_Help();
    ASSERT_FALSE(help.isEmpty()) << "DV_PROGRAM_DIR is not set";
    const auto teksten_van = [](void (*vul)()) {
        vul();
        QSet<QString> teksten;
        for (const auto& sectie : Taal)
            for (const QString& tekst : sectie) teksten.insert(tekst.trimmed());
        return teksten;
    };
    const std::map<QString, QSet<QString>> talen = {{QStringLiteral("en"), teksten_van(&Vul_Engelse_Teksten)},
                                                    {QStringLiteral("nl"), teksten_van(&Vul_Nederlandse_Teksten)}};
    int geciteerd = 0;
    for (const auto& [pad, p] : Geleverde_Paginas(help)) {
        const auto taal = talen.find(p.taal);
        ASSERT_NE(taal, talen.end()) << pad.toStdString();
        for (const QString& tekst : p.schermteksten) {
            ++geciteerd;
            EXPECT_TRUE(taal->second.contains(tekst)) << pad.toStdString() << ": \"" << tekst.toStdString() << '"';
        }
    }
    EXPECT_GT(geciteerd, 100);
}

// ---- Set_Server_URLs ------------------------------------------------------------------

TEST_F(Shell, ServerAddressesFollowTheChosenService)
{
    EXPECT_EQ(Voedingsserver_NL(), QString::fromUtf8(Serveradres_Standaard::Voedingsserver_NL));
    Zet_Voedingsserver_NL(QStringLiteral("http://127.0.0.1:8080"));
    Zet_Voedingsserver_EN(QStringLiteral("http://127.0.0.1:8081/"));

    Settings[SettingsLid::Voedingsserver].clear();
    Set_Server_URLs();
    EXPECT_EQ(Settings[SettingsLid::Voedingsserver], QStringLiteral("0"));
    EXPECT_EQ(Zoek_URL, QStringLiteral("http://127.0.0.1:8080/modules/dvzoek.php"));
    EXPECT_EQ(Toevoeg_URL, QStringLiteral("http://127.0.0.1:8080/modules/dvadd.php"));

    Settings[SettingsLid::Voedingsserver] = QStringLiteral("1");
    Set_Server_URLs();
    EXPECT_EQ(Zoek_URL, QStringLiteral("http://127.0.0.1:8081/modules/dvzoek.php"));
    EXPECT_EQ(Toevoeg_URL, QStringLiteral("http://127.0.0.1:8081/modules/dvadd.php"));

    for (const char* ander : {"2", "-1", "0.5", "x"}) {
        Settings[SettingsLid::Voedingsserver] = QString::fromLatin1(ander);
        Set_Server_URLs();
        EXPECT_EQ(Zoek_URL, QStringLiteral("http://127.0.0.1:8081/modules/dvzoek.php")) << ander;
        EXPECT_EQ(Settings[SettingsLid::Voedingsserver], QString::fromLatin1(ander));
    }

    Serveradressen_Herstellen();
    EXPECT_EQ(Voedingsserver_EN(), QString::fromUtf8(Serveradres_Standaard::Voedingsserver_EN));
    Zet_Versie_Adres(QStringLiteral("http://127.0.0.1:9/v"));
    EXPECT_EQ(Versie_Adres(), QStringLiteral("http://127.0.0.1:9/v"));
}

// ---- Afronden ----------------------------------------------------------------------------

struct Afronding {
    float waarde;
    int decimalen;
    float uitkomst;
};
void PrintTo(const Afronding& d, std::ostream* os) { *os << d.waarde << " to " << d.decimalen << " decimals"; }

class AfrondenTest : public Shell, public testing::WithParamInterface<Afronding> {};

TEST_P(AfrondenTest, HalvesGoToTheEvenNeighbour)
{
    const Afronding& a = GetParam();
    const float uit = Afronden(a.waarde, a.decimalen);
    EXPECT_EQ(uit, a.uitkomst) << a.waarde << " to " << a.decimalen;
    EXPECT_FALSE(std::signbit(uit) && uit == 0) << "never -0";
}

INSTANTIATE_TEST_SUITE_P(Gevallen, AfrondenTest,
                         testing::Values(Afronding{2.5f, 0, 2.0f}, Afronding{3.5f, 0, 4.0f}, Afronding{-2.5f, 0, -2.0f},
                                         Afronding{-3.5f, 0, -4.0f}, Afronding{0.5f, 0, 0.0f}, Afronding{1.5f, 0, 2.0f},
                                         Afronding{-0.4f, 0, 0.0f}, Afronding{2.4999f, 0, 2.0f},
                                         Afronding{0.125f, 2, 0.12f}, Afronding{0.375f, 2, 0.38f},
                                         // 2.675 as a float lies below the half
                                         Afronding{2.675f, 2, 2.67f}, Afronding{1234.5f, 0, 1234.0f},
                                         Afronding{12.3456f, 2, 12.35f}, Afronding{7.0f, 2, 7.0f},
                                         Afronding{3.0e38f, 2, 3.0e38f}, Afronding{0.1f, 30, 0.1f}));

TEST_F(Shell, AfrondenRefusesNegativeDecimals)
{
    ScriptedMeldingen boxen;
    boxen.verwacht();
    EXPECT_EQ(Afronden(2.5f, -1), 0.0f);
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst, Rapport(QStringLiteral("#FF8-12"), "Invalid procedure call or argument"));
}

// ---- Filter_Tekens ------------------------------------------------------------------------

TEST_F(Shell, FilterTekensReplacesSmallAccentedVowelsAndRemovesSigns)
{
    struct Geval {
        QString in, uit;
    } const gevallen[] = {
        {QStringLiteral("Café"), QStringLiteral("Cafe")},
        {QStringLiteral("CAFÉ"), QStringLiteral("CAFÉ")},
        {QStringLiteral("áéíóúäëïöü"), QStringLiteral("aeiouaeiou")},
        {QStringLiteral("àèñç<>\"ÁÜ"), QStringLiteral("àèñç<>\"ÁÜ")},
        {QStringLiteral("Fish (& chips) 'n' €5"), QStringLiteral("Fish  chips n 5")},
        {QStringLiteral("?@#%^&*()'€$£¦"), QString()},
        {QStringLiteral("Crème brûlée 100%"), QStringLiteral("Crème brûlee 100")},
    };
    for (const Geval& g : gevallen) {
        QString tekst = g.in;
        EXPECT_EQ(Filter_Tekens(tekst), g.uit) << g.in.toStdString();
        EXPECT_EQ(tekst, g.uit) << "the caller's text changes too";
    }
}

} // namespace
