// The fault run (tests/support/Storingsrun.h) of every command that writes
// the own list or the favourites, through the real windows as a user gives
// the command: each file call of the command fails in turn, and after each
// failure the writer's report is the only box, the files hold their old or
// their whole new bytes, the lists in memory and in the lists window are
// what the files hold, a dialog keeps what was typed, nothing is sent, and
// the command given again succeeds.

#include "tests/shell/ShellTest.h"
#include "tests/support/Lijstenomgeving.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "foods/DV_foodpopup.h"
#include "foods/DV_tb_lijsten.h"
#include "meals/DV_tb_maaltijd.h"
#include "meals/Registreer.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/Storingsrun.h"
#include "tests/support/Toevoegserver.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <functional>

namespace dv {
namespace {

using test::Regel;

const QString Peer = Regel({"Pear", "1 piece", "180", "200", "48", "1", "1", "1", "10", "0", "1", ""}) +
                     QStringLiteral("Fruit.dat") + Veld_Einde;
const QString Thee = Regel({"Thee", "1 cup", "200", "10", "2", "0", "0", "0", "0", "0", "0", ""});
const QString Koek = Regel({"Koek", "1 piece", "30", "500", "120", "2", "5", "3", "20", "0.1", "0", ""});
const QString Soep = Regel({"Soep", "1 bowl", "250", "300", "70", "1", "1", "2", "8", "0.5", "0", ""});
const QString Brood = Regel({"Bread", "slice", "35", "350", "84", "3", "1", "0.5", "15", "0.2", "1", ""});
const QString Boter = Regel({"Butter", "knob", "10", "300", "72", "0", "2", "6", "0", "0.01", "2", ""});

class StoringenLijstenTest : public testing::Test {
public:
    void SetUp() override
    {
        test::Lijsten_Omgeving(gebied);
        test::Lijsten_Van_Jan(server.basis(), Peer);
        // The morning window, for a meal combined into an item.
        Registreer_Meals();
        Max_Consumpties = 50;
        Settings[SettingsLid::Maatsysteem] = QStringLiteral("0");
        Profiel[ProfielLid::Priority] = QStringLiteral("1");
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 5400, 0, 0};
        server.lichaam = "OK";
    }

    void TearDown() override
    {
        Sluit_Vensters();
        test::Lijsten_Opruimen();
        Gebruiker.clear();
    }

    static QString map() { return Gebruikers_Map + QStringLiteral("Jan/Databases/"); }
    static QString eigenPad() { return map() + QStringLiteral("Custom.dat"); }
    static QString favoPad() { return map() + QStringLiteral("Favorites.dat"); }

