#pragma once
// Rounding a value to a number of decimals, halves to the even neighbour.

#include <cstdint>

namespace dv {

// `waarde`, widened to double, rounded to `decimalen` decimal places; a value
// exactly halfway between two candidates goes to the one whose last digit is
// even: 2.5 gives 2, 3.5 gives 4, 0.125 to 2 decimals 0.12. Returned in single
// precision. A negative count of decimals is an error: the report "#FF8-12"
// and 0.
float Afronden(float waarde, std::int32_t decimalen);

} // namespace dv
