// A held Enter that answers a box or a dialog over the main window, with the
// diary open and holding text: the box or dialog goes at the hold's first
// press, and the rest of the hold types nothing into the diary, which then
// has the focus; a new press after the release types there again, also when
// another program took the release. The real
// main window, its windows, the program's real boxes and file dialog, and
// keys as the window systems send them.

#include "HoofdvensterTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Menustatus.h"
#include "core/Variabelen.h"
#include "export/Registreer.h"
#include "platform/Dialogen.h"
#include "platform/Openen.h"
#include "platform/ui/QtDialogen.h"
#include "summary/DV_tb_notities.h"
#include "summary/Registreer.h"
#include "tests/support/Echte_Boxen.h"
#include "tests/support/Tab.h"
#include "tests/support/Toetsenbord.h"
#include "tests/users/UsersTest.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace dv {
namespace {

using test::Herhaling;
using test::Toetsenbord;

struct Entertoets {
    const char* naam;
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
};
constexpr Entertoets Entertoetsen[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                                       {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}};

// What the hold answers, and how it came.
enum class Geval {
    Exportbox,      // Export pressed once; no program opens the report: the box that names it
    Printerbox,     // the day's print; the printer of the settings is not installed: the box that says so
    Pdf_Opslaan,    // the day's print to a PDF file: the file dialog's Save
    Daginstellingen // Ctrl+E: the day's settings dialog's Save
};

const char* Naam(Geval g)
{
    switch (g) {
    case Geval::Exportbox: return "ExportBox";
    case Geval::Printerbox: return "PrinterBox";
    case Geval::Pdf_Opslaan: return "PdfSave";
    case Geval::Daginstellingen: return "DaySettingsSave";
    }
    return "";
}

constexpr Geval Gevallen[] = {Geval::Exportbox, Geval::Printerbox, Geval::Pdf_Opslaan, Geval::Daginstellingen};

using Param = std::tuple<Geval, Entertoets, Herhaling>;

const QString Dagboektekst = QStringLiteral("Walked 5 km");

// A day open with its notes, the real file dialog and the program's real
// boxes; no program on this computer opens a report.
class Dagboekomgeving : public test::HoofdvensterTest {
protected:
    void SetUp() override
    {
        HoofdvensterTest::SetUp();
        test::Programma_Omgeving();
        Zet_Omrekenfactoren();
        Registreer_Summary();
        Registreer_Export();
        Registreer_Users();
        test::Open_Dag_Van_Anna(QStringLiteral("15-03-24"));
        ASSERT_FALSE(HasFatalFailure());
        Max_Notities = 5000;
        DV_data.txt_notities = Dagboektekst;
        Dag_Gewijzigd = 0;
        // No program on this computer opens a report.
        platform::openen().openUrl = [](const QUrl&) { return false; };
        platform::setDialogService(&dialogen);
    }

    void TearDown() override
    {
        platform::setDialogService(nullptr);
        platform::herstelOpenen();
        HoofdvensterTest::TearDown();
    }

    // Shows the main window as the program's start leaves it, with the keys.
    static void Toon(DV_Core& core)
    {
        core.show();
        Bereken_Schermindeling();
        Set_Menu_Status();
        QApplication::setActiveWindow(&core);
    }

