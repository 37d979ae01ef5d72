#pragma once
// Opening documents and web addresses on the desktop.

namespace dv::platform {

// Installs QDesktopServices::openUrl as the opener of documents and web
// addresses (platform/Openen.h). The callers decide what may be opened.
void installeerQtOpenen();

} // namespace dv::platform
