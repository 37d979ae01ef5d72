#pragma once
// The table of stored body measures over which every view of a weight or a
// height is tested (the day browser's list and profile pane, the export list,
// the report's profile table and day rows, the printed summary, the BMI panel,
// the day dialog's save): every unit system × a weight of {"", "abc", "0",
// 1e300, "1e400", -1e300, 80} × a height of {"", "0", 1e300, 1.80}. Only a
// weight of 0 or 80 and a height of 1.80 have a figure; every other reads the
// same in every view: no figure, no unit word alone, and no box of its own.
// Header-only.

#include <QString>

#include <string>
#include <vector>

namespace dv::test {

struct Maatgeval {
    int systeem = 0; // 0 metric, 1 imperial United States, 2 imperial United Kingdom
    QString gewicht, lengte;

    QString Systeem() const { return QString::number(systeem); }
    bool Met_Gewicht() const { return gewicht == u"0" || gewicht == u"80"; }
    bool Met_Lengte() const { return lengte == u"1.80"; }
    // The weight as a list shows it in the unit system ("80.00", "176.37",
    // "12.6"); empty without a figure.
    QString Gewichtsfiguur() const
    {
        if (!Met_Gewicht()) return {};
        static const char* const nul[] = {"0.00", "0.00", "0.0"};
        static const char* const tachtig[] = {"80.00", "176.37", "12.6"};
        return QString::fromLatin1(gewicht == u"0" ? nul[systeem] : tachtig[systeem]);
    }
    // The height in feet and inches; empty without a figure.
    QString Voet_Inch() const { return Met_Lengte() ? QStringLiteral("5'11''") : QString(); }
    // A weight beyond what can be used: a list of days names its day.
    bool Gewicht_Te_Groot() const { return gewicht.contains(u'e'); }
    std::string Naam() const
    {
        return ("system " + Systeem() + ", weight \"" + gewicht + "\", height \"" + lengte + "\"").toStdString();
    }
};

inline const char* const Tabelgewichten[] = {"", "abc", "0", "1e300", "1e400", "-1e300", "80"};
inline const char* const Tabellengtes[] = {"", "0", "1e300", "1.80"};

// The cases of one unit system, weights first.
inline std::vector<Maatgeval> Maattabel(int systeem)
{
    std::vector<Maatgeval> tabel;
    for (const char* gewicht : Tabelgewichten)
        for (const char* lengte : Tabellengtes)
            tabel.push_back({systeem, QString::fromLatin1(gewicht), QString::fromLatin1(lengte)});
    return tabel;
}

// The day file of case `i` of a unit system's table, for the views that list
// a day of each case.
inline QString Maatbestand(std::size_t i) { return QStringLiteral("m%1.dvf").arg(i, 2, 10, QLatin1Char('0')); }

// Every case of every unit system.
inline std::vector<Maatgeval> Maattabel()
{
    std::vector<Maatgeval> tabel;
    for (int systeem : {0, 1, 2})
        for (const Maatgeval& g : Maattabel(systeem)) tabel.push_back(g);
    return tabel;
}

} // namespace dv::test
