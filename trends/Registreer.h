#pragma once

namespace dv {

// Sets the openers of the multi-day summary and the food comparison.
void Registreer_Trends();

} // namespace dv
