#pragma once
// The recommended daily amounts: two built-in tables (men and women, six age
// groups each) and the user's own daily targets. The day summary and the
// multi-day summary each keep a choice of their own (`Behoeftekeuze`) and
// load it through the same procedures.

#include <array>

namespace dv {

// Amounts in the order of the nutrient vector: kilojoules, kilocalories,
// unsaturated fat, saturated fat, sodium, protein, carbohydrates (grams for
// all but the energies).
using Voedingsvector = std::array<float, 7>;

// The amount for a gender (0 man, 1 woman) and an age group (0 to 5 a row of
// the table, 6 the profile's own targets `Profiel` 15 to 21, each read as the
// number it begins with, 0 when none). Any other group gives `vorige`
// unchanged; a gender other than 0 or 1 likewise.
Voedingsvector Aanbevolen_Hoeveelheid(float geslacht, float leeftijdsgroep, const Voedingsvector& vorige);

// One window's choice. All zero at program start.
struct Behoeftekeuze {
    float Geslacht = 0;        // 0 man, 1 woman
    float Leeftijdsgroep = 0;  // 0 to 5, or 6 for the own targets
    Voedingsvector Aanbevolen{};
};

// Fill `keuze.Aanbevolen` from the men's or the women's table for the
// choice's age group (or the own targets for group 6); any other group leaves
// it unchanged.
void Laad_Voedingsbehoefte_Man(Behoeftekeuze& keuze);
void Laad_Voedingsbehoefte_Vrouw(Behoeftekeuze& keuze);

} // namespace dv
