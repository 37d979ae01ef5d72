// The multi-day summary without widgets: reading a user's saved days into a
// period, the trend chart's geometry, the averages per day and the
// consumption list of the period.

#include "trends/Meerdaags_Reken.h"

#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/RecordBestand.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <random>
#include <utility>

namespace dv::meerdaags {
namespace {

QString Trend(const QStringList& items)
{
    QString t;
    for (const QString& i : items) t += i + Veld_Einde;
    return t;
}

QString Details(const QString& datum, const QString& geslacht = "Man")
{
    QStringList r(15);
    r[7] = geslacht;
    r[8] = "40";
    r[9] = datum;
    return Lijst_Tekst(r);
}

// A meal entry: name, unit, grams, kJ, kcal, protein, fat(u), fat(s), carbs, sodium.
QString Regel(const QString& naam, const QString& eenheid, const QString& gram, const QString& kj = "0",
              const QString& kcal = "0", const QString& sodium = "0")
{
    return Trend({naam, eenheid, gram, kj, kcal, "0", "0", "0", "0", sodium});
}

class Periodetest : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Gram_Oz_Factor = 0.035273962f;
        platform::systeem().decimaalTeken = [] { return QStringLiteral("."); };
        ASSERT_TRUE(map.isValid());
    }
    void Dag(const QString& naam, const QString& datum, const QString& trend, const QStringList& ochtend = {},
             const QStringList& avond = {})
    {
        Schrijf_Record(map.filePath(naam),
                       {trend, "", Details(datum), Lijst_Tekst(ochtend), "", Lijst_Tekst(avond)});
    }
    void Ruw(const QString& naam, const QByteArray& bytes)
    {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir map;
};

// The names of the damaged files, in their order.
QStringList Namen(const Beschadigde_Dagen& dagen)
{
    QStringList namen;
    for (const Beschadigde_Dag& d : dagen) namen.append(d.naam);
    return namen;
}

TEST_F(Periodetest, DaysComeOldestFirstAndDamagedOrEmptyFilesAreLeftOut)
{
    // File names in creation order, dates out of order; between them a file
    // that is no record file, one whose count says it holds no day, a day
    // cut short, a text file and a day whose date is none.
    Dag("a.dvf", "03-02-07", Trend({"300", "3000", "700", "30", "3", "300", "60", "3", "80"}), {Regel("Appel", "st", "100")});
    Ruw("b.dvf", QByteArray("\x02\x00", 2));
    Ruw("c.dvf", QByteArray("\x00\x00\x00\x00", 4));
    Dag("f.dvf", "04-02-07", Trend({"1"}), {Regel("Kort", "st", "1")});
    {
        QFile kort(map.filePath("f.dvf"));
        ASSERT_TRUE(kort.resize(kort.size() - 3));
    }
    Ruw("g.dvf", "Dear diary, today I ate well.\n");
    Dag("h.dvf", "zz-02-07", Trend({"2"}), {Regel("Datumloos", "st", "1")});
    Dag("d.dvf", "01-02-07", Trend({"100", "1000,5", "240", "10", "1", "100", "20", "1", "79,5"}),
        {Regel("Brood, bruin", "snee", "35"), Regel("Brood, bruin", "snee", "35")}, {Regel("Kaas", "plak", "20")});
    Dag("e.dvf", "02-02-07", "", {Regel("Thee", "kop", "200")});

    const Lezing l = Lees_Periode(map.path());
    ASSERT_EQ(l.uitkomst, Leesuitkomst::Gelezen);
    const Periode& p = l.periode;
    EXPECT_EQ(p.lst_dates_sorted, QStringList({"070201", "070202", "070203"}));
    EXPECT_EQ(p.lst_files_sorted, QStringList({"d.dvf", "e.dvf", "a.dvf"}));
    EXPECT_EQ(l.overgeslagen, (Beschadigde_Dagen{{"b.dvf", "Bad record number"},
                                                  {"c.dvf", "Bad record number"},
                                                  {"f.dvf", "Input past end of file"},
                                                  {"g.dvf", "Input past end of file"},
                                                  {"h.dvf", "Type mismatch"}}));
    // Every series has a row per day, with "," read as "."; the empty day's
    // rows are empty, never the previous file's.
    for (const Tekstreeks& reeks : p.L_data_1) EXPECT_EQ(reeks.size(), 3);
    EXPECT_EQ(p.L_data_1[1], QStringList({"1000.5", "", "3000"}));
    EXPECT_EQ(p.L_data_1[8], QStringList({"79.5", "", "80"}));
    // The empty day ends every series in the coordinates.
    for (const auto& c : p.L_data_2) EXPECT_EQ(c.size(), 1u);
    // The entries as written: a name keeps its ",".
    EXPECT_EQ(p.lst_totaal, QStringList({Regel("Brood, bruin", "snee", "35"), Regel("Brood, bruin", "snee", "35"),
                                         Regel("Kaas", "plak", "20"), Regel("Thee", "kop", "200"),
                                         Regel("Appel", "st", "100")}));
}

// Stored dates of fewer than six digits that still name a day stand in the
// period by the day they name: "5" is 5-5-05, "1-1-2" 11-12-12, "1-2" 12-12-12.
TEST_F(Periodetest, ShortDatesStandByTheDayTheyName)
{
    Dag("a.dvf", "1-2", Trend({"1"}));
    Dag("b.dvf", "1-1-2", Trend({"2"}));
    Dag("c.dvf", "03-05-07", Trend({"3"}));
    Dag("d.dvf", "5", Trend({"4"}));
    const Lezing l = Lees_Periode(map.path());
    ASSERT_EQ(l.uitkomst, Leesuitkomst::Gelezen);
    EXPECT_TRUE(l.overgeslagen.empty());
    EXPECT_EQ(l.periode.lst_files_sorted, QStringList({"d.dvf", "c.dvf", "b.dvf", "a.dvf"}));
    EXPECT_EQ(l.periode.lst_dates_sorted, QStringList({"555", "070503", "121211", "121212"}));
    EXPECT_EQ(l.periode.L_data_1[0], QStringList({"4", "3", "2", "1"}));
}

TEST_F(Periodetest, FewerThanTwoReadableDaysGiveAnEmptyPeriod)
{
    EXPECT_EQ(Lees_Periode("").uitkomst, Leesuitkomst::GeenMap);
    EXPECT_EQ(Lees_Periode(map.path()).uitkomst, Leesuitkomst::TeWeinig);
    Dag("a.dvf", "01-02-07", Trend({"1"}));
    EXPECT_EQ(Lees_Periode(map.path()).uitkomst, Leesuitkomst::TeWeinig);
    Ruw("b.dvf", QByteArray("\xff\xff\xff\xff", 4));
    const Lezing l = Lees_Periode(map.path());
    EXPECT_EQ(l.uitkomst, Leesuitkomst::TeWeinig);
    EXPECT_TRUE(l.periode.leeg());
    EXPECT_TRUE(l.periode.lst_totaal.isEmpty());
}

TEST(Orden, EqualAndEmptyKeysFollowThePairwiseExchange)
{
    struct Geval {
        QStringList sleutels, verwacht;
    };
    const Geval gevallen[] = {
        {{"5", "5", "3"}, {"c", "b", "a"}},
        {{"070301", "", "070201", "0702"}, {"b", "d", "c", "a"}},
        {{"070201", "070201"}, {"a", "b"}},
    };
    for (const Geval& g : gevallen) {
        QStringList s = g.sleutels, b;
        for (qsizetype i = 0; i < s.size(); ++i) b.append(QString(QChar(static_cast<char16_t>(u'a' + i))));
        Orden(s, b);
        EXPECT_EQ(b, g.verwacht) << g.sleutels.join(',').toStdString();
    }
}

// The pairwise exchange of every row with every row, the order rule itself.
QStringList Uitwisseling(const QStringList& sleutels)
{
    std::vector<double> w;
    QStringList rij;
    for (qsizetype i = 0; i < sleutels.size(); ++i) {
        w.push_back(Lees_Getal(sleutels[i]));
        rij.append(QString::number(i));
    }
    for (std::size_t a = 0; a < w.size(); ++a)
        for (std::size_t b = 0; b < w.size(); ++b)
            if (w[a] < w[b]) {
                std::swap(w[a], w[b]);
                rij.swapItemsAt(static_cast<qsizetype>(a), static_cast<qsizetype>(b));
            }
    return rij;
}

TEST(Orden, AnyMixOfEqualKeysEndsAsThePairwiseExchangeLeavesIt)
{
    // Few distinct keys, so that most rows share theirs; empty keys and
    // keys that are no date among them.
    const QStringList soorten{"", "070101", "070102", "061231", "0701", "x", "1e400"};
    std::mt19937 kans(17);
    for (int ronde = 0; ronde < 300; ++ronde) {
        const auto n = static_cast<qsizetype>(1 + ronde % 70);
        const auto verschillend = 1 + ronde % static_cast<int>(soorten.size());
        QStringList s, b;
        for (qsizetype i = 0; i < n; ++i) {
            s.append(soorten[static_cast<qsizetype>(kans() % static_cast<unsigned>(verschillend))]);
            b.append(QString::number(i));
        }
        const QStringList verwacht = Uitwisseling(s);
        const QStringList sleutels = s;
        Orden(s, b);
        ASSERT_EQ(b, verwacht) << sleutels.join(',').toStdString();
        for (qsizetype i = 0; i < n; ++i) EXPECT_EQ(s[i], sleutels[b[i].toInt()]);
    }
}

TEST_F(Periodetest, EveryThreadCountReadsTheSamePeriod)
{
    // Sixty files: dates out of order and many alike, and between them files
    // too short for a count, files without a record and one cut short
    // inside its first member.
    QStringList kapot;
    for (int i = 0; i < 60; ++i) {
        const QString naam = QStringLiteral("%1.dvf").arg(i, 2, 10, QChar(u'0'));
        if (i % 10 == 3) {
            Ruw(naam, QByteArray("\x01\x00", 2));
            kapot.append(naam);
        } else if (i % 10 == 7) {
            Ruw(naam, QByteArray("\x00\x00\x00\x00", 4));
            kapot.append(naam);
        } else if (i == 41) {
            Ruw(naam, QByteArray("\x01\x00\x00\x00\x10\x00" "12", 8));
            kapot.append(naam);
        } else {
            const QString datum = QStringLiteral("%1-0%2-07").arg((i * 7) % 5 + 1, 2, 10, QChar(u'0')).arg(i % 3 + 1);
            Dag(naam, datum, Trend({QString::number(i), QStringLiteral("%1,5").arg(i)}),
                {Regel(QStringLiteral("ochtend %1").arg(i), "st", "1")}, {Regel(QStringLiteral("avond %1").arg(i), "st", "2")});
        }
    }
    const Lezing een = Lees_Periode(map.path(), 1);
    ASSERT_EQ(een.uitkomst, Leesuitkomst::Gelezen);
    const Periode& p = een.periode;
    EXPECT_EQ(Namen(een.overgeslagen), kapot);
    ASSERT_EQ(p.lst_files_sorted.size(), 60 - kapot.size());
    QStringList totaal;
    for (qsizetype r = 0; r < p.lst_files_sorted.size(); ++r) {
        if (r > 0) {
            EXPECT_LE(Lees_Getal(p.lst_dates_sorted[r - 1]), Lees_Getal(p.lst_dates_sorted[r]));
        }
        // Every row holds its own file's day.
        const QString nr = QString::number(p.lst_files_sorted[r].left(2).toInt());
        EXPECT_EQ(p.L_data_1[0][r].toString(), nr);
        EXPECT_EQ(p.L_data_1[1][r].toString(), nr + ".5");
        totaal << Regel("ochtend " + nr, "st", "1") << Regel("avond " + nr, "st", "2");
    }
    // The numbers kept with the period stand row for row with their texts.
    for (std::size_t k = 0; k < p.L_data_1.size(); ++k) {
        ASSERT_EQ(p.getallen[k].size(), static_cast<std::size_t>(p.L_data_1[k].size())) << k;
        for (qsizetype r = 0; r < p.L_data_1[k].size(); ++r)
            EXPECT_EQ(p.getallen[k][static_cast<std::size_t>(r)], Lees_Getal(p.L_data_1[k][r])) << k << " " << r;
    }
    EXPECT_EQ(p.lst_totaal, totaal);

    for (int draden : {2, 3, 4, 7, 16}) {
        const Lezing l = Lees_Periode(map.path(), draden);
        EXPECT_EQ(l.uitkomst, een.uitkomst);
        EXPECT_EQ(l.periode.lst_files_sorted, p.lst_files_sorted) << draden;
        EXPECT_EQ(l.periode.lst_dates_sorted, p.lst_dates_sorted) << draden;
        EXPECT_EQ(l.overgeslagen, een.overgeslagen) << draden;
        EXPECT_EQ(l.periode.L_data_1, p.L_data_1) << draden;
        EXPECT_EQ(l.periode.L_data_2, p.L_data_2) << draden;
        EXPECT_EQ(l.periode.lst_totaal, p.lst_totaal) << draden;
    }
}

TEST_F(Periodetest, EntriesAlikeOnEveryThreadFoldAsRead)
{
    // A hundred days, named against their dates, eating from a few foods:
    // an entry comes back on many days (read by different threads), a name
    // with "," comes back with ".", and one food comes in two portions.
    const QStringList eten{Regel("Kaas, jong", "plak", "20", "300"), Regel("Melk", "glas", "200", "250"),
                           Regel("Kaas. jong", "blok", "500", "7000"), Regel("Brood", "snee", "35", "400"),
                           Regel("Melk", "glas", "250", "310")};
    QStringList totaal; // every entry in date order, the oldest day first
    for (int d = 0; d < 100; ++d) {
        const QStringList ochtend{eten[(d * 3) % 5], eten[(d * 7 + 1) % 5]}, avond{eten[(d + 2) % 5]};
        totaal << ochtend << avond;
        Dag(QStringLiteral("%1.dvf").arg(99 - d, 2, 10, QChar(u'0')),
            QDate(2007, 1, 1).addDays(d).toString(QStringLiteral("dd-MM-yy")), Trend({"1"}), ochtend, avond);
    }
    const auto rijen = Consumptielijst(totaal, false);
    ASSERT_EQ(rijen.size(), 3u);
    for (int draden : {1, 2, 4, 7}) {
        const Lezing l = Lees_Periode(map.path(), draden);
        EXPECT_EQ(l.periode.lst_totaal, totaal) << draden;
        EXPECT_EQ(Consumptielijst(l.periode.lst_totaal, false), rijen) << draden;
    }
}

Periode Met_Reeksen(const QStringList& sleutels, const std::array<QStringList, 9>& data)
{
    Periode p;
    p.lst_dates_sorted = sleutels;
    std::copy(data.begin(), data.end(), p.L_data_1.begin());
    Bereken_Coordinaten(p);
    return p;
}

TEST(Coordinaten, MaximumOnTopZeroAtTheBottom)
{
    const Periode p = Met_Reeksen({"070101", "070102", "070103"},
                                  {QStringList{"0", "0", "0"}, {"50", "200", "0"}, {"1", "", "3"}});
    EXPECT_EQ(p.L_data_2[0], (std::vector<double>{100, 100, 100}));
    EXPECT_EQ(p.L_data_2[1], (std::vector<double>{75, 0, 100}));
    EXPECT_EQ(p.L_data_2[2], (std::vector<double>{0}));
    EXPECT_TRUE(p.L_data_2[3].empty());
}

std::array<QStringList, 9> Vol(int n)
{
    std::array<QStringList, 9> d;
    for (auto& r : d)
        for (int i = 0; i < n; ++i) r.append(QString::number(i + 1));
    return d;
}

std::vector<double> Tijdlijnen(const Grafiek& g)
{
    std::vector<double> x;
    for (const Lijn& l : g.top) x.push_back(l.x1);
    return x;
}

// The chart keeps its lines close; each comes back as it was put in, also
// where one looks like the line before it but for a bit (a zero of the other
// sign, a NaN), and a colour that comes back after another.
TEST(Trendgrafiek, TheLinesComeBackAsTheyWerePutIn)
{
    const QColor rood(255, 0, 0), blauw(0, 0, 255);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Lijn> in{
        {0, 0, 10, 5, rood},      {10, 5, 20, 7, rood},    {20, 7, 30, 1, blauw}, // steps, a new colour
        {30, 0, 30, 100, blauw},  {40, 0, 40, 100, blauw}, {50, 0, 50, 100, rood}, // time lines
        {50, -0.0, 60, 1, rood},  {60, 1, 60, 2, rood},    {70, 1, 70, 2, rood},  // -0 after 0; a short upright
        {70, 2, nan, 3, blauw},   {nan, 3, 80, 4, blauw},  {80, 3, 80, 4, rood},
    };
    Lijnen lijnen;
    for (const Lijn& l : in) lijnen.push_back(l);
    ASSERT_EQ(lijnen.size(), in.size());
    std::size_t i = 0;
    for (const Lijn& uit : lijnen) {
        const Lijn& verwacht = in[i];
        for (const auto& [a, b] : {std::pair{uit.x1, verwacht.x1}, {uit.y1, verwacht.y1}, {uit.x2, verwacht.x2},
                                   {uit.y2, verwacht.y2}})
            EXPECT_EQ(std::bit_cast<quint64>(a), std::bit_cast<quint64>(b)) << "line " << i;
        EXPECT_EQ(uit.kleur, verwacht.kleur) << "line " << i;
        ++i;
    }
    EXPECT_EQ(i, in.size());
    EXPECT_EQ(lijnen.back(), in.back());
    EXPECT_TRUE(Lijnen().empty());
    EXPECT_EQ(Lijnen().begin(), Lijnen().end());
}

TEST(Trendgrafiek, GridLabelsAndTimeLinesPerFile)
{
    const Periode p = Met_Reeksen({"070101", "070102", "070103", "070104", "070110"}, Vol(5));
    const std::array<bool, 8> open{true, true, true, false, false, false, false, false};
    const Grafiek g = Teken_Trendgrafiek(p, 4000, 2000, 0, open, true);
    ASSERT_TRUE(g.getekend);
    ASSERT_EQ(g.labels.size(), 9u);
    EXPECT_EQ(g.labels[0].tekst, "90%");
    EXPECT_EQ(g.labels[8].tekst, "10%");
    EXPECT_DOUBLE_EQ(g.labels[0].y, 100);
    EXPECT_EQ(*std::next(g.grafiek.begin(), 9), (Lijn{0, 2000, 4000, 2000, Rasterkleur}));
    // Each ticked series draws the four time lines again.
    EXPECT_EQ(Tijdlijnen(g), (std::vector<double>{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000}));
    // The largest value touches the top, the white body-weight line is last.
    const Lijn& laatste = g.grafiek.back();
    EXPECT_EQ(laatste, (Lijn{3000, 2000 * 0.2, 4000, 0, QColor(255, 255, 255)}));

    const Periode twee = Met_Reeksen({"070101", "070102"}, Vol(2));
    EXPECT_TRUE(Teken_Trendgrafiek(twee, 4000, 2000, 0, open, true).top.empty());
}

TEST(Trendgrafiek, PerDatePlacesDaysBySpan)
{
    const Periode p = Met_Reeksen({"070101", "070102", "070111"}, Vol(3));
    const std::array<bool, 8> energie{false, true, false, false, false, false, false, false};
    const Grafiek g = Teken_Trendgrafiek(p, 1000, 100, 1, energie, true);
    std::vector<Lijn> reeks;
    for (const Lijn& l : g.grafiek)
        if (l.kleur == QColor(0, 80, 200)) reeks.push_back(l);
    ASSERT_EQ(reeks.size(), 2u);
    EXPECT_DOUBLE_EQ(reeks[0].x1, 0);
    EXPECT_DOUBLE_EQ(reeks[0].x2, 100);
    EXPECT_DOUBLE_EQ(reeks[1].x2, 1000);
    EXPECT_EQ(Tijdlijnen(g), (std::vector<double>{0, 100}));
}

TEST(Trendgrafiek, WithoutASpanOnlyTheGridIsDrawn)
{
    const std::array<bool, 8> alle{true, true, true, true, true, true, true, true};
    const std::array<bool, 8> geen{};
    struct Geval {
        QStringList sleutels;
        std::array<bool, 8> vakjes;
    };
    const Geval gevallen[] = {
        {{"", "070101", "070105"}, alle},      // a day without a usable date sorts first
        {{"070105", "070105"}, alle},          // one date
        {{"070101", "070105", "0701"}, alle},  // a short last key
        {{"070101", "070105"}, geen},          // no series ticked
    };
    for (const Geval& c : gevallen) {
        const Grafiek g = Teken_Trendgrafiek(Met_Reeksen(c.sleutels, Vol(static_cast<int>(c.sleutels.size()))), 1000,
                                             100, 0, c.vakjes, true);
        EXPECT_TRUE(g.getekend);
        EXPECT_EQ(g.grafiek.size(), 10u) << c.sleutels.join(',').toStdString();
        EXPECT_TRUE(g.top.empty());
    }
    EXPECT_FALSE(Teken_Trendgrafiek(Periode{}, 1000, 100, 0, alle, true).getekend);
}

TEST(Gemiddelden, OnlyPositiveValuesAddButEveryDayCounts)
{
    std::array<QStringList, 9> d;
    d[1] = {"0", "", "0.5", "-3"};
    d[2] = {"100", "100", "100", "100"};
    d[7] = {"2", "0", "0", "0"};
    Periode p;
    p.lst_dates_sorted = {"1", "2", "3", "4"};
    std::copy(d.begin(), d.end(), p.L_data_1.begin());
    const auto g = Gemiddelden(p);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ((*g)[0], 0.125f);
    EXPECT_FLOAT_EQ((*g)[1], 100);
    EXPECT_FLOAT_EQ((*g)[4], 0.5f); // sodium is the fifth amount
    EXPECT_FLOAT_EQ((*g)[6], 0);
    EXPECT_FALSE(Gemiddelden(Periode{}));
}

class Lijsttest : public Periodetest {};

TEST_F(Lijsttest, ItemsFoldByNameWithTheFirstEntrysUnit)
{
    const QStringList totaal{Regel("Kaas", "plak", "20", "12.6", "3", "0.0123"),
                             Regel("Melk", "glas", "0.1"),
                             Regel("Kaas", "blok", "500", "999", "999", "9"),
                             Regel("kaas", "plak", "20"),
                             Regel("Kaas", "plak", "20"),
                             Regel("Kaas", "plak", "20")};
    const auto rijen = Consumptielijst(totaal, false);
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[0], QStringList({"1", "Kaas", "4", "plak", "80", "50", "12", "0", "0", "0", "0.049", "0"}));
    EXPECT_EQ(rijen[1][4], ""); // below half a gram
    EXPECT_EQ(rijen[2][1], "kaas");

