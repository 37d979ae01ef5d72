// Numeric sorting of list views: rows in key order, equal keys in the order
// of the list's own text sort, every property of a row carried along.

#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "platform/Foutrapport.h"
#include "platform/Systeem.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "tests/support/ScriptedMeldingen.h"

#include <QHeaderView>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace dv;
using platform::Sorteer_Lijst;
using test::ScriptedMeldingen;

namespace {

class SorteerLijst : public testing::Test {
protected:
    void SetUp() override
    {
        Vul_Engelse_Teksten();
        Teken(QStringLiteral("."));
    }
    static void Teken(const QString& teken)
    {
        platform::systeem().decimaalTeken = [teken] { return teken; };
    }
    // A list view whose hidden first column holds each row's index.
    void Vul(const std::vector<QStringList>& rijen)
    {
        lijst.setColumnCount(rijen.empty() ? 2 : int(rijen[0].size()));
        for (const QStringList& rij : rijen) new QTreeWidgetItem(&lijst, rij);
    }
    QStringList Kolom(int k) const
    {
        QStringList teksten;
        for (int i = 0; i < lijst.topLevelItemCount(); ++i) teksten.append(lijst.topLevelItem(i)->text(k));
        return teksten;
    }

    QTreeWidget lijst;
    QTreeWidget tmp;
};

TEST_F(SorteerLijst, NumbersSortByValueNotByText)
{
    Vul({{"0", "a", "x", "9"}, {"1", "b", "y", "100"}, {"2", "c", "z", "20"}});
    Sorteer_Lijst(&lijst, &tmp, 3, false);
    EXPECT_EQ(Kolom(3), (QStringList{"9", "20", "100"}));
    EXPECT_EQ(Kolom(0), (QStringList{"0", "2", "1"})) << "each row keeps its index";
    Sorteer_Lijst(&lijst, &tmp, 3, true);
    EXPECT_EQ(Kolom(3), (QStringList{"100", "20", "9"}));
    EXPECT_FALSE(lijst.isSortingEnabled());
    EXPECT_TRUE(lijst.header()->sectionsClickable()) << "the header still takes clicks";
    EXPECT_EQ(lijst.header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

struct Sleutels {
    const char* naam;
    const char* teken;
    QStringList cellen;
    QStringList oplopend;
};
void PrintTo(const Sleutels& d, std::ostream* os) { *os << d.naam; }

class SleutelTekst : public SorteerLijst, public testing::WithParamInterface<Sleutels> {};

TEST_P(SleutelTekst, KeysAreWholeNumbersReadByTheLocale)
{
    const Sleutels& s = GetParam();
    Teken(QString::fromLatin1(s.teken));
    std::vector<QStringList> rijen;
    for (const QString& cel : s.cellen) rijen.push_back({QString::number(rijen.size()), cel});
    Vul(rijen);
    lijst.sortItems(1, Qt::AscendingOrder); // the text sort has its own column
    Sorteer_Lijst(&lijst, &tmp, 1, false);
    EXPECT_EQ(Kolom(1), s.oplopend);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SleutelTekst,
    testing::Values(
        Sleutels{"DecimalComma", ",", {"12,5", "3", "-1,5", "100"}, {"-1,5", "3", "12,5", "100"}},
        Sleutels{"DecimalPoint", ".", {"12.5", "3", "0.25", "100"}, {"0.25", "3", "12.5", "100"}},
        // "," groups thousands where "." is the decimal separator, and the other way round.
        Sleutels{"ThousandsWithPoint", ".", {"1,000", "999.9", "20"}, {"20", "999.9", "1,000"}},
        Sleutels{"ThousandsWithComma", ",", {"1.000", "999,9", "20"}, {"20", "999,9", "1.000"}},
        // Equal whole parts keep the text sort's descending order.
        Sleutels{"FractionsAreIgnored", ",", {"12,2", "12,9", "11,99"}, {"11,99", "12,9", "12,2"}},
        Sleutels{"BelowOneIsZero", ".", {"0.9", "0", "0.1"}, {"0.9", "0.1", "0"}},
        // An empty cell sorts as 0 instead of stopping the sort.
        Sleutels{"EmptyCellIsZero", ".", {"5", "", "-3", " "}, {"-3", " ", "", "5"}}),
    [](const testing::TestParamInfo<Sleutels>& info) { return std::string(info.param.naam); });

TEST_F(SorteerLijst, EqualKeysFollowTheTextSortOfTheCurrentSortColumn)
{
    // Equal keys 12,9 and 12,2; the list was last sorted by its column 2.
    Teken(QStringLiteral(","));
    Vul({{"0", "12,9", "a"}, {"1", "12,2", "b"}});
    lijst.sortItems(2, Qt::AscendingOrder);
    Sorteer_Lijst(&lijst, &tmp, 1, false);
    EXPECT_EQ(Kolom(2), (QStringList{"b", "a"})) << "the text sort, descending";
    Sorteer_Lijst(&lijst, &tmp, 1, true);
    EXPECT_EQ(Kolom(2), (QStringList{"a", "b"})) << "reversed in a descending sort";
}

TEST_F(SorteerLijst, NoRowsOrOneRow)
{
    Vul({});
    Sorteer_Lijst(&lijst, &tmp, 1, true);
    EXPECT_EQ(lijst.topLevelItemCount(), 0);
    Vul({{"0", "7"}});
    Sorteer_Lijst(&lijst, &tmp, 1, true);
    EXPECT_EQ(Kolom(1), QStringList{"7"});
}

TEST_F(SorteerLijst, TextThatIsNoNumberStopsTheSortAndKeepsEveryRow)
{
    Vul({{"0", "5"}, {"1", "abc"}, {"2", "3"}});
    ScriptedMeldingen boxen;
    boxen.verwacht();
    Sorteer_Lijst(&lijst, &tmp, 1, false);
    ASSERT_EQ(boxen.boxen().size(), 1u);
    EXPECT_EQ(boxen.boxen()[0].tekst,
              platform::foutrapportTekst(Taal_Meldingen[0], QStringLiteral("Type mismatch"), QStringLiteral("#FF12-0")));
    EXPECT_EQ(Kolom(0), (QStringList{"2", "1", "0"})) << "all rows, in the text sort's descending order";
}

TEST_F(SorteerLijst, LongListsSortAsAStableSortByKey)
{
    // 200 rows with many equal keys: the probes at each fifth of the scratch
    // list must give the same order as a plain stable sort.
    QRandomGenerator zaad(7);
    std::vector<QStringList> rijen;
    for (int i = 0; i < 200; ++i)
        rijen.push_back({QStringLiteral("%1").arg(i, 3, 10, QChar(u'0')),
                         QString::number(zaad.bounded(40)) + QStringLiteral(".") + QString::number(zaad.bounded(10))});
    Vul(rijen);
    lijst.sortItems(0, Qt::AscendingOrder);

    // What the sort must give: the text sort on column 0 descending, then a
    // stable sort by the whole part of column 1.
    std::vector<QStringList> verwacht = rijen;
    std::sort(verwacht.begin(), verwacht.end(), [](const QStringList& a, const QStringList& b) { return a[0] > b[0]; });
    std::stable_sort(verwacht.begin(), verwacht.end(), [](const QStringList& a, const QStringList& b) {
        return std::floor(a[1].toDouble()) < std::floor(b[1].toDouble());
    });
    QStringList oplopend;
    for (const QStringList& rij : verwacht) oplopend.append(rij[0]);

    Sorteer_Lijst(&lijst, &tmp, 1, false);
    EXPECT_EQ(Kolom(0), oplopend);

    // The descending sort of the same rows (now in text order again first).
    QStringList aflopend = oplopend;
    std::reverse(aflopend.begin(), aflopend.end());
    Sorteer_Lijst(&lijst, &tmp, 1, true);
    EXPECT_EQ(Kolom(0), aflopend);
}

TEST_F(SorteerLijst, ProbesStartTheScanAtEachFifth)
{
    // 35 rows in key order 1..35 with a last row of key 0: once the scratch
    // list is past 30 rows, a small key must still go to the front.
    std::vector<QStringList> rijen;
    for (int i = 1; i <= 35; ++i) rijen.push_back({QStringLiteral("r%1").arg(i, 2, 10, QChar(u'0')), QString::number(i)});
    rijen.push_back({QStringLiteral("a"), QStringLiteral("0")});
    Vul(rijen);
    Sorteer_Lijst(&lijst, &tmp, 1, false);
    QStringList verwacht{QStringLiteral("0")};
    for (int i = 1; i <= 35; ++i) verwacht.append(QString::number(i));
    EXPECT_EQ(Kolom(1), verwacht);
}

TEST_F(SorteerLijst, EveryPropertyOfARowAndItsCellsIsCarried)
{
    lijst.setColumnCount(3);
    lijst.setHeaderLabels({"#", "Name", "Kcal"});
    QPixmap rood(4, 4);
    rood.fill(Qt::red);
    const QIcon icoon(rood);

    auto* a = new QTreeWidgetItem(&lijst, QStringList{"0", "Apple", "50"});
    QFont vet = a->font(0);
    vet.setBold(true);
    a->setFont(0, vet);
    a->setForeground(0, QBrush(Qt::blue));
    a->setData(0, platform::Lijst_Sleutel_Rol, QStringLiteral("K0"));
    a->setData(0, platform::Lijst_Tag_Rol, QStringLiteral("T0"));
    a->setToolTip(0, QStringLiteral("row tip"));
    a->setIcon(0, icoon); // the row's own icon is not carried
    a->setFlags(a->flags() | Qt::ItemIsUserCheckable);
    a->setCheckState(0, Qt::Checked);
    a->setFont(2, vet);
    a->setForeground(2, QBrush(Qt::red));
    a->setData(2, platform::Lijst_Sleutel_Rol, QStringLiteral("K2"));
    a->setIcon(2, icoon);
    a->setData(2, platform::Lijst_Tag_Rol, 42);
    a->setToolTip(2, QStringLiteral("cell tip"));
    a->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    auto* b = new QTreeWidgetItem(&lijst, QStringList{"1", "Bread", "9"});
    b->setFlags(b->flags() | Qt::ItemIsUserCheckable);
    b->setCheckState(0, Qt::Unchecked);
    lijst.setCurrentItem(a);

    Sorteer_Lijst(&lijst, &tmp, 2, false);

    ASSERT_EQ(Kolom(1), (QStringList{"Bread", "Apple"}));
    const QTreeWidgetItem* na = lijst.topLevelItem(1);
    EXPECT_TRUE(na->font(0).bold());
    EXPECT_EQ(na->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(na->data(0, platform::Lijst_Sleutel_Rol).toString(), QStringLiteral("K0"));
    EXPECT_EQ(na->data(0, platform::Lijst_Tag_Rol).toString(), QStringLiteral("T0"));
    EXPECT_EQ(na->toolTip(0), QStringLiteral("row tip"));
    EXPECT_EQ(na->checkState(0), Qt::Checked);
    EXPECT_TRUE(na->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(na->icon(0).isNull());
    EXPECT_FALSE(na->isSelected());
    EXPECT_TRUE(na->font(2).bold());
    EXPECT_FALSE(na->font(1).bold());
    EXPECT_EQ(na->foreground(2).color(), QColor(Qt::red));
    EXPECT_EQ(na->data(2, platform::Lijst_Sleutel_Rol).toString(), QStringLiteral("K2"));
    EXPECT_FALSE(na->icon(2).isNull());
    EXPECT_EQ(na->data(2, platform::Lijst_Tag_Rol).toInt(), 42);
    EXPECT_EQ(na->toolTip(2), QStringLiteral("cell tip"));
    EXPECT_EQ(na->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(lijst.topLevelItem(0)->checkState(0), Qt::Unchecked);

    // The scratch list took the columns and their headers.
    EXPECT_EQ(tmp.columnCount(), 3);
    EXPECT_EQ(tmp.headerItem()->text(2), QStringLiteral("Kcal"));
}

TEST_F(SorteerLijst, APositionOutsideTheListsIsReportedAndCopiesNothing)
{
    Vul({{"0", "1"}});
    tmp.setColumnCount(2);
    ScriptedMeldingen boxen;
    boxen.verwacht().verwacht();
    platform::Kopieer_Rij(&lijst, &tmp, 2, 1);
    platform::Kopieer_Rij(&lijst, &tmp, 1, 3);
    EXPECT_EQ(tmp.topLevelItemCount(), 0);
    ASSERT_EQ(boxen.boxen().size(), 2u);
    EXPECT_TRUE(boxen.boxen()[0].tekst.endsWith(QStringLiteral("Tessvik CODE:#FF12-1")));
}

TEST_F(SorteerLijst, WithAScratchListOfItsOwn)
{
    Vul({{"0", "30"}, {"1", "4"}});
    Sorteer_Lijst(&lijst, 1, false);
    EXPECT_EQ(Kolom(1), (QStringList{"4", "30"}));
}

} // namespace
