#pragma once
// A mouse click on a column header of a list view, as a user makes it: press
// and release on the header section, so that the header's own handling of
// the click (its sort order, whether it takes clicks at all) is part of it.

#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace dv::test {

inline void Klik_Kop(QTreeWidget* lijst, int kolom)
{
    QHeaderView* kop = lijst->header();
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, QPoint(kop->sectionViewportPosition(kolom) + 5, 5));
}

} // namespace dv::test
