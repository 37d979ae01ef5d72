#pragma once
// What the main window's source files share: DV_Core.cpp (the window, its
// size and place, its start-up and its close), DV_Core_Opbouw.cpp (its menus,
// toolbars and status bar, their texts and their states) and
// DV_Core_Opdrachten.cpp (the commands of its menus and toolbars).

#include "core/Fout.h"

#include <QString>

#include <utility>

namespace dv::hoofdvenster {

inline const QString CRLF = QStringLiteral("\r\n");

// Runs a command that traps its errors with its own code.
template <class F>
void Opdracht(const char* code, F&& f)
{
    Vang(QString::fromLatin1(code), std::forward<F>(f));
}

} // namespace dv::hoofdvenster
