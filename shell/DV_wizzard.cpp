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
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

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

// The design in twips: the inner area, the banner, the frame, the line of a
// description, the room right of the frame's widest controls and the buttons.
constexpr int Venster_Breedte = 5175, Venster_Hoogte = 5325;
constexpr QRect Balk{-120, -120, 5490, 975};
constexpr QRect Info{840, 200, 4095, 660};
constexpr QRect Kader{60, 960, 5055, 3615};
constexpr int Regel = 255;
constexpr int Rechts = 60;
constexpr QRect Vinkje{840, 3120, 4155, 375};
constexpr QRect Sluiten{2400, 4725, 1300, 375};
constexpr QRect Ok{3765, 4725, 1335, 375};
// The room kept free on either side of the screen, in twips.
constexpr int Schermrand = 240;

// The height in twips that the word-wrapping `label` needs at `breedte`
// twips.
int Hoogte_Voor(const QLabel* label, int breedte) { return platform::naarTwips(label->heightForWidth(naarPixels(breedte))); }
} // namespace

DV_wizzard::DV_wizzard(QWidget* eigenaar) : Dialoogvenster(VensterId::Wizzard, &Open_Wizzard, "DV_wizzard", eigenaar)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    const Infobalk balk = Maak_Infobalk(this, Plaatje::Wizard, Balk, {240, 200, 495, 495}, Info);
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;
    Pic_XP_infobar->setFocusPolicy(Qt::StrongFocus);

    Frame_0 = Maak<QGroupBox>(this, QStringLiteral("Frame_0"));
    Frame_0->setStyleSheet(QStringLiteral("QGroupBox#Frame_0 { color: rgb(0, 0, 192); }"));
    for (int i = 0; i < 4; ++i) {
        const QString n(QChar(u'1' + i));
        Pic[i] = Maak<QLabel>(Frame_0, QStringLiteral("Pic_") + n);
        Pic[i]->setPixmap(Teken_Plaatje(Keuzes[i].plaatje, 32));
        Option[i] = Maak<QRadioButton>(Frame_0, QStringLiteral("Option") + n);
        QFont vet = Option[i]->font();
        vet.setBold(true);
        Option[i]->setFont(vet);
        lbl[i] = Maak<QLabel>(Frame_0, QStringLiteral("lbl_") + n);
        lbl[i]->setWordWrap(true);
    }
    chk_wiz = Maak<QCheckBox>(Frame_0, QStringLiteral("chk_wiz"));

    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    cmd_opslaan->setDefault(true);
    Schik();

    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { cmd_annuleer_Click(); });
    Pic_XP_infobar->setFocus();
}

void DV_wizzard::Interface_Draw()
{
    const int breedte = Kader.width() + extraBreedte_ + 220;             // Frame_0 width + 220
    const int hoogte = Sluiten.top() + extraHoogte_ + Sluiten.height() + 580;  // cmd_annuleer top + height + 580
    const QSize scherm = platform::systeem().schermGrootte();
    const int left = (platform::naarTwips(scherm.width()) - breedte) / 2;
    const int top = (platform::naarTwips(scherm.height()) - hoogte) / 2 + 440;
    setFixedSize(naarPixels(Venster_Breedte + extraBreedte_), naarPixels(Venster_Hoogte + extraHoogte_));
    move(naarPixels(left), naarPixels(top));
}

