// Every writer under a file size limit, as on a full disk: the write fails,
// the old file stays byte for byte, no temporary file is left behind and the
// failure is reported, never shown as a success.

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "tests/support/Bestandsgrens.h"
#include "tests/support/Bytes.h"
#include "tests/support/FakeVensters.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace dv {
namespace {

using test::Bestanden_Naast;
using test::Bestandsgrens;
using test::leesBytes;

// One row per writer under test: where its file lives, how to fill its content, how to save it,
// and which error code its report must end with.
struct Schrijver {
    const char* naam;
    // A function rather than a stored path, because Settings_Pad and Taal_Map are only set in
    // SetUp, after this table is built.
    QString (*pad)();
    // Puts `n` bytes of new content where the writer takes it from.
    void (*vul)(qsizetype n);
    void (*bewaar)();
    const char* code; // the error report's code; nullptr: the writer's own message
};

// The users folder under the test's home directory, with a trailing slash so file paths can be
// appended directly.
QString users() { return QDir::homePath() + QStringLiteral("/users/"); }

const Schrijver Schrijvers[] = {
    {"settings", [] { return Settings_Pad; }, [](qsizetype n) { Settings[SettingsLid::Printer] = QString(n, u'p'); },
     [] { Bewaar_Settings(); }, "#FF1-0"},
    {"day", [] { return users() + QStringLiteral("Jan/Files/202403151230.dvf"); },
     [](qsizetype n) {
         DV_data.L_gegevens = {QStringLiteral("Jan")};
         Dag_Map = users() + QStringLiteral("Jan/Files/");
         DV_data.DV_bestand = QStringLiteral("202403151230.dvf");
         DV_data.txt_notities = QString(n, u'n');
         // Marks the day as changed so that Bewaar_Day has something to save; the test later
         // checks that a failed save leaves this at 1.
         Dag_Gewijzigd = 1;
     },
     [] { Bewaar_Dag(); }, "#FF1-9"},
    {"profile", [] { return users() + QStringLiteral("Jan/Profile/Profile.usr"); },
     [](qsizetype n) { Profiel[ProfielLid::Notes] = QString(n, u'q'); },
     [] { Bewaar_Profiel(users() + QStringLiteral("Jan/Profile/Profile.usr")); }, "#FF1-7"},
    {"own list", [] { return users() + QStringLiteral("Jan/Databases/Custom.dat"); },
     [](qsizetype n) { DV_data.Custom_list = {QString(n, u'c')}; },
     [] { Bewaar_Custom_List(users() + QStringLiteral("Jan/Databases/Custom.dat")); }, "#FF1-5"},
    {"favourites", [] { return users() + QStringLiteral("Jan/Databases/Favorites.dat"); },
     [](qsizetype n) { DV_data.Favorites_list = {QString(n, u'f')}; },
     [] { Bewaar_Favo_List(users() + QStringLiteral("Jan/Databases/Favorites.dat")); }, "#FF1-4"},
    {"language file", [] { return Taal_Map + QStringLiteral("English.dvt"); },
     [](qsizetype n) { Taal[2][0] = QString(n, u't'); },
     [] { Bewaar_Taalbestand(Taal_Map + QStringLiteral("English.dvt")); }, nullptr},
};

class VolleSchijfTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every path points into the home directory, and each writer's folder exists before any
        // save runs.
        AppData_Map = QDir::homePath() + QStringLiteral("/.config");
        Settings_Pad = AppData_Map + QStringLiteral("/Tessvik/dvfset.dat");
        Taal_Map = QDir::homePath() + QStringLiteral("/My Language/");
        Gebruikers_Map = users();
        Taal_Meldingen[0] = QStringLiteral("An error occured.");
        // Creates every target folder up front, so a save can only fail at the size limit.
        for (const QString& map : {AppData_Map + QStringLiteral("/Tessvik"), Taal_Map, users() + QStringLiteral("Jan/Files"),
                                   users() + QStringLiteral("Jan/Profile"), users() + QStringLiteral("Jan/Databases")})
            ASSERT_TRUE(QDir().mkpath(map));
    }

    // Holds the fake button states; knoppen[4] is read after a failed day save.
    test::FakeCore core;
};

TEST_F(VolleSchijfTest, FailedWriteKeepsTheOldFileAndIsReported)
{
    // A small record stays in a write buffer until the file is closed; a
    // large one is written at once. Both must fail whole.
    for (const qsizetype grootte : {qsizetype(300), qsizetype(20000)}) {
        for (const Schrijver& s : Schrijvers) {
            SCOPED_TRACE(testing::Message() << s.naam << ", " << grootte << " bytes");
            const QString pad = s.pad();
            // A first save of 10 bytes of content produces the small old file that the failed save
            // must leave untouched.
            s.vul(10);
            s.bewaar();
            const QByteArray oud = leesBytes(pad);
            ASSERT_FALSE(oud.isEmpty());
            // Lists the files beside the target before the failing save, so any leftover temporary
            // file shows up as a difference.
            const QStringList inhoud = Bestanden_Naast(pad);

            s.vul(grootte);
            // Enabled before the failing save, so the check afterwards shows the failure did not
            // disable it.
            core.knoppen[4] = true;
            {
                test::ScriptedMeldingen meldingen;
                meldingen.verwacht();
                {
                    // Allows only half the new content, e.g. 150 bytes for 300 or 10000 for 20000.
                    // The limit is lifted when this scope ends, before the file is read back.
                    const Bestandsgrens grens(rlim_t(grootte / 2));
                    s.bewaar();
                }
                // Exactly one report: the failure must be shown once and never passed over
                // silently.
                ASSERT_EQ(meldingen.boxen().size(), 1u);
                const QString tekst = meldingen.boxen()[0].tekst;
                if (s.code)
                    EXPECT_TRUE(tekst.endsWith(QStringLiteral("Tessvik CODE:") + QString::fromLatin1(s.code)))
                        << tekst.toStdString();
                else
                    EXPECT_EQ(tekst, QStringLiteral("An error occured while saving the languagefile") + pad);
            }
            // The failed save must leave the previous file byte for byte.
            EXPECT_EQ(leesBytes(pad), oud);
            EXPECT_EQ(Bestanden_Naast(pad), inhoud)
                << "no temporary file is left";
            if (QByteArray(s.naam) == "day") {
                EXPECT_EQ(Dag_Gewijzigd, 1) << "the day still counts as unsaved";
                EXPECT_TRUE(core.knoppen[4]) << "Save stays enabled";
            }
            // For the list writers the in-memory list must encode to exactly the file's bytes,
            // meaning it matches what the file holds after the failure.
            if (QByteArray(s.naam) == "own list" || QByteArray(s.naam) == "favourites") {
                // "own list" starts with 'o' and selects Custom_list; "favourites" selects
                // Favorites_list.
                EXPECT_EQ(leesBytes(pad), Record_Bytes({Lijst_Tekst(s.naam[0] == 'o' ? DV_data.Custom_list
                                                                                  : DV_data.Favorites_list)}))
                    << "the list is back as its file holds it";
            }
            // Without the limit the same content is written whole.
            s.vul(grootte);
            // The same oversized content, now saved with no limit, must succeed.
            s.bewaar();
            // The content alone is grootte characters, so a whole file is larger than that.
            EXPECT_GT(leesBytes(pad).size(), grootte);
        }
    }
}

} // namespace
} // namespace dv
