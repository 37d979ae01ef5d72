// The main window's texts: the live language switch with every tool window
// open (nothing of the old language stays), a language file that lacks texts,
// every tooltip shown as written, and the captions and tooltips by the help
// setting.

#include "DV_CoreTest.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "platform/Openen.h"
#include "platform/Sluitkanaal.h"
#include "platform/ui/Opbouw.h"
#include "shell/Dialogen.h"
#include "summary/Uittrekselpanelen.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Schermteksten.h"
#include "tests/support/ScriptedMeldingen.h"
#include "shell/Plaatjes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dv {
namespace {

using namespace SettingsLid;
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using test::Andere_Teksten;
using test::BouwTest;
using test::Menu_Actie_Tekst;
using test::Nieuwere_Items;
using test::Schrijf_Oud_Taalbestand;
using test::ToolvensterTest;

const QString CRLF = QStringLiteral("\r\n");

// ---- The live language switch ------------------------------------------------------------

// The texts of `oud` that give that language away in a window of the other:
// texts with a letter, at least four characters long, that differ from the
// same item of `nieuw` and occur in no text of it.
QStringList Taalverraders(const std::array<TaalSectie, Taal_Aantal_Secties>& oud,
                          const std::array<TaalSectie, Taal_Aantal_Secties>& nieuw)
{
    QStringList alles;
    for (const TaalSectie& sectie : nieuw)
        for (const QString& tekst : sectie) alles << tekst;
    const QString nieuweTeksten = alles.join(u'\n');
    QStringList verraders;
    for (int s = 0; s < Taal_Aantal_Secties; ++s)
        for (int i = 0; i < Taal_Aantal_Items; ++i) {
            const QString tekst = oud[s][i].trimmed();
            if (tekst.size() < 4 || tekst == nieuw[s][i].trimmed() || nieuweTeksten.contains(tekst)) continue;
            if (std::any_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isLetter(); })) verraders << tekst;
        }
    verraders.removeDuplicates();
    return verraders;
}

// Every text the main window and the windows in it show, the texts the day
// summary paints on its bars included.
std::vector<std::pair<QString, QString>> Alle_Schermteksten(const QWidget& core)
{
    auto teksten = test::Schermteksten(core);
    // The window menu of a tool window is Qt's own (Qt's translations), not
    // the program's texts.
    QStringList systeemmenus;
    for (const QMdiSubWindow* sub : core.findChildren<QMdiSubWindow*>())
        for (const QAction* a : sub->systemMenu()->actions()) systeemmenus << a->text() << a->toolTip();
    std::erase_if(teksten, [&](const auto& t) { return systeemmenus.contains(t.second); });
    // (No meta-object of their own: found by their C++ type.)
    for (const QWidget* w : core.findChildren<QWidget*>()) {
        if (const auto* veld = dynamic_cast<const uittreksel::Tekstveld*>(w))
            teksten.emplace_back(test::Plek(veld, &core), veld->Tekst());
        if (const auto* balken = dynamic_cast<const uittreksel::Behoeftepaneel*>(w))
            for (const auto& [tekst, y] : balken->bijschriften) teksten.emplace_back(test::Plek(balken, &core), tekst);
    }
    return teksten;
}

// Each text of the old language still shown.
QStringList Oude_Teksten(const QWidget& core, const QStringList& verraders)
{
    QStringList gevallen;
    for (const auto& [plek, tekst] : Alle_Schermteksten(core))
        for (const QString& oud : verraders)
            if (tekst.contains(oud)) {
                gevallen << plek + QStringLiteral(": ") + tekst + QStringLiteral("  [") + oud + u']';
                break;
            }
    return gevallen;
}

