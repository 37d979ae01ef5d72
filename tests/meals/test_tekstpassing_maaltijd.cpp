// The meal windows' texts whole, in English and in Dutch: a status panel
// fitted again on a resize, every text in every panel state, numbers never cut
// and a cut name or unit as its tooltip, and the compose panel leaving three
// rows of the list in sight.

#include "MaaltijdTest.h"

#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/ScriptedMeldingen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Declarations_language_creation.h"
#include "core/Declarations_language_vars.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "shell/DV_Core.h"

#include <QApplication>
#include <QLabel>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

using platform::Icoon;
using test::Regel;
using test::Boter;
using test::Brood;
using test::Brood_DB;
using test::Koffie;
using test::MaaltijdTest;

// ---- Texts ---------------------------------------------------------------------

// A status panel's text written after the window was laid out stays whole
// whenever the window is laid out again: the window made narrower sets it
// smaller where its panel no longer holds it, and made wider again shows it
// in the panel's own size.
TEST_F(MaaltijdTest, AStatusPanelsTextIsFittedAgainWhenTheWindowIsResized)
{
    Indeling(Scherm::Vochtend) = {9000, 3000, 0, 0};
    DV_data.L_ochtend = {Koffie};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    const QString tekst = QStringLiteral("Morning contains: 348064836000 Kj");
    for (int p = 1; p <= 3; ++p) w->Zet_Statuspaneel(p, p == 1 ? QStringLiteral("Morning") : tekst);
    QLabel* paneel = Kind<QLabel>(w, QStringLiteral("StatusBar_3"));
    const int eigen = paneel->font().pixelSize();
    const auto whole = [&](const char* wanneer) {
        SCOPED_TRACE(wanneer);
        QCoreApplication::processEvents();
        for (int p = 1; p <= 3; ++p) {
            QLabel* l = Kind<QLabel>(w, QStringLiteral("StatusBar_%1").arg(p));
            EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                << "panel " << p << " at " << l->font().pixelSize() << " px";
        }
    };
    whole("wide");
    ASSERT_EQ(paneel->font().pixelSize(), eigen) << "the text fits the wide panel in its own size";

    w->resize(0, w->height()); // springs back to the narrowest
    whole("narrowest");
    EXPECT_LT(paneel->font().pixelSize(), eigen);

    w->resize(platform::naarPixels(9000), w->height());
    whole("wide again");
    EXPECT_EQ(paneel->font().pixelSize(), eigen);
}

// Every text of each meal window whole, in English and Dutch, in each of the
// four panel states, with totals of a full meal in the info panel, at the
// design's size and at the smallest; the status bar with each priority
// nutrient of the profile.
class MaaltijdTekstpassing : public MaaltijdTest, public testing::WithParamInterface<bool> {};

TEST_P(MaaltijdTekstpassing, EveryTextFitsInEveryPanelState)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QStringList vol = QStringList(25, Brood) + QStringList(25, Boter);
    DV_data.L_gegevens = QStringList(Daggegevens::Aantal, QString());
    DV_data.L_gegevens[Daggegevens::Weekdag] = QStringLiteral("Wednesday");
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = vol;
    for (const int breedte : {7500, 0}) {
        for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {breedte, breedte, 0, 0};
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            ASSERT_NE(w, nullptr);
            const std::string waar = w->windowTitle().toStdString() + ", " + std::to_string(w->width()) + " px wide";
            // From its first state through info alone, both, compose alone, none.
            for (const char* knop : {"", "Toolbar_1", "Toolbar_2", "Toolbar_1", "Toolbar_2"}) {
                if (*knop) Klik(w, knop);
                QCoreApplication::processEvents();
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << waar << " after '" << knop << "': " << cut.join(u'\n').toStdString();
            }
            for (const char* prioriteit : {"0", "1", "2", "3", "4", "5"}) {
                Profiel[ProfielLid::Priority] = QString::fromLatin1(prioriteit);
                Bereken_Totalen();
                QCoreApplication::processEvents();
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << waar << ", priority " << prioriteit << ": " << cut.join(u'\n').toStdString();
            }
            vensters().sluit(id);
        }
    }
}

