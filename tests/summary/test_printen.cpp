// The two print jobs on a recording page: every text and line with its page,
// place and font, for a day of a few rows, a day that needs two pages, the
// unit systems, and the travel form; every text within its column and every
// heading whole on A4 and Letter in both languages; a job that fails is
// dropped whole; the PDF file printer; and both jobs through a print queue of
// a CUPS scheduler of the test's own, which dies with the test process. PDF
// files are read back with pdftotext.

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Systeem.h"
#include "platform/ui/QtDialogen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;

// Hands the job a page of the test's own recording, which outlives the job.
class Doorgeefpagina final : public Pagina {
public:
    explicit Doorgeefpagina(std::shared_ptr<Opnamepagina> doel) : doel_(std::move(doel)) {}
    int Breedte() const override { return doel_->Breedte(); }
    int Hoogte() const override { return doel_->Hoogte(); }
    void Tekst(int x, int y, const QString& t, const Letter& l) override { doel_->Tekst(x, y, t, l); }
    void Lijn(int x1, int y1, int x2, int y2) override { doel_->Lijn(x1, y1, x2, y2); }
    void Nieuwe_Pagina() override { doel_->Nieuwe_Pagina(); }
    void Einde() override { doel_->Einde(); }
    void Afbreken() override { doel_->Afbreken(); }

private:
    std::shared_ptr<Opnamepagina> doel_;
};

const QString Appel = test::Regel({"Apple", "piece", "150", "250", "60", "0.5", "0.2", "0.1", "14", "0.002", "1", "",
                                   "Fruit.dat"});
const QString Appel_Elders = test::Regel({"Apple", "piece", "150", "250", "60", "0.5", "0.2", "0.1", "14", "0.002", "1",
                                          "", "Other.dat"});
const QString Brood =
    test::Regel({"Bread, brown", "slice, 1 cm", "35,5", "340", "81", "3", "0.5", "0.2", "15", "0.17", "2", ""});
const QString Zalm = test::Regel({"Fish, salmon, Atlantic, farmed", "fillet, 3,5 oz", "99,2", "870,5", "208", "20,4",
                                  "5,1", "3,1", "0", "0,059", "1", ""});
const QString Kip = test::Regel({"Chicken breast fillet, grilled without its skin (Alaska style)", "100 gram portion",
                                 "100", "420", "100", "22", "1", "1", "0", "0.07", "1", ""});

// The text of a run of pdftotext on `pdf` (with `optie`), or "" when it fails.
QString Pdftotext(const QString& pdf, const QString& optie = QStringLiteral("-layout"))
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {optie, pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a PDF as pdftotext finds them, in points from the top-left
// corner of their page.
struct Pdfwoord {
    int pagina;
    double x1, y1, x2, y2;
    QString tekst;
};
std::vector<Pdfwoord> Pdfwoorden(const QString& pdf)
{
    const QString xml = Pdftotext(pdf, QStringLiteral("-bbox"));
    static const QRegularExpression woord(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Pdfwoord> uit;
    int pagina = -1;
    for (const QString& regel : xml.split(u'\n')) {
        if (regel.contains(QStringLiteral("<page "))) ++pagina;
        const auto m = woord.match(regel);
        if (m.hasMatch())
            uit.push_back({pagina, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5)});
    }
    return uit;
}

// Every word of a PDF ends at least half a point before any word beside it
// begins: no text runs into another. Words are beside each other when a third
// of the lower one's height or more overlaps (the boxes of the lines of a
// block touch at their edges).
void Niets_Overlapt(const QString& pdf)
{
    const std::vector<Pdfwoord> woorden = Pdfwoorden(pdf);
    ASSERT_FALSE(woorden.empty()) << pdf.toStdString();
    const auto naast = [](const Pdfwoord& a, const Pdfwoord& b) {
        const double overlap = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
        return overlap * 3 >= std::min(a.y2 - a.y1, b.y2 - b.y1);
    };
    for (const Pdfwoord& a : woorden)
        for (const Pdfwoord& b : woorden)
            if (a.pagina == b.pagina && a.x1 < b.x1 && naast(a, b)) {
                EXPECT_LE(a.x2 + 0.5, b.x1) << "\"" << a.tekst.toStdString() << "\" runs into \""
                                            << b.tekst.toStdString() << "\" on page " << a.pagina;
            }
}

class PrintenTest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Default_Settings();
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        Kg_Pond_Factor = 2.2046225f;
        Meter_Voet_Factor = 3.2808399f;
        Voet_Inch_Factor = 12;
        Pond_Stone_Factor = 0.0714285746f;
        Gram_Oz_Factor = 0.035273962f;
        platform::systeem().langeDatumPatroon = [] { return QStringLiteral("dddd d MMMM yyyy"); };
        // The C locale's short date: a machine without the program's language.
        platform::systeem().kortDatumPatroon = [] { return QStringLiteral("d MMM yyyy"); };
        platform::systeem().nu = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15)); };
        platform::geinstalleerdePrinters() = [] { return QStringList{QStringLiteral("Kantoor")}; };
        Settings[SettingsLid::Printer] = QStringLiteral("Kantoor");
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Settings[SettingsLid::Gewichtseenheid] = QStringLiteral("0");
        Zet_Pagina(11200, 16000);

        Profiel[ProfielLid::Name] = QStringLiteral("Anna Jansen");
        Profiel[ProfielLid::Address1] = QStringLiteral("Dorpsstraat 1");
        Profiel[ProfielLid::City] = QStringLiteral("Utrecht");
        Profiel[ProfielLid::Province] = QStringLiteral("UT");
        Profiel[ProfielLid::Postcode] = QStringLiteral("3511 AA");
        Profiel[ProfielLid::Country] = QStringLiteral("Nederland");
        Profiel[ProfielLid::ReferenceID] = QStringLiteral("R-17");
        Profiel[ProfielLid::HeightMeter] = QStringLiteral("1.72");
        Profiel[ProfielLid::WeightKG] = QStringLiteral("64,5");
        Profiel[ProfielLid::GoalWeightKG] = QStringLiteral("60");
        DV_data.L_gegevens = QStringList(15);
        DV_data.L_gegevens[Daggegevens::Date] = QStringLiteral("05-06-26");
    }

    // The next job prints on a recording page of this drawing area.
    void Zet_Pagina(int breedte, int hoogte)
    {
        opname = std::make_shared<Opnamepagina>(breedte, hoogte);
        Paginamaker() = [this](const QString& apparaat) -> std::unique_ptr<Pagina> {
            apparaten << apparaat;
            return std::make_unique<Doorgeefpagina>(opname);
        };
    }

    // The texts of a page as "x,y size:emphases text", in the order drawn.
    std::vector<std::string> Teksten(int pagina = 0) const
    {
        std::vector<std::string> uit;
        for (const Stuk& s : opname->Stukken()) {
            if (s.soort != Soort::Tekst || s.pagina != pagina) continue;
            QString stijl = QString::number(s.letter.punten) + u':';
            if (s.letter.e1) stijl += u'1';
            if (s.letter.e2) stijl += u'2';
            if (s.letter.e3) stijl += u'3';
            uit.push_back(QStringLiteral("%1,%2 %3 %4").arg(s.x).arg(s.y).arg(stijl, s.tekst).toStdString());
        }
        return uit;
    }

    // The lines of a page as their y; each must run across the page.
    std::vector<int> Lijnen(int pagina = 0) const
    {
        std::vector<int> uit;
        for (const Stuk& s : opname->Stukken()) {
            if (s.soort != Soort::Lijn || s.pagina != pagina) continue;
            EXPECT_EQ(s.x, 200);
            EXPECT_EQ(s.x2, opname->Breedte() - 300);
            EXPECT_EQ(s.y2, s.y);
            uit.push_back(s.y);
        }
        return uit;
    }

    // The text drawn at (x, y) of a page, or "(none)".
    std::string Op(int x, int y, int pagina = 0) const
    {
        for (const Stuk& s : opname->Stukken())
            if (s.soort == Soort::Tekst && s.pagina == pagina && s.x == x && s.y == y) return s.tekst.toStdString();
        return "(none)";
    }

    static QString Voetdatum() { return QStringLiteral("14 Dec 2026"); }

    std::shared_ptr<Opnamepagina> opname;
    QStringList apparaten;
};

