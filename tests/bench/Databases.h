#pragma once
// Standard food databases for the benchmarks: food records of a realistic
// length in as many files as the 16-bit member length needs.

#include "core/DV_data.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"

#include <QDir>
#include <QStringList>

namespace dv::bench {

// A food record: a name of a few words, a unit, the values with their
// decimals, a group code and now and then a remark.
inline QString Voedsel(int i)
{
    static const char* const Namen[] = {"Apple",  "Wholemeal bread", "Semi-skimmed milk", "Broccoli, boiled",
                                        "Banana", "Cheddar cheese",  "Rolled oats",       "Sweet potato, baked"};
    static const char* const Eenheden[] = {"1 medium", "1 slice", "1 glass", "1 cup", "100 grams"};
    QString r = QString::fromLatin1(Namen[i % 8]) + QStringLiteral(" variety ") + Geheel(i) + Veld_Einde;
    r += QString::fromLatin1(Eenheden[i % 5]) + Veld_Einde;
    for (const char* waarde : {"120", "218", "52", "0.3", "0.1", "0.03", "12.5", "0.001"})
        r += QString::fromLatin1(waarde) + Veld_Einde;
    r += Geheel(i % 5) + Veld_Einde;
    if (i % 7 == 0) r += QStringLiteral("Peeled");
    r += Veld_Einde;
    return r;
}

// Writes `aantal` records into the folder `map`; returns the number of files.
inline int Maak_Databases(const QString& map, int aantal)
{
    QDir().mkpath(map);
    int bestanden = 0;
    QStringList records;
    qsizetype lengte = 0;
    auto schrijf = [&] {
        Schrijf_Record(map + QStringLiteral("Categorie ") + Geheel(1000 + bestanden++) + QStringLiteral(".dat"),
                       {Lijst_Tekst(records)});
        records.clear();
        lengte = 0;
    };
    for (int i = 0; i < aantal; ++i) {
        const QString r = Voedsel(i);
        if (lengte + r.size() + 1 > 65535) schrijf();
        records.append(r);
        lengte += r.size() + 1;
    }
    schrijf();
    return bestanden;
}

} // namespace dv::bench
