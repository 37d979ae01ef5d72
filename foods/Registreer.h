#pragma once

namespace dv {

// Sets the openers of the food lists window, the food item details window and
// the new food item dialog.
void Registreer_Foods();

} // namespace dv
