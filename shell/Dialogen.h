#pragma once
// The settings dialog, the start-up wizard and the version check: their
// openers in the registry, and what the windows ask of each other.

#include "core/Vensters.h"

namespace dv {

// Sets the openers of VensterId::Properties (the settings dialog, modal),
// VensterId::Wizzard (the start-up wizard, modal) and
// VensterId::Internet_Update (the version check: the opener runs one whole
// check and returns when it has ended, with the check window closed; while a
// check runs, a second one is not started).
void Registreer_Shell_Dialogen();

// What the start-up wizard offers beside Venster (the loaded wizard is found
// by a cast of its registered window): the settings dialog's show-wizard
// check box is mirrored into the wizard's own.
class WizzardVenster {
public:
    virtual ~WizzardVenster() = default;
    virtual void Zet_Chk_Wiz(bool aan) = 0;
};

// The time-out of the version check after the request is sent, in
// milliseconds (3000; tests shorten it). The one-second pauses of the check
// go through platform::systeem().wacht.
int& Versiecontrole_Timeout();

} // namespace dv
