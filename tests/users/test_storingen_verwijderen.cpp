// The deletes of a day and of a user under a failing disk: each file call of
// the delete fails in turn (tests/support/Storingsrun.h). A day is there
// whole or gone; a user is there whole (still listed and, when current,
// still chosen) or gone from the list and forgotten; the report is the only
// box, and the delete succeeds again on a sound disk.

#include "DvBestandTest.h"
#include "UsersTest.h"

#include "core/DV_data.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Shell.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"
#include "tests/support/Storingsrun.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::Daggegevens_Voor;
using test::Maak_Dag;
using test::Maak_Gebruiker;
using test::Standaardprofiel;

QStringList Dagbestanden(const QString& map) { return QDir(map).entryList({QStringLiteral("*.dvf")}, QDir::Files, QDir::Name); }

class VerwijderStoring : public test::DV_bestandTest {
protected:
    // Anna, chosen, with two days, her own list and a read-only day in a
    // read-only folder; Bert beside her.
    static void Leg_Gebruikers()
    {
        Wis_Gebruikers();
        Maak_Gebruiker(QStringLiteral("Anna"), Standaardprofiel(QStringLiteral("Anna")));
        Maak_Dag("Anna", "a.dvf", Daggegevens_Voor("Anna", "03-05-07", "80"));
        Maak_Dag("Anna", "b.dvf", Daggegevens_Voor("Anna", "04-05-07", "79"));
        Schrijf_Record(Gebruikers_Map + "Anna/Databases/Custom.dat", {test::Regel({"Appel", "stuk"}) + Item_Einde});
        QDir().mkpath(Gebruikers_Map + "Anna/Files/old");
        Maak_Dag("Anna", "old/c.dvf", Daggegevens_Voor("Anna", "05-05-07", "78"));
        QFile::setPermissions(Gebruikers_Map + "Anna/Files/old/c.dvf", QFileDevice::ReadOwner);
        QFile::setPermissions(Gebruikers_Map + "Anna/Files/old", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Maak_Gebruiker(QStringLiteral("Bert"), Standaardprofiel(QStringLiteral("Bert")));
        Maak_Dag("Bert", "x.dvf", Daggegevens_Voor("Bert", "01-02-24", "95"));
        Gebruiker = QStringLiteral("Anna");
        Dag_Map = Gebruikers_Map + QStringLiteral("Anna/Files/");
        ASSERT_TRUE(Laad_Profiel(Gebruikers_Map + QStringLiteral("Anna/Profile/Profile.usr")));
        Laad_Custom_List(Gebruikers_Map + QStringLiteral("Anna/Databases/Custom.dat"));
    }

    // No user, on the disk nor chosen. A folder a run before left
    // read-only is made writable first, so that it can go.
    static void Wis_Gebruikers()
    {
        const QString alleenLezen = Gebruikers_Map + QStringLiteral("Anna/Files/old");
        if (QFileInfo::exists(alleenLezen))
            QFile::setPermissions(alleenLezen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(Gebruikers_Map).removeRecursively();
        QDir().mkpath(Gebruikers_Map);
        Gebruiker.clear();
        Dag_Map.clear();
        Profiel.fill(QString());
        DV_data.Custom_list.clear();
    }
};

// The day browser's delete of a day of the current user.
TEST_F(VerwijderStoring, TheDeleteOfADayUnderAFailingCallLeavesTheDayWholeAndListed)
{
    QStringList getoond;
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("the delete of a day");
    opdracht.mappen = {Gebruikers_Map};
    opdracht.opzetten = [] { Leg_Gebruikers(); };
    opdracht.uitvoeren = [&] {
        getoond.clear();
        EXPECT_TRUE(test::Modaal(VensterId::Browsefiles, [&](QWidget& venster) {
            auto* dagen = venster.findChild<QTreeWidget*>(QStringLiteral("LV_browse_files"));
            for (int i = 0; i < dagen->topLevelItemCount(); ++i)
                if (dagen->topLevelItem(i)->text(2) == u"a.dvf") dagen->setCurrentItem(dagen->topLevelItem(i));
            venster.findChild<QAction*>(QStringLiteral("mnu_del_dag"))->trigger();
            for (int i = 0; i < dagen->topLevelItemCount(); ++i) getoond << dagen->topLevelItem(i)->text(2);
        }));
    };
    opdracht.controleren = [&](bool gelukt) {
        getoond.sort();
        EXPECT_EQ(getoond, Dagbestanden(Dag_Map)) << "the day list is the folder's";
        EXPECT_EQ(QFileInfo::exists(Dag_Map + "a.dvf"), !gelukt);
    };
    EXPECT_EQ(test::Storingsrun(opdracht).aanroepen, 1);
}

// The profile dialog's delete of the current user: one rename takes the
// folder away whole, then it is emptied and removed. A rename that fails
// deletes nothing; emptying that fails leaves the user deleted, with the
// rest under a hidden name that the dialog removes when it opens again.
TEST_F(VerwijderStoring, TheDeleteOfAUserUnderAFailingCallIsWholeOrNothing)
{
    test::FakeBrowsefiles browser;
    QStringList getoond;
    const auto verwijder = [&] {
        getoond.clear();
        // Opening the dialog writes its check box's setting; that write is
        // not the delete's and fails in no run.
        auto& storing = platform::systeem().storing;
        const auto seam = storing;
        storing = [](platform::Bestandsaanroep, const QString&) { return 0; };
        Open(0, [&] {
            storing = seam;
            // Bert chosen, then Anna: a choice made in the list enables the delete.
            auto* lijst = test::Ctl<QListWidget>("lst_users");
            const auto kies = [&](const QString& naam) {
                for (int i = 0; i < lijst->count(); ++i)
                    if (lijst->item(i)->text() == naam) lijst->setCurrentRow(i);
                return lijst->currentItem() && lijst->currentItem()->text() == naam;
            };
            if (!lijst->findItems(QStringLiteral("Anna"), Qt::MatchExactly).isEmpty() && kies(QStringLiteral("Bert")) &&
                kies(QStringLiteral("Anna")))
                test::Ctl<QToolButton>("Toolbar_control_3")->click();
            for (int i = 0; i < lijst->count(); ++i) getoond << lijst->item(i)->text();
        });
        storing = seam;
    };
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("the delete of a user");
    opdracht.mappen = {Gebruikers_Map};
    opdracht.opzetten = [] { Leg_Gebruikers(); };
    opdracht.uitvoeren = verwijder;
    opdracht.rest = [](const QString& pad) { return pad.startsWith(Gebruikers_Map + QStringLiteral(".deleted-Anna")); };
    opdracht.controleren = [&](bool gelukt) {
        const bool er = QFileInfo::exists(Gebruikers_Map + "Anna/Profile/Profile.usr");
        if (gelukt) {
            EXPECT_FALSE(er);
        }
        EXPECT_EQ(getoond.contains(QStringLiteral("Anna")), er) << "the users list is the folder's";
        EXPECT_TRUE(getoond.contains(QStringLiteral("Bert")));
        if (er) {
            // Not deleted: whole, and still the chosen user with her list.
            EXPECT_EQ(Dagbestanden(Gebruikers_Map + "Anna/Files"), (QStringList{"a.dvf", "b.dvf"}));
            EXPECT_TRUE(QFileInfo::exists(Gebruikers_Map + "Anna/Files/old/c.dvf"));
            EXPECT_EQ(Gebruiker, u"Anna");
            EXPECT_EQ(Profiel[ProfielLid::Name], u"Anna");
            EXPECT_EQ(DV_data.Custom_list.size(), 1);
        } else {
            EXPECT_TRUE(Gebruiker.isEmpty());
            EXPECT_TRUE(DV_data.Custom_list.isEmpty());
        }
    };
    // Given again: the dialog opened anew removes what is left, and Anna
    // is deleted when she is still there.
    opdracht.opnieuw = verwijder;
    const test::Storingstelling telling = test::Storingsrun(opdracht);
    // The rename, then the files (a Profile.usr, three days, a list) and
    // the folders (old, Files, Profile, Databases, the user's own).
    EXPECT_EQ(telling.aanroepen, 1 + 5 + 5);
}

} // namespace
} // namespace dv
