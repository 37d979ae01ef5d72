#pragma once
// The standard food databases from the USDA National Nutrient Database for
// Standard Reference, release 24 (public domain), as carried in one XML file
// per food: <food uid name> with <measure amount name grams> and
// <nutrient amount name> elements per 100 grams.
//
// Every food becomes one food record: the name, its first household measure
// and the grams of it (otherwise "100 g" of 100 grams), and per unit the
// kilojoules (kcal x 4.184), kilocalories, protein, unsaturated fat (mono +
// poly), saturated fat, carbohydrates and sodium in grams, food group "0"
// and an empty remark. Energy is written whole, the nutrients with two
// decimals and sodium with three, with "." as decimal point. The foods go
// into one database per USDA food group, named after the group; a group too
// large for one member (65,535 bytes) is split over "... 1.dat", "... 2.dat".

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

// The file name (without ".dat") of the food group of a uid.
QString Groepnaam(const QString& uid);

// The databases of a set of foods: file name (with ".dat") to its records,
// in the order given, each file's list text at most `maxBytes` long.
std::map<QString, QStringList> Verdeel(const std::vector<Voedsel>& voedsels, int maxBytes = 65535);

// Converts every "NNNNN.xml" of `bronMap` not listed in its
// "deprecated.index" and writes the databases into `doelMap`. Returns the
// number of foods; throws dv::Fout on a failure.
int Converteer(const QString& bronMap, const QString& doelMap);

} // namespace dv::usda
