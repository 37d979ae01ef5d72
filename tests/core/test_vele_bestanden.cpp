// Reading many files: the listing of a folder in QDir's own order, work
// spread over threads (every item once, at every thread count; an exception
// from one item reaches the caller once all threads have ended), and the day
// lists' reading of every day file of a folder, what they leave out and
// their one report of it.

#include "core/DV_data.h"
#include "core/Dagkoppen.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Parallel.h"
#include "core/RecordBestand.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>

namespace dv {
namespace {

TEST(Bestandsnamen, TheSameNamesInTheSameOrderAsQDir)
{
    // Names alike but for case (their order is the sort's own), hidden
    // files, other extensions, a folder, links (to a file, to nothing, to the
    // folder, to the FIFO, to a link) and a FIFO with the extension.
    std::mt19937 kans(3);
    for (int ronde = 0; ronde < 8; ++ronde) {
        QTemporaryDir map;
        ASSERT_TRUE(map.isValid());
        const auto maak = [&](const QString& naam) {
            QFile f(map.filePath(naam));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << naam.toStdString();
        };
        for (int i = 0; i < 150; ++i) {
            QString naam;
            for (QChar c : QString::number(kans() % 12) + QStringLiteral("dag"))
                naam += kans() % 2 ? c.toUpper() : c;
            naam += QStringList{".dvf", ".DVF", ".Dvf", ".dvf.bak", ".txt"}[static_cast<qsizetype>(kans() % 5)];
            if (kans() % 10 == 0) naam.prepend(u'.');
            maak(naam);
        }
        maak(QStringLiteral(".dvf"));
        // Every other round names outside ASCII, alike but for case.
        if (ronde % 2)
            for (const char16_t* naam : {u"\u00C9\u00E9n.dvf", u"\u00E9\u00E9n.DVF", u"\u00C4.dvf", u"a\u00E4.Dvf"})
                maak(QString::fromUtf16(naam));
        ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("map.dvf")));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral(".dvf")), map.filePath(QStringLiteral("link.dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("nergens")), map.filePath(QStringLiteral("kapot.dvf"))));
        ASSERT_EQ(mkfifo(QFile::encodeName(map.filePath(QStringLiteral("fifo.dvf"))).constData(), 0600), 0);
        // Links to the folder and to the FIFO, and a link to a link.
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("map.dvf")), map.filePath(QStringLiteral("maplink.dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("fifo.dvf")), map.filePath(QStringLiteral("fifolink.Dvf"))));
        ASSERT_TRUE(QFile::link(map.filePath(QStringLiteral("link.dvf")), map.filePath(QStringLiteral(".linklink.dvf"))));
        for (const QDir::Filters filters : {QDir::Filters(QDir::Files), QDir::Files | QDir::Hidden}) {
            const QStringList qdir =
                QDir(map.path()).entryList({QStringLiteral("*.dvf")}, filters, QDir::Name | QDir::IgnoreCase);
            EXPECT_GT(qdir.size(), 20);
            EXPECT_EQ(Bestandsnamen(map.path(), QStringLiteral("*.dvf"), filters), qdir);
        }
    }
    EXPECT_TRUE(Bestandsnamen(QStringLiteral("/nergens/niet"), QStringLiteral("*.dvf"), QDir::Files).isEmpty());
}

// The day files of one date share their first eight bytes (ddmmyyyy): their
// order is decided by the bytes after them (the time, the counter, a name
// that another begins with, the extension's case), made here in an order
// that is not the one they are read in.
TEST(Bestandsnamen, DaysOfOneDateInOrderOfTheirTimeAndCounter)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QStringList namen;
    for (const char* tijd : {"0000", "0905", "0959", "1000", "1230", "2359"})
        for (const char* teller : {"1", "2", "9", "10"}) namen << QStringLiteral("15032024%1%2").arg(tijd, teller);
    namen << QStringLiteral("15032024") << QStringLiteral("150320241") << QStringLiteral("150320240905");
    std::shuffle(namen.begin(), namen.end(), std::mt19937(55));
    for (qsizetype i = 0; i < namen.size(); ++i) {
        QFile f(map.filePath(namen[i] + (i % 3 ? QStringLiteral(".dvf") : QStringLiteral(".DVF"))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList gelezen = QDir(map.path()).entryList({QStringLiteral("*.dvf")}, QDir::Files, QDir::Unsorted);
    const QStringList qdir =
        QDir(map.path()).entryList({QStringLiteral("*.dvf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    ASSERT_EQ(qdir.size(), namen.size());
    ASSERT_NE(gelezen, qdir) << "the folder gives the names in their order already";
    const QStringList uit = Bestandsnamen(map.path(), QStringLiteral("*.dvf"), QDir::Files);
    EXPECT_EQ(uit.join(u' ').toStdString(), qdir.join(u' ').toStdString());
    EXPECT_TRUE(std::is_sorted(uit.begin(), uit.end(), [](const QString& a, const QString& b) {
        return a.toLower().toLatin1() < b.toLower().toLatin1();
    }));
}

TEST(Parallel, EveryItemOnceAtEveryThreadCount)
{
    for (std::size_t aantal : {std::size_t{0}, std::size_t{1}, std::size_t{17}, Parallel_Vanaf, std::size_t{1000}})
        for (int draden : {0, 1, 2, 4, 9}) {
            std::vector<std::atomic<int>> keer(aantal);
            Per_Item_Parallel(aantal, [&](std::size_t i) { ++keer[i]; }, draden);
            for (std::size_t i = 0; i < aantal; ++i) ASSERT_EQ(keer[i].load(), 1) << aantal << " " << draden << " " << i;
        }
}

TEST(Parallel, AnExceptionReachesTheCallerAfterEveryThreadHasEnded)
{
    for (int draden : {1, 4}) {
        std::atomic<int> bezig{0};
        try {
            Per_Item_Parallel(
                500,
                [&](std::size_t i) {
                    ++bezig;
                    if (i == 100) {
                        --bezig;
                        throw std::runtime_error("kapot");
                    }
                    --bezig;
                },
                draden);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "kapot");
        }
        EXPECT_EQ(bezig.load(), 0);
    }
}

TEST(Dagkoppen, EveryThreadCountReadsEachDayIntoItsOwnSlot)
{
    // Days with their details and totals, and between them a file without a
    // day, one cut short, one whose date is none, a name with no file, a
    // folder and a link to a FIFO.
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.path() + u'/';
    QStringList namen;
    for (int i = 0; i < 230; ++i) {
        const QString naam = QStringLiteral("%1.dvf").arg(i, 3, 10, QChar(u'0'));
        namen.append(naam);
        if (i == 11) test::schrijfBytes(pad + naam, test::le32(0));
        else if (i == 57) test::schrijfBytes(pad + naam, test::le32(1) + QByteArray("\x03\x00" "1\xBD", 4));
        else if (i == 101) continue; // no file
        else if (i == 150) ASSERT_TRUE(QDir(pad).mkdir(naam));
        else if (i == 199) {
            ASSERT_EQ(mkfifo(QFile::encodeName(pad + QStringLiteral("fifo")).constData(), 0600), 0);
            ASSERT_TRUE(QFile::link(pad + QStringLiteral("fifo"), pad + naam));
        } else {
            QStringList details(Daggegevens::Aantal);
            details[Daggegevens::Date] = i == 88 ? QStringLiteral("ab-01-07")
                                                 : QStringLiteral("%1-01-07").arg(i % 28 + 1, 2, 10, QChar(u'0'));
            Schrijf_Record(pad + naam, {QStringLiteral("%1\u00BD9000\u00BD").arg(i), QStringLiteral("notes"),
                                        Lijst_Tekst(details), QString(), QString(), QString()});
        }
    }
    const auto sleutel = [](QStringView gegevens) { return static_cast<double>(Lees_Cijfers(Item_Van(gegevens, Daggegevens::Date))); };
    const std::vector<Dagkop> een = Lees_Dagkoppen(pad, namen, true, sleutel, 1);
    ASSERT_EQ(een.size(), 230u);
    for (int i : {0, 42, 229}) {
        const Dagkop& k = een[static_cast<std::size_t>(i)];
        EXPECT_EQ(Leesfout(k), QString()) << i;
        EXPECT_EQ(Item_Van(k.gegevens, Daggegevens::Date), QStringLiteral("%1-01-07").arg(i % 28 + 1, 2, 10, QChar(u'0')));
        EXPECT_EQ(k.totalen, QStringLiteral("%1\u00BD9000\u00BD").arg(i));
        EXPECT_EQ(k.sleutel, i % 28 + 1);
    }
    // Each failure as Lees_Record_Of_Fout gives it.
    EXPECT_EQ(Leesfout(een[11]), QStringLiteral("Bad record number"));
    EXPECT_EQ(Leesfout(een[57]), QStringLiteral("Input past end of file"));
    EXPECT_EQ(Leesfout(een[101]), QStringLiteral("File not found"));
    EXPECT_EQ(Leesfout(een[150]), QStringLiteral("File not found"));
    EXPECT_EQ(Leesfout(een[199]), QStringLiteral("Not a regular file"));
    // A day read whole whose date is no date: what Maak_Datum would report.
    EXPECT_EQ(Leesfout(een[88]), QStringLiteral("Type mismatch"));
    EXPECT_TRUE(een[88].gegevens.isEmpty());
    for (int i : {11, 57, 101, 150, 199}) {
        try {
            Lees_Record_Of_Fout(pad + namen[i], Dag_Leden);
            ADD_FAILURE() << i;
        } catch (const Fout& f) {
            EXPECT_EQ(f.omschrijving(), Leesfout(een[static_cast<std::size_t>(i)])) << i;
        }
    }
    for (int draden : {2, 4, 7}) {
        const std::vector<Dagkop> koppen = Lees_Dagkoppen(pad, namen, true, sleutel, draden);
        ASSERT_EQ(koppen.size(), een.size());
        for (std::size_t i = 0; i < koppen.size(); ++i) {
            EXPECT_EQ(Leesfout(koppen[i]), Leesfout(een[i])) << draden << " " << i;
            EXPECT_EQ(koppen[i].gegevens, een[i].gegevens) << draden << " " << i;
            EXPECT_EQ(koppen[i].totalen, een[i].totalen) << draden << " " << i;
            EXPECT_EQ(koppen[i].sleutel, een[i].sleutel) << draden << " " << i;
        }
    }
}

TEST(Dagkoppen, ADayIsLeftOutWhenItCannotBeReadWholeOrItsDateIsNone)
{
    struct Geval {
        LeesStatus status;
        bool heel;
        const char16_t* datum;
        QString reden;
    };
    const Geval gevallen[] = {
        {LeesStatus::Ok, true, u"03-05-07", ""},
        {LeesStatus::Ok, true, u"", ""}, // no date: shown, first or last
        {LeesStatus::Ok, true, u"31-02-07", "Type mismatch"},
        {LeesStatus::Ok, true, u"xx-yy-zz", "Type mismatch"},
        {LeesStatus::Ok, false, u"03-05-07", "Input past end of file"},
        {LeesStatus::GeenRecord, false, u"", "Bad record number"},
        {LeesStatus::Onleesbaar, false, u"", "Permission denied"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Dagweigering(g.status, g.heel, QStringLiteral("Permission denied"), g.datum), g.reden)
            << QString::fromUtf16(g.datum).toStdString();
}

TEST(Dagkoppen, OneReportNamesTheDamagedDaysOfAListing)
{
    test::ScriptedMeldingen meldingen;
    meldingen.verwacht().verwacht();
    Meld_Beschadigde_Dagen(QStringLiteral("#F3-5"), {});
    EXPECT_TRUE(meldingen.boxen().empty());
    Meld_Beschadigde_Dagen(QStringLiteral("#F3-5"), {{"a.dvf", "Bad record number"}, {"b.dvf", "Type mismatch"}});
    Beschadigde_Dagen veel;
    for (int i = 0; i < Beschadigd_Getoond + 5; ++i) veel.push_back({QStringLiteral("%1.dvf").arg(i), "Bad record number"});
    Meld_Beschadigde_Dagen(QStringLiteral("#F12-15"), veel);
    ASSERT_EQ(meldingen.boxen().size(), 2u);
    EXPECT_TRUE(meldingen.boxen()[0].tekst.endsWith(
        u"\r\n\r\na.dvf: Bad record number\r\nb.dvf: Type mismatch\r\nTessvik CODE:#F3-5"));
    const QStringList regels = meldingen.boxen()[1].tekst.split(QStringLiteral("\r\n"));
    ASSERT_EQ(regels.size(), 3 + Beschadigd_Getoond + 1);
    EXPECT_EQ(regels[2], u"0.dvf: Bad record number");
    EXPECT_EQ(regels[2 + Beschadigd_Getoond - 1], QStringLiteral("%1.dvf: Bad record number").arg(Beschadigd_Getoond - 1));
    EXPECT_EQ(regels[2 + Beschadigd_Getoond], u"... (+5)");
}

// At the edge: twenty files are all named, the twenty-first is the first one
// counted.
TEST(Dagkoppen, TheReportNamesTwentyFilesAndCountsTheRest)
{
    struct {
        int aantal;
        const char* staart; // the line after the twentieth name, if any
    } const gevallen[] = {{19, nullptr}, {20, nullptr}, {21, "... (+1)"}, {22, "... (+2)"}};
    ASSERT_EQ(Beschadigd_Getoond, 20);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.aantal);
        test::ScriptedMeldingen meldingen;
        meldingen.verwacht();
        Beschadigde_Dagen dagen;
        for (int i = 0; i < g.aantal; ++i) dagen.push_back({QStringLiteral("%1.dvf").arg(i), "Type mismatch"});
        Meld_Beschadigde_Dagen(QStringLiteral("#F3-5"), dagen);
        ASSERT_EQ(meldingen.boxen().size(), 1u);
        QStringList regels = meldingen.boxen()[0].tekst.split(QStringLiteral("\r\n")).mid(2);
        ASSERT_FALSE(regels.isEmpty());
        EXPECT_EQ(regels.takeLast(), u"Tessvik CODE:#F3-5");
        QStringList verwacht;
        for (int i = 0; i < std::min(g.aantal, 20); ++i) verwacht << QStringLiteral("%1.dvf: Type mismatch").arg(i);
        if (g.staart) verwacht << QString::fromLatin1(g.staart);
        EXPECT_EQ(regels, verwacht);
    }
}

TEST(Dagkoppen, TheLinesOfTheDetailsAsTheListSplitsThem)
{
    for (const QString& tekst : {QString(), QStringLiteral("\u00BE"), QStringLiteral("a\u00BEb"),
                                 QStringLiteral("a\u00BE\u00BEc\u00BE"), Lijst_Tekst(QStringList(20, QStringLiteral("x")))}) {
        QStringList regels;
        Lijst_Splitsen(tekst, regels);
        const Daggegevens_Regels alle = Regels_Van(tekst);
        for (qsizetype i = 0; i < Daggegevens::Aantal; ++i) {
            EXPECT_EQ(Item_Van(tekst, i).toString(), regels.value(i)) << tekst.toStdString() << " " << i;
            EXPECT_EQ(alle[static_cast<std::size_t>(i)].toString(), regels.value(i)) << tekst.toStdString() << " " << i;
        }
    }
}

// A field of a record and an item of a list text are the pieces that the
// splits give, by one loop: empty pieces count, text after the last
// terminator is none, and so is a place before the first or past the last.
TEST(Dagkoppen, AFieldOrAnItemIsThePieceTheSplitGives)
{
    for (const QString& tekst : {QString(), QStringLiteral("a"), QStringLiteral("\u00BD\u00BE"),
                                 QStringLiteral("a\u00BD\u00BDc\u00BEd\u00BDe"), QStringLiteral("a\u00BEb\u00BD\u00BE\u00BEx")}) {
        const QStringList velden = Velden(tekst);
        QStringList items;
        Lijst_Splitsen(tekst, items);
        for (int i = -1; i <= 4; ++i) {
            EXPECT_EQ(Veld_Van(tekst, i), i < 0 ? QString() : velden.value(i)) << tekst.toStdString() << " " << i;
            EXPECT_EQ(Item_Van(tekst, i).toString(), i < 0 ? QString() : items.value(i)) << tekst.toStdString() << " " << i;
        }
    }
}

} // namespace
} // namespace dv
