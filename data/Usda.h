#pragma once
// The standard food databases from the USDA National Nutrient Database for
// Standard Reference, release 24 (public domain), as carried in one XML file
// per food: <food uid name> with <measure amount name grams> and
// <nutrient amount name> elements per 100 grams.
//
// Every food becomes one food record: the name, its first household measure
// of at least half a gram and that measure's weight in whole grams (otherwise
// "100 g" of 100 grams), and for that weight the kilojoules (kcal x 4.184),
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

namespace dv::usda {

struct Voedsel {
    QString uid;
    QString record; // the food record, every field ended by "½"
};

// One food from the text of its XML file; nothing when the text is not a
// food or has no name.
std::optional<Voedsel> Lees_Voedsel(const QString& xml);

// The food group of a food, by its number and name: the first two digits
// of the number where they name one group, the name's leading words where
// they do not. Nothing when neither places the food.
std::optional<QString> Groep(const QString& uid, const QString& naam);

// The file name (without ".dat") of the food's group; a food that `Groep`
// cannot place goes to "Meals, Entrees, and Side Dishes".
QString Groepnaam(const QString& uid, const QString& naam);

// The databases of a set of foods: file name (with ".dat") to its records,
// in the order given, each file's list text at most `maxBytes` long.
std::map<QString, QStringList> Verdeel(const std::vector<Voedsel>& voedsels, int maxBytes = 65535);

struct Conversie {
    int voedsels = 0;
    QStringList nietGeplaatst; // "uid name" of each food that `Groep` could not place
};

// Converts every "NNNNN.xml" of `bronMap` not listed in its
// "deprecated.index" and writes the databases into `doelMap`; throws
// dv::Fout on a failure.
Conversie Converteer(const QString& bronMap, const QString& doelMap);

} // namespace dv::usda
