// A meal window's panels and size: the portion toolbar's designed size, the
// four states of the info and compose panels with the info flag kept after
// the window closes, and the list ending where the status bar begins.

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

#include <QMdiArea>
#include <QStatusBar>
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

// The list ends at the status bar's top, or at the panels shown under it,
// which then end there: in each meal window, in each panel state, at the
// smallest size, the arranged one and a large one. Nothing lies over the
// status bar, the info panel shown alone keeps its gap under the list, and
// the last of twenty rows, scrolled to, shows whole above the status bar.
TEST_F(MaaltijdTest, TheListEndsAtTheStatusBarAndItsLastRowShowsWhole)
{
    QStringList twintig;
    const QString regel = Regel({"Item", "g", "100", "420", "100", "1", "1", "1", "1", "0.1", "0", ""});
    for (int i = 1; i <= 20; ++i) twintig << QStringLiteral("Item %1").arg(i) + regel.mid(4);
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = twintig;
    Info_Ochtend = Info_Middag = Info_Avond = 0; // each window opens with its list alone

    const auto& toestanden = test::Paneeltoestanden;
    const QSize maten[] = {{0, 0}, {7500, 5400}, {15000, 12000}}; // twips; 0 x 0 springs back to the smallest
    // In the work area, as the program shows them: framed, with a caption.
    QMdiArea gebied;
    gebied.resize(1100, 900);
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.show();
    for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
        for (const QSize maat : maten) {
            for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond})
                Indeling(s) = {maat.width(), maat.height(), 0, 0};
            DV_tb_maaltijd* w = Open(id);
            ASSERT_NE(w, nullptr);
            QTreeWidget* lv = Lijst(w);
            QWidget* info = Kind<QWidget>(w, QStringLiteral("Info_bar"));
            QWidget* samen = Kind<QWidget>(w, QStringLiteral("Pic_SP"));
            QWidget* balk = Kind<QStatusBar>(w, QStringLiteral("StatusBar"));
            ASSERT_EQ(lv->topLevelItemCount(), 20);
            for (const test::Paneeltoestand& t : toestanden) {
                if (*t.knop) Klik(w, t.knop);
                QCoreApplication::processEvents();
                SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(w->width()) + " x " +
                             std::to_string(w->height()) + " px, info " + std::to_string(t.info) + ", compose " +
                             std::to_string(t.samen));
                ASSERT_EQ(info->isVisible(), t.info);
                ASSERT_EQ(samen->isVisible(), t.samen);
                const auto boven = [&](const QWidget* d) { return d->mapTo(w, QPoint(0, 0)).y(); };
                const auto onder = [&](const QWidget* d) { return boven(d) + d->height(); };
                const int statusTop = boven(balk);
                EXPECT_EQ(onder(balk), onder(balk->parentWidget())) << "the status bar lies along the bottom edge";
                // What stands lowest ends at the status bar's top; the list
                // ends above the panels.
                const QWidget* laagste = t.samen ? samen : t.info ? info : static_cast<QWidget*>(lv);
                EXPECT_EQ(onder(laagste), statusTop);
                for (const QWidget* paneel : {info, samen}) {
                    if (paneel->isVisible()) {
                        EXPECT_LE(onder(lv), boven(paneel)) << paneel->objectName().toStdString();
                    }
                }
                // The info panel shown alone stands 120 twips under the list;
                // the compose panel stands under the info panel's room, which
                // follows the list at once.
                if (t.info && !t.samen) {
                    EXPECT_EQ(boven(info) - onder(lv), platform::naarPixels(120));
                }
                if (t.samen) {
                    EXPECT_EQ(boven(info), onder(lv));
                    EXPECT_EQ(boven(samen), onder(lv) + info->height());
                }
                EXPECT_LE(onder(lv->viewport()), statusTop);
                EXPECT_GT(lv->viewport()->height(), 0);
                // The last row, scrolled to, lies whole in the list's view.
                QTreeWidgetItem* laatste = lv->topLevelItem(19);
                lv->scrollToItem(laatste);
                QCoreApplication::processEvents();
                const QRect rij = lv->visualItemRect(laatste);
                EXPECT_TRUE(lv->viewport()->rect().contains(rij))
                    << "row " << rij.top() << ".." << rij.bottom() << " in a view of " << lv->viewport()->height();
            }
            Klik(w, "Toolbar_2"); // both panels closed again for the next window
            vensters().sluit(id);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    Kindvenster::Zet_Werkgebied(nullptr);
}

} // namespace
} // namespace dv