void DV_wizzard::Schik()
{
    using platform::naarTwips;
    // The room on the screen: its available area but for 240 twips on either
    // side, room for the window's frame and title bar.
    const QRect gebied = platform::systeem().beschikbaarGebied();
    const int hoogst = std::max(0, naarTwips(gebied.height()) - Venster_Hoogte - 2 * Schermrand);
    const int breedst = std::max(0, naarTwips(gebied.width()) - Venster_Breedte - 2 * Schermrand);

    // Wider than designed only as far as a line that cannot wrap needs (an
    // option's title, the check box, the frame's title), and never wider
    // than the screen.
    const int room = Kader.width() - Rechts - Vinkje.left();
    int nodig = naarTwips(chk_wiz->sizeHint().width()) - room;
    for (const QRadioButton* optie : Option) nodig = std::max(nodig, naarTwips(optie->sizeHint().width()) - room);
    nodig = std::max(nodig, naarTwips(Frame_0->minimumSizeHint().width()) - Kader.width());
    int breder = std::clamp(nodig, 0, breedst);

    // The welcome text and every description as high as its lines need at
    // `breder`: the banner's label first, then the four descriptions.
    std::array<QLabel*, 5> teksten{lbl_info, lbl[0], lbl[1], lbl[2], lbl[3]};
    const auto ontwerp = [&](std::size_t t) { return t == 0 ? Info.height() : Regel; };
    const auto breedte = [&](std::size_t t, int extra) { return (t == 0 ? Info.width() : Keuzes[t - 1].lblWidth) + extra; };
    const auto hoogten = [&](int extra) {
        std::array<int, 5> h{};
        for (std::size_t t = 0; t < h.size(); ++t) h[t] = std::max(ontwerp(t), Hoogte_Voor(teksten[t], breedte(t, extra)));
        return h;
    };
    const auto hoger = [&](const std::array<int, 5>& h) {
        int som = 0;
        for (std::size_t t = 0; t < h.size(); ++t) som += h[t] - ontwerp(t);
        return som;
    };
    // Too high for the screen: the texts wrap wider, at the least width at
    // which they fit, or the screen's.
    if (hoger(hoogten(breder)) > hoogst && breder < breedst) {
        int te_smal = breder;
        breder = breedst;
        while (breder - te_smal > 15) {
            const int midden = (te_smal + breder) / 2;
            (hoger(hoogten(midden)) <= hoogst ? breder : te_smal) = midden;
        }
    }
    // Still too high: the tallest texts give up a line at a time; a text cut
    // so shows its first lines whole, and all of it as its tooltip.
    std::array<int, 5> hoogte = hoogten(breder);
    const std::array<int, 5> heel = hoogte;
    const double lijn = QFontMetricsF(lbl_info->font()).lineSpacing(); // pixels
    while (hoger(hoogte) > hoogst) {
        std::size_t t = 0;
        for (std::size_t i = 1; i < hoogte.size(); ++i)
            if (hoogte[i] - ontwerp(i) > hoogte[t] - ontwerp(t)) t = i;
        if (hoogte[t] <= ontwerp(t)) break;
        // The lines it shows, wholly or in part, less one; at least one.
        const int regels = std::max(1, static_cast<int>(std::ceil((naarPixels(hoogte[t]) - 1) / lijn)) - 1);
        const int minder = naarTwips(static_cast<int>(std::ceil(regels * lijn)));
        if (minder >= hoogte[t]) break;
        hoogte[t] = minder;
    }
    for (std::size_t t = 0; t < teksten.size(); ++t) {
        const bool kort = hoogte[t] < heel[t];
        teksten[t]->setAlignment((teksten[t]->alignment() & Qt::AlignHorizontal_Mask) |
                                 (kort ? Qt::AlignTop : Qt::AlignVCenter));
        platform::Zet_Tip(teksten[t], kort ? teksten[t]->text() : QString());
    }

    const int infoHoger = hoogte[0] - Info.height();
    Plaats(Pic_XP_infobar, Balk.left(), Balk.top(), Balk.width() + breder, Balk.height() + infoHoger);
    Plaats(lbl_info, Info.left(), Info.top(), Info.width() + breder, hoogte[0]);
    // A line that cannot wrap and that the screen cuts shows whole as its
    // tooltip.
    const auto tip = [](QWidget* w, const QString& tekst, bool past) { platform::Zet_Tip(w, past ? QString() : tekst); };
    int lager = 0;
    for (int i = 0; i < 4; ++i) {
        const Keuze& k = Keuzes[i];
        Plaats(Pic[i], 240, k.picTop + lager, 495, 495);
        const int titel = std::min(std::max(k.optWidth, naarTwips(Option[i]->sizeHint().width())), room + breder);
        Plaats(Option[i], Vinkje.left(), k.optTop + lager, titel, Regel);
        tip(Option[i], Option[i]->text(), naarTwips(Option[i]->sizeHint().width()) <= titel);
        const int h = hoogte[static_cast<std::size_t>(i) + 1];
        Plaats(lbl[i], k.lblLeft, k.lblTop + lager, k.lblWidth + breder, h);
        lager += h - Regel;
    }
    Plaats(chk_wiz, Vinkje.left(), Vinkje.top() + lager, Vinkje.width() + breder, Vinkje.height());
    tip(chk_wiz, chk_wiz->text(), naarTwips(chk_wiz->sizeHint().width()) <= Vinkje.width() + breder);
    Plaats(Frame_0, Kader.left(), Kader.top() + infoHoger, Kader.width() + breder, Kader.height() + lager);
    tip(Frame_0, Frame_0->title(), naarTwips(Frame_0->minimumSizeHint().width()) <= Kader.width() + breder);
    lager += infoHoger;
    Plaats(cmd_annuleer, Sluiten.left() + breder, Sluiten.top() + lager, Sluiten.width(), Sluiten.height());
    Plaats(cmd_opslaan, Ok.left() + breder, Ok.top() + lager, Ok.width(), Ok.height());

    // The window grows about its middle, and stays on the screen with the
    // room for its frame (placed where the frame begins).
    const int dx = naarPixels(breder - extraBreedte_), dy = naarPixels(lager - extraHoogte_);
    extraBreedte_ = breder;
    extraHoogte_ = lager;
    if (dx == 0 && dy == 0) return;
    setFixedSize(naarPixels(Venster_Breedte + breder), naarPixels(Venster_Hoogte + lager));
    const int rand = naarPixels(2 * Schermrand);
    const auto binnen = [](int plek, int van, int tot) { return std::max(van, std::min(plek, tot)); };
    move(binnen(x() - dx / 2, gebied.left(), gebied.right() + 1 - rand - width()),
         binnen(y() - dy / 2, gebied.top(), gebied.bottom() + 1 - rand - height()));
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
    Schik();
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
    // A choice that could not be written (reported) keeps the wizard open
    // as the user left it.
    const bool aan = chk_wiz->isChecked();
    if (!Wijzig_Settings([aan] { Settings[SettingsLid::Toon_Wizard] = aan ? QStringLiteral("1") : QStringLiteral("0"); }))
        return;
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

void DV_wizzard::keyPressEvent(QKeyEvent* event)
{
    // An arrow on the banner, where the focus starts, goes on into the
    // options as an arrow there does: the option it reaches is chosen.
    const bool omlaag = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    const bool omhoog = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    if ((omlaag || omhoog) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        focusWidget() == Pic_XP_infobar) {
        QRadioButton* optie = omlaag ? Option[0] : Option[3];
        optie->setFocus(omlaag ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!optie->isChecked()) optie->click();
        event->accept();
        return;
    }
    Dialoogvenster::keyPressEvent(event);
}

} // namespace dv
