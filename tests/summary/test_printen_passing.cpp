// Every printed text fits its room, on A4 and Letter in both languages: each
// text within its column, every heading and label whole (smaller or on two
// lines), the body's measures within the page in every unit system, one size
// for each row of headings, and the largest numbers a row holds never cut,
// on the recording and in the PDF file.

#include "PrintenTest.h"

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;
using test::Appel;
using test::Doorgeefpagina;
using test::Kip;
using test::Niets_Overlapt;
using test::Pdfwoord;
using test::Pdfwoorden;
using test::PrintenTest;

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
        // A long name stays whole within its row, smaller or on two lines; a
        // short one stays as it is.
        QStringList kip;
        for (const Stuk& s : opname->Stukken())
            if (s.soort == Soort::Tekst && s.x == 400 && s.y >= 3200 && s.y < 3500) kip << s.tekst;
        EXPECT_EQ(kip.join(u' ').toStdString(), "Chicken breast fillet, grilled without its skin (Alaska style)");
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

// The user's details, the reference ID with its label and the table's names
// and units print whole on A4 and on Letter, in English and in Dutch, grams
// or ounces, in every unit system, with the widest a profile holds: where one
// is too wide for its room, smaller or on two lines where the room below
// allows, as a heading is; never cut, never below 6 points. A translator's
// footer of the travel form too long for one line takes two, within the
// page, also where the form closes up its rows.
TEST_F(PrintenTest, NamesAndLabelsPrintWholeSmallerOrOnTwoLines)
{
    const char* const kip = "Chicken breast fillet, grilled without its skin (Alaska style)";
    const char* const forel = "fillet of about 120 g, grilled, without its skin";
    DV_data.L_ochtend = {Kip, Appel,
                         test::Regel({"Trout", forel, "120", "600", "143", "20", "3", "1", "0", "0.05", "1", ""})};
    const std::pair<int, const char*> gegevens[] = {
        {ProfielLid::Name, "Anna Maria Cornelia van Oldenbarnevelt-Jansen tot Hoogeveen"},
        {ProfielLid::Address1, "Burgemeester van Karnebeek-Bloemendaalstraat 1234 bis"},
        {ProfielLid::Address2, "p/a Stichting Gezondheidscentrum Oudenbosch"},
        {ProfielLid::City, "Sint-Michielsgestel-Boxtel"},
        {ProfielLid::Province, "Noord-Brabant (Meierijstad)"},
        {ProfielLid::Postcode, "5271 AB"},
        {ProfielLid::Country, "Koninkrijk der Nederlanden"},
        {ProfielLid::ReferenceID, "NL-2026-UTRECHT-00012345"},
    };
    for (const auto& [lid, tekst] : gegevens) Profiel[lid] = QString::fromUtf8(tekst);
    Profiel[ProfielLid::WeightKG] = QStringLiteral("999999");
    Profiel[ProfielLid::GoalWeightKG] = QStringLiteral("99999,5");
    Profiel[ProfielLid::HeightMeter] = QStringLiteral("2.05");
    // Which kinds of text some case held too wide for its room at the
    // design's size: the name, the reference ID on the summary and on the
    // form, a name and a unit of the table.
    enum Soort_Tekst { Naam, Referentie_Dag, Referentie_Reis, Voedingsmiddel, Eenheid, Soorten };
    bool teBreed[Soorten] = {};
    Op_Elk_Papier([&](const QSize vlak, bool) {
        for (const char* systeem : {"0", "1", "2"}) {
            Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(systeem);
            for (const bool formulier : {false, true}) {
                SCOPED_TRACE(std::string(formulier ? "travel form" : "day summary") + ", system " + systeem);
                Zet_Pagina(vlak.width(), vlak.height());
                (formulier ? Print_Reisformulier : Print_Daguittreksel)();
                ASSERT_EQ(opname->Toestand(), Opnamepagina::Staat::Beeindigd);
                Binnen_De_Kolommen(*opname);
                // Each text with its size in the design and its kind.
                struct Heel {
                    QString tekst;
                    double punten;
                    int soort;
                };
                std::vector<Heel> teksten = {
                    {Profiel[ProfielLid::Name], 10, Naam},
                    {Taal_Printen[43] + u' ' + Profiel[ProfielLid::ReferenceID], 10,
                     formulier ? Referentie_Reis : Referentie_Dag},
                };
                if (formulier) {
                    teksten.push_back({Taal_Printen[47], 6, Soorten});
                } else {
                    for (const auto& [lid, tekst] : gegevens)
                        if (lid != ProfielLid::ReferenceID) teksten.push_back({Profiel[lid], 10, Soorten});
                    teksten.push_back({QString::fromUtf8(kip), 8, Voedingsmiddel});
                    teksten.push_back({QString::fromUtf8(forel), 8, Eenheid});
                }
                for (const Heel& h : teksten) {
                    const std::vector<const Stuk*> stukken = Heel_Gedrukt(*opname, h.tekst);
                    EXPECT_FALSE(stukken.empty()) << "\"" << h.tekst.toStdString() << "\" is not printed whole";
                    for (const Stuk* s : stukken) {
                        EXPECT_GE(s->letter.punten, Kleinste_Kop) << h.tekst.toStdString();
                        EXPECT_LE(s->x + Tekstbreedte(s->tekst, s->letter), vlak.width() - 300)
                            << "\"" << s->tekst.toStdString() << "\" runs past the lines across the page";
                    }
                    if (!stukken.empty() && h.soort < Soorten &&
                        (stukken.size() > 1 || stukken[0]->letter.punten < h.punten))
                        teBreed[h.soort] = true;
                }
                for (const Stuk& s : opname->Stukken())
                    EXPECT_FALSE(s.tekst.endsWith(QStringLiteral("..."))) << s.tekst.toStdString();
            }
        }
    });
    for (int soort = 0; soort < Soorten; ++soort) EXPECT_TRUE(teBreed[soort]) << soort;

    // A translator's footer, too long for one line on the page.
    Vul_Engelse_Teksten();
    Taal_Printen[47] += QStringLiteral(" - Postbus 1 - 1000 AA - Voorbeeld - NL - info@example.com - Keep this form "
                                       "with you through the day and copy what you ate into Dorvane FOOD at night.");
    for (const int hoogte : {16000, 15000}) {
        SCOPED_TRACE(hoogte);
        Zet_Pagina(11200, hoogte);
        Print_Reisformulier();
        Binnen_De_Kolommen(*opname);
        const std::vector<const Stuk*> voet = Heel_Gedrukt(*opname, Taal_Printen[47]);
        ASSERT_EQ(voet.size(), 2u);
        EXPECT_EQ(voet[0]->letter.punten, 6);
        EXPECT_LE(voet[1]->y + Regelhoogte(voet[1]->letter), hoogte) << "the footer's second line is on the page";
        EXPECT_EQ(opname->Paginas(), 1);
    }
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

// The shortest beginning of `tekst` that is wider than `breedte` twips in
// `letter`, or "" when the whole text is not.
QString Net_Te_Breed(const QString& tekst, const Letter& letter, int breedte)
{
    for (qsizetype n = 1; n <= tekst.size(); ++n)
        if (Tekstbreedte(tekst.left(n), letter) > breedte) return tekst.left(n);
    return {};
}

// A name or a unit a little too wide for its column at the table's 8 points
// is set smaller on one line and stands on its row's baseline, as the numbers
// beside it do: its row reads as one line. One that not even 6 points hold on
// one line takes two lines from the row's top.
TEST_F(PrintenTest, ANameOrUnitSetSmallerStandsOnItsRowsBaseline)
{
    const Letter acht{QStringLiteral("Arial"), 8};
    const std::array<int, 11> x = Kolomstarts(opname->Breedte());
    const int naamruimte = x[1] - 100 - x[0];
    const int eenheidruimte = x[2] - 100 - x[1];
    const QString naam = Net_Te_Breed(
        QStringLiteral("Raspberry yoghurt with oat flakes, honey, almonds and walnuts, served with cinnamon"), acht,
        naamruimte);
    const QString eenheid = Net_Te_Breed(QStringLiteral("bowl of about three hundred grams"), acht, eenheidruimte);
    ASSERT_FALSE(naam.isEmpty());
    ASSERT_FALSE(eenheid.isEmpty());
    const QString lang = QStringLiteral("Chicken breast fillet, grilled without its skin, with potatoes, beans, "
                                        "carrots, gravy and a salad of tomatoes");
    ASSERT_GT(Tekstbreedte(lang, Letter{QStringLiteral("Arial"), 6}), naamruimte);
    const auto rij = [](const QString& product, const QString& per) {
        return product + u'\u00BD' + per + u'\u00BD' +
               test::Regel({"150", "250", "60", "0.5", "0.2", "0.1", "14", "0.002", "1", ""});
    };
    DV_data.L_ochtend = {rij(naam, QStringLiteral("piece")), rij(QStringLiteral("Apple"), eenheid),
                         rij(lang, QStringLiteral("piece"))};
    Print_Daguittreksel();

    // The texts drawn in a column of the row that starts at `y`.
    const auto cel = [&](size_t kolom, int y) {
        std::vector<const Stuk*> uit;
        for (const Stuk& s : opname->Stukken())
            if (s.soort == Soort::Tekst && s.pagina == 0 && s.x == x[kolom] && s.y >= y - 100 && s.y < y + 300)
                uit.push_back(&s);
        return uit;
    };
    const struct {
        const char* wat;
        size_t kolom;
        int y;
        QString tekst;
    } smaller[] = {{"a name", 0, 3200, naam}, {"a unit", 1, 3500, eenheid}};
    for (const auto& g : smaller) {
        SCOPED_TRACE(g.wat);
        const std::vector<const Stuk*> stukken = cel(g.kolom, g.y);
        ASSERT_EQ(stukken.size(), 1u);
        EXPECT_EQ(stukken[0]->tekst, g.tekst);
        EXPECT_LT(stukken[0]->letter.punten, 8) << "set smaller";
        EXPECT_NEAR(stukken[0]->y + Bovenlengte(stukken[0]->letter), g.y + Bovenlengte(acht), 1)
            << "on the row's baseline";
        // As the count beside it stands.
        const std::vector<const Stuk*> aantal = cel(2, g.y);
        ASSERT_EQ(aantal.size(), 1u);
        EXPECT_NEAR(stukken[0]->y + Bovenlengte(stukken[0]->letter), aantal[0]->y + Bovenlengte(aantal[0]->letter), 1);
    }
    const std::vector<const Stuk*> twee = cel(0, 3800);
    ASSERT_EQ(twee.size(), 2u);
    EXPECT_EQ(twee[0]->y, 3800) << "two lines start at the row's top";
    EXPECT_EQ(Heel_Gedrukt(*opname, lang).size(), 2u);
}

} // namespace
} // namespace dv