TEST_F(PrintenTest, DaySummaryOfAFewRowsStandsAtItsPlaces)
{
    // Apple twice in the morning and once in the evening folds into one row;
    // the same apple from another database stays a row of its own.
    DV_data.L_ochtend = {Appel, Appel};
    DV_data.L_middag = {Brood};
    DV_data.L_avond = {Appel, Appel_Elders};

    Print_Daguittreksel();

    EXPECT_EQ(apparaten, QStringList{QStringLiteral("Kantoor")});
    EXPECT_EQ(opname->Toestand(), Opnamepagina::Staat::Beeindigd);
    EXPECT_EQ(opname->Paginas(), 1);
    // C(f) = (11200 - 700) x f: 4200, 5775, 6090, 6825, 7350, 7875, 8400, 9030, 9555, 10395.
    const std::vector<std::string> verwacht = {
        "200,600 10:1 Dorvane FOOD Summary of this day",
        "10000,600 10:1 05-06-26",
        "200,900 10:12 Personal details:",
        "4200,900 10: Anna Jansen",
        "4200,1100 10: Dorpsstraat 1",
        "4200,1300 10: ",
        "4200,1500 10: Utrecht",
        "4200,1700 10: UT",
        "4200,1900 10: 3511 AA",
        "4200,2100 10: Nederland",
        "8000,900 10: Reference ID: R-17",
        "8000,1100 10: Date: 05-06-26",
        "8000,1300 10: Height: 1.72 m  ",
        "8000,1500 10: Weight: 64.50 Kg ",
        "8000,1700 10: Goal weight: 60.00 Kg ",
        "200,2500 10:12 Food items:",
        // The headings of the row in one size, the largest at which each is
        // whole in its column: two lines stand within the 300 twips above
        // the first row only at 6.5 points.
        "400,2900 6.5:123 Food item:",
        "4200,2900 6.5:123 Unit:",
        "5775,2900 6.5:123  X ",
        "6090,2900 6.5:123 Gram:",
        "6825,2900 6.5:123 Kj:",
        "7350,2900 6.5:123 Kcal:",
        "7875,2900 6.5:123 Fat",
        "7875,3049 6.5:123 (u) :",
        "8400,2900 6.5:123 Fat (s) :",
        "9030,2900 6.5:123 Pro-",
        "9030,3049 6.5:123 tein:",
        "9555,2900 6.5:123 Sodium:",
        "10395,2900 6.5:123 Carbs.:",
        "400,3200 8: Apple", "4200,3200 8: piece", "5775,3200 8: 3", "6090,3200 8: 450", "6825,3200 8: 750",
        "7350,3200 8: 180", "7875,3200 8: 1", "8400,3200 8: 0", "9030,3200 8: 2", "9555,3200 8: 0.006",
        "10395,3200 8: 42",
        "400,3500 8: Bread, brown", "4200,3500 8: slice, 1 cm", "5775,3500 8: 1", "6090,3500 8: 35.5", "6825,3500 8: 340",
        "7350,3500 8: 81", "7875,3500 8: 1", "8400,3500 8: 0", "9030,3500 8: 3", "9555,3500 8: 0.170",
        "10395,3500 8: 15",
        "400,3800 8: Apple", "4200,3800 8: piece", "5775,3800 8: 1", "6090,3800 8: 150", "6825,3800 8: 250",
        "7350,3800 8: 60", "7875,3800 8: 0", "8400,3800 8: 0", "9030,3800 8: 1", "9555,3800 8: 0.002",
        "10395,3800 8: 14",
        "200,4400 10:12 Total nutritional values:",
        "4200,4400 8: Food weight:", "6090,4400 8: 635.5 Gram",
        "4200,4700 8: Kilojoules:", "6090,4700 8: 1340 Kj ",
        "4200,5000 8: Kilocalories:", "6090,5000 8: 321 Kcal",
        "4200,5300 8: Fat (unsaturated) :", "6090,5300 8: 1 Gram",
        "4200,5600 8: Fat (saturated) :", "6090,5600 8: 1 Gram",
        "4200,5900 8: Protein:", "6090,5900 8: 5 Gram",
        "4200,6200 8: Sodium: ", "6090,6200 8: 0.178 Gram",
        "4200,6500 8: Carbohydrates: ", "6090,6500 8: 71 Gram",
        "200,6850 6:12 Printed on: " + Voetdatum().toStdString(),
    };
    std::vector<std::string> teksten = Teksten();
    ASSERT_EQ(teksten.size(), verwacht.size() + 1);
    const std::string tijd = teksten.back();
    teksten.pop_back();
    EXPECT_EQ(teksten, verwacht);
    EXPECT_EQ(tijd.rfind("10400,6850 6:12 ", 0), 0u) << tijd;
    EXPECT_NE(tijd.find("9:30:15"), std::string::npos) << tijd;
    EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 4200, 6800}));
    for (const Stuk& s : opname->Stukken()) {
        if (s.soort == Soort::Tekst) {
            EXPECT_EQ(s.letter.naam, QStringLiteral("Arial"));
        }
    }

    // The scratch lists hold the folded day; the merged list is empty again.
    EXPECT_EQ(DV_data.Dupe_list, (QStringList{Appel, Brood, Appel_Elders}));
    EXPECT_EQ(DV_data.Dupe_list_teller, (QStringList{"3", "1", "1"}));
    EXPECT_TRUE(DV_data.tmp_filter.isEmpty());
}

// The footer's date takes its month name from the language in use, not from
// the machine's locale (here C, which names months in English).
TEST_F(PrintenTest, TheFooterDateIsInTheLanguageInUse)
{
    Vul_Nederlandse_Teksten();
    Print_Daguittreksel();
    QStringList voet;
    for (const Stuk& s : opname->Stukken())
        if (s.soort == Soort::Tekst && s.tekst.startsWith(u"Afgedrukt op:")) voet << s.tekst;
    EXPECT_EQ(voet.join(u'|').toStdString(), "Afgedrukt op: 14 dec. 2026");
}

TEST_F(PrintenTest, EmptyDayPrintsHeadingsAndZeroTotals)
{
    DV_data.L_gegevens.clear();
    Print_Daguittreksel();
    EXPECT_EQ(Op(10000, 600), "");
    EXPECT_EQ(Op(8000, 1100), "Date: ");
    EXPECT_EQ(Op(400, 2900), "Food item:");
    EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 3300, 5900}));
    EXPECT_EQ(Op(6090, 3500), "0 Gram");
    EXPECT_EQ(Op(6090, 5300), "0.000 Gram");
}

TEST_F(PrintenTest, UnitSystemsAndOunces)
{
    DV_data.L_ochtend = {Appel, Appel, Appel};
    DV_data.L_middag = {Brood};
    struct Geval {
        const char* systeem;
        const char* gewichtseenheid;
        const char* lengte, *gewicht, *doel, *kop, *rij, *totaal;
    } const gevallen[] = {
        {"0", "0", "Height: 1.72 m  ", "Weight: 64.50 Kg ", "Goal weight: 60.00 Kg ", "Gram:", "450", "485.5 Gram"},
        {"1", "1", "Height: 5'8'' Feet , Inch", "Weight: 142.20 Lbs", "Goal weight: 132.28 Lbs", "oz:", "15.9",
         "17.1 oz:"},
        {"2", "0", "Height: 5'8'' Feet , Inch", "Weight: 10.20 Stones", "Goal weight: 9.40 Stones", "Gram:", "450",
         "485.5 Gram"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string("system ") + g.systeem + ", weight unit " + g.gewichtseenheid);
        Zet_Pagina(11200, 16000);
        Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(g.gewichtseenheid);
        Print_Daguittreksel();
        EXPECT_EQ(Op(8000, 1300), g.lengte);
        EXPECT_EQ(Op(8000, 1500), g.gewicht);
        EXPECT_EQ(Op(8000, 1700), g.doel);
        EXPECT_EQ(Op(6090, 2900), g.kop);
        EXPECT_EQ(Op(6090, 3200), g.rij);
        EXPECT_EQ(Op(6090, 4100), g.totaal);
        // The nutrient totals stay in grams.
        EXPECT_EQ(Op(6090, 5000), "1 Gram");
    }
    // Month first in the US system, for both dates.
    EXPECT_EQ(Op(8000, 1100), "Date: 05-06-26");
    Zet_Pagina(11200, 16000);
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Print_Daguittreksel();
    EXPECT_EQ(Op(10000, 600), "06-05-26");
    EXPECT_EQ(Op(8000, 1100), "Date: 06-05-26");
}

