// The export dialog's three reports under a failing disk: each file call of
// an export fails in turn (tests/support/Storingsrun.h). An earlier report
// of the same name keeps its bytes or holds the new report whole; the
// report is the only box (the DTA report's "saved as" never shows); the
// dialog stays open and nothing is opened; on a sound disk the same export
// succeeds.

#include "Exportfixture.h"

#include "core/Mappen.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedDialogen.h"
#include "tests/support/Storingsrun.h"

#include <QAbstractButton>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>


namespace dv {
namespace {

class ExportStoring : public test::ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        ASSERT_TRUE(Maak_Map(webmap));
    }

    // The fault run of the export of the kind chosen by `optie` to `pad`,
    // where an earlier report of that name lies.
    void Run(const char* naam, const char* optie, const QString& pad, bool dta)
    {
        test::ScriptedDialogen dialogen;
        bool open = false;
        test::Storingsopdracht opdracht;
        opdracht.naam = QString::fromLatin1(naam);
        opdracht.mappen = {Rapporten_Map, webmap};
        opdracht.opzetten = [&] {
            test::schrijfBytes(pad, QByteArrayLiteral("an earlier report"));
            geopend.clear();
        };
        opdracht.uitvoeren = [&] {
            if (dta) dialogen.verwacht(webmap); // the folder the user chooses
            EXPECT_TRUE(test::Modaal(VensterId::Export_Html, [&](QWidget& dialoog) {
                dialoog.findChild<QAbstractButton*>(QString::fromLatin1(optie))->click();
                dialoog.findChild<QAbstractButton*>(QStringLiteral("cmd_export"))->click();
                open = test::Widget_Van(VensterId::Export_Html) && test::Widget_Van(VensterId::Export_Html)->isVisible();
            }));
        };
        opdracht.controleren = [&](bool gelukt) {
            // Closed after a written report (its close box is checked), open after a failure.
            EXPECT_EQ(open, !gelukt);
            const qsizetype verwacht = gelukt && !dta ? 1 : 0;
            EXPECT_EQ(geopend.size(), verwacht) << "the report is opened only when written";
            geopend.clear();
        };
        test::Storingsrun(opdracht);
    }

    const QString webmap = QDir::homePath() + QStringLiteral("/Web Site");
};

TEST_F(ExportStoring, EachReportUnderAFailingCallKeepsTheEarlierReportAndSaysNothingSaved)
{
    const struct {
        const char* naam;
        const char* optie;
        QString pad;
        bool dta;
    } soorten[] = {
        {"HTML export", "opt_soort(0)", Rapporten_Map + "Runner (2 days from 14-03-07 till 12-03-07).html", false},
        {"DTA export", "opt_soort(1)", webmap + "/Runner (14-03-07 till 12-03-07).dta", true},
        {"XML export", "opt_soort(2)", Rapporten_Map + "Runner (14-03-07 till 12-03-07).xml", false},
    };
    for (const auto& s : soorten) Run(s.naam, s.optie, s.pad, s.dta);
}

} // namespace
} // namespace dv
