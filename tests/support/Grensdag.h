#pragma once
// A full day at the bound of what a food record dropped from another program
// may hold (core/Sleeptekst.h): in each of the three meals as many lines as a
// meal comes to by the program's own actions (`Sleep_Max_Portie`), every value
// of every line at the bound, over seven food items, so that the top five
// draws its pie. Every view of such a day must show it whole and without an
// error; `Verwacht_Grens` pins the bound these views are tested at to the one
// a drop keeps to. Header-only.

#include "core/DV_data.h"
#include "core/Sleeptekst.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dv::test {

// The largest magnitude a dropped value may have, as the drop check writes
// it, and the next number past it.
inline const QString Grenswaarde = QStringLiteral("1e10");

// The drop check takes a value at the bound, of either sign, and refuses one
// just past it: the days below are the largest a drop can make.
inline void Verwacht_Grens()
{
    EXPECT_TRUE(Is_Totaalbare_Waarde(u"1e10"));
    EXPECT_TRUE(Is_Totaalbare_Waarde(u"-1e10"));
    EXPECT_FALSE(Is_Totaalbare_Waarde(u"10000000001"));
    EXPECT_FALSE(Is_Totaalbare_Waarde(u"-10000000001"));
}

// The names of the day's seven food items, the last one long.
inline QString Grensnaam(int i)
{
    return i == 6 ? QStringLiteral("Fish, salmon, Atlantic, farmed, cooked, dry heat")
                  : QStringLiteral("Food item %1").arg(i + 1);
}

// Food item `i` with every value `waarde`, as a drop brings it.
inline QString Grensrecord(int i, const QString& waarde)
{
    QStringList velden{Grensnaam(i), QStringLiteral("unit")};
    for (int k = 0; k < 8; ++k) velden << waarde;
    velden << QStringLiteral("0") << QString();
    QString regel;
    for (const QString& v : velden) regel += v + Veld_Einde;
    return regel;
}

// One meal of the day: `Sleep_Max_Portie` lines over the seven items.
inline QStringList Grensmaaltijd(const QString& waarde = Grenswaarde)
{
    QStringList lijst;
    for (int r = 0; r < Sleep_Max_Portie; ++r) lijst << Grensrecord(r % 7, waarde);
    return lijst;
}

// The open day's three meals at the bound.
inline void Vul_Grensdag(const QString& waarde = Grenswaarde)
{
    DV_data.L_ochtend = DV_data.L_middag = DV_data.L_avond = Grensmaaltijd(waarde);
}

} // namespace dv::test
