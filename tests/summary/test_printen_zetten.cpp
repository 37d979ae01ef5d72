// How a printed heading and a printed number are set to their room: a
// heading smaller, then on two lines, cut only when nothing holds it; the
// headings of a row in one size; a number smaller, never cut.

#include "PrintenTest.h"

#include "summary/Pagina.h"

#include "core/DV_data.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <cmath>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;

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

} // namespace
} // namespace dv