TEST_F(PrintenTest, RowsThatDoNotFitGoOnOnTheNextPage)
{
    // A page 6000 twips high takes eight rows (3200 to 5300) under the header:
    // the line that closes the table stands 400 twips below the last row.
    auto dag = [](int rijen) {
        QStringList lijst;
        for (int i = 1; i <= rijen; ++i)
            lijst << test::Regel({QStringLiteral("Item %1").arg(i).toUtf8().constData(), "g", "100", "10", "2", "1",
                                  "1", "1", "1", "0.1", "0", ""});
        return lijst;
    };

    {
        SCOPED_TRACE("twelve rows: four go on, the totals follow them");
        Zet_Pagina(11200, 6000);
        DV_data.L_ochtend = dag(12);
        Print_Daguittreksel();
        ASSERT_EQ(opname->Paginas(), 2);
        EXPECT_EQ(Op(400, 5300), "Item 8");
        EXPECT_EQ(Lijnen(0), (std::vector<int>{850, 2400}));
        // The second page: the table's heading and column headings again, then the rows.
        EXPECT_EQ(Op(200, 600, 1), "Food items:");
        std::vector<std::string> koppen;
        for (const std::string& t : Teksten(1))
            if (t.find(",1000 ") != std::string::npos && t.find(":123 ") != std::string::npos) koppen.push_back(t);
        EXPECT_EQ(koppen.size(), 11u);
        EXPECT_EQ(Op(400, 1000, 1), "Food item:");
        EXPECT_EQ(Op(400, 1300, 1), "Item 9");
        EXPECT_EQ(Op(400, 2200, 1), "Item 12");
        EXPECT_EQ(Lijnen(1), (std::vector<int>{2600, 5200}));
        EXPECT_EQ(Op(200, 2800, 1), "Total nutritional values:");
        EXPECT_EQ(Op(6090, 2800, 1), "1200 Gram");
        EXPECT_EQ(Op(6090, 3100, 1), "120 Kj ");
        EXPECT_EQ(Op(200, 5250, 1), "Printed on: " + Voetdatum().toStdString());
        // Nothing runs below the drawing area.
        for (const Stuk& s : opname->Stukken()) EXPECT_LT(s.y, 6000) << s.tekst.toStdString();
    }
    {
        SCOPED_TRACE("eight rows fill the page: the totals and the footer go on together");
        Zet_Pagina(11200, 6000);
        DV_data.L_ochtend = dag(8);
        Print_Daguittreksel();
        ASSERT_EQ(opname->Paginas(), 2);
        EXPECT_EQ(Lijnen(0), (std::vector<int>{850, 2400, 5700}));
        EXPECT_EQ(Op(200, 600, 1), "Total nutritional values:");
        EXPECT_EQ(Op(6090, 600, 1), "800 Gram");
        EXPECT_EQ(Lijnen(1), (std::vector<int>{3000}));
        EXPECT_EQ(Op(200, 3050, 1), "Printed on: " + Voetdatum().toStdString());
    }
    {
        SCOPED_TRACE("a page high enough keeps all on one");
        Zet_Pagina(11200, 16000);
        DV_data.L_ochtend = dag(12);
        Print_Daguittreksel();
        EXPECT_EQ(opname->Paginas(), 1);
        EXPECT_EQ(Lijnen(), (std::vector<int>{850, 2400, 6900, 9500}));
    }
}

TEST_F(PrintenTest, AFailedJobIsDroppedWhole)
{
    // A value beyond the range of numbers fails half-way through the rows.
    DV_data.L_ochtend = {Appel,
                         test::Regel({"Huge", "g", "1", "1e308", "1", "1", "1", "1", "1", "1", "0", ""}),
                         test::Regel({"Huge", "g", "1", "1e308", "1", "1", "1", "1", "1", "1", "0", ""})};
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Print_Daguittreksel();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Overflow\r\nTessvik CODE:#FF10-0")))
        << meldingen.boxen()[0].tekst.toStdString();
    EXPECT_EQ(opname->Toestand(), Opnamepagina::Staat::Afgebroken);
    EXPECT_TRUE(opname->Stukken().empty());
}

TEST_F(PrintenTest, TravelFormStandsAtItsPlaces)
{
    Print_Reisformulier();
    ASSERT_EQ(opname->Toestand(), Opnamepagina::Staat::Beeindigd);
    const std::vector<std::string> kop = {
        "200,600 10:1 Dorvane travel form",     "200,900 10:12 Personal details:",
        "3000,900 10: Anna Jansen",              "3000,1100 10: Reference ID: R-17",
        "7000,900 10: Day:",                     "7900,900 10: __________________",
        "7000,1100 10: Date:",                   "7900,1100 10: __________________",
    };
    const std::vector<std::string> teksten = Teksten();
    ASSERT_EQ(teksten.size(), kop.size() + 3 * (3 + 24) + 1);
    EXPECT_EQ(std::vector<std::string>(teksten.begin(), teksten.begin() + kop.size()), kop);

    const struct {
        const char* kop;
        int kop_y, eerste, laatste;
    } blokken[] = {
        {"Morning:", 1700, 2000, 5850}, {"Afternoon:", 6400, 6600, 10450}, {"Evening:", 11000, 11200, 15050}};
    const std::string aantal(6, '_'), item(59, '_');
    size_t i = kop.size();
    for (const auto& b : blokken) {
        SCOPED_TRACE(b.kop);
        EXPECT_EQ(teksten[i++], "200," + std::to_string(b.kop_y) + " 10:12 " + b.kop);
        EXPECT_EQ(teksten[i++], "3000," + std::to_string(b.kop_y) + " 10: Count:");
        EXPECT_EQ(teksten[i++], "4000," + std::to_string(b.kop_y) + " 10: Food item:");
        for (int y = b.eerste; y <= b.laatste; y += 350) {
            EXPECT_EQ(teksten[i++], "3000," + std::to_string(y) + " 10: " + aantal);
            EXPECT_EQ(teksten[i++], "4000," + std::to_string(y) + " 10: " + item);
        }
    }
    EXPECT_EQ(teksten.back().rfind("200,15550 6:12 Tessvik Dorvane FOOD, ", 0), 0u) << teksten.back();
    EXPECT_EQ(Lijnen(), (std::vector<int>{850, 1400, 15500}));
}

TEST_F(PrintenTest, TravelFormWithoutUserAndOnAShortPage)
{
    Profiel = {};
    Zet_Pagina(11200, 15000);
    Print_Reisformulier();
    EXPECT_EQ(opname->Paginas(), 1);
    EXPECT_EQ(Op(3000, 900), "");
    EXPECT_EQ(Op(3000, 1100), "Reference ID: ");
    // The rows close up so that the footer stays on the page.
    int onderste = 0;
    for (const Stuk& s : opname->Stukken()) onderste = std::max(onderste, s.y);
    EXPECT_GT(onderste, 14000);
    EXPECT_LE(onderste + 150, 15000);
    EXPECT_EQ(Op(3000, 2000), std::string(6, '_'));
    EXPECT_EQ(Op(3000, 2330), std::string(6, '_'));
}

// Each text of a page ends before any text beside it begins (texts are
// beside each other when their lines overlap in height), and before the
// page's edge.
void Binnen_De_Kolommen(const Opnamepagina& opname)
{
    std::vector<const Stuk*> teksten;
    for (const Stuk& s : opname.Stukken())
        if (s.soort == Soort::Tekst) teksten.push_back(&s);
    for (const Stuk* s : teksten) {
        int rechts = opname.Breedte();
        for (const Stuk* t : teksten)
            if (t->pagina == s->pagina && t->x > s->x && t->y < s->y + Regelhoogte(s->letter) &&
                s->y < t->y + Regelhoogte(t->letter))
                rechts = std::min(rechts, t->x);
        EXPECT_LE(s->x + Tekstbreedte(s->tekst, s->letter), rechts)
            << "\"" << s->tekst.toStdString() << "\" at " << s->x << "," << s->y << " runs past " << rechts;
    }
}

TEST_F(PrintenTest, EveryTextStaysInItsColumn)
{
    DV_data.L_ochtend = {Kip, Appel};
    Profiel[ProfielLid::Name] = QStringLiteral("Anna Maria Cornelia van Oldenbarnevelt-Jansen tot Hoogeveen");
    for (const bool nederlands : {false, true}) {
        SCOPED_TRACE(nederlands ? "Dutch" : "English");
        if (nederlands) Vul_Nederlandse_Teksten();
        Zet_Pagina(11200, 16000);
        Print_Daguittreksel();
        Binnen_De_Kolommen(*opname);
        // A long name is cut with "..." and keeps its beginning; a short one
        // stays whole.
        const std::string kip = Op(400, 3200);
        EXPECT_EQ(kip.rfind("Chicken breast fillet, ", 0), 0u) << kip;
        EXPECT_EQ(kip.substr(kip.size() - 3), "...") << kip;
        EXPECT_EQ(Op(400, 3500), "Apple");
        EXPECT_EQ(Op(4200, 3500), "piece");
        EXPECT_EQ(Op(10395, 3500), "14");

        Zet_Pagina(11200, 16000);
        Print_Reisformulier();
        Binnen_De_Kolommen(*opname);
        EXPECT_EQ(Op(4000, 2000), std::string(59, '_'));
        // On a narrow page a blank is shortened without dots.
        Zet_Pagina(9000, 16000);
        Print_Reisformulier();
        Binnen_De_Kolommen(*opname);
        const std::string blanco = Op(4000, 2000);
        EXPECT_LT(blanco.size(), 59u);
        EXPECT_EQ(blanco, std::string(blanco.size(), '_'));
    }
}

// The drawing area in twips of a sheet with the PDF file printer's margins.
QSize Vlak(QPageSize::PageSizeId papier)
{
    const QRectF r = QPageLayout(QPageSize(papier), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Millimeter)
                         .paintRect(QPageLayout::Inch);
    return {static_cast<int>(std::floor(r.width() * 1440)), static_cast<int>(std::floor(r.height() * 1440))};
}

// Calls `doe(vlak, ons)` for A4 and Letter, in English and in Dutch, in grams
// and in ounces: each time with the language's texts and the weight unit set
// and the case named in the trace; `vlak` is the paper's drawing area.
template <class F>
void Op_Elk_Papier(F doe)
{
    for (const QPageSize::PageSizeId papier : {QPageSize::A4, QPageSize::Letter}) {
        for (const bool nederlands : {false, true}) {
            (nederlands ? Vul_Nederlandse_Teksten : Vul_Engelse_Teksten)();
            for (const bool ons : {false, true}) {
                SCOPED_TRACE(std::string(papier == QPageSize::A4 ? "A4" : "Letter") +
                             (nederlands ? ", Dutch" : ", English") + ", weight unit " + (ons ? "1" : "0"));
                Settings[SettingsLid::Gewichtseenheid] = ons ? QStringLiteral("1") : QStringLiteral("0");
                doe(Vlak(papier), ons);
            }
        }
    }
}

