#pragma once
// The layout table of the child windows: where each opens and how large, in
// twips from the top left of the main window's client area. Computed at
// start-up and by the standard-window commands; kept for the run only. Each
// child window takes its entry when it loads and gives it back when it unloads.

#include <array>
#include <cstdint>

namespace dv {

struct Schermpositie {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
};

// The entries of `Scherm_Indeling`, numbered as the table numbers them.
enum class Scherm : int {
    Lijsten = 1,
    Notities = 2,
    Daguittreksel = 3,
    Meerdaags = 4,
    Vochtend = 5,
    Vmiddag = 6,
    Vavond = 7,
    Weegschaal = 8,
};

// Index by `Scherm` (element 0 is unused).
inline std::array<Schermpositie, 9> Scherm_Indeling{};
inline Schermpositie& Indeling(Scherm s) { return Scherm_Indeling[static_cast<int>(s)]; }

inline float Daguittreksel_Klein = 0; // 1 = the day summary shows only its bars, 2400 twips high
inline float Info_Ochtend = 0;        // 1 = the meal window shows its info panel
inline float Info_Middag = 0;
inline float Info_Avond = 0;

// The standard layout from the main window's size.
void Bereken_Schermindeling();
// Closes every open child window and the wizard, profile dialog, day browser
// and food item details.
void Sluit_Alle_Schermen();
// Closes everything, recomputes the layout, shows the three meal windows and
// the food lists.
void Toon_Vier_Schermen();
// As Toon_Vier_Schermen, with the small day summary below the food lists.
void Toon_Alle_Schermen();

// Back to all zeros (tests).
void Schermindeling_Herstellen();

} // namespace dv
