// The fault run (tests/support/Storingsrun.h) of the commands that write a
// day or a profile, as a user gives them in the main window: each file call
// fails in turn, and after each failure the writer's report is the only box,
// the files hold their old or their whole new bytes, nothing in memory takes
// what was not written (a day stays unsaved with Save enabled; the profile,
// the day details and a new user's switch go back, the dialog stays open as
// filled), and the command given again succeeds.

#include "Storingsvenster.h"

#include "core/Gebruikersbestanden.h"
#include "tests/support/Bytes.h"
#include "tests/support/Toetsenbord.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace dv {
namespace {

const QString Peer = test::Regel({"Pear", "1 piece", "180", "200", "48", "1", "1", "1", "10", "0", "1", ""});

class StoringenDagTest : public test::StoringsvensterTest {
protected:
    static QString Profielpad(const char* naam)
    {
        return Gebruikers_Map + QString::fromLatin1(naam) + QStringLiteral("/Profile/Profile.usr");
    }
};

// Save of a changed day, an opened one and a new one, by the File menu, the
// toolbar and Ctrl+S.
TEST_F(StoringenDagTest, ADaysSave)
{
    const std::pair<const char*, std::function<void(DV_Core&)>> wegen[] = {
        {"File menu", [](DV_Core& c) { test::Menu_Actie(c, "mnu_bestand_opslaan")->trigger(); }},
        {"toolbar", [](DV_Core& c) { test::Knop(c, 4)->click(); }},
        {"Ctrl+S", [](DV_Core&) { test::Toetsenbord().Tik(Qt::Key_S, Qt::ControlModifier).Speel(); }},
    };
    for (const bool nieuw : {false, true}) {
        for (const auto& [weg, bewaar] : wegen) {
            const QString naam = QString::fromLatin1(nieuw ? "a new day's save, " : "an opened day's save, ") +
                                 QString::fromLatin1(weg);
            SCOPED_TRACE(naam.toStdString());
            const QString nieuwPad = Dag_Map + QStringLiteral("b.dvf");
            test::Storingsopdracht opdracht;
            opdracht.naam = naam;
            opdracht.opzetten = [&] {
                QFile::remove(nieuwPad);
                Leg_Dag();
                if (nieuw) {
                    DV_data.DV_pad.clear();
                    DV_data.DV_bestand = QStringLiteral("b.dvf");
                }
                DV_data.L_avond = {Peer};
                Dag_Gewijzigd = 1;
                core->Zet_Knop_Ingeschakeld(4, true);
            };
            opdracht.uitvoeren = [&] { bewaar(*core); };
            opdracht.controleren = [&](bool gelukt) {
                EXPECT_EQ(DV_data.L_avond, QStringList{Peer}) << "the day in memory stays";
                EXPECT_EQ(Dag_Gewijzigd, gelukt ? 0 : 1);
                EXPECT_EQ(test::Knop(*core, 4)->isEnabled(), !gelukt) << "Save stays enabled until it saved";
                const QString pad = nieuw ? nieuwPad : Dag_Map + QStringLiteral("a.dvf");
                EXPECT_EQ(DV_data.DV_pad, gelukt || !nieuw ? pad : QString()) << "a day belongs to a file it is in";
                if (gelukt) {
                    EXPECT_EQ(Lees_Record(pad, Dag_Leden).leden.value(5), Lijst_Tekst({Peer}));
                }
            };
            test::Storingsrun(opdracht);
        }
    }
}

// The profile and day dialog's Save for the open day, and a new user's
// Start, from the File menu.
TEST_F(StoringenDagTest, TheDayDialogsSaveAndANewUsersStart)
{
    struct Geval {
        const char* naam;
        const char* menu;
        bool nieuweGebruiker;
        std::function<void(StoringenDagTest&)> vullen; // what the user types
    };
    const Geval gevallen[] = {
        {"the day dialog's Save", "mnu_file_properties", false,
         [](StoringenDagTest& t) { t.K<QLineEdit>("pg_1")->setText(QStringLiteral("Dorpsstraat 1")); }},
        {"a new user's Start", "mnu_new", true,
         [](StoringenDagTest& t) {
             t.K<QToolButton>("Toolbar_control_2")->click();
             test::Typ(t.K<QLineEdit>("pg_0"), QStringLiteral("Bert"));
             t.K<QComboBox>("pg_7")->setCurrentIndex(0);
             t.K<QLineEdit>("pg_8")->setText(QStringLiteral("40"));
             t.K<QLineEdit>("pg_5")->setText(QStringLiteral("1.80"));
             t.K<QLineEdit>("pg_6")->setText(QStringLiteral("80"));
             t.K<QLineEdit>("pg_10")->setText(QStringLiteral("75"));
         }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Memory as Save found it (New file has begun a new day, the new
        // user's button has cleared the profile's fields, as a Cancel would
        // leave them): what a failed Save puts back.
        decltype(Profiel) profiel;
        QStringList gegevens;
        QString gebruiker, dagMap, bestand;
        test::Storingsopdracht opdracht =
            In_Venster(VensterId::Bestand, [this, &g] { test::Menu_Actie(*core, g.menu)->trigger(); });
        opdracht.naam = QString::fromLatin1(g.naam);
        opdracht.opzetten = [] {
            QDir(Gebruikers_Map + QStringLiteral("Bert")).removeRecursively();
            Leg_Dag();
        };
        opdracht.uitvoeren = [&] {
            g.vullen(*this);
            profiel = Profiel;
            gegevens = DV_data.L_gegevens;
            gebruiker = Gebruiker;
            dagMap = Dag_Map;
            bestand = DV_data.DV_bestand;
            K<QPushButton>("cmd_opslaan")->click();
        };
        opdracht.opnieuw = [this] { K<QPushButton>("cmd_opslaan")->click(); };
        opdracht.controleren = [&](bool gelukt) {
            EXPECT_EQ(venster->isVisible(), !gelukt) << "the dialog stays open until it saved";
            EXPECT_EQ(Dag_Gewijzigd, gelukt ? 1 : 0) << "the day changed only when the profile was written";
            if (gelukt) {
                const char* naam = g.nieuweGebruiker ? "Bert" : "Anna";
                EXPECT_EQ(Gebruiker, QString::fromLatin1(naam));
                const QStringList inBestand = Lees_Record(Profielpad(naam), Profiel_Leden).leden;
                EXPECT_EQ(QStringList(Profiel.begin(), Profiel.end()), inBestand.mid(0, Profiel_Velden))
                    << "the profile in memory is the file's";
                return;
            }
            EXPECT_TRUE(Profiel == profiel);
            EXPECT_EQ(DV_data.L_gegevens, gegevens);
            EXPECT_EQ(Gebruiker, gebruiker);
            EXPECT_EQ(Dag_Map, dagMap);
            EXPECT_EQ(DV_data.DV_bestand, bestand);
            EXPECT_FALSE(QFileInfo::exists(Gebruikers_Map + QStringLiteral("Bert")))
                << "a failed Start leaves no folder it made";
            EXPECT_EQ(K<QLineEdit>(g.nieuweGebruiker ? "pg_0" : "pg_1")->text(),
                      g.nieuweGebruiker ? QStringLiteral("Bert") : QStringLiteral("Dorpsstraat 1"))
                << "the typing stays";
        };
        test::Storingsrun(opdracht);
    }
}

} // namespace
} // namespace dv
