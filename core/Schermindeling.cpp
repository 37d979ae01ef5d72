#include "Schermindeling.h"

#include "Fout.h"
#include "Variabelen.h"
#include "Vensters.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <utility>

namespace dv {

namespace {
// A product or quotient of the layout: computed in double precision and
// rounded to the nearest whole twip, a half to the even neighbour. Sizes are
// 32-bit: a wide screen (3840 pixels is 57600 twips) lies beyond 16 bits.
std::int32_t Rond(double waarde)
{
    const int modus = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double gerond = std::nearbyint(waarde);
    std::fesetround(modus);
    if (!(gerond >= std::numeric_limits<std::int32_t>::min() && gerond <= std::numeric_limits<std::int32_t>::max()))
        throw Fout(Foutomschrijving::Overloop);
    return static_cast<std::int32_t>(gerond);
}

// A sum or difference of whole twips.
std::int32_t Heel(std::int64_t waarde)
{
    if (waarde < std::numeric_limits<std::int32_t>::min() || waarde > std::numeric_limits<std::int32_t>::max())
        throw Fout(Foutomschrijving::Overloop);
    return static_cast<std::int32_t>(waarde);
}

struct Hoofdmaten {
    std::int32_t MW = 0; // outer width of the main window
    std::int32_t MH = 0; // outer height
    std::int32_t T = 0;  // Top of the quick-screen toolbar
    std::int32_t H = 0;  // height available for the child windows
};

// The main window's sizes; false when the main window is not loaded.
bool Lees_Hoofdmaten(Hoofdmaten& m)
{
    const CoreVenster* core = vensters().core();
    if (!core) return false;
    m.MW = core->Buitenbreedte();
    m.MH = core->Buitenhoogte();
    m.T = core->Snelbalk_Top();
    m.H = Heel(std::int64_t(m.MH) - m.T - 920);
    return true;
}

void Zet(Scherm s, std::int32_t breedte, std::int32_t hoogte, std::int32_t links, std::int32_t boven)
{
    Indeling(s) = Schermpositie{breedte, hoogte, links, boven};
}

void Bereken(const Hoofdmaten& m)
{
    const double MW = m.MW, MH = m.MH, H = m.H;
    const std::int32_t Q = Rond((H - 860) / 3);
    Zet(Scherm::Lijsten, Rond(0.4 * MW), Heel(std::int64_t(m.H) - 740), 60, 60);
    Zet(Scherm::Notities, Rond(0.4 * MW), Rond(0.4 * H), Rond(0.2 * MW), Rond(0.2 * MH));
    Zet(Scherm::Daguittreksel, 8500, 4800, Rond(0.25 * MW), Rond(0.3 * MH));
    Daguittreksel_Klein = 0;
    Zet(Scherm::Meerdaags, 9200, 6500, Rond(0.3 * MW), Rond(0.15 * MH));
    const std::int32_t rechts = Heel(std::int64_t(m.MW) - 5900);
    Zet(Scherm::Vochtend, 5600, Q, rechts, 60);
    Info_Ochtend = 0;
    Zet(Scherm::Vmiddag, 5600, Q, rechts, Heel(std::int64_t(Q) + 120));
    Info_Middag = 0;
    Zet(Scherm::Vavond, 5600, Q, rechts, Heel(2 * std::int64_t(Q) + 180));
    Info_Avond = 0;
    Zet(Scherm::Weegschaal, 5625, 5820, Rond((MW - 5625) / 1.2), Rond((H - 5550) / 2));
}
} // namespace

void Bereken_Schermindeling()
{
    Vang(QStringLiteral("#FF9-0"), [] {
        Hoofdmaten m;
        if (Lees_Hoofdmaten(m)) Bereken(m);
    });
}

void Sluit_Alle_Schermen()
{
    Vang(QStringLiteral("#FF9-1"), [] {
        const std::pair<const float*, VensterId> Volgorde[] = {
            {&Open_Wizzard, VensterId::Wizzard},
            {&Open_Bestand, VensterId::Bestand},
            {&Open_Browsefiles, VensterId::Browsefiles},
            {&Open_Daguittreksel, VensterId::Daguittreksel},
            {&Open_Foodpopup, VensterId::Foodpopup},
            {&Open_Lijsten, VensterId::Lijsten},
            {&Open_Meerdaags, VensterId::Meerdaags},
            {&Open_Notities, VensterId::Notities},
            {&Open_Vochtend, VensterId::Vochtend},
            {&Open_Vmiddag, VensterId::Vmiddag},
            {&Open_Vavond, VensterId::Vavond},
            {&Open_Weegschaal, VensterId::Weegschaal},
        };
        for (const auto& [vlag, id] : Volgorde)
            if (*vlag == 1) vensters().sluit(id);
    });
}

void Toon_Vier_Schermen()
{
    Vang(QStringLiteral("#FF9-2"), [] {
        Sluit_Alle_Schermen();
        Bereken_Schermindeling();
        vensters().toon(VensterId::Core);
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond, VensterId::Lijsten})
            vensters().toon(id);
    });
}

void Toon_Alle_Schermen()
{
    Vang(QStringLiteral("#FF9-3"), [] {
        // The sizes as the procedure starts; closing child windows does not change them.
        Hoofdmaten m;
        const bool hoofdvenster = Lees_Hoofdmaten(m);
        Sluit_Alle_Schermen();
        Bereken_Schermindeling();
        vensters().toon(VensterId::Core);
        if (hoofdvenster) {
            const std::int32_t breedte = Rond(0.5 * m.MW);
            Schermpositie& lijsten = Indeling(Scherm::Lijsten);
            lijsten.Height = Heel(std::int64_t(m.H) - 3220);
            lijsten.Width = breedte;
            lijsten.Left = 60;
            lijsten.Top = 60;
            Schermpositie& dag = Indeling(Scherm::Daguittreksel);
            dag.Width = breedte;
            dag.Left = 60;
            dag.Top = Heel(std::int64_t(lijsten.Height) + 120);
        }
        Daguittreksel_Klein = 1;
        for (VensterId id : {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond, VensterId::Lijsten,
                             VensterId::Daguittreksel})
            vensters().toon(id);
    });
}

void Schermindeling_Herstellen()
{
    Scherm_Indeling.fill(Schermpositie{});
    Daguittreksel_Klein = 0;
    Info_Ochtend = 0;
    Info_Middag = 0;
    Info_Avond = 0;
}

} // namespace dv