    static void Sluit_Vensters()
    {
        for (VensterId id : {VensterId::Lijsten, VensterId::Vochtend}) vensters().sluit(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The files every run starts from, read as the program reads them, with
    // the lists window closed and the settings as the settings file holds them.
    void Leg_Lijsten()
    {
        Sluit_Vensters();
        Schrijf_Record(eigenPad(), {Lijst_Tekst({Thee, Koek})});
        Schrijf_Record(favoPad(), {Lijst_Tekst({Thee})});
        Laad_Custom_List(eigenPad());
        Laad_Favo_List(favoPad());
        Bewaar_Settings();
        Sleep_Dagdeel = 0;
        verzonden = int(server.doelen.size());
    }

    static QStringList In_Bestand(const QString& pad)
    {
        const RecordLezing lezing = Lees_Record(pad, Lijst_Leden);
        EXPECT_EQ(lezing.status, LeesStatus::Ok) << pad.toStdString();
        QStringList items;
        Lijst_Splitsen(lezing.leden.value(0), items);
        return items;
    }

    // The lists in memory, and the lists window's views of them, as the
    // files hold them; after a failure nothing was sent.
    void Als_Bestanden(bool gelukt)
    {
        EXPECT_EQ(DV_data.Custom_list, In_Bestand(eigenPad()));
        EXPECT_EQ(DV_data.Favorites_list, In_Bestand(favoPad()));
        if (auto* v = dynamic_cast<DV_tb_lijsten*>(vensters().lijsten())) {
            EXPECT_EQ(v->View(DV_tb_lijsten::Eigen)->topLevelItemCount(), DV_data.Custom_list.size());
            EXPECT_EQ(v->View(DV_tb_lijsten::Favo)->topLevelItemCount(), DV_data.Favorites_list.size());
        }
        if (!gelukt) {
            EXPECT_EQ(server.doelen.size(), verzonden) << "nothing is sent";
        }
    }

    static DV_tb_lijsten& Lijsten(int weergave) { return test::Toon_Lijsten(weergave); }
    static void Kies(QTreeWidget* view, const QString& naam) { test::Kies_Rij(view, naam); }
    static bool Heeft(QTreeWidget* view, const QString& naam)
    {
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (view->topLevelItem(r)->text(1) == naam) return true;
        return false;
    }

    template <class T = QLineEdit>
    static T* K(QWidget& v, const QString& naam)
    {
        T* w = v.findChild<T*>(naam);
        EXPECT_NE(w, nullptr) << naam.toStdString();
        return w;
    }

    // A command in the modal window `id` that `openen` opens: each run
    // inside the window's loop, `venster` the window while it is open.
    test::Storingsopdracht In_Venster(VensterId id, std::function<void()> openen)
    {
        test::Storingsopdracht opdracht;
        opdracht.rondom = test::In_Modaal_Venster(id, std::move(openen), venster);
        opdracht.controleren = [this](bool gelukt) { Als_Bestanden(gelukt); };
        opdracht.afsluiten = [] { Sluit_Vensters(); };
        return opdracht;
    }

    // The new food item dialog from the lists window's own list, an item
    // typed in and added.
    test::Storingsopdracht Nieuw_Item(bool internet)
    {
        test::Storingsopdracht opdracht = In_Venster(VensterId::Add_Voedingsmiddel, [this] {
            Lijsten(DV_tb_lijsten::Eigen).CORE_New_Item();
        });
        opdracht.naam = internet ? QStringLiteral("new item with the internet box")
                                 : QStringLiteral("new item without the internet box");
        opdracht.opzetten = [this, internet] {
            Settings[SettingsLid::Internet_Toevoegen] = internet ? QStringLiteral("1") : QStringLiteral("0");
            Leg_Lijsten();
        };
        opdracht.uitvoeren = [this] {
            QWidget& v = *venster;
            test::Vul_Nieuw_Item(v);
            K<QPushButton>(v, QStringLiteral("cmd_opslaan"))->click();
        };
        opdracht.opnieuw = [this] { K<QPushButton>(*venster, QStringLiteral("cmd_opslaan"))->click(); };
        opdracht.controleren = [this](bool gelukt) {
            Als_Bestanden(gelukt);
            if (gelukt) return;
            EXPECT_TRUE(venster->isVisible());
            EXPECT_EQ(K(*venster, QStringLiteral("txt_dNaam"))->text(), QStringLiteral("Appeltaart"))
                << "the typing stays";
            EXPECT_EQ(K(*venster, QStringLiteral("txt_s(0)"))->text(), QStringLiteral("400"));
        };
        return opdracht;
    }

    QMdiArea gebied;
    test::FakeCore core;
    test::Testserver server;
    QWidget* venster = nullptr;
    qsizetype verzonden = 0;
};

TEST_F(StoringenLijstenTest, TheNewFoodItemDialogsAdd)
{
    test::Storingsrun(Nieuw_Item(false));
    // The counter of submissions, a setting written after the thanks, is
    // no part of the item: its failure is reported and the item stays stored
    // and sent. The own list's calls come first and fail as above.
    test::Storingsopdracht opdracht = Nieuw_Item(true);
    opdracht.mappen = {map()};
    const auto eigen = opdracht.controleren;
    opdracht.controleren = [this, eigen](bool gelukt) {
        if (gelukt || DV_data.Custom_list.size() == 2) return eigen(gelukt);
        Als_Bestanden(true); // stored and sent: only the counter was not written
    };
    const auto klik = opdracht.opnieuw;
    opdracht.opnieuw = [this, klik] {
        if (DV_data.Custom_list.size() == 2) klik();
    };
    test::Storingsrun(opdracht);
}

// The details window's Save: an own item renamed, a standard item ticked
// as a favourite.
TEST_F(StoringenLijstenTest, TheDetailsWindowsSave)
{
    struct Geval {
        const char* naam;
        int weergave;
        const char* item;
        std::function<void(StoringenLijstenTest&)> bewerken;
        std::function<bool(StoringenLijstenTest&)> nogGetoond; // the window still shows the change
    };
    const Geval gevallen[] = {
        {"the details window's rename of an own item", DV_tb_lijsten::Eigen, "Thee",
         [](StoringenLijstenTest& t) {
             QWidget& v = *t.venster;
             K<QTabBar>(v, QStringLiteral("TabStrip"))->setCurrentIndex(1);
             auto* bewerk = K<QPushButton>(v, QStringLiteral("cmd_bewerk"));
             bewerk->click();
             K(v, QStringLiteral("bVar(0)"))->setText(QStringLiteral("Thee groen"));
             bewerk->click();
         },
         [](StoringenLijstenTest& t) {
             return K(*t.venster, QStringLiteral("bVar(0)"))->text() == QStringLiteral("Thee groen");
         }},
        {"the details window's favourite box on a standard item", DV_tb_lijsten::Zoeken, "Pear",
         [](StoringenLijstenTest& t) {
             K<QCheckBox>(*t.venster, QStringLiteral("chk_favo"))->setChecked(true);
             K<QPushButton>(*t.venster, QStringLiteral("cmd_opslaan"))->click();
         },
         [](StoringenLijstenTest& t) { return K<QCheckBox>(*t.venster, QStringLiteral("chk_favo"))->isChecked(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Storingsopdracht opdracht = In_Venster(VensterId::Foodpopup, [this, &g] {
            DV_tb_lijsten& v = Lijsten(g.weergave);
            Kies(v.View(g.weergave), QString::fromLatin1(g.item));
            v.DblClick(g.weergave);
        });
        opdracht.naam = QString::fromLatin1(g.naam);
        opdracht.opzetten = [this] { Leg_Lijsten(); };
        opdracht.uitvoeren = [this, &g] { g.bewerken(*this); };
        opdracht.opnieuw = [this] { K<QPushButton>(*venster, QStringLiteral("cmd_opslaan"))->click(); };
        opdracht.controleren = [this, &g](bool gelukt) {
            Als_Bestanden(gelukt);
            if (gelukt) return;
            EXPECT_TRUE(venster->isVisible()) << "the window stays open";
            EXPECT_TRUE(g.nogGetoond(*this)) << "as edited";
        };
        test::Storingsrun(opdracht);
    }
}

// The lists window's commands, by their keys, menu commands and drops.
TEST_F(StoringenLijstenTest, TheListsWindowsCommands)
{
    // A deletion of `naam` from the own list given again: when the own list
    // was written and the favourites were not, the item is deleted where it
    // still is, among the favourites; when it is in neither, nothing is left
    // to do (the favourites file was only written again as it was).
    const auto Nog = [](const char* naam) {
        return [naam](StoringenLijstenTest& t, const std::function<void(StoringenLijstenTest&)>& eerst) {
            DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Eigen);
            if (Heeft(v.View(DV_tb_lijsten::Eigen), QString::fromLatin1(naam))) return eerst(t);
            v.Toolbar_ButtonClick(DV_tb_lijsten::Favo);
            if (!Heeft(v.View(DV_tb_lijsten::Favo), QString::fromLatin1(naam))) return;
            Kies(v.View(DV_tb_lijsten::Favo), QString::fromLatin1(naam));
            QTest::keyClick(v.View(DV_tb_lijsten::Favo), Qt::Key_Delete);
        };
    };
    struct Geval {
        const char* naam;
        std::function<void(StoringenLijstenTest&)> uitvoeren;
        // Given again, with the command itself: by default the same.
        std::function<void(StoringenLijstenTest&, const std::function<void(StoringenLijstenTest&)>&)> opnieuw;
    };
    const Geval gevallen[] = {
        {"delete of an own item that is a favourite (Delete)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Eigen);
             Kies(v.View(DV_tb_lijsten::Eigen), QStringLiteral("Thee"));
             QTest::keyClick(v.View(DV_tb_lijsten::Eigen), Qt::Key_Delete);
         },
         Nog("Thee")},
        {"delete of two own items (Delete)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Eigen);
             QTreeWidget* view = v.View(DV_tb_lijsten::Eigen);
             Kies(view, QStringLiteral("Koek"));
             for (int r = 0; r < view->topLevelItemCount(); ++r) view->topLevelItem(r)->setSelected(true);
             QTest::keyClick(view, Qt::Key_Delete);
         },
         Nog("Thee")},
        {"delete of an own item (menu)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Eigen);
             Kies(v.View(DV_tb_lijsten::Eigen), QStringLiteral("Koek"));
             v.CORE_Del_Item();
         },
         Nog("Koek")},
        {"a record dropped on the own list",
         [](StoringenLijstenTest& t) {
             t.Lijsten(DV_tb_lijsten::Eigen).Drop(DV_tb_lijsten::Eigen, QStringLiteral("PMITEM-") + Soep, false);
         },
         {}},
        {"the favourites' add (menu)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Zoeken);
             Kies(v.View(DV_tb_lijsten::Zoeken), QStringLiteral("Pear"));
             v.CORE_Add_To_Favo();
         },
         {}},
        {"delete of a favourite (Delete)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Favo);
             Kies(v.View(DV_tb_lijsten::Favo), QStringLiteral("Thee"));
             QTest::keyClick(v.View(DV_tb_lijsten::Favo), Qt::Key_Delete);
         },
         {}},
        {"delete of a favourite (menu)",
         [](StoringenLijstenTest& t) {
             DV_tb_lijsten& v = t.Lijsten(DV_tb_lijsten::Favo);
             Kies(v.View(DV_tb_lijsten::Favo), QStringLiteral("Thee"));
             v.CORE_Del_Item();
         },
         {}},
        {"two meal lines dropped on the favourites",
         [](StoringenLijstenTest& t) {
             Sleep_Dagdeel = 1;
             t.Lijsten(DV_tb_lijsten::Favo)
                 .Drop(DV_tb_lijsten::Favo, QStringLiteral("kill-Pear\u00BD\u00BEKoek\u00BD\u00BE"), true);
         },
         {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        test::Storingsopdracht opdracht;
        opdracht.naam = QString::fromLatin1(g.naam);
        opdracht.opzetten = [this] { Leg_Lijsten(); };
        opdracht.uitvoeren = [this, &g] { g.uitvoeren(*this); };
        if (g.opnieuw) opdracht.opnieuw = [this, &g] { g.opnieuw(*this, g.uitvoeren); };
        opdracht.controleren = [this](bool gelukt) { Als_Bestanden(gelukt); };
        opdracht.afsluiten = [] { Sluit_Vensters(); };
        test::Storingsrun(opdracht);
    }
}

TEST_F(StoringenLijstenTest, AMealCombinedIntoAnItem)
{
    DV_tb_maaltijd* w = nullptr;
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("a meal combined into an own item");
    opdracht.opzetten = [&] {
        Leg_Lijsten();
        DV_data.L_ochtend = {Brood, Boter};
        vensters().toon(VensterId::Vochtend);
        w = dynamic_cast<DV_tb_maaltijd*>(vensters().venster(VensterId::Vochtend));
        ASSERT_NE(w, nullptr);
    };
    opdracht.uitvoeren = [&] {
        K(*w, QStringLiteral("txt_nfo_8"))->setText(QStringLiteral("Breakfast"));
        K(*w, QStringLiteral("txt_nfo_7"))->setText(QStringLiteral("plate"));
        K<QPushButton>(*w, QStringLiteral("cmd_opslaan"))->click();
    };
    opdracht.opnieuw = [&] { K<QPushButton>(*w, QStringLiteral("cmd_opslaan"))->click(); };
    opdracht.controleren = [&](bool gelukt) {
        Als_Bestanden(gelukt);
        if (gelukt) return;
        EXPECT_EQ(DV_data.L_ochtend, (QStringList{Brood, Boter})) << "the meal stays as it was";
        EXPECT_EQ(K(*w, QStringLiteral("txt_nfo_8"))->text(), QStringLiteral("Breakfast"));
    };
    opdracht.afsluiten = [] { Sluit_Vensters(); };
    test::Storingsrun(opdracht);
}

} // namespace
} // namespace dv
