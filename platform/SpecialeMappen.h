#pragma once
// The user's special folders: 26 (application data) and 5 (documents).

#include <QString>

namespace dv::platform {

inline constexpr int Map_AppData = 26;
inline constexpr int Map_Documenten = 5;

// The folder's path without a trailing separator; "" for a number we do not
// know. An empty answer of the system falls back to the home folder.
QString specialeMap(int id);

} // namespace dv::platform