// The pieces of the recording in which `tekst` stands whole: one text, or two
// at the same place, the second a line below the first (a word split there
// with "-"); none when it is cut or missing.
std::vector<const Stuk*> Heel_Gedrukt(const Opnamepagina& opname, const QString& tekst)
{
    const auto& stukken = opname.Stukken();
    for (const Stuk& een : stukken) {
        if (een.soort != Soort::Tekst) continue;
        if (een.tekst == tekst) return {&een};
        for (const Stuk& twee : stukken) {
            if (twee.soort != Soort::Tekst || twee.pagina != een.pagina || twee.x != een.x ||
                twee.y != een.y + std::lround(Regelhoogte(een.letter)) || !(twee.letter == een.letter))
                continue;
            const bool afgebroken = een.tekst.size() > 1 && een.tekst.endsWith(u'-') &&
                                    een.tekst[een.tekst.size() - 2].isLetter() && twee.tekst.front().isLetter();
            const QString samen =
                afgebroken ? een.tekst.chopped(1) + twee.tekst : een.tekst + u' ' + twee.tekst;
            if (samen == tekst.trimmed()) return {&een, &twee};
        }
    }
    return {};
}

// Every heading and label of both jobs prints whole on A4 and on Letter, in
// English and in Dutch, grams or ounces: in a smaller size or on two lines
// within its column, never cut, never below 6 points; and no text of either
// job runs past the end of the lines across the page.
TEST_F(PrintenTest, EveryHeadingPrintsWholeInItsColumn)
{
    DV_data.L_ochtend = {Kip, Appel};
    const std::vector<int> dag = {0, 1, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 27, 28, 29, 30};
    const std::vector<int> reis = {32, 1, 33, 34, 35, 36, 37, 38, 8};
    Op_Elk_Papier([&](const QSize vlak, const bool ons) {
        std::vector<int> koppen = dag;
        koppen.push_back(ons ? 46 : 11);
        for (const bool formulier : {false, true}) {
            Zet_Pagina(vlak.width(), vlak.height());
            (formulier ? Print_Reisformulier : Print_Daguittreksel)();
            ASSERT_EQ(opname->Toestand(), Opnamepagina::Staat::Beeindigd);
            Binnen_De_Kolommen(*opname);
            for (const int item : formulier ? reis : koppen) {
                const std::vector<const Stuk*> stukken = Heel_Gedrukt(*opname, Taal_Printen[item]);
                EXPECT_FALSE(stukken.empty()) << "item " << item << " \"" << Taal_Printen[item].toStdString()
                                              << "\" is not printed whole";
                for (const Stuk* s : stukken) EXPECT_GE(s->letter.punten, Kleinste_Kop) << item;
            }
            // Both jobs stay within the lines across the page: the
            // travel form's answer lines end at the rule.
            for (const Stuk& s : opname->Stukken()) {
                if (s.soort == Soort::Tekst) {
                    EXPECT_LE(s.x + Tekstbreedte(s.tekst, s.letter), vlak.width() - 300)
                        << "\"" << s.tekst.toStdString() << "\" at " << s.x << "," << s.y;
                }
            }
        }
    });
}

// The profile's height, weight and goal weight print whole on A4 in every
// unit system, in English, in Dutch and in a language file's longer words,
// with the largest weight the profile takes (six digits): never cut, set
// smaller where a line is too wide for the room from its column to the edge
// of the page. The weight is the profile's, not the one of the day.
TEST_F(PrintenTest, TheBodysMeasuresPrintWholeWithinThePage)
{
    Profiel[ProfielLid::WeightKG] = QStringLiteral("999999");
    Profiel[ProfielLid::GoalWeightKG] = QStringLiteral("99999,5");
    Profiel[ProfielLid::HeightMeter] = QStringLiteral("2.05");
    DV_data.L_gegevens[Daggegevens::WeightKG] = QStringLiteral("70");
    const QSize a4 = Vlak(QPageSize::A4);
    // Per unit system: the height, the weight and the goal weight as printed.
    const std::array<std::array<const char*, 3>, 3> maten = {{
        {"2.05 ", "999999.00 ", "99999.50 "},
        {"6'9'' ", "2204620.00 ", "220461.10 "},
        {"6'9'' ", "157472.90 ", "15747.20 "},
    }};
    bool teBreed[2] = {false, false}; // a height line, a weight line
    for (const int taal : {0, 1, 2}) {
        (taal == 1 ? Vul_Nederlandse_Teksten : Vul_Engelse_Teksten)();
        if (taal == 2) {
            Taal_Printen[3] = QStringLiteral("K\u00F6rpergr\u00F6\u00DFe (ohne Schuhe):");
            Taal_Printen[5] = QStringLiteral("K\u00F6rpergewicht (morgens):");
            Taal_Printen[44] = QStringLiteral("Zielgewicht (in sechs Monaten):");
        }
        for (const int systeem : {0, 1, 2}) {
            SCOPED_TRACE("language " + std::to_string(taal) + ", system " + std::to_string(systeem));
            Settings[SettingsLid::Maatsysteem] = QString::number(systeem);
            const auto& m = maten[static_cast<size_t>(systeem)];
            const QString eenheid = Taal_Printen[systeem == 0 ? 6 : systeem == 1 ? 39 : 45];
            const QString regels[3] = {
                Taal_Printen[3] + u' ' + QString::fromLatin1(m[0]) + (systeem == 0 ? Taal_Printen[4] : Taal_Printen[40]),
                Taal_Printen[5] + u' ' + QString::fromLatin1(m[1]) + eenheid,
                Taal_Printen[44] + u' ' + QString::fromLatin1(m[2]) + eenheid};
            Zet_Pagina(a4.width(), a4.height());
            Print_Daguittreksel();
            for (int r = 0; r < 3; ++r) {
                const int y = 1300 + 200 * r;
                const auto stuk = std::find_if(opname->Stukken().begin(), opname->Stukken().end(), [&](const Stuk& s) {
                    return s.soort == Soort::Tekst && s.x == 8000 && s.y >= y && s.y < y + 200;
                });
                ASSERT_NE(stuk, opname->Stukken().end()) << y;
                EXPECT_EQ(stuk->tekst.toStdString(), regels[r].toStdString());
                EXPECT_LE(stuk->x + Tekstbreedte(stuk->tekst, stuk->letter), a4.width()) << stuk->tekst.toStdString();
                EXPECT_LE(stuk->letter.punten, 10);
                if (stuk->x + Tekstbreedte(regels[r], Letter{}) > a4.width()) teBreed[r > 0] = true;
            }
        }
    }
    // The cases hold lines too wide for their room at the design's size.
    EXPECT_TRUE(teBreed[0]);
    EXPECT_TRUE(teBreed[1]);
}

// The starts of the table's columns on a page `breedte` twips wide: the food
// item, then C(f) = (W - 700) x f.
std::array<int, 11> Kolomstarts(int breedte)
{
    const double factor[] = {0.4, 0.55, 0.58, 0.65, 0.7, 0.75, 0.8, 0.86, 0.91, 0.99};
    std::array<int, 11> x{400};
    for (size_t i = 0; i < 10; ++i) x[i + 1] = static_cast<int>(std::lround((breedte - 700) * factor[i]));
    return x;
}

// The headings of a row stand in one size on A4 and on Letter, in English and
// in Dutch, grams or ounces: the table's column headings (whole, as the test
// above shows) and the travel form's heading of each meal with the headings
// of its blanks.
TEST_F(PrintenTest, EachHeadingRowHasOneSize)
{
    DV_data.L_ochtend = {Kip, Appel};
    Op_Elk_Papier([&](const QSize vlak, bool) {
        Zet_Pagina(vlak.width(), vlak.height());
        Print_Daguittreksel();
        std::map<double, QStringList> maten;
        for (const Stuk& s : opname->Stukken())
            if (s.soort == Soort::Tekst && s.letter.e3) maten[s.letter.punten] << s.tekst;
        EXPECT_EQ(maten.size(), 1u) << "the column headings in " << maten.size() << " sizes";
        EXPECT_GE(maten.begin()->first, Kleinste_Kop);
        EXPECT_GE(maten.begin()->second.size(), 11);

        Zet_Pagina(vlak.width(), vlak.height());
        Print_Reisformulier();
        for (const int item : {35, 37, 38}) {
            const auto kop = std::find_if(opname->Stukken().begin(), opname->Stukken().end(),
                                          [&](const Stuk& s) { return s.tekst == Taal_Printen[item]; });
            ASSERT_NE(kop, opname->Stukken().end()) << item;
            std::vector<double> rij;
            for (const Stuk& s : opname->Stukken())
                if (s.soort == Soort::Tekst && s.y == kop->y) rij.push_back(s.letter.punten);
            ASSERT_EQ(rij.size(), 3u) << item;
            EXPECT_TRUE(std::all_of(rij.begin(), rij.end(), [&](double p) { return p == rij[0]; })) << item;
        }
    });
}

