#pragma once

namespace dv {

// Sets the openers of the day summary and the diary, and the two print jobs.
void Registreer_Summary();

} // namespace dv
