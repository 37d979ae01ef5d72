#pragma once
// What the profile and day dialog's source files share: DV_bestand.cpp (the
// dialog's controls, their places, texts and connections, its load and
// layout) and DV_bestand_Gegevens.cpp (the user list, the profile's fields,
// the daily targets and priority, the units and the save).

#include "core/Variabelen.h"

#include <QString>

namespace dv::bestand {

// The sliders of the own daily targets, row by row: minimum, maximum, small
// and large step, and the profile member the row shows.
struct Sliderrij {
    const char* naam;
    int min, max, klein, groot;
    int lid;
};
constexpr Sliderrij Rijen[6] = {
    {"Slider_kj", 20, 300, 1, 10, ProfielLid::Behoefte_Kj},
    {"Slider_ovet", 1, 600, 1, 5, ProfielLid::Behoefte_FatU},
    {"Slider_vvet", 1, 600, 1, 5, ProfielLid::Behoefte_FatS},
    {"Slider_nat", 1, 20, 1, 5, ProfielLid::Behoefte_Sodium},
    {"Slider_ew", 1, 1500, 1, 10, ProfielLid::Behoefte_Protein},
    {"Slider_kdr", 10, 3000, 1, 5, ProfielLid::Behoefte_Carbs},
};

// The pounds a weight box shows of a stored weight in kilograms: none, and no
// box, for a weight that cannot be used (beyond a single).
QString Getoonde_Ponden(const QString& kg);

} // namespace dv::bestand
