#pragma once

namespace dv {

// Sets the opener of the export dialog.
void Registreer_Export();

} // namespace dv