    // Names and units show as written, their numbers read "," as "."; a
    // name written with "." folds with the one written with ",".
    const auto komma = Consumptielijst({Regel("Fish, salmon, farmed", "fillet, raw", "0,5", "10,5"),
                                        Regel("Fish. salmon. farmed", "fillet", "1", "1")},
                                       false);
    ASSERT_EQ(komma.size(), 1u);
    EXPECT_EQ(komma[0].mid(1, 6), QStringList({"Fish, salmon, farmed", "2", "fillet, raw", "1", "21", "0"}));

    const auto oz = Consumptielijst({Regel("Melk", "glas", "50"), Regel("Melk", "glas", "50")}, true);
    EXPECT_EQ(oz[0][4], "3.5");
    EXPECT_TRUE(Consumptielijst({}, false).empty());
}

TEST_F(Periodetest, StatusTextsAndGenderWords)
{
    EXPECT_EQ(Status_Aanbeveling(1, 3), "Recommended nutrition's for woman between 22 - 50");
    EXPECT_EQ(Status_Aanbeveling(0, 6), "Recommended nutrition's  with changed nutrition");
    EXPECT_EQ(Status_Top5(0), "Top 5 diagram for energy in Kj");
    EXPECT_EQ(Geslacht_Van("Male"), 0);
    EXPECT_EQ(Geslacht_Van("Man"), 0);
    EXPECT_EQ(Geslacht_Van("Female"), 1);
    EXPECT_EQ(Geslacht_Van("Vrouw"), 1);
    EXPECT_EQ(Geslacht_Van(""), -1);
    EXPECT_EQ(Begrens_Venster(100, 20000), std::make_pair(9200, 11900));
}

} // namespace
} // namespace dv::meerdaags
