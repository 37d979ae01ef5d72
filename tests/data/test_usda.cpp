// The converter of the USDA food data: the exact records of a few foods of a
// small fixture, the files per food group, and a group too large for one
// member split over numbered files.

#include "Usda.h"

#include "core/DV_data.h"
#include "core/RecordBestand.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"

#include <QDir>

#include <gtest/gtest.h>

namespace dv {
namespace {

QString Record(std::initializer_list<const char*> velden)
{
    QString r;
    for (const char* v : velden) r += QString::fromUtf8(v) + Veld_Einde;
    return r;
}

class UsdaTest : public testing::Test {
protected:
    // A comma locale must not change what is written.
    void SetUp() override { platform::systeem().decimaalTeken = [] { return QStringLiteral(","); }; }
    QString doel = QDir::homePath() + QStringLiteral("/Databases/");
};

TEST_F(UsdaTest, FoodsBecomeExactRecordsPerUnitInOneFilePerGroup)
{
    EXPECT_EQ(usda::Converteer(QStringLiteral(DV_USDA_FIXTURE), doel), 4);
    EXPECT_EQ(QDir(doel).entryList(QDir::Files, QDir::Name),
              (QStringList{"Dairy and Egg Products.dat", "Other Foods.dat", "Vegetables and Vegetable Products.dat"}));
    auto lijst = [&](const char* bestand) {
        const RecordLezing l = Lees_Record(doel + QString::fromLatin1(bestand), 1);
        EXPECT_EQ(l.status, LeesStatus::Ok) << bestand;
        QStringList items;
        Lijst_Splitsen(l.leden.value(0), items);
        return items;
    };
    // Butter: the first measure, 1 cup of 227 g; the withdrawn cheese is left out.
    EXPECT_EQ(lijst("Dairy and Egg Products.dat"),
              QStringList{Record({"Butter, salted", "1 cup", "227", "6810", "1628", "1.93", "54.63", "116.61", "0.14",
                                  "1.621", "0", ""})});
    // Without a measure: 100 g; an entity in the name is read, "½" written out.
    EXPECT_EQ(lijst("Vegetables and Vegetable Products.dat"),
              (QStringList{Record({"Broccoli, raw", "1 cup chopped", "91", "129", "31", "2.57", "0.04", "0.04",
                                   "6.04", "0.030", "0", ""}),
                           Record({"Cress & herbs, no measure", "100 g", "100", "209", "50", "0.00", "0.00", "0.00",
                                   "0.00", "0.005", "0", ""})}));
    EXPECT_EQ(lijst("Other Foods.dat"),
              QStringList{Record({"Salad dressing, half 1/2 fat", "0.5 cup", "50", "209", "50", "0.00", "0.00",
                                  "0.00", "0.00", "0.000", "0", ""})});
}

TEST_F(UsdaTest, GroupNamesAreOnePlainFileNameEach)
{
    EXPECT_EQ(usda::Groepnaam(QStringLiteral("35001")), QStringLiteral("American Indian and Alaska Native Foods"));
    EXPECT_EQ(usda::Groepnaam(QStringLiteral("23001")), QStringLiteral("Beef Products"));
    EXPECT_EQ(usda::Groepnaam(QStringLiteral("43001")), QStringLiteral("Other Foods"));
    for (const char* uid : {"01", "06", "17", "22", "35", "90"})
        EXPECT_FALSE(usda::Groepnaam(QString::fromLatin1(uid)).contains(u'/')) << uid;
}

TEST_F(UsdaTest, AGroupOverOneMemberIsSplitOverNumberedFiles)
{
    std::vector<usda::Voedsel> voedsels;
    for (int i = 0; i < 1000; ++i)
        voedsels.push_back({QStringLiteral("11") + QString::number(100 + i),
                            Record({"Vegetable with a name of some length", "1 cup", "100", "418", "100", "1.00",
                                    "1.00", "1.00", "1.00", "0.100", "0", ""}) + QString::number(i)});
    voedsels.push_back({QStringLiteral("01001"), Record({"Butter", "1 cup"})});
    const auto bestanden = usda::Verdeel(voedsels);
    ASSERT_EQ(bestanden.size(), 3u);
    QStringList alle;
    for (const char* naam : {"Vegetables and Vegetable Products 1.dat", "Vegetables and Vegetable Products 2.dat"}) {
        const QStringList& deel = bestanden.at(QString::fromLatin1(naam));
        EXPECT_LE(platform::naar1252(Lijst_Tekst(deel)).size(), 65535) << naam;
        EXPECT_NO_THROW(Record_Bytes({Lijst_Tekst(deel)}));
        alle += deel;
    }
    // Nothing lost, nothing doubled, the order kept.
    ASSERT_EQ(alle.size(), 1000);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(alle[i].endsWith(QString::number(i))) << i;
    EXPECT_EQ(bestanden.count(QStringLiteral("Dairy and Egg Products.dat")), 1u);
}

} // namespace
} // namespace dv
