// The PDF file printer: the file asked for in the reports folder and written
// whole, a cancelled choice and a file that cannot be written; and on its
// pages, A4 and Letter in both languages, every text of the recording whole
// at its place.

#include "PrintenTest.h"

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>
#include <QPageSize>

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dv {
namespace {

using Stuk = Opnamepagina::Stuk;
using Soort = Opnamepagina::Soort;
using test::Appel;
using test::Brood;
using test::Doorgeefpagina;
using test::Kip;
using test::Niets_Overlapt;
using test::Pdftotext;
using test::Pdfwoord;
using test::Pdfwoorden;
using test::PrintenTest;
using test::Zalm;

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

} // namespace
} // namespace dv
