#pragma once
// The keyboard on a list (the lists of saved days, the food lists' views), as
// a user drives it: Tab from wherever the focus stands until the list has it,
// then real key presses on the list; which rows are chosen, and whether the
// row with the focus shows its mark.

#include "tests/support/Tab.h"

#include <QApplication>
#include <QImage>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace dv::test {

// The rows of `lijst` that are selected, by their place.
inline QList<int> Gekozen_Rijen(const QTreeWidget* lijst)
{
    QList<int> rijen;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->isSelected()) rijen.append(i);
    return rijen;
}

// Whether the row with the focus looks otherwise than it does without the
// focus: the list's viewport drawn with and without its current row.
inline bool Focus_Zichtbaar(QTreeWidget* lijst)
{
    QTreeWidgetItem* rij = lijst->currentItem();
    if (!rij || !lijst->hasFocus()) return false;
    const QRect plek = lijst->visualItemRect(rij).adjusted(0, -1, 0, 1);
    const QImage met = lijst->viewport()->grab(plek).toImage();
    lijst->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    const QImage zonder = lijst->viewport()->grab(plek).toImage();
    lijst->setCurrentItem(rij, 0, QItemSelectionModel::NoUpdate);
    return met != zonder;
}

// Tab into `lijst`, which holds lines and none selected: `toets` as the
// first key selects the first line, and the next Down goes on to the second
// (stays on the first when it is the only one).
inline void Eerste_Toets_Kiest_Eerste_Rij(QTreeWidget* lijst, Qt::Key toets)
{
    ASSERT_TRUE(Tab_Naar(lijst));
    EXPECT_TRUE(Gekozen_Rijen(lijst).isEmpty());
    QTest::keyClick(lijst, toets);
    EXPECT_EQ(Gekozen_Rijen(lijst), QList<int>{0});
    QTest::keyClick(lijst, Qt::Key_Down);
    EXPECT_EQ(Gekozen_Rijen(lijst), QList<int>{lijst->topLevelItemCount() == 1 ? 0 : 1});
}

} // namespace dv::test
