#include "Voedingsbehoefte.h"

#include "Getallen.h"
#include "Variabelen.h"

namespace dv {

namespace {
constexpr Voedingsvector Vrouw[6] = {
    {10000, 2400, 90, 30, 2, 65, 330}, {10300, 2500, 90, 30, 2, 65, 340}, {9300, 2200, 80, 25, 2, 60, 310},
    {8700, 2100, 75, 25, 2, 55, 290},  {8200, 2000, 70, 25, 1, 52, 280},  {7800, 1900, 65, 20, 1, 52, 260},
};
constexpr Voedingsvector Man[6] = {
    {11100, 2700, 95, 30, 2, 70, 370},  {12500, 3000, 100, 35, 2, 81, 410}, {12200, 2900, 105, 35, 2, 79, 400},
    {11100, 2700, 95, 30, 2, 71, 370},  {10100, 2400, 90, 30, 1, 64, 330},  {8800, 2100, 75, 25, 1, 56, 290},
};

Voedingsvector Eigen_Doelen()
{
    Voedingsvector v{};
    for (int i = 0; i < 7; ++i) {
        // A target too large for single precision counts as no target.
        const double waarde = Lees_Getal(Profiel[ProfielLid::Behoefte_Kj + i]);
        v[static_cast<std::size_t>(i)] = Is_Eindig(static_cast<float>(waarde)) ? static_cast<float>(waarde) : 0.0f;
    }
    return v;
}
} // namespace

Voedingsvector Aanbevolen_Hoeveelheid(float geslacht, float leeftijdsgroep, const Voedingsvector& vorige)
{
    if (geslacht != 0 && geslacht != 1) return vorige;
    if (leeftijdsgroep == 6) return Eigen_Doelen();
    for (int groep = 0; groep < 6; ++groep)
        if (leeftijdsgroep == static_cast<float>(groep)) return geslacht == 0 ? Man[groep] : Vrouw[groep];
    return vorige;
}

void Laad_Voedingsbehoefte_Man(Behoeftekeuze& keuze)
{
    keuze.Aanbevolen = Aanbevolen_Hoeveelheid(0, keuze.Leeftijdsgroep, keuze.Aanbevolen);
}

void Laad_Voedingsbehoefte_Vrouw(Behoeftekeuze& keuze)
{
    keuze.Aanbevolen = Aanbevolen_Hoeveelheid(1, keuze.Leeftijdsgroep, keuze.Aanbevolen);
}

} // namespace dv