    platform::QtDialogen dialogen; // the real file dialog
    test::Echte_Boxen boxen;
};

class Dagboekvasthouden : public Dagboekomgeving, public testing::WithParamInterface<Param> {};

// The box or dialog goes at the first press; the diary, which has the focus
// then, takes none of the hold, and the day is not changed by it.
TEST_P(Dagboekvasthouden, AHeldEnterThatAnswersABoxOrDialogTypesNothingIntoTheDiary)
{
    const auto [geval, t, hoe] = GetParam();
    if (geval == Geval::Pdf_Opslaan) Settings[SettingsLid::Printer] = Pdf_Printer;
    DV_Core core;
    Toon(core);

    Notitievak* dagboek = nullptr;
    Toetsenbord toetsen;
    toetsen.Tik(Qt::Key_F11).Dan([&] {
        dagboek = test::Kind<Notitievak>(VensterId::Notities, "txt_notities");
        ASSERT_NE(dagboek, nullptr);
        EXPECT_EQ(dagboek->toPlainText(), Dagboektekst);
        EXPECT_EQ(QApplication::focusWidget(), dagboek) << "the diary opens with the focus";
        dagboek->setFocus(Qt::OtherFocusReason);
    });
    switch (geval) {
    case Geval::Exportbox:
        toetsen.Dan([&] { test::Menu_Actie(core, "mnu_exporteer_html")->trigger(); })
            .Dan([] { EXPECT_TRUE(test::Tab_Naar(test::Kind<QPushButton>(VensterId::Export_Html, "cmd_export"))); })
            .Tik(t.toets, t.mod)
            .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr) << "the box that names the report"; });
        break;
    case Geval::Printerbox:
    case Geval::Pdf_Opslaan: toetsen.Dan([&] { test::Menu_Actie(core, "mnu_print_dag")->trigger(); }); break;
    case Geval::Daginstellingen:
        toetsen.Tik(Qt::Key_E, Qt::ControlModifier)
            .Dan([] { EXPECT_TRUE(test::Tab_Naar(test::Kind<QPushButton>(VensterId::Bestand, "cmd_opslaan"))); });
        break;
    }
    toetsen.Dan([] { EXPECT_NE(QApplication::activeModalWidget(), nullptr) << "the hold begins on a box or dialog"; })
        .Houd(t.toets, test::Twee_Seconden, hoe, t.mod)
        .Dan([&] {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            ASSERT_NE(dagboek, nullptr);
            EXPECT_EQ(QApplication::focusWidget(), dagboek);
            EXPECT_EQ(dagboek->toPlainText(), Dagboektekst);
            EXPECT_EQ(Dag_Gewijzigd, geval == Geval::Daginstellingen ? 1 : 0);
        })
        .Tik(t.toets, t.mod) // a new press types a line
        .Speel();
    ASSERT_NE(dagboek, nullptr);
    EXPECT_EQ(dagboek->toPlainText().count(u'\n'), 1);
    EXPECT_EQ(Dag_Gewijzigd, 1);

    // Each answered once.
    EXPECT_EQ(boxen.teksten.size(), geval == Geval::Exportbox || geval == Geval::Printerbox ? 1 : 0);
    if (geval == Geval::Exportbox) {
        EXPECT_EQ(QDir(Rapporten_Map).entryList(QDir::Files).size(), 1);
    } else if (geval == Geval::Pdf_Opslaan) {
        EXPECT_EQ(QDir(Rapporten_Map).entryList({QStringLiteral("*.pdf")}).size(), 1);
    }
}

class Toetsenbordverlies : public Dagboekomgeving, public testing::WithParamInterface<Entertoets> {};

// Enter held on the export's box answers it, and another program's window is
// activated before the key is let go (the release goes there): the next
// press in the diary types a line, though Qt marks it as a repeat (X11's
// mark follows the last release the program saw, a repeat's).
TEST_P(Toetsenbordverlies, TheNextPressAfterAReleaseAnotherProgramTookTypesInTheDiary)
{
    const Entertoets t = GetParam();
    DV_Core core;
    Toon(core);
    Notitievak* dagboek = nullptr;
    Toetsenbord()
        .Tik(Qt::Key_F11)
        .Dan([&] {
            dagboek = test::Kind<Notitievak>(VensterId::Notities, "txt_notities");
            ASSERT_NE(dagboek, nullptr);
            dagboek->setFocus(Qt::OtherFocusReason);
        })
        .Dan([&] { test::Menu_Actie(core, "mnu_exporteer_html")->trigger(); })
        .Dan([] { EXPECT_TRUE(test::Tab_Naar(test::Kind<QPushButton>(VensterId::Export_Html, "cmd_export"))); })
        .Tik(t.toets, t.mod)
        .Dan([] { EXPECT_NE(test::Echte_Boxen::Open(), nullptr) << "the box that names the report"; })
        .Druk(t.toets, t.mod)
        .Herhaal(t.toets, 10, Herhaling::Gemarkeerd, t.mod)
        .Dan([&] {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget(), dagboek);
        })
        .Weg_En_Terug()
        .Herhaal(t.toets, 1, Herhaling::Alleen_Druk, t.mod) // the next press, marked as Qt marks it
        .Los(t.toets, t.mod)
        .Speel();
    ASSERT_NE(dagboek, nullptr);
    EXPECT_EQ(dagboek->toPlainText().count(u'\n'), 1);
    EXPECT_EQ(Dag_Gewijzigd, 1);
    EXPECT_EQ(boxen.teksten.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Toetsen, Toetsenbordverlies, testing::ValuesIn(Entertoetsen),
                         [](const testing::TestParamInfo<Entertoets>& info) { return std::string(info.param.naam); });

INSTANTIATE_TEST_SUITE_P(Gevallen, Dagboekvasthouden,
                         testing::Combine(testing::ValuesIn(Gevallen), testing::ValuesIn(Entertoetsen),
                                          testing::ValuesIn(test::Alle_Herhalingen)),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(Naam(std::get<0>(info.param))) + "_" + std::get<1>(info.param).naam +
                                    "_" + test::Naam(std::get<2>(info.param));
                         });

} // namespace
} // namespace dv
