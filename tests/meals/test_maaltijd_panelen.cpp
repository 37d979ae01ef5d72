// A meal window's panels and size: the portion toolbar's designed size, and
// the four states of the info and compose panels with the info flag kept
// after the window closes.

#include "MaaltijdTest.h"

#include "../support/FakeVensters.h"
#include "../support/Lijstcellen.h"
#include "../support/Tekstpassing.h"

#include "core/DV_data.h"
#include "core/Schermindeling.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "shell/DV_Core.h"

#include <QToolBar>
#include <QToolButton>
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

// ---- Panels and size ------------------------------------------------------------

// The portion buttons' toolbar has its designed size, 1155 x 330, at the top
// right, and shows all its buttons whole.
TEST_F(MaaltijdTest, ThePortionToolbarHasItsDesignedSizeAndShowsEveryButton)
{
    Indeling(Scherm::Vochtend) = {5000, 3000, 0, 0};
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QCoreApplication::processEvents();
    auto* balk = Kind<QToolBar>(w, QStringLiteral("Toolbar_control"));
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->geometry().size(), QSize(platform::naarPixels(1155), platform::naarPixels(330)));
    EXPECT_EQ(balk->x(), platform::naarPixels(platform::naarTwips(w->width()) - 1155 - 160));
    for (int i : {1, 2, 4}) {
        auto* knop = Kind<QToolButton>(w, QStringLiteral("Toolbar_control_%1").arg(i));
        EXPECT_TRUE(knop->isVisible()) << i;
        EXPECT_TRUE(balk->rect().contains(knop->geometry())) << i;
        EXPECT_GE(knop->width(), knop->iconSize().width() + 4) << i;
    }
}

TEST_F(MaaltijdTest, ThePanelsHaveFourStatesAndTheInfoFlagOutlivesTheWindow)
{
    Indeling(Scherm::Vmiddag) = {3000, 2000, 0, 0};
    DV_data.L_middag = {Koffie};
    Selectie_Middag = QStringLiteral("Coffee");
    DV_tb_maaltijd* w = Open(VensterId::Vmiddag);
    EXPECT_GE(w->width() * 15, 5000);
    EXPECT_GE(w->height() * 15, 2800);
    QWidget* info = Kind<QWidget>(w, QStringLiteral("Info_bar"));
    QWidget* samen = Kind<QWidget>(w, QStringLiteral("Pic_SP"));
    QTreeWidget* lv = Lijst(w);

    struct Stap {
        const char* knop;
        bool info, samen, lijst;
    };
    const Stap stappen[] = {
        {"Toolbar_2", true, true, false},  // both
        {"Toolbar_1", false, true, false}, // compose below an empty band
        {"Toolbar_2", false, false, true}, // both closed
        {"Toolbar_1", true, false, true},  // info alone
    };
    int hoogte = lv->height();
    for (const Stap& s : stappen) {
        Klik(w, s.knop);
        EXPECT_EQ(info->isVisible(), s.info) << s.knop;
        EXPECT_EQ(samen->isVisible(), s.samen) << s.knop;
        EXPECT_EQ(lv->isEnabled(), s.lijst) << s.knop;
        if (s.info && !s.samen) {
            EXPECT_GT(info->y(), lv->geometry().bottom());
        }
        if (s.samen) {
            EXPECT_GT(samen->y(), lv->geometry().bottom() + info->height() - 2);
        }
        if (!s.info && s.samen) {
            EXPECT_EQ(lv->height(), hoogte) << "the list keeps its height";
        }
        // The portion buttons act on the current row in every state.
        Klik(w, "Toolbar_control_1");
        EXPECT_EQ(DV_data.L_middag.size(), 2) << s.knop;
        Klik(w, "Toolbar_control_2");
        EXPECT_EQ(DV_data.L_middag.size(), 1) << s.knop;
        hoogte = lv->height();
    }
    vensters().sluit(VensterId::Vmiddag);
    EXPECT_EQ(Info_Middag, 1);
    w = Open(VensterId::Vmiddag);
    EXPECT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
}

} // namespace
} // namespace dv