// The travel form's answer lines end at the rule on A4 and on Letter, in
// English and in Dutch: never past its end, and where the form's 59
// underscores would run past it, short of it by less than one underscore. In
// the PDF file each line is as wide as measured, so it ends there too.
TEST_F(PrintenTest, TravelFormAnswerLinesEndAtTheRule)
{
    for (const QPageSize::PageSizeId papier : {QPageSize::A4, QPageSize::Letter}) {
        for (const bool nederlands : {false, true}) {
            SCOPED_TRACE(std::string(papier == QPageSize::A4 ? "A4" : "Letter") + (nederlands ? ", Dutch" : ", English"));
            (nederlands ? Vul_Nederlandse_Teksten : Vul_Engelse_Teksten)();
            const QString pdf = QDir::homePath() + QStringLiteral("/formulier.pdf");
            std::shared_ptr<Pagina> pagina(Maak_Pdfpagina(pdf, papier).release());
            opname = std::dynamic_pointer_cast<Opnamepagina>(pagina);
            ASSERT_TRUE(opname);
            Paginamaker() = [this](const QString&) -> std::unique_ptr<Pagina> {
                return std::make_unique<Doorgeefpagina>(opname);
            };
            Print_Reisformulier();
            const int regel_eind = opname->Breedte() - 300;
            std::vector<double> breedtes;
            for (const Stuk& s : opname->Stukken()) {
                if (s.soort != Soort::Tekst || s.x != 4000 || !s.tekst.startsWith(u'_')) continue;
                const double breedte = Tekstbreedte(s.tekst, s.letter);
                breedtes.push_back(breedte);
                EXPECT_LE(s.x + breedte, regel_eind) << s.y;
                if (s.tekst.size() < 59) {
                    EXPECT_GT(s.x + breedte + Tekstbreedte(QStringLiteral("_"), s.letter), regel_eind) << s.y;
                }
            }
            EXPECT_EQ(breedtes.size(), 36u);
            std::vector<double> gedrukt;
            for (const Pdfwoord& w : Pdfwoorden(pdf))
                if (w.tekst.size() > 20 && w.tekst.count(u'_') == w.tekst.size()) gedrukt.push_back((w.x2 - w.x1) * 20);
            ASSERT_EQ(gedrukt.size(), breedtes.size());
            for (size_t i = 0; i < gedrukt.size(); ++i) EXPECT_NEAR(gedrukt[i], breedtes[i], 2) << i;
        }
    }
}

// A heading that takes less room keeps its size; one too wide is set smaller,
// then on two lines (at a blank, else inside its word), and is cut only when
// nothing else holds it.
TEST(Koppen, SmallerThenTwoLinesThenCut)
{
    const Letter acht{QStringLiteral("Arial"), 8, true, true, true};
    const auto breedte = [&](const char* t, double punten) {
        Letter l = acht;
        l.punten = punten;
        return static_cast<int>(std::ceil(Tekstbreedte(QString::fromUtf8(t), l)));
    };
    struct Geval {
        const char* tekst;
        int breedte, hoogte;
        double punten;
        QStringList regels;
    } const gevallen[] = {
        {"Protein:", breedte("Protein:", 8), 300, 8, {"Protein:"}},
        {"Protein:", breedte("Protein:", 7), 300, 7, {"Protein:"}},
        {"Protein:", breedte("Protein:", 6), 300, 6, {"Protein:"}},
        // Two lines of 6.5 points stand within 300 twips; of 7 points not.
        {"Fat (u) :", breedte("Fat (u) :", 6) - 1, 300, 6.5, {"Fat", "(u) :"}},
        {"Protein:", breedte("Protein:", 6) - 1, 300, 6.5, {"Pro-", "tein:"}},
        {"Protein:", breedte("Protein:", 6) - 1, 2 * static_cast<int>(std::lround(Regelhoogte(acht))) + 1, 8, {"Pro-", "tein:"}},
        // No room for a second line, or none that fits: cut.
        {"Protein:", breedte("Protein:", 6) - 1, 0, 6, {"Protei..."}},
        {"Protein:", breedte("Pro", 6), 300, 6, {"..."}}, // cut, however short
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.tekst) + " in " + std::to_string(g.breedte) + " by " + std::to_string(g.hoogte));
        const Kopzetting kop = Zet_Kop(QString::fromUtf8(g.tekst), acht, g.breedte, g.hoogte);
        EXPECT_EQ(kop.letter.punten, g.punten);
        if (g.regels == QStringList{"..."}) {
            ASSERT_EQ(kop.regels.size(), 1);
            EXPECT_TRUE(kop.regels[0].endsWith(QStringLiteral("..."))) << kop.regels[0].toStdString();
        } else {
            EXPECT_EQ(kop.regels, g.regels);
        }
        EXPECT_TRUE(kop.letter.e1 && kop.letter.e2 && kop.letter.e3);
        for (const QString& r : kop.regels) EXPECT_LE(Tekstbreedte(r, kop.letter), g.breedte) << r.toStdString();
    }
}

