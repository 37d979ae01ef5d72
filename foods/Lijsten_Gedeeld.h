#pragma once
// What the source files of the food lists window share: its language texts,
// the line break of its messages and the widths of its views' columns.

#include "core/Declarations_language_vars.h"

#include <QString>

namespace dv::lijsten {

inline const QString& T(int item) { return Taal_Lijsten[item]; }

inline const QString Regeleinde = QStringLiteral("\r\n");

// Column widths in twips: "#", the name (the view's width less the rest),
// the unit, the weight and the nutrient.
constexpr int Breedte_Eenheid = 1500;
constexpr int Breedte_Gewicht = 1000;
constexpr int Breedte_Nutrient = 1000;
constexpr int Breedte_Rest = 3860;

} // namespace dv::lijsten
