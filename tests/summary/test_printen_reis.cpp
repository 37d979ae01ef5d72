// The travel form's print job: every text and line at its place, without a
// user and on a short page, and its answer lines ending at the rule on A4
// and Letter in both languages (in the PDF file too).

#include "PrintenTest.h"

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QPageSize>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;
using test::Doorgeefpagina;
using test::Pdfwoord;
using test::Pdfwoorden;
using test::PrintenTest;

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

} // namespace
} // namespace dv