// The headings of a row take one size: the largest at which each of them is
// whole in its room, on one line or, where the room below allows, on two.
TEST(Koppen, OneRowInOneSize)
{
    const Letter acht{QStringLiteral("Arial"), 8, true, true, true};
    Letter vet = acht;
    vet.punten = 10;
    vet.e3 = false;
    Letter gewoon{QStringLiteral("Arial"), 10};
    const auto breedte = [](const char* t, Letter l, double punten) {
        l.punten = punten;
        return static_cast<int>(std::ceil(Tekstbreedte(QString::fromUtf8(t), l)));
    };
    const auto kop = [](const char* t, const Letter& l, int b) { return Koprijkop{QString::fromUtf8(t), l, b}; };
    struct Geval {
        const char* wat;
        std::vector<Koprijkop> koppen;
        int hoogte;
        double punten;
        std::vector<QStringList> regels;
    } const gevallen[] = {
        {"all fit", {kop("Kj:", acht, 1000), kop("Protein:", acht, breedte("Protein:", acht, 8))}, 300, 8,
         {{"Kj:"}, {"Protein:"}}},
        {"one narrow column sets the row smaller",
         {kop("Kj:", acht, 1000), kop("Protein:", acht, breedte("Protein:", acht, 7))}, 300, 7, {{"Kj:"}, {"Protein:"}}},
        // Alone, "Protein:" would take one line of 6 points; in this row it
        // takes the row's size, on two lines.
        {"two lines where the row's size is too wide for one",
         {kop("Protein:", acht, breedte("Protein:", acht, 6)), kop("Fat (u) :", acht, breedte("Fat (u) :", acht, 6) - 1)},
         300, 6.5, {{"Pro-", "tein:"}, {"Fat", "(u) :"}}},
        {"headings of other emphases",
         {kop("Morning:", vet, breedte("Morning:", vet, 9)), kop("Count:", gewoon, 2000)}, 0, 9, {{"Morning:"}, {"Count:"}}},
        {"no room below for a second line",
         {kop("Kj:", acht, 1000), kop("Fat (u) :", acht, breedte("Fat (u) :", acht, 6))}, 0, 6, {{"Kj:"}, {"Fat (u) :"}}},
        {"nothing holds one: the smallest size, that one cut",
         {kop("Kj:", acht, 1000), kop("Protein:", acht, breedte("Pro", acht, 6))}, 300, 6, {{"Kj:"}, {"..."}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::vector<Kopzetting> rij = Zet_Koprij(g.koppen, g.koppen.front().letter.punten, g.hoogte);
        ASSERT_EQ(rij.size(), g.koppen.size());
        for (size_t i = 0; i < rij.size(); ++i) {
            EXPECT_EQ(rij[i].letter.punten, g.punten) << i;
            Letter zonder_maat = rij[i].letter;
            zonder_maat.punten = g.koppen[i].letter.punten;
            EXPECT_EQ(zonder_maat, g.koppen[i].letter) << "the emphases stay";
            if (g.regels[i] == QStringList{"..."}) {
                ASSERT_EQ(rij[i].regels.size(), 1);
                EXPECT_TRUE(rij[i].regels[0].endsWith(QStringLiteral("..."))) << rij[i].regels[0].toStdString();
            } else {
                EXPECT_EQ(rij[i].regels, g.regels[i]);
            }
            for (const QString& r : rij[i].regels)
                EXPECT_LE(Tekstbreedte(r, rij[i].letter), g.koppen[i].breedte) << r.toStdString();
        }
    }
}

// A number too wide for its room is set smaller, half a point at a time, and
// below a point as small as it must be: it is never cut.
TEST(Getallen, SetSmallerNeverCut)
{
    const Letter acht{QStringLiteral("Arial"), 8};
    const auto breedte = [&](const QString& t, double punten) {
        Letter l = acht;
        l.punten = punten;
        return static_cast<int>(std::ceil(Tekstbreedte(t, l)));
    };
    const QString getal = QStringLiteral("65000");
    const struct {
        int breedte;
        double punten;
    } gevallen[] = {
        {breedte(getal, 8), 8},
        {breedte(getal, 8) - 1, 7.5},
        {breedte(getal, 6.5), 6.5},
        {breedte(getal, 4.5) + 1, 4.5},
        {breedte(getal, 1), 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.breedte);
        const Letter l = Zet_Getal(getal, acht, g.breedte);
        EXPECT_EQ(l.punten, g.punten);
        EXPECT_EQ(l.naam, acht.naam);
    }
    // A number of 400 digits in a column of the table: below a point, whole.
    const QString lang(400, u'9');
    const Letter klein = Zet_Getal(lang, acht, 443);
    EXPECT_LT(klein.punten, 1);
    EXPECT_GT(klein.punten, 0);
    EXPECT_LE(Tekstbreedte(lang, klein), 443);
}

// The PDF file printer of the settings asks where to write, in the reports
// folder under the job's title, and writes the pages there; a cancelled
// choice prints nothing, and a file that cannot be written is reported.
TEST_F(PrintenTest, ThePdfFilePrinterWritesWhereTheUserChooses)
{
    Settings[SettingsLid::Printer] = Pdf_Printer;
    Rapporten_Map = QDir::homePath() + QStringLiteral("/Reports/");
    DV_data.L_ochtend = {Appel, Appel, Kip};
    DV_data.L_middag = {Brood};
    test::ScriptedDialogen dialogen;
    const QString pdf = QDir::homePath() + QStringLiteral("/dag.pdf");
    dialogen.verwacht(QDir::homePath() + QStringLiteral("/dag")); // ".pdf" is added
    Print_Daguittreksel();
    EXPECT_TRUE(apparaten.isEmpty()) << "no print queue is asked for";
    ASSERT_EQ(dialogen.vragen().size(), 1u);
    EXPECT_EQ(dialogen.vragen()[0].soort, test::ScriptedDialogen::Soort::Opslaan);
    EXPECT_EQ(dialogen.vragen()[0].titel, QStringLiteral("PDF file"));
    EXPECT_EQ(dialogen.vragen()[0].begin, Rapporten_Map + QStringLiteral("Dorvane FOOD Summary of this day.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tekst = Pdftotext(pdf);
    for (const char* verwacht : {"Dorvane FOOD Summary of this day", "Anna Jansen", "Reference ID: R-17",
                                 "Bread, brown", "Chicken breast", "Total nutritional values:", "Kilojoules:",
                                 "1260 Kj", "Printed on:"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << tekst.toStdString();
    EXPECT_LT(tekst.indexOf(QStringLiteral("Personal details:")), tekst.indexOf(QStringLiteral("Food items:")));
    EXPECT_LT(tekst.indexOf(QStringLiteral("Bread, brown")), tekst.indexOf(QStringLiteral("Total nutritional")));
    Niets_Overlapt(pdf);

    // Cancelled: nothing printed, nothing said.
    dialogen.verwacht(QString());
    Print_Reisformulier();
    EXPECT_EQ(QDir(QDir::homePath()).entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList{"dag.pdf"});

    const QString reis = QDir::homePath() + QStringLiteral("/reis.pdf");
    dialogen.verwacht(reis);
    Print_Reisformulier();
    EXPECT_EQ(dialogen.vragen().back().begin, Rapporten_Map + QStringLiteral("Dorvane travel form.pdf"));
    const QString formulier = Pdftotext(reis);
    for (const char* verwacht : {"Dorvane travel form", "Morning:", "Afternoon:", "Evening:", "Count:"})
        EXPECT_TRUE(formulier.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << formulier.toStdString();
    Niets_Overlapt(reis);

    const QString nergens = QDir::homePath() + QStringLiteral("/geen/map/reis.pdf");
    dialogen.verwacht(nergens);
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht();
    Print_Reisformulier();
    ASSERT_EQ(meldingen.boxen().size(), 1u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF10-1")));
    EXPECT_FALSE(QFile::exists(nergens));
}

// The real PDF page, A4 and Letter, English and Dutch: each text of the
// recording stands whole at its place in the file (headings on two lines
// too), nothing runs into another, both jobs stay within the lines across
// the page, and names and units keep their commas.
TEST_F(PrintenTest, OnThePdfPageEveryTextIsWholeAtItsPlace)
{
    DV_data.L_ochtend = {Kip, Zalm, Zalm};
    DV_data.L_avond = {Brood};
    constexpr double Marge = 10 / 25.4 * 72; // in points
    for (const QPageSize::PageSizeId papier : {QPageSize::A4, QPageSize::Letter}) {
        for (const bool nederlands : {false, true}) {
            (nederlands ? Vul_Nederlandse_Teksten : Vul_Engelse_Teksten)();
            for (const bool formulier : {false, true}) {
                const std::string naam = std::string(formulier ? "reis" : "dag") +
                                         (papier == QPageSize::A4 ? "-a4" : "-letter") + (nederlands ? "-nl" : "-en");
                SCOPED_TRACE(naam);
                const QString pdf = QDir::homePath() + u'/' + QString::fromStdString(naam) + QStringLiteral(".pdf");
                std::shared_ptr<Pagina> pagina(Maak_Pdfpagina(pdf, papier).release());
                opname = std::dynamic_pointer_cast<Opnamepagina>(pagina);
                ASSERT_TRUE(opname);
                Paginamaker() = [this](const QString&) -> std::unique_ptr<Pagina> {
                    return std::make_unique<Doorgeefpagina>(opname);
                };
                (formulier ? Print_Reisformulier : Print_Daguittreksel)();
                ASSERT_TRUE(QFile::exists(pdf));
                // DV_PRINT_PDF_MAP keeps the pages in a folder, to look at them.
                if (const char* map = std::getenv("DV_PRINT_PDF_MAP"))
                    QFile::copy(pdf, QString::fromLocal8Bit(map) + u'/' + QString::fromStdString(naam) + QStringLiteral(".pdf"));
                const std::vector<Pdfwoord> woorden = Pdfwoorden(pdf);
                for (const Stuk& s : opname->Stukken()) {
                    const QString tekst = s.tekst.simplified();
                    if (s.soort != Soort::Tekst || tekst.isEmpty()) continue;
                    // The first word begins after the blanks before it.
                    const QString blanco = s.tekst.left(s.tekst.indexOf(tekst.front()));
                    const double x = Marge + (s.x + Tekstbreedte(blanco, s.letter)) / 20.0, y = Marge + s.y / 20.0;
                    const auto begin = std::find_if(woorden.begin(), woorden.end(), [&](const Pdfwoord& w) {
                        return w.pagina == s.pagina && std::abs(w.x1 - x) < 1.5 && std::abs(w.y1 - y) < 1.5;
                    });
                    if (begin == woorden.end()) {
                        ADD_FAILURE() << "nothing at the place of \"" << tekst.toStdString() << "\"";
                        continue;
                    }
                    std::vector<Pdfwoord> regel;
                    for (const Pdfwoord& w : woorden)
                        if (w.pagina == s.pagina && std::abs(w.y1 - begin->y1) < 0.5 && w.x1 >= begin->x1)
                            regel.push_back(w);
                    std::sort(regel.begin(), regel.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
                    QString gelezen;
                    for (const Pdfwoord& w : regel) {
                        if (gelezen.size() >= tekst.size()) break;
                        gelezen += (gelezen.isEmpty() ? QString() : QStringLiteral(" ")) + w.tekst;
                    }
                    EXPECT_EQ(gelezen, tekst);
                }
                Niets_Overlapt(pdf);
                const double regel_eind = Marge + (opname->Breedte() - 300) / 20.0;
                for (const Pdfwoord& w : woorden) EXPECT_LE(w.x2, regel_eind + 0.5) << w.tekst.toStdString();
                if (formulier) continue;
                const QString tekst = Pdftotext(pdf);
                for (const char* verwacht : {"Fish, salmon, Atlantic, farmed", "fillet, 3,5 oz", "Bread, brown"})
                    EXPECT_TRUE(tekst.contains(QString::fromUtf8(verwacht))) << verwacht;
            }
        }
    }
}

// The largest values a row holds print whole, never cut and never touching
// the next column, on A4 and on Letter, in English and in Dutch, in grams and
// in ounces, on the recording and in the PDF file: a number too wide for its
// column is set in the largest smaller size that holds it, on the row's
// baseline, and ends at least 100 twips (5 points) before the next column.
// The largest portion a user types is a unit of 9999 g (four digits) of pure
// fat (37 kJ and 9 kcal a gram), no nutrient above the portion's weight; the
// fold adds up a day's equal entries, at most 50 a meal: 150. Beyond that, a
// drop takes a meal to 59 entries (177 a day), a meal combined into one food
// item holds the values of many portions, and a day file may hold any value.
// And the row that was reported: 65000 kJ, 15535 kcal, 1000 g.
TEST_F(PrintenTest, NumbersAreNeverCutNorTouchTheNextColumn)
{
    const QString grootst =
        test::Regel({"Lard", "block", "9999", "369963", "89991", "9999", "9999", "9999", "9999", "9999", "0", ""});
    const QString samengesteld = test::Regel(
        {"Combined meal", "dish", "99990", "3699630", "899910", "99990", "99990", "99990", "99990", "99990", "0", ""});
    const QString gemeld =
        test::Regel({"Reported", "g", "100", "65000", "15535", "1000", "1000", "1000", "1000", "1000", "0", ""});
    const QString enorm = test::Regel({"Huge", "g", "1", "1e20", "0", "0", "0", "0", "0", "0", "0", ""});
    QStringList maaltijd;
    for (int i = 0; i < 59; ++i) maaltijd << samengesteld;
    for (int i = 0; i < 50; ++i) maaltijd << grootst;
    DV_data.L_ochtend = maaltijd + QStringList{gemeld, enorm};
    DV_data.L_middag = maaltijd;
    DV_data.L_avond = maaltijd;
    // The cells of each row from the count to the carbohydrates, the weight
    // in grams; then the weight in ounces.
    const struct {
        std::vector<const char*> cellen;
        const char* oz;
    } rijen[] = {
        {{"177", "17698230", "654834510", "159284070", "17698230", "17698230", "17698230", "17698230.000", "17698230"},
         "624286.7"},
        {{"150", "1499850", "55494450", "13498650", "1499850", "1499850", "1499850", "1499850.000", "1499850"},
         "52905.7"},
        {{"1", "100", "65000", "15535", "1000", "1000", "1000", "1000.000", "1000"}, "3.5"},
        {{"1", "1", "100000000000000000000", "0", "0", "0", "0", "0.000", "0"}, "0"},
    };
    constexpr double Marge = 10 / 25.4 * 72; // in points
    const Letter acht{QStringLiteral("Arial"), 8};
    for (const QPageSize::PageSizeId papier : {QPageSize::A4, QPageSize::Letter}) {
        for (const bool nederlands : {false, true}) {
            (nederlands ? Vul_Nederlandse_Teksten : Vul_Engelse_Teksten)();
            const QString teken = nederlands ? QStringLiteral(",") : QStringLiteral(".");
            platform::systeem().decimaalTeken = [teken] { return teken; };
            for (const char* eenheid : {"0", "1"}) {
                const std::string naam = std::string("getallen") + (papier == QPageSize::A4 ? "-a4" : "-letter") +
                                         (nederlands ? "-nl" : "-en") + (eenheid == std::string("1") ? "-oz" : "-g");
                SCOPED_TRACE(naam);
                Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(eenheid);
                const QString pdf = QDir::homePath() + u'/' + QString::fromStdString(naam) + QStringLiteral(".pdf");
                std::shared_ptr<Pagina> pagina(Maak_Pdfpagina(pdf, papier).release());
                opname = std::dynamic_pointer_cast<Opnamepagina>(pagina);
                ASSERT_TRUE(opname);
                Paginamaker() = [this](const QString&) -> std::unique_ptr<Pagina> {
                    return std::make_unique<Doorgeefpagina>(opname);
                };
                Print_Daguittreksel();
                ASSERT_TRUE(QFile::exists(pdf));
                if (const char* map = std::getenv("DV_PRINT_PDF_MAP"))
                    QFile::copy(pdf, QString::fromLocal8Bit(map) + u'/' + QString::fromStdString(naam) + QStringLiteral(".pdf"));
                const std::vector<Pdfwoord> woorden = Pdfwoorden(pdf);
                const int breedte = opname->Breedte();
                const std::array<int, 11> x = Kolomstarts(breedte);
                for (size_t k = 0; k < std::size(rijen); ++k) {
                    const int y = 3200 + 300 * static_cast<int>(k);
                    for (size_t i = 2; i < x.size(); ++i) {
                        QString verwacht = QString::fromLatin1(i == 3 && eenheid == std::string("1")
                                                                   ? rijen[k].oz
                                                                   : rijen[k].cellen[i - 2]);
                        verwacht.replace(u'.', teken);
                        SCOPED_TRACE(verwacht.toStdString());
                        const auto cel = std::find_if(opname->Stukken().begin(), opname->Stukken().end(),
                                                      [&](const Stuk& s) {
                                                          return s.soort == Soort::Tekst && s.x == x[i] &&
                                                                 s.y >= y && s.y < y + 300;
                                                      });
                        ASSERT_NE(cel, opname->Stukken().end());
                        EXPECT_EQ(cel->tekst, verwacht);
                        // Within its room, in the largest size that fits it.
                        const int eind = i + 1 < x.size() ? x[i + 1] - 100 : breedte - 300;
                        EXPECT_LE(cel->x + Tekstbreedte(cel->tekst, cel->letter), eind);
                        EXPECT_LE(cel->letter.punten, 8);
                        if (cel->letter.punten < 8) {
                            Letter groter = cel->letter;
                            groter.punten += 0.5;
                            EXPECT_GT(cel->x + Tekstbreedte(cel->tekst, groter), eind) << cel->letter.punten;
                        }
                        // On the row's baseline.
                        EXPECT_NEAR(cel->y + Bovenlengte(cel->letter), y + Bovenlengte(acht), 1);
                        // In the file: whole, and ending 5 points before the
                        // next column.
                        const auto woord = std::find_if(woorden.begin(), woorden.end(), [&](const Pdfwoord& w) {
                            return std::abs(w.x1 - (Marge + cel->x / 20.0)) < 1 && w.y1 > Marge + y / 20.0 - 1 &&
                                   w.y1 < Marge + (y + 300) / 20.0;
                        });
                        ASSERT_NE(woord, woorden.end());
                        EXPECT_EQ(woord->tekst, verwacht);
                        EXPECT_LE(woord->x2, Marge + eind / 20.0 + 0.1);
                    }
                }
                // Nothing on the page is cut, the totals included.
                for (const Stuk& s : opname->Stukken()) {
                    if (s.soort == Soort::Tekst) {
                        EXPECT_FALSE(s.tekst.endsWith(QStringLiteral("..."))) << s.tekst.toStdString();
                        EXPECT_LE(s.x + Tekstbreedte(s.tekst, s.letter), breedte - 300) << s.tekst.toStdString();
                    }
                }
                Niets_Overlapt(pdf);
            }
        }
    }
}

// Run in the scheduler's process before it becomes the scheduler (only calls
// that are safe between fork and exec): the scheduler is killed when the test
// process ends, however it ends (a crash, a sanitizer's abort, a time-out),
// and a cleaner process of its own removes `map` once it has gone.
void Bind_Aan_Test(pid_t test, const char* rm, const char* map)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != test) ::_exit(127); // the test has already gone
    const pid_t planner = ::getpid();
    if (::fork() != 0) return; // the scheduler (without a cleaner when the fork failed)

    // The cleaner holds none of the test's files open, so that nobody waits
    // for it to close them.
    const int leeg = ::open("/dev/null", O_RDWR);
    if (leeg >= 0)
        for (int fd = 0; fd <= 2; ++fd) ::dup2(leeg, fd);
    if (::close_range(3, ~0U, 0) != 0)
        for (int fd = 3; fd < 4096; ++fd) ::close(fd);
    sigset_t signaal;
    ::sigemptyset(&signaal);
    ::sigaddset(&signaal, SIGUSR1);
    ::sigprocmask(SIG_BLOCK, &signaal, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    int ontvangen = 0;
    if (::getppid() == planner) ::sigwait(&signaal, &ontvangen);
    const char* const argumenten[] = {"rm", "-rf", "--", map, nullptr};
    ::execv(rm, const_cast<char* const*>(argumenten));
    ::_exit(127);
}

// Sets an environment variable for as long as it lives, then puts back what
// was there before.
class Omgevingswaarde {
public:
    Omgevingswaarde(const char* naam, const QByteArray& waarde)
        : naam_(naam), was_gezet_(qEnvironmentVariableIsSet(naam)), oud_(qgetenv(naam))
    {
        qputenv(naam_, waarde);
    }
    ~Omgevingswaarde()
    {
        if (was_gezet_) qputenv(naam_, oud_);
        else qunsetenv(naam_);
    }
    Omgevingswaarde(const Omgevingswaarde&) = delete;
    Omgevingswaarde& operator=(const Omgevingswaarde&) = delete;

private:
    const char* naam_;
    bool was_gezet_;
    QByteArray oud_;
};

// A CUPS scheduler of the test's own, on a socket in a temporary folder, with
// one print queue "TestPdf" that writes each job as a PDF file. The program
// finds it through CUPS_SERVER. Stopped when it goes out of scope, and killed
// with its folder removed when the test process dies first.
class Cupsplanner {
public:
    static QString Programma(const char* naam)
    {
        return QStandardPaths::findExecutable(QString::fromLatin1(naam),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                               QStringLiteral("/sbin"), QStringLiteral("/bin")});
    }

    // Starts the scheduler and adds the queue; "" or why not.
    QString Start()
    {
        if (!map_.isValid()) return QStringLiteral("no temporary folder");
        map_.setAutoRemove(false); // the destructor removes it
        const QString m = map_.path();
        // The filters run as another user: they read the queue's settings
        // and write temporary files here.
        QFile::setPermissions(m, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* sub : {"root", "spool", "cache", "state", "log"}) QDir(m).mkdir(QString::fromLatin1(sub));
        QDir(m).mkdir(QStringLiteral("tmp"));
        ::chmod(QFile::encodeName(m + QStringLiteral("/tmp")).constData(), 01777);
        const auto schrijf = [&](const QString& naam, const QString& tekst) {
            QFile f(m + u'/' + naam);
            return f.open(QIODevice::WriteOnly) && f.write(tekst.toUtf8()) == tekst.toUtf8().size();
        };
        if (!schrijf(QStringLiteral("cupsd.conf"),
                     QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                    "  Allow all\n</Location>\n")
                         .arg(Socket())) ||
            !schrijf(QStringLiteral("cups-files.conf"),
                     QStringLiteral("FileDevice Yes\nServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                                    "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                                    "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n")
                         .arg(m)))
            return QStringLiteral("the configuration could not be written");
        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_.setChildProcessModifier(
            [test = ::getpid(), rm = QFile::encodeName(Programma("rm")), map = QFile::encodeName(m)] {
                Bind_Aan_Test(test, rm.constData(), map.constData());
            });
        cupsd_.start(Programma("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), m + QStringLiteral("/cupsd.conf"),
                                          QStringLiteral("-s"), m + QStringLiteral("/cups-files.conf")});
        if (!cupsd_.waitForStarted(10000)) return QStringLiteral("cupsd did not start");
        gestart_ = true;
        const QDeadlineTimer klaar(10000);
        while (!QFileInfo(Socket()).exists()) {
            if (klaar.hasExpired() || cupsd_.state() != QProcess::Running) return QStringLiteral("cupsd does not listen");
            QThread::msleep(20);
        }
        QString uit;
        if (Draai("lpadmin", {QStringLiteral("-h"), Socket(), QStringLiteral("-p"), QStringLiteral("TestPdf"),
                              QStringLiteral("-v"), QStringLiteral("file:") + Uitvoer(), QStringLiteral("-P"),
                              QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
                              QStringLiteral("-E")},
                  uit) != 0)
            return QStringLiteral("lpadmin failed: ") + uit;
        return {};
    }

    ~Cupsplanner()
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        // The scheduler's cleaner removes the folder once it has gone; what
        // it leaves goes here.
        const QDeadlineTimer klaar(gestart_ ? 10000 : 0);
        while (QFileInfo::exists(map_.path()) && !klaar.hasExpired()) QThread::msleep(10);
        if (QFileInfo::exists(map_.path())) QDir(map_.path()).removeRecursively();
    }

    qint64 Pid() const { return cupsd_.processId(); }
    QString Map() const { return map_.path(); }
    QString Socket() const { return map_.path() + QStringLiteral("/cups.sock"); }
    QString Uitvoer() const { return map_.path() + QStringLiteral("/uit.pdf"); }

    // Waits until the queue has done its jobs; the error log when it fails.
    QString Wacht_Tot_Gedaan()
    {
        const QDeadlineTimer klaar(30000);
        QString uit;
        while (!klaar.hasExpired()) {
            if (Draai("lpstat", {QStringLiteral("-h"), Socket(), QStringLiteral("-o"), QStringLiteral("TestPdf")},
                      uit) == 0 &&
                uit.trimmed().isEmpty() && QFileInfo(Uitvoer()).size() > 0)
                return {};
            QThread::msleep(50);
        }
        QFile log(map_.path() + QStringLiteral("/log/error_log"));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("the job was not done: ") + uit + u'\n' + QString::fromUtf8(log.readAll());
    }

private:
    int Draai(const char* programma, const QStringList& argumenten, QString& uit)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Programma(programma), argumenten);
        if (!p.waitForFinished(10000)) return -1;
        uit = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir map_{QStringLiteral("/tmp/dvcups-XXXXXX")};
    QProcess cupsd_;
    bool gestart_ = false;
};

void Print_Door_De_Wachtrij(Cupsplanner& cups);

// The settings choose the scheduler's queue by its name, and both jobs print
// through it: Qt hands the pages to CUPS, whose queue writes them as a PDF.
// CUPS_SERVER is set back afterwards.
TEST_F(PrintenTest, ThroughARealPrintQueue)
{
    if (Cupsplanner::Programma("cupsd").isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "cupsd is not installed (tools/test.sh installs it)";
        GTEST_SKIP() << "cupsd is not installed";
    }
    const bool was_gezet = qEnvironmentVariableIsSet("CUPS_SERVER");
    const QByteArray was = qgetenv("CUPS_SERVER");
    {
        Cupsplanner cups;
        const QString fout = cups.Start();
        ASSERT_TRUE(fout.isEmpty()) << fout.toStdString();
        const Omgevingswaarde server("CUPS_SERVER", QFile::encodeName(cups.Socket()));
        Print_Door_De_Wachtrij(cups);
    }
    // The scheduler's address is gone with it.
    EXPECT_EQ(qEnvironmentVariableIsSet("CUPS_SERVER"), was_gezet);
    EXPECT_EQ(qgetenv("CUPS_SERVER"), was);
}

void Print_Door_De_Wachtrij(Cupsplanner& cups)
{
    // The program's own list of installed printers, as the settings show it.
    platform::installeerWidgetDialogen();
    platform::setDialogService(nullptr);
    ASSERT_TRUE(platform::geinstalleerdePrinters()().contains(QStringLiteral("TestPdf")))
        << platform::geinstalleerdePrinters()().join(u',').toStdString();
    Settings[SettingsLid::Printer] = QStringLiteral("TestPdf");
    Paginamaker() = &Maak_Printerpagina;
    DV_data.L_ochtend = {Appel, Kip};
    DV_data.L_middag = {Brood};

    Print_Daguittreksel();
    QString wacht = cups.Wacht_Tot_Gedaan();
    ASSERT_TRUE(wacht.isEmpty()) << wacht.toStdString();
    const QString dag = Pdftotext(cups.Uitvoer());
    for (const char* verwacht : {"Dorvane FOOD Summary of this day", "Anna Jansen", "Bread, brown", "Chicken breast",
                                 "Total nutritional values:", "Printed on:"})
        EXPECT_TRUE(dag.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << dag.toStdString();
    Niets_Overlapt(cups.Uitvoer());

    ASSERT_TRUE(QFile::remove(cups.Uitvoer()));
    Print_Reisformulier();
    wacht = cups.Wacht_Tot_Gedaan();
    ASSERT_TRUE(wacht.isEmpty()) << wacht.toStdString();
    const QString reis = Pdftotext(cups.Uitvoer());
    for (const char* verwacht : {"Dorvane travel form", "Reference ID: R-17", "Morning:", "Evening:"})
        EXPECT_TRUE(reis.contains(QString::fromUtf8(verwacht))) << verwacht << "\n" << reis.toStdString();
    Niets_Overlapt(cups.Uitvoer());
}

// Whether the process `pid` has ended (a zombie that nobody reaped has).
bool Is_Beeindigd(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray regel = stat.readAll();
    const qsizetype na_naam = regel.lastIndexOf(") ");
    return na_naam < 0 || regel.mid(na_naam + 2, 1) == "Z";
}

// A test process that started a scheduler and is killed takes the scheduler
// and its folder with it. The test runs itself as that process: with
// DV_CUPS_KIND set it starts the scheduler, writes its process id and folder
// to the file named there, and kills itself.
TEST_F(PrintenTest, TheSchedulerEndsWhenItsTestProcessIsKilled)
{
    if (qEnvironmentVariableIsSet("DV_CUPS_KIND")) {
        Cupsplanner cups;
        const QString fout = cups.Start();
        QFile uit(qEnvironmentVariable("DV_CUPS_KIND"));
        if (uit.open(QIODevice::WriteOnly)) {
            uit.write(fout.isEmpty() ? QStringLiteral("%1\n%2\n").arg(cups.Pid()).arg(cups.Map()).toUtf8()
                                     : fout.toUtf8());
            uit.close();
        }
        ::raise(SIGKILL);
    }
    if (Cupsplanner::Programma("cupsd").isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) FAIL() << "cupsd is not installed (tools/test.sh installs it)";
        GTEST_SKIP() << "cupsd is not installed";
    }
    const QString bestand = QDir::homePath() + QStringLiteral("/kind.txt");
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("DV_CUPS_KIND"), bestand);
    kind.setProcessEnvironment(omgeving);
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=PrintenTest.TheSchedulerEndsWhenItsTestProcessIsKilled")});
    ASSERT_TRUE(kind.waitForFinished(60000));
    EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit);

    QFile in(bestand);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(in.readAll()).split(u'\n');
    const qint64 pid = regels.value(0).toLongLong();
    const QString map = regels.value(1);
    ASSERT_GT(pid, 0) << regels.join(u'\n').toStdString();
    ASSERT_TRUE(map.startsWith(QStringLiteral("/tmp/dvcups-"))) << map.toStdString();

    // It goes at once; the deadline only bounds the wait when it does not.
    const QDeadlineTimer klaar(20000);
    while (!(Is_Beeindigd(pid) && !QFileInfo::exists(map)) && !klaar.hasExpired()) QThread::msleep(20);
    EXPECT_TRUE(Is_Beeindigd(pid)) << "cupsd " << pid << " still runs";
    EXPECT_FALSE(QFileInfo::exists(map)) << map.toStdString();
    if (!Is_Beeindigd(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
    if (QFileInfo::exists(map)) QDir(map).removeRecursively();
}

} // namespace
} // namespace dv
