#pragma once
// A full day at the bound of what a food record dropped from another program
// may hold (core/Sleeptekst.h): in each of the three meals as many lines as a
// meal comes to by the program's own actions (`Sleep_Max_Portie`), every value
// of every line at the bound, over seven food items, so that the top five
// draws its pie. Every view of such a day must show it whole and without an
// error; `Verwacht_Grens` pins the bound these views are tested at to the one
// a drop keeps to. Beside it, the stored body measures past what the program
// can use (`Onbruikbare_Maten`), with which every view of a day must show the
// day without a figure of them and without a box. Header-only.

#include "core/DV_data.h"
#include "core/Sleeptekst.h"

#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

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

// A stored weight or height that no figure can be worked out from, typed by
// hand or written by another program, in one unit system (`Maatsysteem`):
// a weight beyond a single (far beyond any weight, past the number range,
// negative) with a height that can be used, or a height of 0 with a weight
// that can be used.
struct Onbruikbare_Maat {
    QString systeem, gewicht, lengte;
    // True for the weight that cannot be used, false for the height of 0.
    bool Zonder_Gewicht() const { return lengte != u"0"; }
    // The day's reason in the report of days that cannot be read.
    QString Reden() const { return Zonder_Gewicht() ? QStringLiteral("Overflow") : QStringLiteral("Division by zero"); }
    std::string Naam() const
    {
        return ("system " + systeem + ", weight " + gewicht + ", height " + lengte).toStdString();
    }
};

// Every unit system (kilograms, pounds, stones) × {1e300, "1e400", -1e300,
// a height of 0}; the weight beside the height of 0 is 80.
inline std::vector<Onbruikbare_Maat> Onbruikbare_Maten()
{
    std::vector<Onbruikbare_Maat> maten;
    for (const char* systeem : {"0", "1", "2"})
        for (const auto& [gewicht, lengte] : {std::pair{"1e300", "1.80"}, {"1e400", "1.80"}, {"-1e300", "1.80"},
                                              {"80", "0"}})
            maten.push_back({QString::fromLatin1(systeem), QString::fromLatin1(gewicht), QString::fromLatin1(lengte)});
    return maten;
}

} // namespace dv::test