// The largest values a row can hold. The details window takes at most 9999
// grams a unit and six digits a value per 100 grams, so one unit holds at most
// 99,989,898 kJ (as many kcal, and grams of each nutrient); a row reaches 59
// portions by a drop of ten on a meal of 49 lines. Combined, 59 such units
// make an own item of 589,941 grams with 5,899,404,000 of each value, and 59
// portions of that item show 34,806,519 grams (1,227,766.4 oz) and
// 348,064,836,000 in the nutrient column. In both weight units and with each
// priority nutrient, at the layout's size and at the smallest, and after a
// resize: no number is cut, a name that is cut is its row's tooltip, and a
// name that fits has none.
TEST_P(MaaltijdTekstpassing, NumbersAreNeverCutAndACutNameIsItsRowsTooltip)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QString zalm = QStringLiteral("Fish, salmon, Atlantic, farmed, cooked, dry heat");
    const QString maal = QStringLiteral("Fish, salmon, Atlantic, wild, raw, for a week");
    const QString eenheid = Regel({"Fish, salmon, Atlantic, farmed, cooked, dry heat", "fillet", "9999", "99989898",
                                   "99989898", "99989898", "99989898", "99989898", "99989898", "99989.898", "0", ""});
    const QString samengesteld =
        Regel({"Fish, salmon, Atlantic, wild, raw, for a week", "week", "589941", "5899404000", "5899404000",
               "5899404000", "5899404000", "5899404000", "5899404000", "5899404.000", "0", ""});
    DV_data.L_ochtend = QStringList(59, eenheid) + QStringList(59, samengesteld) << Koffie;
    Info_Ochtend = 1; // the info panel with the meal's totals
    for (const char* gewicht : {"0", "1"}) {
        Settings[SettingsLid::Gewichtseenheid] = QString::fromLatin1(gewicht);
        for (const char* prioriteit : {"0", "1", "2", "3", "4", "5"}) {
            Profiel[ProfielLid::Priority] = QString::fromLatin1(prioriteit);
            for (const int breedte : {5600, 0}) {
                Indeling(Scherm::Vochtend) = {breedte, 2900, 0, 0};
                DV_tb_maaltijd* w = Open(VensterId::Vochtend);
                QCoreApplication::processEvents();
                QTreeWidget* lv = Lijst(w);
                const auto controleer = [&](const char* wanneer) {
                    SCOPED_TRACE(std::string(wanneer) + ", " + std::to_string(w->width()) + " px wide, weight unit " +
                                 gewicht + ", priority " + prioriteit);
                    ASSERT_EQ(lv->columnCount(), 6);
                    const QStringList afgekapt = test::Afgekapte_Cellen(lv, {1, 4, 5});
                    EXPECT_TRUE(afgekapt.isEmpty()) << afgekapt.join(u'\n').toStdString();
                    EXPECT_TRUE(test::Naam_Afgekapt(lv, 2));
                    EXPECT_EQ(platform::Tiptekst(lv->topLevelItem(0)->toolTip(5)), zalm);
                    EXPECT_EQ(platform::Tiptekst(lv->topLevelItem(1)->toolTip(2)), maal);
                    EXPECT_EQ(lv->topLevelItem(2)->toolTip(2), QString());
                    const QStringList tips = test::Verkeerde_Naamtips(lv, 2);
                    EXPECT_TRUE(tips.isEmpty()) << tips.join(u'\n').toStdString();
                    // The rows' widths stay within the list: no column is pushed out of sight.
                    EXPECT_LE(lv->header()->length(), lv->viewport()->width());
                    // The meal's totals in the info panel are whole too, and
                    // nothing covers them.
                    ASSERT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
                    for (int n = 1; n <= 6; ++n) {
                        const QRect waarde = Kind<QLabel>(w, QStringLiteral("lbl_nfo_%1").arg(n))->geometry();
                        for (int k = 0; k < 6; ++k)
                            EXPECT_FALSE(waarde.intersects(
                                Kind<QLabel>(w, QStringLiteral("Bar_kleur(%1)").arg(k))->geometry()))
                                << "lbl_nfo_" << n << " under Bar_kleur(" << k << ")";
                    }
                    const QStringList cut = test::Afgesneden_Teksten(*w);
                    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
                };
                EXPECT_EQ(lv->topLevelItem(1)->text(4), *gewicht == '0' ? "34806519" : "1227766.4");
                if (*prioriteit == '1') {
                    EXPECT_EQ(lv->topLevelItem(1)->text(5), "348064836000");
                }
                controleer("opened");
                w->resize(w->width() + 40, w->height());
                QCoreApplication::processEvents();
                controleer("wider");
                w->resize(0, 0); // springs back to the smallest size
                QCoreApplication::processEvents();
                controleer("smallest");
                vensters().sluit(VensterId::Vochtend);
            }
        }
    }
}