// A day of seven food items, a standard list of the same and three saved
// days: every window shows what it writes from them (the lists' status bar,
// the meal windows' totals, both summaries' bars, lists and pies).
void Vul_Dag_En_Lijsten()
{
    const auto velden = [](const QStringList& v) {
        QString t;
        for (const QString& veld : v) t += veld + Veld_Einde;
        return t;
    };
    QStringList eten;
    int kj = 100;
    for (const char* naam : {"Brood", "Kaas", "Melk", "Appel", "Thee", "Soep", "Rijst"})
        eten << velden({QString::fromLatin1(naam), "piece", "100", Geheel(kj += 50), "10", "1", "2", "1", "5", "0.5",
                        "0", ""});
    Profiel[ProfielLid::Priority] = QStringLiteral("0");
    DV_data.lst_categorien = {QStringLiteral("Fruit.dat")};
    DV_data.Default_list.clear();
    for (const QString& e : eten) DV_data.Default_list << e + QStringLiteral("Fruit.dat") + Veld_Einde;
    DV_data.L_ochtend = eten;
    DV_data.L_middag = eten.mid(2, 2);
    DV_data.L_avond = eten.mid(0, 3);
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Date] = QStringLiteral("14-12-26");
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("maandag");
    Dag_Map = Gebruikers_Map + QStringLiteral("Jan/Files/");
    ASSERT_TRUE(QDir().mkpath(Dag_Map));
    for (int d = 1; d <= 3; ++d) {
        QStringList details(15);
        details[9] = QStringLiteral("0%1-12-26").arg(d);
        Schrijf_Record(Dag_Map + Geheel(d) + QStringLiteral(".dvf"),
                       {velden({"500", "8000", "2000", "60", "20", "250", "80", "2", "70"}), "", Lijst_Tekst(details),
                        Lijst_Tekst(eten), "", ""});
    }
}

class TaalwisselTest : public ToolvensterTest, public testing::WithParamInterface<bool> {};

// With every tool window open on a day with food items, a language picked in
// the settings dialog reaches every text at once, those the windows wrote
// from the day and the lists included (columns, status bars, bars, top fives,
// captions, the date's month); nothing of the old language stays, after Save
// nor when a view is drawn again. Both ways: English to Dutch and Dutch to
// English.
TEST_P(TaalwisselTest, LiveSwitchLeavesNoTextOfTheOldLanguage)
{
    const bool naarNederlands = GetParam();
    Vul_Engelse_Teksten();
    const auto engels = Taal;
    Vul_Nederlandse_Teksten();
    const auto nederlands = Taal;
    const QStringList verraders = naarNederlands ? Taalverraders(engels, nederlands) : Taalverraders(nederlands, engels);
    if (naarNederlands) Vul_Engelse_Teksten();
    else Vul_Nederlandse_Teksten();
    // A machine without the program's languages: the C locale's short date.
    platform::systeem().kortDatumPatroon = [] { return QStringLiteral("d MMM yyyy"); };
    platform::systeem().nu = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 30)); };
    core->Set_Taal();

    Registreer_Shell_Dialogen();
    Versiecontrole_Gedaan = 1;
    Gebruiker = QStringLiteral("<i>Jan & \"Co\""); // shown as written, never as markup
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Vul_Dag_En_Lijsten();
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    // A view chosen in each summary, so that their status bars carry texts.
    const auto knop = [&](const char* venster, int k) {
        return Venster(venster)->findChild<QToolButton*>(QStringLiteral("Toolbar_") + Geheel(k));
    };
    knop("DV_tb_daguittreksel", 2)->click();
    knop("DV_tb_meerdaags", 3)->click();
    QCoreApplication::processEvents();
    const QLabel* datum = core->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar_4"));
    EXPECT_EQ(datum->text(), naarNederlands ? u"14 Dec 2026" : u"14 dec. 2026");
    const QStringList voor = Oude_Teksten(*core, verraders);
    ASSERT_GT(voor.size(), 100) << "the check recognises the old language";
    // What the windows write from the day and the lists is among them.
    for (const char* plek : {"DV_tb_lijsten/StatusBar/StatusBar_1", "DV_tb_lijsten/StatusBar/StatusBar_2",
                             "DV_tb_vavond/inhoud/StatusBar/StatusBar_2",
                             "DV_tb_meerdaags/DV_tb_meerdaags_inhoud/Pic_top5/Pic_legenda/lbl_piename(5)",
                             "DV_tb_meerdaags/DV_tb_meerdaags_inhoud/StatusBar/StatusBar_Panel(2)",
                             "DV_tb_daguittreksel/DV_tb_daguittreksel_inhoud/Pic_top5/Pic_legenda/lbl_soort"})
        EXPECT_TRUE(std::any_of(voor.begin(), voor.end(), [&](const QString& t) { return t.startsWith(QLatin1String(plek)); }))
            << plek << " shows no text of the old language:\n" << voor.join(u'\n').toStdString();
    const QLabel* gebruiker = core->statusBar()->findChild<QLabel*>(QStringLiteral("StatusBar_2"));
    EXPECT_EQ(gebruiker->text(), Taal_Functies[18] + u' ' + Gebruiker);
    const QStringList opmaak = test::Opmaaklabels(*core);
    EXPECT_TRUE(opmaak.isEmpty()) << opmaak.join(u'\n').toStdString();

    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        auto* taal = dialoog.findChild<QComboBox*>(QStringLiteral("Combo_taal"));
        const int keuze = taal->findText(naarNederlands ? QStringLiteral("Nederlands.dvt") : QStringLiteral("English.dvt"));
        ASSERT_GE(keuze, 0);
        taal->setCurrentIndex(keuze);
        emit taal->activated(keuze);
        QCoreApplication::processEvents();
        const QStringList oud = Oude_Teksten(*core, verraders);
        EXPECT_TRUE(oud.isEmpty()) << "after the switch:\n" << oud.join(u'\n').toStdString();
        EXPECT_EQ(datum->text(), naarNederlands ? u"14 dec. 2026" : u"14 Dec 2026");
        dialoog.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(gebruiker->text(), Taal_Functies[18] + u' ' + Gebruiker);
    QStringList oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << "after Save:\n" << oud.join(u'\n').toStdString();
    // Each view drawn again, and the top five chosen again, in the new language.
    for (int k : {1, 2, 3, 4, 3}) {
        knop("DV_tb_daguittreksel", k)->click();
        knop("DV_tb_meerdaags", k)->click();
    }
    QCoreApplication::processEvents();
    oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << "after choosing the views again:\n" << oud.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, TaalwisselTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "EnglishToDutch" : "DutchToEnglish";
                         });

