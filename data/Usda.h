#pragma once
// The standard food databases from the USDA National Nutrient Database for
// Standard Reference, release 24 (public domain), as carried in one XML file
// per food: <food uid name> with <measure amount name grams> and
// <nutrient amount name> elements per 100 grams.
//
// Every food becomes one food record: the name, a unit and its weight in
// whole grams (`Kies_Eenheid`), and for that weight the kilojoules (kcal x 4.184),
// kilocalories, protein, unsaturated fat (mono + poly), saturated fat,
// carbohydrates and sodium in grams, food group "0" and an empty remark, so
// that the values per 100 grams stay the source's. Energy is written whole,
// the nutrients with two decimals and sodium with three, with "." as decimal
// point. The foods go into one database per USDA food group (`Groep`), named
// after the group; a group too large for one member (65,535 bytes) is split
// over "... 1.dat", "... 2.dat".

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace dv::usda {

// A household measure of a food: `hoeveel` times `naam` weighs `gram`.
struct Maat {
    double hoeveel = 0;
    QString naam;
    double gram = 0;
};

// How a food's unit was chosen.
enum class Keuze {
    Eerste_Maat,    // its first measure as it stands
    Geschaald,      // a multiple of its first measure
    Andere_Maat,    // another of its measures (or a multiple of it)
    Honderd_Gram,   // "100 g": none of its measures fits
    Zonder_Maat,    // "100 g": it has no measure
};

// The unit of a food record: its text and its weight in whole grams.
struct Eenheid {
    QString tekst;
    double gram = 100; // a whole number
    Keuze keuze = Keuze::Zonder_Maat;
};

// A unit weighs what its name says within this share of its weight.
inline constexpr double Max_Afwijking = 0.02;
// The largest multiple of a measure that a unit may be.
inline constexpr int Max_Veelvoud = 10;

// The unit of a food with these measures, in their order. The details
// window stores the weight of a unit in whole grams, so a measure is taken
// only where its weight rounded to whole grams (halves up) is at least 1 g
// and off by at most `Max_Afwijking`: for the multiples 1, 2, ...,
// `Max_Veelvoud` in turn, the first measure whose multiple fits is taken,
// named with the multiplied amount ("2 tsp" for a teaspoon of 0.5 g: 1 g).
// A measure without a name, amount or weight counts as none. When nothing
// fits, the unit is "100 g" of 100 grams.
Eenheid Kies_Eenheid(const std::vector<Maat>& maten);

struct Voedsel {
    QString uid;
    QString record; // the food record, every field ended by "½"
    Keuze keuze = Keuze::Eerste_Maat;
};

// One food from the text of its XML file; nothing when the text is not a
// food or has no name.
std::optional<Voedsel> Lees_Voedsel(const QString& xml);

// The food group of a food, by its number and name: the first two digits
// of the number where they name one group, the name's leading words where
// they do not. Nothing when neither places the food.
std::optional<QString> Groep(const QString& uid, const QString& naam);

// The databases of a set of foods: file name (with ".dat") to its records,
// in the order given, each file's list text at most `maxBytes` long. A food
// that `Groep` cannot place is an error of the conversion: throws dv::Fout
// naming every such food ("uid name", one a line).
std::map<QString, QStringList> Verdeel(const std::vector<Voedsel>& voedsels, int maxBytes = 65535);

// What a conversion did: the number of foods, and how many of them got each
// kind of unit.
struct Conversie {
    int voedsels = 0;
    std::map<Keuze, int> eenheden;
};

// Converts every "NNNNN.xml" of `bronMap` not listed in its
// "deprecated.index" and writes the databases into `doelMap`; throws
// dv::Fout on a failure, before anything is written.
Conversie Converteer(const QString& bronMap, const QString& doelMap);

} // namespace dv::usda