// A unit that its column cuts shows whole as the tooltip of its cell, as the
// list shows it when the pointer rests on the cell; a unit that fits has
// none, and the other cells keep what the name asks (none, for a name that
// fits). Widened until the unit fits, the window drops its tooltip.
TEST_P(MaaltijdTekstpassing, ACutUnitIsItsCellsTooltip)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    const QString eenheid = QStringLiteral("bowl of about three hundred and fifty grams, <b>cooked</b>");
    const QString soep = Regel({"Soup", "", "350", "400", "95", "4", "2", "1", "12", "0.8", "4", ""});
    DV_data.L_ochtend = {soep.left(5) + eenheid + soep.mid(5), Koffie};
    Indeling(Scherm::Vochtend) = {7500, 4000, 0, 0};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    QTreeWidget* lv = Lijst(w);
    ASSERT_EQ(lv->topLevelItem(0)->text(3), eenheid);
    // The tooltip the list shows for cell (rij, 3) when the pointer rests on
    // it; empty when it shows none.
    const auto tip = [&](int rij) {
        const QRect vak = lv->visualItemRect(lv->topLevelItem(rij));
        const QPoint plek(lv->header()->sectionViewportPosition(3) + 5, vak.center().y());
        QHelpEvent vraag(QEvent::ToolTip, plek, lv->viewport()->mapToGlobal(plek));
        QApplication::sendEvent(lv->viewport(), &vraag);
        return vraag.isAccepted() ? platform::Tiptekst(QToolTip::text()) : QString();
    };
    ASSERT_GT(test::Celbreedte(lv, eenheid), lv->columnWidth(3)) << "the unit is cut";
    EXPECT_EQ(tip(0), eenheid);
    EXPECT_EQ(tip(1), QString()) << "a unit that fits";
    const QStringList naamtips = test::Verkeerde_Naamtips(lv, 2);
    EXPECT_EQ(naamtips.size(), 1) << naamtips.join(u'\n').toStdString(); // the cut unit's own cell

    w->resize(platform::naarPixels(30000), w->height());
    QCoreApplication::processEvents();
    ASSERT_LE(test::Celbreedte(lv, eenheid), lv->columnWidth(3)) << "the unit fits";
    EXPECT_EQ(tip(0), QString());
    QToolTip::hideText();
}

// On a screen of 1024 x 768, whole or less a panel, the main window arranges
// the three meal windows one above the other. The compose panel (with the
// info panel) of each leaves at least three rows of its list in sight: the
// window grows within the work area, moving up where it would pass the area's
// bottom, and keeps that height when it is made smaller. Closing the panel
// gives the window back its place.
TEST_P(MaaltijdTekstpassing, TheComposePanelLeavesThreeRowsOfTheListInSight)
{
    if (GetParam()) Vul_Nederlandse_Teksten();
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = {Brood, Boter, Koffie, Brood_DB};
    for (const QRect scherm : {QRect(0, 0, 1024, 768), QRect(0, 28, 1024, 740)}) {
        platform::systeem().beschikbaarGebied = [scherm] { return scherm; };
        DV_Core hoofd;
        hoofd.show();
        QCoreApplication::processEvents();
        Bereken_Schermindeling();
        const QRect werkgebied = Kindvenster::Werkgebied()->viewport()->rect();
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            ASSERT_EQ(w->parentWidget(), Kindvenster::Werkgebied()->viewport());
            SCOPED_TRACE(w->objectName().toStdString() + ", screen " + std::to_string(scherm.height()) + " px high");
            const QRect plaats = w->geometry();
            QTreeWidget* lv = Lijst(w);
            const auto drie_rijen = [&](const char* wanneer) {
                SCOPED_TRACE(wanneer);
                QCoreApplication::processEvents();
                EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Pic_SP"))->isVisible());
                EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
                ASSERT_EQ(lv->topLevelItemCount(), 4);
                EXPECT_LE(lv->visualItemRect(lv->topLevelItem(2)).bottom(), lv->viewport()->height() - 1)
                    << "the list is " << lv->height() << " px high";
                EXPECT_TRUE(werkgebied.contains(w->geometry())) << "the window stays in the work area";
                // The compose panel's boxes and button stand above the status bar.
                const int balk = Kind<QWidget>(w, QStringLiteral("StatusBar"))->mapTo(w, QPoint()).y();
                for (const char* naam : {"txt_nfo_8", "cmd_opslaan"}) {
                    const QWidget* deel = Kind<QWidget>(w, QString::fromLatin1(naam));
                    EXPECT_LT(deel->mapTo(w, QPoint(0, deel->height() - 1)).y(), balk) << naam;
                }
                const QStringList cut = test::Afgesneden_Teksten(*w);
                EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            };
            Klik(w, "Toolbar_2");
            drie_rijen("opened");
            w->resize(w->width(), 0);
            drie_rijen("made smaller");
            Klik(w, "Toolbar_2");
            QCoreApplication::processEvents();
            EXPECT_EQ(w->geometry(), plaats) << "the panel closed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BeideTalen, MaaltijdTekstpassing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Dutch" : "English"; });

} // namespace
} // namespace dv
