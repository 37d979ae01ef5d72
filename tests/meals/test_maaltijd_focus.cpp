// The keyboard round of a meal window: Tab and Shift+Tab go round the same
// controls, one the other's reverse, and every stop is a control the user
// sees that shows its focus; in each meal window, in each state of its panels,
// with rows in its list and without.

#include "MaaltijdTest.h"

#include "../support/Tab.h"

#include "core/DV_data.h"
#include "core/Schermindeling.h"
#include "core/Variabelen.h"
#include "meals/DV_tb_maaltijd.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace dv {
namespace {

using test::MaaltijdTest;

std::string Plek(const QWidget* w)
{
    if (!w) return "no focus";
    return (w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
            QStringLiteral(")"))
        .toStdString();
}

// Whether the user sees `w`: shown, of some size, and not wholly outside
// the parts of its window that show it.
bool Zichtbaar(const QWidget* w)
{
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
    QRect deel = w->rect();
    for (const QWidget* d = w; d->parentWidget() && !d->isWindow(); d = d->parentWidget()) {
        deel.translate(d->pos());
        deel &= d->parentWidget()->rect();
    }
    return !deel.isEmpty();
}

// The stops of one round from the control with the focus, pressing `toets`
// until the focus comes back to where it began; empty when it never does or
// leaves `venster`.
QList<QWidget*> Rond(QWidget* venster, Qt::Key toets)
{
    QList<QWidget*> stops;
    QWidget* eerste = QApplication::focusWidget();
    QWidget* w = eerste;
    for (int i = 0; i < 40 && w; ++i) {
        stops << w;
        QTest::keyClick(w, toets, toets == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        w = QApplication::focusWidget();
        if (w == eerste) return stops;
        if (!w || !venster->isAncestorOf(w)) break;
    }
    ADD_FAILURE() << "the round leaves the window or never closes, at " << Plek(w);
    return {};
}

// Twelve food items: more rows than a meal list shows.
QStringList Twaalf_Regels()
{
    QStringList regels;
    const QString regel = test::Regel({"Item", "g", "100", "420", "100", "1", "1", "1", "1", "0.1", "0", ""});
    for (int i = 1; i <= 12; ++i) regels << QStringLiteral("Item %1").arg(i) + regel.mid(4);
    return regels;
}

std::string Namen(const QList<QWidget*>& stops)
{
    std::string namen;
    for (const QWidget* w : stops) namen += Plek(w) + " ";
    return namen;
}

// In the work area, as the program shows them, each meal window in each of
// the four states of its panels, with and without rows: the Tab round and
// the Shift+Tab round from the info panel's button stop at the same controls
// in reverse order, and each stop is seen and shows its focus.
TEST_F(MaaltijdTest, TabAndShiftTabGoRoundTheSeenControlsEachTheOthersReverse)
{
    QMdiArea gebied;
    gebied.resize(1000, 700);
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.show();
    Info_Ochtend = Info_Middag = Info_Avond = 0;
    // Low enough that a panel shown hides rows of the list.
    for (Scherm s : {Scherm::Vochtend, Scherm::Vmiddag, Scherm::Vavond}) Indeling(s) = {7500, 3600, 0, 0};

    const auto& toestanden = test::Paneeltoestanden;
    // Rows enough to scroll, the last one current as after a drop.
    const QStringList regels = Twaalf_Regels();
    for (const bool rijen : {false, true}) {
        DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = rijen ? regels : QStringList{};
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond}) {
            DV_tb_maaltijd* w = Open(id);
            ASSERT_NE(w, nullptr);
            if (rijen) {
                QTreeWidgetItem* laatste = Lijst(w)->topLevelItem(11);
                Lijst(w)->setCurrentItem(laatste);
                Lijst(w)->scrollToItem(laatste);
            }
            QApplication::setActiveWindow(&gebied);
            gebied.setActiveSubWindow(w);
            QWidget* knop = Kind<QWidget>(w, QStringLiteral("Toolbar_1"));
            for (const test::Paneeltoestand& t : toestanden) {
                if (*t.knop) Klik(w, t.knop);
                QCoreApplication::processEvents();
                SCOPED_TRACE(w->objectName().toStdString() + (rijen ? " with rows" : " empty") + ", info " +
                             std::to_string(t.info) + ", compose " + std::to_string(t.samen));
                ASSERT_TRUE(test::Tab_Naar(knop));

                const QList<QWidget*> heen = Rond(w, Qt::Key_Tab);
                ASSERT_EQ(QApplication::focusWidget(), knop);
                const QList<QWidget*> terug = Rond(w, Qt::Key_Backtab);
                ASSERT_EQ(QApplication::focusWidget(), knop);
                ASSERT_GE(heen.size(), 3) << Namen(heen);

                // The Shift+Tab round from the button is the Tab round read
                // backwards from the same button.
                QList<QWidget*> omgekeerd{heen.front()};
                for (qsizetype i = heen.size() - 1; i > 0; --i) omgekeerd << heen[i];
                EXPECT_EQ(terug, omgekeerd) << "Tab: " << Namen(heen) << "\nShift+Tab: " << Namen(terug);

                for (QWidget* stop : heen + terug) {
                    EXPECT_TRUE(Zichtbaar(stop)) << Plek(stop);
                    stop->setFocus(Qt::BacktabFocusReason);
                    EXPECT_TRUE(test::Focus_Getoond(stop)) << Plek(stop);
                }
                // The list is a stop while it takes keys, the compose
                // panel's boxes and Save while the panel is shown.
                EXPECT_EQ(heen.contains(Lijst(w)), !t.samen) << Namen(heen);
                EXPECT_EQ(heen.contains(Kind<QWidget>(w, QStringLiteral("cmd_opslaan"))), t.samen) << Namen(heen);
            }
            Klik(w, "Toolbar_2"); // both panels closed again for the next window
            vensters().sluit(id);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    Kindvenster::Zet_Werkgebied(nullptr);
}

// A list whose current row is its last, as after a drop: the row stays in
// view as the info panel, shown from the keyboard, makes the list shorter;
// and Shift+Tab from the panel's button onto the list, scrolled away from
// that row, brings the row back into view: the list shows its focus.
TEST_F(MaaltijdTest, ShiftTabOntoTheListShowsItsCurrentRow)
{
    QMdiArea gebied;
    gebied.resize(1000, 700);
    Kindvenster::Zet_Werkgebied(&gebied);
    gebied.show();
    Info_Ochtend = 0;
    Indeling(Scherm::Vochtend) = {7500, 3600, 0, 0};
    DV_data.L_ochtend = Twaalf_Regels();
    DV_tb_maaltijd* w = Open(VensterId::Vochtend);
    QApplication::setActiveWindow(&gebied);
    gebied.setActiveSubWindow(w);
    QTreeWidget* lv = Lijst(w);
    const auto inBeeld = [lv] { return lv->viewport()->rect().contains(lv->visualItemRect(lv->currentItem())); };
    lv->setCurrentItem(lv->topLevelItem(11));
    lv->scrollToItem(lv->topLevelItem(11));
    QCoreApplication::processEvents();
    ASSERT_TRUE(inBeeld());

    QWidget* knop = Kind<QWidget>(w, QStringLiteral("Toolbar_1"));
    ASSERT_TRUE(test::Tab_Naar(knop));
    QTest::keyClick(knop, Qt::Key_Space);
    ASSERT_TRUE(Kind<QWidget>(w, QStringLiteral("Info_bar"))->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(inBeeld()) << "the list grew shorter under its current row";

    lv->scrollToTop();
    ASSERT_FALSE(inBeeld());
    QTest::keyClick(knop, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), lv) << Plek(QApplication::focusWidget());
    EXPECT_TRUE(inBeeld()) << "Shift+Tab onto the list";
    EXPECT_TRUE(test::Focus_Getoond(lv));
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(11)) << "the focus chooses no other row";

    // A click that brings the focus chooses the row under the mouse: the
    // list does not scroll to its current row first.
    ASSERT_TRUE(test::Tab_Naar(knop));
    lv->scrollToTop();
    const QRect eerste = lv->visualItemRect(lv->topLevelItem(0));
    const QPoint opRij(eerste.center().x() + eerste.width() / 4, eerste.center().y());
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, opRij);
    EXPECT_EQ(QApplication::focusWidget(), lv);
    EXPECT_EQ(lv->currentItem(), lv->topLevelItem(0));

    vensters().sluit(VensterId::Vochtend);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Kindvenster::Zet_Werkgebied(nullptr);
}

} // namespace
} // namespace dv
