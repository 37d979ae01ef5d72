#pragma once

namespace dv {

// Sets the openers of the three meal windows.
void Registreer_Meals();

} // namespace dv
