#pragma once

namespace dv {

// Sets the openers of the profile and day settings dialog and the day browser.
void Registreer_Users();

} // namespace dv
