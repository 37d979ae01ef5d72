#include "DV_wizzard.h"

#include "Hoofdopdrachten.h"

#include "core/Declarations_language_vars.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/ui/Opbouw.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "shell/Plaatjes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace dv {

namespace {
using platform::naarPixels;

using platform::Maak;
using platform::Plaats;

struct Keuze {
    int picTop;
    int optTop, optWidth;
    int lblLeft, lblTop, lblWidth;
    Plaatje plaatje;
};
constexpr Keuze Keuzes[4] = {
    // The first two descriptions as wide as the last two: the frame leaves
    // the room, and the English and Dutch texts need it.
    {360, 360, 2055, 1120, 600, 3855, Plaatje::Nieuw},
    {1080, 1080, 1935, 1120, 1320, 3855, Plaatje::Openen},
    {1800, 1800, 1935, 1125, 2040, 3855, Plaatje::Instellingen},
    {2520, 2520, 2175, 1125, 2760, 3855, Plaatje::Help},
};
} // namespace

DV_wizzard::DV_wizzard(QWidget* eigenaar) : Dialoogvenster(VensterId::Wizzard, &Open_Wizzard, "DV_wizzard", eigenaar)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const Infobalk balk = Maak_Infobalk(this, Plaatje::Wizard, {-120, -120, 5490, 975}, {240, 200, 495, 495},
                                        {840, 200, 4095, 660});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;
    Pic_XP_infobar->setFocusPolicy(Qt::StrongFocus);

    Frame_0 = Maak<QGroupBox>(this, QStringLiteral("Frame_0"));
    Frame_0->setStyleSheet(QStringLiteral("QGroupBox#Frame_0 { color: rgb(0, 0, 192); }"));
    Plaats(Frame_0, 60, 960, 5055, 3615);
    for (int i = 0; i < 4; ++i) {
        const Keuze& k = Keuzes[i];
        const QString n(QChar(u'1' + i));
        Pic[i] = Maak<QLabel>(Frame_0, QStringLiteral("Pic_") + n);
        Pic[i]->setPixmap(Teken_Plaatje(k.plaatje, 32));
        Plaats(Pic[i], 240, k.picTop, 495, 495);
        Option[i] = Maak<QRadioButton>(Frame_0, QStringLiteral("Option") + n);
        QFont vet = Option[i]->font();
        vet.setBold(true);
        Option[i]->setFont(vet);
        Plaats(Option[i], 840, k.optTop, k.optWidth, 255);
        lbl[i] = Maak<QLabel>(Frame_0, QStringLiteral("lbl_") + n);
        Plaats(lbl[i], k.lblLeft, k.lblTop, k.lblWidth, 255);
    }
    chk_wiz = Maak<QCheckBox>(Frame_0, QStringLiteral("chk_wiz"));
    // Wider than designed, to the frame's right margin: the text needs it.
    Plaats(chk_wiz, 840, 3120, 4155, 375);

    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, 2400, 4725, 1300, 375);
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    cmd_opslaan->setDefault(true);
    Plaats(cmd_opslaan, 3765, 4725, 1335, 375);

    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { cmd_annuleer_Click(); });
    Pic_XP_infobar->setFocus();
}

void DV_wizzard::Interface_Draw()
{
    const int breedte = 5055 + 220;       // Frame_0 width + 220
    const int hoogte = 4725 + 375 + 580;  // cmd_annuleer top + height + 580
    const QSize scherm = platform::systeem().schermGrootte();
    const int left = (platform::naarTwips(scherm.width()) - breedte) / 2;
    const int top = (platform::naarTwips(scherm.height()) - hoogte) / 2 + 440;
    setFixedSize(naarPixels(5175), naarPixels(5325));
    move(naarPixels(left), naarPixels(top));
}

void DV_wizzard::Set_Taal()
{
    setWindowTitle(Taal_Wizzard[0]);
    lbl_info->setText(Taal_Wizzard[1]);
    Option[0]->setText(Taal_Wizzard[2]);
    Option[1]->setText(Taal_Wizzard[3]);
    Option[2]->setText(Taal_Wizzard[4]);
    Option[3]->setText(Taal_Wizzard[18]);
    for (int i = 0; i < 4; ++i) lbl[i]->setText(Taal_Wizzard[5 + i]);
    for (int i = 0; i < 3; ++i) platform::Zet_Tip(Pic[i], Taal_Wizzard[9 + i]);
    platform::Zet_Tip(Pic[3], Taal_Wizzard[19]);
    chk_wiz->setText(Taal_Wizzard[12]);
    cmd_opslaan->setText(Taal_Wizzard[17]);
    platform::Zet_Tip(cmd_opslaan, Taal_Wizzard[13]);
    cmd_annuleer->setText(Taal_Wizzard[16]);
    platform::Zet_Tip(cmd_annuleer, Taal_Wizzard[14]);
    Frame_0->setTitle(Taal_Wizzard[15]);
}

void DV_wizzard::Zet_Chk_Wiz(bool aan) { chk_wiz->setChecked(aan); }

void DV_wizzard::Form_Load()
{
    Interface_Draw();
    Set_Taal();
    if (Settings[SettingsLid::Toon_Wizard] == u"1") chk_wiz->setChecked(true);
    else chk_wiz->setChecked(false);
}

void DV_wizzard::cmd_opslaan_Click()
{
    Settings[SettingsLid::Toon_Wizard] = chk_wiz->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    Bewaar_Settings();
    int gekozen = -1;
    for (int i = 0; i < 4; ++i)
        if (Option[i]->isChecked()) gekozen = i;
    if (gekozen < 0) {
        accept();
        return;
    }
    // The wizard stays open while the command runs; the window the command
    // opens closes it where it should.
    void (*const opdracht[])() = {&hoofdmenu::mnu_new_Click, &hoofdmenu::mnu_browse_Click,
                                  &hoofdmenu::mnu_properties_Click, &hoofdmenu::mnu_help_index_Click};
    opdracht[gekozen]();
}

void DV_wizzard::cmd_annuleer_Click() { reject(); }

} // namespace dv
