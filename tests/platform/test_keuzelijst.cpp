// The first key of a list with rows and none selected chooses the row it
// stands on (the first), with or without Shift or Ctrl, in a list that lets
// Qt make its first row current on the focus and in one that keeps none; the
// next key then does what it does in any list: Shift+Down extends the
// selection from the chosen row, Ctrl+Down moves on without choosing.

#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace dv::platform {
namespace {

using Boomlijst = Keuzelijst<Focuslijst<QTreeWidget>>;
using Rijlijst = Keuzelijst<Focuslijst<QListWidget>>;

struct Toets {
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
    const char* naam;
};

const Toets Eerste_Toetsen[] = {
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Down, Qt::ShiftModifier, "Shift+Down"},
    {Qt::Key_Up, Qt::ShiftModifier, "Shift+Up"},
    {Qt::Key_Down, Qt::ControlModifier, "Ctrl+Down"},
    {Qt::Key_Up, Qt::ControlModifier, "Ctrl+Up"},
    {Qt::Key_Space, Qt::ControlModifier, "Ctrl+Space"},
    {Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl+Down"},
};

QList<int> Gekozen(const QAbstractItemView* lijst)
{
    QList<int> rijen;
    for (const QModelIndex& i : lijst->selectionModel()->selectedRows()) rijen << i.row();
    std::sort(rijen.begin(), rijen.end());
    return rijen;
}

// A list of `rijen` rows, several selectable as the meal lists and the food
// lists' views are, shown with the focus brought in by Tab.
std::unique_ptr<Boomlijst> Boom(int rijen, bool zonderHuidige)
{
    auto lijst = std::make_unique<Boomlijst>();
    lijst->setRootIsDecorated(false);
    lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Unit")});
    for (int r = 0; r < rijen; ++r)
        lijst->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Item %1").arg(r + 1), QStringLiteral("g")}));
    if (zonderHuidige) lijst->Zonder_Huidige_Rij_Bij_Focus();
    lijst->show();
    QApplication::setActiveWindow(lijst.get());
    lijst->setFocus(Qt::TabFocusReason);
    return lijst;
}

TEST(KeuzelijstTest, TheFirstKeyWithOrWithoutShiftOrCtrlChoosesTheFirstRow)
{
    for (const bool zonderHuidige : {false, true})
        for (const int rijen : {1, 3})
            for (const Toets& t : Eerste_Toetsen) {
                SCOPED_TRACE(std::string(t.naam) + ", " + std::to_string(rijen) + " rows" +
                             (zonderHuidige ? ", no current row on the focus" : ""));
                const auto lijst = Boom(rijen, zonderHuidige);
                ASSERT_TRUE(lijst->hasFocus());
                ASSERT_TRUE(lijst->selectedItems().isEmpty());
                QTest::keyClick(lijst.get(), t.toets, t.mod);
                EXPECT_EQ(Gekozen(lijst.get()), QList<int>{0});
                EXPECT_EQ(lijst->currentItem(), lijst->topLevelItem(0));
            }

    // A list of one choice at a time, as the day dialog's users.
    for (const Toets& t : Eerste_Toetsen) {
        SCOPED_TRACE(std::string(t.naam) + ", one choice at a time");
        Rijlijst lijst;
        lijst.addItems({QStringLiteral("Anna"), QStringLiteral("Bert")});
        lijst.Zonder_Huidige_Rij_Bij_Focus();
        lijst.show();
        QApplication::setActiveWindow(&lijst);
        lijst.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&lijst, t.toets, t.mod);
        EXPECT_EQ(Gekozen(&lijst), QList<int>{0});
    }
}

// After the first key the list answers as any list does, from the row the
// first key chose.
TEST(KeuzelijstTest, TheNextKeyGoesOnFromTheChosenRow)
{
    const struct {
        Toets toets;
        QList<int> gekozen; // after the key twice
        int huidig;
    } gevallen[] = {
        {Eerste_Toetsen[0], {1}, 1},    // Down: the second row alone
        {Eerste_Toetsen[1], {0}, 0},    // Up: stays on the first
        {Eerste_Toetsen[3], {0, 1}, 1}, // Shift+Down: the selection extended
        {Eerste_Toetsen[4], {0}, 0},    // Shift+Up
        {Eerste_Toetsen[5], {0}, 1},    // Ctrl+Down: on to the second, unchosen
        {Eerste_Toetsen[7], {}, 0},     // Ctrl+Space: the first row unchosen again
    };
    for (const bool zonderHuidige : {false, true})
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(g.toets.naam) + (zonderHuidige ? ", no current row on the focus" : ""));
            const auto lijst = Boom(3, zonderHuidige);
            QTest::keyClick(lijst.get(), g.toets.toets, g.toets.mod);
            QTest::keyClick(lijst.get(), g.toets.toets, g.toets.mod);
            EXPECT_EQ(Gekozen(lijst.get()), g.gekozen);
            EXPECT_EQ(lijst->currentItem(), lijst->topLevelItem(g.huidig));
        }

    // Shift+Down then extends on, and Ctrl+Space adds the row Ctrl+Down
    // went on to.
    const auto lijst = Boom(3, false);
    QTest::keyClick(lijst.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(lijst.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(lijst.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Gekozen(lijst.get()), (QList<int>{0, 1, 2}));
    const auto ander = Boom(3, false);
    QTest::keyClick(ander.get(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(ander.get(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(ander.get(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(ander.get(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Gekozen(ander.get()), (QList<int>{0, 2}));
}

// With Alt or Meta held, the first Down or Up does what it does in any list.
TEST(KeuzelijstTest, AltOrMetaWithTheFirstKeyDoWhatTheyDoInAnyList)
{
    for (const Qt::KeyboardModifier mod : {Qt::AltModifier, Qt::MetaModifier})
        for (const Qt::Key toets : {Qt::Key_Down, Qt::Key_Up}) {
            SCOPED_TRACE(QKeySequence(mod | toets).toString().toStdString());
            const auto lijst = Boom(3, false);
            QTreeWidget gewoon;
            gewoon.setSelectionMode(QAbstractItemView::ExtendedSelection);
            gewoon.setSelectionBehavior(QAbstractItemView::SelectRows);
            for (int r = 0; r < 3; ++r) gewoon.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Item")}));
            gewoon.show();
            QApplication::setActiveWindow(&gewoon);
            gewoon.setFocus(Qt::TabFocusReason);
            QTest::keyClick(lijst.get(), toets, mod);
            QTest::keyClick(&gewoon, toets, mod);
            EXPECT_EQ(Gekozen(lijst.get()), Gekozen(&gewoon));
            EXPECT_EQ(lijst->indexOfTopLevelItem(lijst->currentItem()), gewoon.indexOfTopLevelItem(gewoon.currentItem()));
        }
}

} // namespace
} // namespace dv::platform
