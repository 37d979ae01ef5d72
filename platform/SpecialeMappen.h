#pragma once
// The user's special folders: 26 (application data), 5 (documents) and 16
// (the desktop).

#include <QString>

namespace dv::platform {

inline constexpr int Map_AppData = 26;
inline constexpr int Map_Documenten = 5;
inline constexpr int Map_Bureaublad = 16;

// The folder's path without a trailing separator; "" for a number we do not
// know. An empty answer of the system falls back to the home folder, and so
// does a desktop folder that does not exist.
QString specialeMap(int id);

} // namespace dv::platform
