#include "Afronden.h"

#include "Fout.h"

#include <cfenv>
#include <cmath>

namespace dv {

float Afronden(float waarde, std::int32_t decimalen)
{
    float uitkomst = 0;
    Vang(QStringLiteral("#FF8-12"), [&] {
        if (decimalen < 0) throw Fout(QStringLiteral("Invalid procedure call or argument"));
        const double breed = waarde;
        if (!std::isfinite(breed)) {
            uitkomst = waarde;
            return;
        }
        // A float has 24 bits of mantissa, so for up to 8 decimals the scaled
        // value is exact in a double and a half is a true half.
        const double schaal = std::pow(10.0, decimalen);
        const double geschaald = breed * schaal;
        if (!std::isfinite(geschaald) || !std::isfinite(schaal)) {
            uitkomst = waarde; // more decimals than the value has
            return;
        }
        const int modus = std::fegetround();
        std::fesetround(FE_TONEAREST);
        const double gerond = std::nearbyint(geschaald);
        std::fesetround(modus);
        uitkomst = gerond == 0 ? 0.0f : static_cast<float>(gerond / schaal); // never -0
    });
    return uitkomst;
}

} // namespace dv
