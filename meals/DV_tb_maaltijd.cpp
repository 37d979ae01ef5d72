#include "DV_tb_maaltijd.h"

#include "core/Declarations_language_vars.h"
#include "core/Getallen.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace dv {

namespace {
Kindvenster::Gegevens Gegevens_Van(Maaltijd m)
{
    switch (m) {
    case Maaltijd::Ochtend: return {VensterId::Vochtend, Scherm::Vochtend, &Open_Vochtend, 10, "DV_tb_vochtend"};
    case Maaltijd::Middag: return {VensterId::Vmiddag, Scherm::Vmiddag, &Open_Vmiddag, 10, "DV_tb_vmiddag"};
    case Maaltijd::Avond: break;
    }
    return {VensterId::Vavond, Scherm::Vavond, &Open_Vavond, 10, "DV_tb_vavond"};
}
} // namespace

VensterId DV_tb_maaltijd::Id(Maaltijd maaltijd) { return Gegevens_Van(maaltijd).id; }

DV_tb_maaltijd::DV_tb_maaltijd(Maaltijd maaltijd) : Toolvenster(Gegevens_Van(maaltijd)), maaltijd_(maaltijd)
{
    auto* inhoud = new QWidget;
    auto* kolom = new QVBoxLayout(inhoud);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->addStretch(1);

    Info_bar = new QWidget(inhoud);
    Info_bar->setObjectName(QStringLiteral("Info_bar"));
    auto* rooster = new QGridLayout(Info_bar);
    for (int n = 1; n <= 7; ++n) {
        lbl_nfo[n] = new QLabel(Info_bar);
        lbl_nfo[n]->setObjectName(QStringLiteral("lbl_nfo_") + Geheel(n));
        rooster->addWidget(lbl_nfo[n], n - 1, 0);
    }
    for (int i = 0; i <= 7; ++i) {
        var[i] = new QLineEdit(Info_bar);
        var[i]->setObjectName(QStringLiteral("var(") + Geheel(i) + QStringLiteral(")"));
        var[i]->setReadOnly(true);
        rooster->addWidget(var[i], i, 1);
    }
    kolom->addWidget(Info_bar);

    StatusBar = new QStatusBar(inhoud);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int p = 1; p <= 2; ++p) {
        panelen_[p] = new QLabel(StatusBar);
        panelen_[p]->setObjectName(QStringLiteral("StatusBar_") + Geheel(p));
        StatusBar->addWidget(panelen_[p], p == 2 ? 1 : 0);
    }
    kolom->addWidget(StatusBar);
    setWidget(inhoud);
}

float& DV_tb_maaltijd::Info_Vlag() const
{
    switch (maaltijd_) {
    case Maaltijd::Ochtend: return Info_Ochtend;
    case Maaltijd::Middag: return Info_Middag;
    case Maaltijd::Avond: break;
    }
    return Info_Avond;
}

void DV_tb_maaltijd::Form_Load()
{
    Info_bar->setVisible(Info_Vlag() == 1);
    Set_Taal();
    Refresh_Consumpties();
    Bereken_Totalen();
}

void DV_tb_maaltijd::Form_Unload()
{
    // The info flag goes back to the layout table with the window's place.
    Info_Vlag() = Info_bar->isHidden() ? 0.0f : 1.0f;
}

bool DV_tb_maaltijd::Knop_Loslaten() const
{
    return Open_Vochtend != 1 && Open_Vmiddag != 1 && Open_Vavond != 1;
}

void DV_tb_maaltijd::Set_Taal()
{
    static constexpr int Secties[] = {18, 17, 16}; // Taal_Vochtend, Taal_Vmiddag, Taal_Vavond
    setWindowTitle(Taal_Secties[Secties[static_cast<int>(maaltijd_)]]);
}

void DV_tb_maaltijd::Zet_Lbl_Nfo(int n, const QString& tekst)
{
    if (n >= 1 && n <= 7) lbl_nfo[n]->setText(tekst);
}

void DV_tb_maaltijd::Herteken_Info_bar() { Info_bar->update(); }

void DV_tb_maaltijd::Zet_Var(int i, const QString& tekst)
{
    if (i >= 0 && i <= 7) var[i]->setText(tekst);
}

void DV_tb_maaltijd::Zet_Statuspaneel(int paneel, const QString& tekst)
{
    if (paneel >= 1 && paneel <= 2) panelen_[paneel]->setText(tekst);
}

// The window has no consumption list yet.
void DV_tb_maaltijd::Refresh_Consumpties() {}

} // namespace dv
