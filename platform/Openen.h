#pragma once
// Starting programs and opening documents and web addresses. Each is a
// replaceable function, so that tests can record what would have been opened.
// A program is always started with an argument list, never through a shell.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace dv::platform {

struct Openen {
    // Starts `programma` with `argumenten` in `werkmap` (the process's own
    // folder when empty) and does not wait for it. The program's input is the
    // null device; its output and errors go where this program's go. False
    // when it could not be started.
    std::function<bool(const QString& programma, const QStringList& argumenten, const QString& werkmap)>
        startProgramma;
    // Opens a web address or a local file with the program the desktop
    // associates with it. False when nothing could open it.
    std::function<bool(const QUrl& adres)> openUrl;
    // Lets the user choose a program for a local file that no program is
    // associated with. False when the platform offers no such choice.
    std::function<bool(const QString& pad)> openMet;
};

// The functions in use; tests assign members directly.
Openen& openen();
// Back to the defaults: programs start with QProcess; documents and web
// addresses open nowhere until the window layer installs the desktop (a
// program without a window has no desktop to open them on).
void herstelOpenen();

} // namespace dv::platform
