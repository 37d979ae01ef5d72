#pragma once
// Shared ground of the print tests: the job's page handed to a recording of
// the test's own, a few food items, pdftotext's reading of a PDF file, and
// the fixture (English texts, a profile, a day, a printer found, a recording
// page 11200 by 16000 twips).

#include "summary/Pagina.h"
#include "summary/Printen.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Dialogen.h"
#include "platform/Systeem.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dv::test {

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

inline const QString Appel = test::Regel({"Apple", "piece", "150", "250", "60", "0.5", "0.2", "0.1", "14", "0.002",
                                          "1", "", "Fruit.dat"});
inline const QString Appel_Elders = test::Regel({"Apple", "piece", "150", "250", "60", "0.5", "0.2", "0.1", "14",
                                                 "0.002", "1", "", "Other.dat"});
inline const QString Brood =
    test::Regel({"Bread, brown", "slice, 1 cm", "35,5", "340", "81", "3", "0.5", "0.2", "15", "0.17", "2", ""});
inline const QString Zalm = test::Regel({"Fish, salmon, Atlantic, farmed", "fillet, 3,5 oz", "99,2", "870,5", "208",
                                         "20,4", "5,1", "3,1", "0", "0,059", "1", ""});
inline const QString Kip = test::Regel({"Chicken breast fillet, grilled without its skin (Alaska style)",
                                        "100 gram portion", "100", "420", "100", "22", "1", "1", "0", "0.07", "1", ""});

// The text of a run of pdftotext on `pdf` (with `optie`), or "" when it fails.
inline QString Pdftotext(const QString& pdf, const QString& optie = QStringLiteral("-layout"))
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
inline std::vector<Pdfwoord> Pdfwoorden(const QString& pdf)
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
inline void Niets_Overlapt(const QString& pdf)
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
        Zet_Omrekenfactoren();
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

} // namespace dv::test
