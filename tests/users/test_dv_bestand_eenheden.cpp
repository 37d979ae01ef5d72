// The profile and day dialog's measures: the three unit systems, the boxes'
// key filters, and what a box keeps by every route a text takes.

#include "DvBestandTest.h"

namespace dv::test {
namespace {

// ---- Unit systems ----------------------------------------------------------------

struct Eenhedengeval {
    const char* naam;
    const char* systeem;
    const char* lengte; // metres, or feet and inches separated by a blank
    const char* streef;
    const char* gewicht;
    const char* pg_5;
    QStringList hints; // height, goal weight, weight
};
void PrintTo(const Eenhedengeval& g, std::ostream* uit) { *uit << g.naam; }

class Eenheden : public DV_bestandTest, public testing::WithParamInterface<Eenhedengeval> {};

TEST_P(Eenheden, TypedMeasuresAreKeptMetricAndHinted)
{
    const Eenhedengeval& g = GetParam();
    Settings[SettingsLid::Maatsysteem] = QString::fromLatin1(g.systeem);
    const bool metrisch = g.systeem[0] == '0';
    Open(0, [&] {
        EXPECT_EQ(Ctl("txt_lengte_m")->isVisibleTo(Ctl("txt_lengte_m")->window()), metrisch);
        EXPECT_EQ(Ctl("txt_lengte_i1")->isVisibleTo(Ctl("txt_lengte_i1")->window()), !metrisch);
        const QStringList lengte = QString::fromLatin1(g.lengte).split(u' ');
        if (metrisch) {
            Typ(Ctl("txt_lengte_m"), lengte[0]);
        } else {
            Typ(Ctl("txt_lengte_i1"), lengte[0]);
            EXPECT_TRUE(Tekst("pg_5").isEmpty()); // until the inches are typed
            Typ(Ctl("txt_lengte_i2"), QStringLiteral("13"));
            EXPECT_TRUE(Tekst("txt_lengte_i2").isEmpty());
            Typ(Ctl("txt_lengte_i2"), lengte[1]);
        }
        Typ(Ctl("txt_streefgewicht"), QString::fromLatin1(g.streef));
        Typ(Ctl("txt_gewicht"), QString::fromLatin1(g.gewicht));
        EXPECT_EQ(Tekst("pg_5"), QString::fromLatin1(g.pg_5));
        const QString streef = QString::fromLatin1(g.streef), gewicht = QString::fromLatin1(g.gewicht);
        EXPECT_EQ(Tekst("pg_10"), metrisch ? streef : Pond_Naar_Kg(streef));
        EXPECT_EQ(Tekst("pg_6"), metrisch ? gewicht : Pond_Naar_Kg(gewicht));
        EXPECT_EQ(QStringList({Label("lbl_lengteinfo"), Label("lbl_streefgewichtinfo"), Label("lbl_gewichtinfo")}),
                  g.hints);
        // The day box and the month box: month first in the United States.
        const bool maandEerst = g.systeem[0] == '1';
        EXPECT_EQ(Ctl("pg_9_b")->x() < Ctl("pg_9_a")->x(), maandEerst);
        Typ(Ctl("pg_9_a"), QStringLiteral("\b\b12"));
        Typ(Ctl("pg_9_b"), QStringLiteral("\b\b03"));
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b07"));
        EXPECT_EQ(Label("lbl_datuminfo"), u"12 March 2007");
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b"));
        EXPECT_TRUE(Label("lbl_datuminfo").isEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Dialoog, Eenheden,
    testing::Values(
        Eenhedengeval{"Metric", "0", "1.80", "80", "82", "1.80",
                      {"(1.80 Meter = 5'11'')", "(80.00 KG  = 176.37 Lbs)", "(82.00 KG  = 180.78 Lbs)"}},
        Eenhedengeval{"UnitedStates", "1", "5 11", "176", "180", "1.80",
                      {"(5'11'' = 1.80 Meter)", "(176.00 Lbs = 79.83 KG )", "(180.00 Lbs = 81.65 KG )"}},
        Eenhedengeval{"UnitedKingdom", "2", "5 11", "176", "180", "1.80",
                      {"(5'11'' = 1.80 Meter)", "(176.00 Lbs = 12.6 Stones)", "(180.00 Lbs = 12.9 Stones)"}}));

TEST_F(DV_bestandTest, KeyFiltersOfTheBoxes)
{
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    Open(0, [&] {
        Typ(Ctl("txt_lengte_m"), QStringLiteral("1.8a0"));
        EXPECT_EQ(Tekst("txt_lengte_m"), u"1,80");
        EXPECT_EQ(Tekst("pg_5"), u"1,80");
        Typ(Ctl("pg_8"), QStringLiteral("4.,0\r"));
        EXPECT_EQ(Tekst("pg_8"), u"40");
        Typ(Ctl("pg_9_c"), QStringLiteral("\b\b2.5"));
        EXPECT_EQ(Tekst("pg_9_c"), u"25");
        Typ(Ctl<QComboBox>("pg_7")->lineEdit(), QStringLiteral("Man"));
        EXPECT_TRUE(Ctl<QComboBox>("pg_7")->currentText().isEmpty());
        // Typing stops at the box's limit.
        Typ(Ctl("pg_4"), QStringLiteral("12345678901"));
        EXPECT_EQ(Tekst("pg_4"), u"1234567890");
        // Pasted text passes no key filter, but is converted as typing is.
        QApplication::clipboard()->setText(QStringLiteral("176"));
        Ctl("txt_gewicht")->clear();
        Ctl("txt_gewicht")->paste();
        EXPECT_EQ(Tekst("pg_6"), u"176");
    });
}

// A box keeps only what its keys let through, whatever route the text takes,
// whatever text it started from, and after an undo: a dead key's letter, a
// paste or a drop bring no letter into a number box, no control character
// and no character the files cannot hold into a text box, and no more than
// the box's limit; what is kept reaches the hidden fields the profile and
// the day are written from. Every number box, in metres and in feet and
// inches.
TEST_F(DV_bestandTest, EveryBoxKeepsWhatItsKeysLetThroughByEveryRoute)
{
    using test::Vaksoort;
    platform::systeem().decimaalTeken = [] { return QStringLiteral(","); };
    const std::map<std::string, const char*> verborgen = {
        {"txt_gewicht", "pg_6"}, {"txt_streefgewicht", "pg_10"}, {"txt_lengte_m", "pg_5"}};
    const auto vind = [](const char* naam) { return test::Kind<QWidget>(VensterId::Bestand, naam); };
    const auto leeg = [](QWidget* box) {
        if (auto* regel = qobject_cast<QLineEdit*>(box)) regel->clear();
        else qobject_cast<QPlainTextEdit*>(box)->clear();
    };
    Open(0, [&] {
        test::Elke_Route(
            {{"txt_gewicht", Vaksoort::Decimaal, "1", 6},
             {"txt_streefgewicht", Vaksoort::Decimaal, "1", 6},
             {"txt_lengte_m", Vaksoort::Decimaal, "1", 4},
             {"pg_8", Vaksoort::Cijfers, "", 2},
             {"pg_9_a", Vaksoort::Cijfers, "", 2},
             {"pg_9_b", Vaksoort::Cijfers, "", 2},
             {"pg_9_c", Vaksoort::Cijfers, "", 2},
             {"pg_0", Vaksoort::Vrij, "1", 30},
             {"pg_4", Vaksoort::Vrij, "1", 10},
             {"pg_11", Vaksoort::Vrij, "1", 9},
             {"pg_14", Vaksoort::Vrij, "1", 500}},
            vind, leeg, [&](const char* naam, QWidget* box) {
                if (const auto v = verborgen.find(naam); v != verborgen.end()) {
                    EXPECT_EQ(Tekst(v->second), test::Inhoud(box));
                }
            });
    });
    // (The inches box empties itself of more than 12, which the table types.)
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Open(0, [&] { test::Elke_Route({{"txt_lengte_i1", Vaksoort::Cijfers, "", 1}}, vind, leeg, [](const char*, QWidget*) {}); });
}

// A height whose inches round up to 12 shows one foot more and 0 inches, in
// the metric hint and in the imperial boxes; the stored height stays.
TEST_F(DV_bestandTest, InchesThatRoundToAFootAreCarriedIntoTheFeet)
{
    Profielleden anna = Standaardprofiel(QStringLiteral("Anna"));
    anna[ProfielLid::HeightMeter] = QStringLiteral("1.82");
    Maak_Gebruiker(QStringLiteral("Anna"), anna);
    Gebruiker = QStringLiteral("Anna");
    Open(0, [&] {
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(1.82 Meter = 6'0'')");
        Ctl("txt_lengte_m")->clear();
        Typ(Ctl("txt_lengte_m"), QStringLiteral("2.13"));
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(2.13 Meter = 7'0'')");
    });
    Settings[SettingsLid::Maatsysteem] = QStringLiteral("1");
    Open(0, [&] {
        EXPECT_EQ(Tekst("txt_lengte_i1") + u' ' + Tekst("txt_lengte_i2"), u"6 0");
        EXPECT_EQ(Label("lbl_lengteinfo"), u"(6'0'' = 1.82 Meter)");
        EXPECT_EQ(Tekst("pg_5"), u"1.82");
    });
}

} // namespace
} // namespace dv::test
