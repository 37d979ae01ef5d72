// The fault seam of the file calls: the checked writer fails at each of its
// calls as the system would, and leaves the old file and no temporary file;
// the fault run (tests/support/Storingsrun.h) passes a command that writes
// soundly and catches one that removes a file before its replacement is
// written.

#include "core/Fout.h"
#include "core/Mappen.h"
#include "core/RecordBestand.h"
#include "platform/Systeem.h"
#include "tests/support/Bytes.h"
#include "tests/support/Storingsrun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <cerrno>

namespace dv {
namespace {

using platform::Bestandsaanroep;

QString Pad() { return QDir::homePath() + QStringLiteral("/dag.dat"); }

void Zet_Oud()
{
    QFile bestand(Pad());
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("old bytes");
}

TEST(StoringTest, EachCallOfTheWriterFailsAsTheSystemWouldAndLeavesTheOldFile)
{
    for (const Bestandsaanroep soort : {Bestandsaanroep::Openen, Bestandsaanroep::Schrijven, Bestandsaanroep::Legen,
                                        Bestandsaanroep::Synchroniseren, Bestandsaanroep::Hernoemen}) {
        SCOPED_TRACE(static_cast<int>(soort));
        Zet_Oud();
        QStringList gevraagd;
        platform::systeem().storing = [&](Bestandsaanroep s, const QString& pad) {
            gevraagd << pad;
            return s == soort ? ENOSPC : 0;
        };
        QString reden;
        try {
            Schrijf_Bestand(Pad(), QByteArrayLiteral("new bytes"));
        } catch (const Fout& fout) {
            reden = fout.omschrijving();
        }
        platform::herstelSysteem();
        EXPECT_EQ(reden, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(test::leesBytes(Pad()), QByteArrayLiteral("old bytes"));
        EXPECT_EQ(QDir::home().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dag.dat")});
        EXPECT_TRUE(gevraagd.contains(Pad()));
    }
}

TEST(StoringTest, RemovingAndMakingAFolderGoThroughTheSeam)
{
    Zet_Oud();
    platform::systeem().storing = [](Bestandsaanroep, const QString&) { return EACCES; };
    QString reden;
    EXPECT_FALSE(platform::Verwijder_Bestand(Pad(), &reden));
    EXPECT_EQ(reden, QString::fromLocal8Bit(std::strerror(EACCES)));
    EXPECT_FALSE(platform::Maak_Map(QDir::homePath() + QStringLiteral("/nieuw"), &reden));
    EXPECT_FALSE(QFileInfo::exists(QDir::homePath() + QStringLiteral("/nieuw")));
    platform::herstelSysteem();
    EXPECT_TRUE(platform::Verwijder_Bestand(Pad()));
    EXPECT_TRUE(platform::Verwijder_Bestand(Pad())) << "a file that is not there is no failure";
    EXPECT_TRUE(platform::Maak_Map(QDir::homePath() + QStringLiteral("/nieuw/a")));
}

// What a failed command made goes again: the folders it made, the last made
// first, each while it is empty; a folder that was there before, or that
// holds anything, stays.
TEST(StoringTest, TheFoldersACommandMadeGoAgainWhileEmpty)
{
    const QString oud = QDir::homePath() + QStringLiteral("/oud");
    ASSERT_TRUE(QDir().mkpath(oud));
    QStringList gemaakt;
    ASSERT_TRUE(Maak_Map(oud + QStringLiteral("/a/b/c"), gemaakt));
    ASSERT_TRUE(Maak_Map(oud + QStringLiteral("/a/d"), gemaakt));
    EXPECT_EQ(gemaakt, (QStringList{oud + QStringLiteral("/a"), oud + QStringLiteral("/a/b"),
                                    oud + QStringLiteral("/a/b/c"), oud + QStringLiteral("/a/d")}));
    QFile bestand(oud + QStringLiteral("/a/b/bestand"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    Verwijder_Gemaakte_Mappen(gemaakt);
    EXPECT_FALSE(QFileInfo::exists(oud + QStringLiteral("/a/b/c")));
    EXPECT_FALSE(QFileInfo::exists(oud + QStringLiteral("/a/d")));
    EXPECT_TRUE(bestand.exists());
    EXPECT_TRUE(QFileInfo(oud).isDir());
}

// A command as the program gives one: the write inside a trap that reports.
test::Storingsopdracht Opdracht(bool eerstVerwijderen)
{
    test::Storingsopdracht opdracht;
    opdracht.naam = QStringLiteral("a day's save");
    opdracht.opzetten = [] { Zet_Oud(); };
    opdracht.uitvoeren = [eerstVerwijderen] {
        Vang(QStringLiteral("#FF2-1"), [&] {
            if (eerstVerwijderen && !platform::Verwijder_Bestand(Pad())) throw Fout(QStringLiteral("Permission denied"));
            Schrijf_Bestand(Pad(), QByteArrayLiteral("new bytes"));
            platform::Melding(QStringLiteral("Saved."));
        });
    };
    return opdracht;
}

TEST(StoringTest, TheFaultRunPassesACommandThatReplacesItsFileWhole)
{
    const test::Storingstelling telling = test::Storingsrun(Opdracht(false));
    EXPECT_EQ(telling.aanroepen, 5); // open, write, flush, sync, rename
    EXPECT_EQ(telling.storingen, 15);
}

TEST(StoringTest, TheFaultRunCatchesAFileRemovedBeforeItsReplacement)
{
    testing::TestPartResultArray fouten;
    {
        testing::ScopedFakeTestPartResultReporter vanger(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fouten);
        test::Storingsrun(Opdracht(true));
    }
    bool gevonden = false;
    for (int i = 0; i < fouten.size(); ++i)
        gevonden = gevonden || std::string(fouten.GetTestPartResult(i).message()).find("is gone") != std::string::npos;
    EXPECT_TRUE(gevonden) << "the fault run did not see the day file gone after a failed write";
}

} // namespace
} // namespace dv
