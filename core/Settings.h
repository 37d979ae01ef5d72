#pragma once
// The settings file: one settings record of 51 texts in `Settings_Pad`.

#include "Variabelen.h"

#include <QSignalBlocker>
#include <QString>

#include <functional>

namespace dv {

// The path of the settings file in the application-data folder `appDataMap`
// (given without a trailing "/"): "Tessvik/dvfset.dat" below it. The one place
// that names it, for the diary and for the updater, which only reads it.
QString Settings_Bestand(const QString& appDataMap);

// Fills `Settings` from the settings file. Without a usable file (missing,
// unreadable, no record) it runs the first-start sequence instead.
void Laad_Settings();
// Writes `Settings` to the settings file, replacing it whole. False when the
// write failed (and was reported).
bool Bewaar_Settings();
// Runs `wijzig`, which changes members of `Settings`, and writes them. When
// the write fails (reported) every member is back as it was before the
// change, and the result is false: the caller then shows and does nothing
// that the change would have brought.
bool Wijzig_Settings(const std::function<void()>& wijzig);
// A check box that stands for the setting `lid` ("1" ticked, "0" not): its
// new state written (Wijzig_Settings). A state the setting already holds (a
// box set from it as its window loads) writes nothing. When the write fails
// the setting is not taken and the box, without a signal, shows the setting
// as it stands again; the result is then false.
template <class Vak>
bool Bewaar_Vinkje(Vak* vak, int lid)
{
    const bool aan = vak->isChecked();
    if (Settings[lid] == (aan ? u"1" : u"0")) return true;
    if (Wijzig_Settings([&] { Settings[lid] = aan ? QStringLiteral("1") : QStringLiteral("0"); })) return true;
    const QSignalBlocker stil(vak);
    vak->setChecked(!aan);
    return false;
}
// Puts the default into every empty member that has one, then resets
// `Taalbestand` to "default.dvt" when its file is missing.
void Default_Settings();

} // namespace dv