// A language file as a live switch may find it in the language folder.
enum class Oud_Bestand {
    Lege_Items, // the other built-in file as an earlier build wrote it: the texts added since empty
    Kort_Af,    // the same, its sections ending before the texts added since
    Vertaling,  // a translator's file of a few texts
};

class OudTaalbestandTest : public ToolvensterTest,
                           public testing::WithParamInterface<std::tuple<bool, Oud_Bestand>> {};

// A live switch to a language file that leaves texts out or empty shows the
// built-in text for each of them, never nothing and never the language of
// before: the table, every window's texts, the day summary's pie remainder,
// the boxes of the help and the web site, the meal windows' refusal of more
// than 10 dropped items. From English and from Dutch.
TEST_P(OudTaalbestandTest, LiveSwitchShowsTheBuiltInTextForWhatTheFileLacks)
{
    const auto [vanNederlands, soort] = GetParam();
    const TaalTabel& van = vanNederlands ? Nederlandse_Teksten() : Engelse_Teksten();
    QString naam;
    TaalTabel verwacht;
    if (soort == Oud_Bestand::Vertaling) {
        naam = QStringLiteral("Vertaling.dvt");
        verwacht = Engelse_Teksten();
        QStringList leden(Taal_Aantal_Secties);
        for (int e = 0; e <= 32; ++e) {
            verwacht[2][e] = QStringLiteral("Vt-") + Geheel(e);
            leden[2] += verwacht[2][e] + Item_Einde;
        }
        verwacht[25].fill(QString());
        for (const char* kop : {"Dorvane FOOD", "2.24", "Vertaler"}) {
            verwacht[25][leden[25].count(Item_Einde)] = QString::fromLatin1(kop);
            leden[25] += QString::fromLatin1(kop) + Item_Einde;
        }
        Schrijf_Record(Taal_Map + naam, leden);
    } else {
        naam = vanNederlands ? QStringLiteral("English.dvt") : QStringLiteral("Nederlands.dvt");
        verwacht = vanNederlands ? Engelse_Teksten() : Nederlandse_Teksten();
        Schrijf_Oud_Taalbestand(Taal_Map + naam, verwacht);
        if (soort == Oud_Bestand::Kort_Af) {
            RecordLezing lezing = Lees_Record(Taal_Map + naam, Taal_Aantal_Secties);
            ASSERT_EQ(lezing.status, LeesStatus::Ok);
            for (const auto& [s, e] : Nieuwere_Items) {
                QStringList items = lezing.leden[s].split(Item_Einde);
                if (items.size() <= e + 1) continue; // cut before an earlier one
                items.resize(e);
                lezing.leden[s] = items.join(Item_Einde) + Item_Einde;
            }
            Schrijf_Record(Taal_Map + naam, lezing.leden);
        }
    }
    const QStringList verraders = Taalverraders(van, verwacht);
    Taal_Leegmaken();
    if (vanNederlands) Vul_Nederlandse_Teksten();
    else Vul_Engelse_Teksten();
    core->Set_Taal();

    Registreer_Shell_Dialogen();
    Versiecontrole_Gedaan = 1;
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    Vul_Dag_En_Lijsten();
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    // The day summary's top five, with its remainder.
    Venster("DV_tb_daguittreksel")->findChild<QToolButton*>(QStringLiteral("Toolbar_2"))->click();
    QCoreApplication::processEvents();
    ASSERT_GT(Oude_Teksten(*core, verraders).size(), 10) << "the check recognises the old language";

    test::Modaal(VensterId::Properties, [&](QWidget& dialoog) {
        auto* taal = dialoog.findChild<QComboBox*>(QStringLiteral("Combo_taal"));
        const int keuze = taal->findText(naam);
        ASSERT_GE(keuze, 0);
        taal->setCurrentIndex(keuze);
        emit taal->activated(keuze);
        QCoreApplication::processEvents();
        dialoog.findChild<QPushButton*>(QStringLiteral("cmd_opslaan"))->click();
    });
    QCoreApplication::processEvents();

    const QStringList anders = Andere_Teksten(verwacht);
    EXPECT_TRUE(anders.isEmpty()) << anders.join(u'\n').toStdString();
    const QStringList oud = Oude_Teksten(*core, verraders);
    EXPECT_TRUE(oud.isEmpty()) << oud.join(u'\n').toStdString();

    const QLabel* rest = Venster("DV_tb_daguittreksel")->findChild<QLabel*>(QStringLiteral("lbl_piename(5)"));
    ASSERT_NE(rest, nullptr);
    EXPECT_TRUE(rest->text().startsWith(verwacht[8][111] + QStringLiteral("\n["))) << rest->text().toStdString();

    // No help and no browser on this machine.
    Help_Map = QDir::homePath() + QStringLiteral("/geen help/");
    platform::openen().openUrl = [](const QUrl&) { return false; };
    struct Herstel {
        ~Herstel() { platform::herstelOpenen(); }
    } herstel;
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    test::Menu_Actie(*core, "mnu_help_index")->trigger();
    test::Menu_Actie(*core, "mnu_website")->trigger();
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.startsWith(verwacht[2][130] + CRLF + verwacht[2][131] + CRLF + CRLF +
                                                      Help_Map))
        << meldingen.boxen()[0].tekst.toStdString();
    EXPECT_EQ(meldingen.boxen()[1].tekst, verwacht[2][132] + CRLF + verwacht[2][133] + CRLF + CRLF + Taal_Core[98]);

    // Eleven food items dropped from another program on each meal window.
    const float limiet = std::exchange(Max_Consumpties, 50);
    QString elf = QStringLiteral("add-");
    for (int i = 0; i < 11; ++i) elf += DV_data.L_ochtend[0] + Item_Einde;
    for (const auto& [venster, s, e] : {std::tuple{"DV_tb_vochtend", 18, 51}, std::tuple{"DV_tb_vmiddag", 17, 48},
                                         std::tuple{"DV_tb_vavond", 16, 50}}) {
        SCOPED_TRACE(venster);
        test::ScriptedMeldingen weigering;
        weigering.verwacht();
        QWidget* doel = Venster(venster)->findChild<QTreeWidget*>(QStringLiteral("LV_consumpties"))->viewport();
        QMimeData data;
        data.setText(elf);
        QDragEnterEvent binnen(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &binnen);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(doel, &drop);
        ASSERT_EQ(weigering.boxen().size(), 1u);
        EXPECT_EQ(weigering.boxen()[0].tekst, verwacht[s][e]);
    }
    Max_Consumpties = limiet;
}

