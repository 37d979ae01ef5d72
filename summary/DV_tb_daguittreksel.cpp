#include "DV_tb_daguittreksel.h"

#include "core/Declarations_language_vars.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Twips.h"

namespace dv {

namespace {
constexpr int Kleine_Hoogte = 2400; // twips
}

DV_tb_daguittreksel::DV_tb_daguittreksel()
    : Toolvenster({VensterId::Daguittreksel, Scherm::Daguittreksel, &Open_Daguittreksel, 13, "DV_tb_daguittreksel"})
{
    setWidget(new QWidget);
    Set_Taal();
}

void DV_tb_daguittreksel::Form_Load()
{
    if (Daguittreksel_Klein == 1) resize(width(), platform::naarPixels(Kleine_Hoogte));
    Bereken_Totalen();
}

void DV_tb_daguittreksel::Set_Taal() { setWindowTitle(Taal_Secties[8]); }

// The window has no bars yet.
void DV_tb_daguittreksel::Maak_Voedingsbehoefte(const float&, const float&, const float&, const float&, const float&,
                                                const float&, const float&)
{
}

} // namespace dv