std::string Oud_Bestand_Naam(const testing::TestParamInfo<std::tuple<bool, Oud_Bestand>>& info)
{
    static const char* const soorten[] = {"EmptiedTexts", "CutShort", "TranslatorsFile"};
    return std::string(std::get<0>(info.param) ? "FromDutch" : "FromEnglish") + '_' +
           soorten[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(OudeBestanden, OudTaalbestandTest,
                         testing::Combine(testing::Bool(), testing::Values(Oud_Bestand::Lege_Items,
                                                                           Oud_Bestand::Kort_Af,
                                                                           Oud_Bestand::Vertaling)),
                         Oud_Bestand_Naam);

// With language texts that look like markup, every tooltip of the main
// window and of the tool windows in it (buttons, toolbar buttons, tabs, bars,
// status panels) shows its text as written.
TEST_F(ToolvensterTest, EveryTooltipShowsItsTextAsWritten)
{
    Vul_Engelse_Teksten();
    const auto gewoon = Taal;
    for (TaalSectie& sectie : Taal)
        for (QString& tekst : sectie)
            if (!tekst.trimmed().isEmpty()) tekst = QStringLiteral("<b>") + tekst;
    DV_data.DV_bestand = QStringLiteral("x.dvf");
    core->Set_Taal();
    for (VensterId id : {VensterId::Lijsten, VensterId::Notities, VensterId::Daguittreksel, VensterId::Meerdaags,
                         VensterId::Weegschaal, VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond})
        vensters().toon(id);
    QCoreApplication::processEvents();

    int opmaak = 0;
    QStringList fout;
    const auto kijk = [&](QWidget* w, const QString& plek, const QString& tip) {
        if (tip.isEmpty()) return;
        const QString tekst = platform::Tiptekst(tip);
        if (tekst.contains(QStringLiteral("<b>"))) ++opmaak;
        const QString getoond = test::Getoonde_Tip(w, tip);
        if (getoond != tekst) fout << plek + QStringLiteral(": ") + tekst + QStringLiteral(" shows ") + getoond;
    };
    for (QWidget* w : core->findChildren<QWidget*>()) {
        kijk(w, test::Plek(w, core.get()), w->toolTip());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) kijk(w, test::Plek(w, core.get()) + QStringLiteral(" (tab)"), tabs->tabToolTip(i));
    }
    EXPECT_GT(opmaak, 40) << "the tooltips carry the language's markup";
    EXPECT_TRUE(fout.isEmpty()) << fout.join(u'\n').toStdString();
    Taal = gewoon;
}

// ---- Texts --------------------------------------------------------------------------------------------

TEST_F(BouwTest, SetTaalAppliesMenuCaptionsTooltipsAndToolbarCaptionsByTheHelpSetting)
{
    DV_Core core;
    Programma_Titel = QStringLiteral("Dorvane FOOD");
    Settings[Toon_Help] = QStringLiteral("1");
    core.Set_Taal();
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_exporteer_html"), QStringLiteral("HMTL for email"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_exporteer_xml"), QStringLiteral("XML for email"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_website_zirvel"), QStringLiteral("Visit food-en.example.org"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_diagnose"), QStringLiteral("System diagnose"));
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bar_10"), QString());
    EXPECT_EQ(test::Knop(core, 2)->text(), QStringLiteral("New"));
    EXPECT_EQ(test::Knop(core, 10)->text(), QStringLiteral("Consump."));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 20)->toolTip()), QStringLiteral("Check for newer version of Dorvane FOOD"));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 22)->toolTip()), QStringLiteral("Help index"));
    EXPECT_EQ(test::Knop(core, 5)->menu()->actions()[1]->text(), QStringLiteral("Print travel form"));
    EXPECT_EQ(test::Knop(core, 2, "Toolbar_quickscreens")->text(), QStringLiteral("Default input screens"));
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 5, "Toolbar_quickscreens")->toolTip()),
              QStringLiteral("Reset all screens to their default sizes"));
    EXPECT_EQ(platform::Tiptekst(core.findChild<QLabel*>(QStringLiteral("StatusBar_1"))->toolTip()), QStringLiteral("Version of Dorvane:2.24"));

    Settings[Toon_Help] = QStringLiteral("0");
    core.Set_Taal();
    for (int k : {2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15, 16, 18, 19, 20, 22}) EXPECT_EQ(test::Knop(core, k)->text(), QString()) << k;
    EXPECT_EQ(platform::Tiptekst(test::Knop(core, 2)->toolTip()), QStringLiteral("Start new file or user"));
    EXPECT_EQ(test::Knop(core, 3, "Toolbar_quickscreens")->text(), QStringLiteral("Open all input screens"))
        << "the quick-screens captions stay";

    Settings[Toon_Help] = QStringLiteral("2"); // neither: the captions stay as they are
    core.Set_Taal();
    EXPECT_EQ(test::Knop(core, 2)->text(), QString());

    Vul_Nederlandse_Teksten();
    Settings[Toon_Help] = QStringLiteral("1");
    core.Set_Taal();
    EXPECT_EQ(Menu_Actie_Tekst(core, "mnu_bestand"), Taal_Core[0]);
    EXPECT_EQ(test::Knop(core, 2)->text(), Taal_Core[114]);
    EXPECT_EQ(test::Knop(core, 2, "Toolbar_quickscreens")->text(), Taal_Core[85]);
    EXPECT_NE(Taal_Core[0], QStringLiteral("File"));
    EXPECT_EQ(core.windowTitle(), QStringLiteral("Dorvane FOOD"));
}

} // namespace
} // namespace dv
