/*
 * Builds the profile and day dialog's controls, wires them to the class's handlers, and sets the
 * dialog up when it opens and closes. The constructor places every control in twips on three
 * frames that share one rectangle, and the tab bar shows one frame at a time. The visible height
 * and weight boxes write into hidden metric fields, and each change of those fields redraws the
 * conversion hints. Form_Load lays the dialog out for the unit system, applies the texts, fills
 * the user list and calls Initialize_Window, which in mode 1 fills the fields from the open day
 * and locks the choice of user. Form_Unload puts back a profile that was emptied for a new user
 * when no save wrote it.
 */
#include "DV_bestand.h"
#include "DV_bestand_Intern.h"

#include "Gebruikers.h"
#include "Gebruikerslijst.h"
#include "platform/ui/Typlimiet.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/Shell.h"
#include "core/Variabelen.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "shell/Plaatjes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace dv {

namespace {
using platform::Maak;
using platform::Plaats;
using platform::naarPixels;
using bestand::Rijen;
using bestand::Sliderrij;

// The colours of the swatches beside the priority options and the rows.
const QColor Kleuren[7] = {QColor(255, 128, 0), QColor(255, 192, 0),  QColor(0, 160, 0),  QColor(192, 0, 0),
                           QColor(0, 96, 192),  QColor(128, 64, 160), QColor(96, 96, 96)};

// Makes a label that shows a 165 by 165 twip square filled with `kleur` and outlined in black.
// `index` only goes into the object name, as "Bar_kleur(index)".
QLabel* Kleurvak(QWidget* ouder, int index, const QColor& kleur, int left, int top)
{
    auto* vak = Maak<QLabel>(ouder, QStringLiteral("Bar_kleur(%1)").arg(index));
    QPixmap p(naarPixels(165), naarPixels(165));
    p.fill(kleur);
    {
        // The painter lives in its own block, so painting ends before the pixmap is given to the
        // label.
        QPainter schilder(&p);
        schilder.setPen(Qt::black);
        // The rectangle is shrunk by one pixel on the right and bottom so that the outline there
        // falls inside the pixmap and is not clipped.
        schilder.drawRect(p.rect().adjusted(0, 0, -1, -1));
    }
    vak->setPixmap(p);
    Plaats(vak, left, top, 165, 165);
    return vak;
}

// Creates an Invoerregel named `naam` with the given input kind and character limit; plain text
// unless a kind is passed.
QLineEdit* Tekstvak(QWidget* ouder, const char* naam, int limiet,
                    platform::Invoersoort soort = platform::Invoersoort::Tekst)
{
    auto* vak = Maak<platform::Invoerregel>(ouder, QString::fromLatin1(naam));
    platform::Zet_Invoer(vak, soort, limiet);
    return vak;
}

QLineEdit* Getalvak(QWidget* ouder, const char* naam, int limiet, platform::Invoersoort soort)
{
    QLineEdit* vak = Tekstvak(ouder, naam, limiet, soort);
    // A number read from a profile or a day is never cut: it is set smaller,
    // or shown from its first digit with the whole number as its tooltip.
    platform::Houd_Passend(vak, platform::Te_Breed::Begin_Tonen);
    return vak;
}

} // namespace

DV_bestand::DV_bestand() : Dialoogvenster(VensterId::Bestand, &Open_Bestand, "DV_bestand", Hoofdvenster())
{
    // A fixed-size dialog with a title and a close button, and no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // pic_new goes at the same place as the info bar's man picture (240, 240, 495, 495), and
    // Set_Indeling shows only one of the two, chosen by mode.
    const Infobalk balk = Maak_Infobalk(this, Plaatje::Profiel, {-120, -120, 9060, 975}, {240, 240, 495, 495},
                                        {960, 200, 7800, 660});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;
    pic_new = Maak<QLabel>(Pic_XP_infobar, QStringLiteral("pic_new"));
    pic_new->setPixmap(Teken_Plaatje(Plaatje::Nieuw, 32));
    Plaats(pic_new, 240, 240, 495, 495);

    TabStrip1 = Maak<QTabBar>(this, QStringLiteral("TabStrip1"));
    // Three tabs without text; Set_Taal gives them their texts.
    for (int i = 0; i < 3; ++i) TabStrip1->addTab(QString());
    TabStrip1->setExpanding(false);
    Plaats(TabStrip1, 60, 960, 8580, 420);
    auto* tabRand = Maak<QFrame>(this, QStringLiteral("TabStrip1_rand"));
    tabRand->setFrameShape(QFrame::StyledPanel);
    Plaats(tabRand, 60, 1320, 8580, 4740);
    // The border frame is lowered below its siblings so that the page frames and the tab bar draw
    // over it.
    tabRand->lower();
    // All three pages take the same rectangle. Form_Load hides pages 1 and 2, and TabStrip1_Click
    // swaps which page shows.
    for (int i = 0; i < 3; ++i) {
        ChoiceFrame[i] = Maak<QFrame>(this, QStringLiteral("ChoiceFrame(%1)").arg(i));
        Plaats(ChoiceFrame[i], 120, 1400, 8460, 4600);
    }
    // Each label is kept in lbl[n] so that Set_Taal can set its text by number. Every label is 255
    // twips high.
    const auto Label = [this](QWidget* ouder, int n, int left, int top, int width) {
        lbl[n] = Maak<QLabel>(ouder, QStringLiteral("lbl_%1").arg(n));
        Plaats(lbl[n], left, top, width, 255);
        return lbl[n];
    };

    // Page 0: the user list, the user and the day.
    QWidget* pagina = ChoiceFrame[0];
    Frame_0 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_0"));
    Plaats(Frame_0, 0, 0, 2175, 4560);
    auto* gebruikers = Maak<Gebruikerslijst>(Frame_0, QStringLiteral("lst_users"));
    // Picks the row's user only while the name box is enabled, that is while a new user is being
    // entered, and returns whether it did.
    gebruikers->Op_Rij = [this] {
        if (!pg_0->isEnabled()) return false;
        lst_users_Click();
        return true;
    };
    lst_users = gebruikers;
    Plaats(lst_users, 120, 300, 1935, 3660);
    Toolbar_control = Maak<QWidget>(Frame_0, QStringLiteral("Toolbar_control"));
    Plaats(Toolbar_control, 120, 4020, 1935, 420);
    Toolbar_knop_2 = Maak<QToolButton>(Toolbar_control, QStringLiteral("Toolbar_control_2"));
    Toolbar_knop_2->setIcon(Knop_Icoon(Plaatje::Toevoegen));
    Toolbar_knop_2->setAutoRaise(true);
    Plaats(Toolbar_knop_2, 0, 0, 420, 420);
    Toolbar_knop_3 = Maak<QToolButton>(Toolbar_control, QStringLiteral("Toolbar_control_3"));
    Toolbar_knop_3->setIcon(Knop_Icoon(Plaatje::Verwijderen));
    Toolbar_knop_3->setAutoRaise(true);
    Plaats(Toolbar_knop_3, 450, 0, 420, 420);

    Frame_1 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_1"));
    Plaats(Frame_1, 2280, 0, 6180, 2460);
    // The x positions of the input boxes, the unit words and the conversion hints on page 0, and
    // the width of the hints.
    constexpr int veld = 1560, eenheid = 2460, hint = 3420, hintBreedte = 2700;
    Label(Frame_1, 1, 180, 330, 1350);
    pg_0 = Tekstvak(Frame_1, "pg_0", 30);
    Plaats(pg_0, veld, 300, 2700, 300);
    Label(Frame_1, 2, 180, 750, 1350);
    pg_7 = Maak<QComboBox>(Frame_1, QStringLiteral("pg_7"));
    pg_7->setEditable(true);
    pg_7->setInsertPolicy(QComboBox::NoInsert);
    pg_7->lineEdit()->setReadOnly(true); // the gender is only picked from the list
    Plaats(pg_7, veld, 700, 1440, 330);
    Label(Frame_1, 3, 180, 1170, 1350);
    pg_8 = Getalvak(Frame_1, "pg_8", 2, platform::Invoersoort::Cijfers);
    Plaats(pg_8, veld, 1140, 420, 300);
    Label(Frame_1, 4, 180, 1590, 1350);
    // The metric box and the feet and inches boxes sit on the same row. Set_Indeling shows only
    // the ones for the unit system. Feet take 1 digit and inches take 2.
    txt_lengte_m = Getalvak(Frame_1, "txt_lengte_m", 4, platform::Invoersoort::Decimaal);
    Plaats(txt_lengte_m, veld, 1560, 780, 300);
    txt_lengte_i1 = Getalvak(Frame_1, "txt_lengte_i1", 1, platform::Invoersoort::Cijfers);
    txt_lengte_i2 = Getalvak(Frame_1, "txt_lengte_i2", 2, platform::Invoersoort::Cijfers);
    Plaats(txt_lengte_i1, veld, 1560, 300, 300);
    Plaats(txt_lengte_i2, veld + 320, 1560, 340, 300);
    Label(Frame_1, 5, eenheid, 1590, 960);
    lbl_lengteinfo = Maak<QLabel>(Frame_1, QStringLiteral("lbl_lengteinfo"));
    Plaats(lbl_lengteinfo, hint, 1590, hintBreedte, 255);
    Label(Frame_1, 6, 180, 2010, 1350);
    txt_streefgewicht = Getalvak(Frame_1, "txt_streefgewicht", 6, platform::Invoersoort::Decimaal);
    Plaats(txt_streefgewicht, veld, 1980, 780, 300);
    Label(Frame_1, 7, eenheid, 2010, 960);
    lbl_streefgewichtinfo = Maak<QLabel>(Frame_1, QStringLiteral("lbl_streefgewichtinfo"));
    Plaats(lbl_streefgewichtinfo, hint, 2010, hintBreedte, 255);
    // The stored metric values, kept up to date from the visible boxes.
    pg_5 = Maak<QLineEdit>(Frame_1, QStringLiteral("pg_5"));
    pg_10 = Maak<QLineEdit>(Frame_1, QStringLiteral("pg_10"));
    pg_6 = Maak<QLineEdit>(Frame_1, QStringLiteral("pg_6"));
    // These fields are never shown. The save reads them, and their textChanged signals redraw the
    // hints.
    for (QLineEdit* verborgen : {pg_5, pg_10, pg_6}) verborgen->hide();

    Frame_2 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_2"));
    Plaats(Frame_2, 2280, 2580, 6180, 1980);
    Label(Frame_2, 8, 180, 630, 1260);
    pg_9_a = Getalvak(Frame_2, "pg_9_a", 2, platform::Invoersoort::Cijfers);
    pg_9_b = Getalvak(Frame_2, "pg_9_b", 2, platform::Invoersoort::Cijfers);
    pg_9_c = Getalvak(Frame_2, "pg_9_c", 2, platform::Invoersoort::Cijfers);
    for (QLineEdit* datum : {pg_9_a, pg_9_b, pg_9_c}) datum->setAlignment(Qt::AlignCenter);
    // Only the year box is placed here. Set_Indeling places the day and month boxes, because their
    // order depends on the unit system.
    Plaats(pg_9_c, 2520, 600, 420, 300);
    // The words above the date boxes, each centred over its box.
    Label(Frame_2, 9, 1440 + 210 - 330, 330, 660)->setAlignment(Qt::AlignCenter);
    // Centring: box left plus half the box width, minus half the label width. Here 1980 + 210 -
    // 330 = 1860, so the label spans 1860 to 2520 and its centre, 2190, matches the centre of the
    // box.
    Label(Frame_2, 10, 1980 + 210 - 330, 330, 660)->setAlignment(Qt::AlignCenter);
    Label(Frame_2, 11, 2520 + 210 - 330, 330, 660)->setAlignment(Qt::AlignCenter);
    lbl_datuminfo = Maak<QLabel>(Frame_2, QStringLiteral("lbl_datuminfo"));
    Plaats(lbl_datuminfo, 3060, 630, 3060, 255);
    Label(Frame_2, 12, 180, 1050, 1260);
    // The weekday text, up to 9 characters. It follows the date until the user types in it.
    pg_11 = Tekstvak(Frame_2, "pg_11", 9);
    Plaats(pg_11, 1440, 1020, 1380, 300);
    Label(Frame_2, 13, 180, 1470, 1260);
    txt_gewicht = Getalvak(Frame_2, "txt_gewicht", 6, platform::Invoersoort::Decimaal);
    Plaats(txt_gewicht, 1440, 1440, 780, 300);
    Label(Frame_2, 14, 2340, 1470, 720);
    lbl_gewichtinfo = Maak<QLabel>(Frame_2, QStringLiteral("lbl_gewichtinfo"));
    Plaats(lbl_gewichtinfo, 3060, 1470, 3060, 255);
    // These placeholders stand until Form_Load ends with DrawCoversionsText.
    for (QLabel* info : {lbl_lengteinfo, lbl_streefgewichtinfo, lbl_gewichtinfo, lbl_datuminfo})
        info->setText(QStringLiteral("(xx = xx)"));

    // Page 1: address and notes.
    pagina = ChoiceFrame[1];
    Frame_3 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_3"));
    Plaats(Frame_3, 0, 0, 8460, 2940);
    // `vak` points at the member pointer, so the loop can create each box and store it in its
    // member.
    struct Adresveld {
        QLineEdit** vak;
        const char* naam;
        int limiet, breedte;
    };
    // The order of the rows on page 1. Row i takes label lbl_(15 + i), so pg_15 is the fifth row
    // with lbl_19.
    const Adresveld adres[7] = {{&pg_1, "pg_1", 30, 4200}, {&pg_2, "pg_2", 30, 4200}, {&pg_3, "pg_3", 30, 4200},
                                {&pg_4, "pg_4", 10, 1500}, {&pg_15, "pg_15", 30, 4200}, {&pg_12, "pg_12", 30, 4200},
                                {&pg_13, "pg_13", 10, 1500}};
    for (int i = 0; i < 7; ++i) {
        // Rows stand 360 twips apart from 300. Each label sits 30 twips lower than its box so that
        // their texts line up.
        const int top = 300 + i * 360;
        Label(Frame_3, 15 + i, 180, top + 30, 2100);
        *adres[i].vak = Tekstvak(Frame_3, adres[i].naam, adres[i].limiet);
        Plaats(*adres[i].vak, 2400, top, adres[i].breedte, 300);
    }
    Frame_4 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_4"));
    Plaats(Frame_4, 0, 3060, 8460, 1500);
    auto* notities = Maak<platform::Tekstvlak>(Frame_4, QStringLiteral("pg_14"));
    notities->Zet_Limiet(500);
    pg_14 = notities;
    // The scroll bar is always shown, so the text width does not change as lines are added.
    pg_14->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pg_14->setTabChangesFocus(true); // Tab goes on to the next box, as from every box of the form
    Plaats(pg_14, 120, 300, 8220, 1080);

    // Page 2: nutrition.
    pagina = ChoiceFrame[2];
    Frame_5 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_5"));
    Plaats(Frame_5, 0, 0, 8460, 1680);
    lbl[22] = Maak<QLabel>(Frame_5, QStringLiteral("lbl_22"));
    lbl[22]->setWordWrap(true);
    Plaats(lbl[22], 240, 270, 8040, 510);
    // Two columns of three options. optieKleur is the identity, so option i takes colour i.
    constexpr int optieLeft[6] = {480, 480, 480, 2880, 2880, 2880};
    constexpr int optieTop[6] = {840, 1080, 1320, 840, 1080, 1320};
    constexpr int optieKleur[6] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 6; ++i) {
        type_prioriteit[i] = Maak<QRadioButton>(Frame_5, QStringLiteral("type_prioriteit(%1)").arg(i));
        Plaats(type_prioriteit[i], optieLeft[i], optieTop[i], 2340, 240);
        // Each swatch sits 240 twips to the left of its option and 40 twips lower.
        Kleurvak(Frame_5, i, Kleuren[optieKleur[i]], optieLeft[i] - 240, optieTop[i] + 40);
    }
    Frame_6 = Maak<QGroupBox>(pagina, QStringLiteral("Frame_6"));
    Plaats(Frame_6, 0, 1800, 8460, 2760);
    Label(Frame_6, 23, 480, 390, 2700);
    Combo_default = Maak<QComboBox>(Frame_6, QStringLiteral("Combo_default"));
    Plaats(Combo_default, 3240, 345, 1800, 330);
    const std::array<QLineEdit**, 7> doelen = {&txt_kj, &txt_kcal, &txt_ovet, &txt_vvet, &txt_nat, &txt_ew, &txt_kdr};
    constexpr const char* doelNamen[7] = {"txt_kj", "txt_kcal", "txt_ovet", "txt_vvet", "txt_nat", "txt_ew", "txt_kdr"};
    // The colour index of each target row. Colour 1 goes to the kilocalorie row, which shares the
    // energy slider; txt_nat takes colour 6 and txt_kdr colour 4.
    constexpr int rijKleur[7] = {0, 1, 2, 3, 6, 5, 4};
    // Counts sliders apart from rows, because row 1 has no slider. Rows 0 and 2 to 6 get sliders 0
    // to 5, so row 3, txt_vvet, gets slider 2.
    int slider = 0;
    for (int rij = 0; rij < 7; ++rij) {
        const int top = 840 + rij * 240;
        Label(Frame_6, 24 + rij, 480, top, 2700);
        Kleurvak(Frame_6, 6 + rij, Kleuren[rijKleur[rij]], 240, top + 40);
        QLineEdit* doel = Maak<QLineEdit>(Frame_6, QString::fromLatin1(doelNamen[rij]));
        doel->setReadOnly(true);
        doel->setAlignment(Qt::AlignRight);
        doel->setMaxLength(9);
        // The read-only boxes use the button colour as their background, so they stand apart from
        // the editable boxes.
        doel->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(button); }"));
        *doelen[rij] = doel;
        if (rij == 1) {
            // The kilocalories follow the energy slider; they have none of their own.
            lbl[25]->setStyleSheet(QStringLiteral("color: grey;"));
            // The greyed kcal box is 900 twips wide, not 1080, and gets no slider.
            doel->setStyleSheet(QStringLiteral("QLineEdit { background-color: palette(button); color: grey; }"));
            Plaats(doel, 3240, top, 900, 225);
            continue;
        }
        Plaats(doel, 3240, top, 1080, 225);
        // Rijen gives this slider's object name, its range and its small and large steps.
        const Sliderrij& r = Rijen[slider];
        QSlider* s = Maak<QSlider>(Frame_6, QString::fromLatin1(r.naam));
        s->setOrientation(Qt::Horizontal);
        s->setTickPosition(QSlider::NoTicks);
        s->setRange(r.min, r.max);
        s->setSingleStep(r.klein);
        s->setPageStep(r.groot);
        Plaats(s, 4440, top, 3840, 225);
        // A copy of the slider number. The lambda must not see `slider`, which the loop keeps
        // incrementing.
        const int index = slider;
        // Every change of value runs Slider_Scroll for its row. Code that sets many sliders at
        // once blocks their signals and calls Slider_Scroll afterwards.
        connect(s, &QSlider::valueChanged, this, [this, index] { Slider_Scroll(index); });
        Slider[slider++] = s;
    }

    chk_apply = Maak<QCheckBox>(this, QStringLiteral("chk_apply"));
    Plaats(chk_apply, 120, 6180, 5760, 255);
    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, 5940, 6120, 1300, 375);
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    Plaats(cmd_opslaan, 7320, 6120, 1335, 375);

    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    platform::Zet_Bladertoetsen(TabStrip1, ChoiceFrame);
    // A row of -1 comes from clearing the list or removing its current row, and it is ignored.
    connect(lst_users, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (rij >= 0) lst_users_Click();
    });
    // After the new-user button the list keeps its row: a click on that row
    // (no change of row) chooses its user again, as a key on it does. The
    // name box is open only while a new user is entered.
    connect(lst_users, &QListWidget::itemClicked, this, [this] {
        if (pg_0->isEnabled()) lst_users_Click();
    });
    // The numbers 2 and 3 are the cases of Toolbar_control_ButtonClick: a new user and the delete
    // of the chosen user.
    connect(Toolbar_knop_2, &QToolButton::clicked, this, [this] { Toolbar_control_ButtonClick(2); });
    connect(Toolbar_knop_3, &QToolButton::clicked, this, [this] { Toolbar_control_ButtonClick(3); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { cmd_annuleer_Click(); });
    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });
    // activated fires only on a choice by the user, so the setCurrentIndex(-1) in Form_Load does
    // not load an age group.
    connect(Combo_default, &QComboBox::activated, this, [this] { Combo_default_Click(); });
    for (QRadioButton* optie : type_prioriteit)
        connect(optie, &QRadioButton::clicked, this, [this] { type_prioriteit_Click(); });
    // Setting the check box from the program has the effect of a click.
    connect(chk_apply, &QCheckBox::toggled, this, [this] { chk_apply_Click(); });
    // Writes the picked item into the read-only edit line, which is what currentText() returns at
    // save time.
    connect(pg_7, &QComboBox::activated, this, [this](int i) { pg_7->setEditText(pg_7->itemText(i)); });

    // Each edit of a visible box converts it into its stored metric field;
    // every change of a stored field redraws the hints.
    connect(txt_lengte_m, &QLineEdit::textEdited, this, [this] { txt_lengte_m_KeyUp(); });
    connect(txt_lengte_i1, &QLineEdit::textEdited, this, [this] { txt_lengte_i_KeyUp(false); });
    connect(txt_lengte_i2, &QLineEdit::textEdited, this, [this] { txt_lengte_i_KeyUp(true); });
    connect(txt_streefgewicht, &QLineEdit::textEdited, this, [this] { txt_streefgewicht_KeyUp(); });
    connect(txt_gewicht, &QLineEdit::textEdited, this, [this] { txt_gewicht_KeyUp(); });
    for (QLineEdit* datum : {pg_9_a, pg_9_b, pg_9_c})
        connect(datum, &QLineEdit::textEdited, this, [this] {
            DrawCoversionsText();
            Weekdag_Volgt_Datum();
        });
    // A typed weekday stops Weekdag_Volgt_Datum from replacing it. Vandaag_In_Dagvelden and
    // Initialize_Window clear the flag.
    connect(pg_11, &QLineEdit::textEdited, this, [this] { weekdag_getypt_ = true; });
    // textChanged also fires on setText, so a fill by the program redraws the hints as well.
    for (QLineEdit* opgeslagen : {pg_5, pg_6, pg_10})
        connect(opgeslagen, &QLineEdit::textChanged, this, [this] { DrawCoversionsText(); });
}

int DV_bestand::Systeem() const
{
    // With no number from Lees_Strikt, or one outside 0 to 2 (say "3"), the result is -1. Callers
    // treat -1 as no known system and leave the unit words and hints alone.
    const auto systeem = Lees_Strikt(Settings[SettingsLid::Maatsysteem]);
    if (!systeem || (*systeem != 0 && *systeem != 1 && *systeem != 2)) return -1;
    return static_cast<int>(*systeem);
}

// ---- Load and unload -----------------------------------------------------------

void DV_bestand::Form_Load()
{
    // An open wizard window is closed first.
    if (Open_Wizzard == 1) vensters().sluit(VensterId::Wizzard);
    Set_Indeling();
    Set_Taal();
    for (int i = 1; i < 3; ++i) {
        ChoiceFrame[i]->setGeometry(ChoiceFrame[0]->geometry());
        ChoiceFrame[i]->hide();
    }
    // Tab number 1 stands for index 0. The blocker keeps TabStrip1_Click from running here; page 0
    // is shown directly.
    Actieve_Tab = 1;
    {
        const QSignalBlocker stil(TabStrip1);
        TabStrip1->setCurrentIndex(0);
    }
    ChoiceFrame[0]->show();
    // What a delete could not remove before goes now.
    Ruim_Verwijderde_Gebruikers_Op();
    Vul_Gebruikerslijst();
    // In new-day mode the info text counts the users, so it must come after the list is filled.
    if (Bestand_Modus == 0) Zet_Info_Tekst();
    Initialize_Window();
    // Items 56 to 61 are the six age groups, in the row order of Leeftijdsgroepen. Index -1 leaves
    // no group picked.
    for (int i = 56; i <= 61; ++i) Combo_default->addItem(Taal_Daginstellingen[i]);
    Combo_default->setCurrentIndex(-1);
    // Only "1" or "0" sets the box. Checking it emits toggled, which runs chk_apply_Click and
    // stores that value again. Any other value leaves the box as it was built.
    if (Settings[SettingsLid::Direct_Toepassen] == u"1") chk_apply->setChecked(true);
    else if (Settings[SettingsLid::Direct_Toepassen] == u"0") chk_apply->setChecked(false);
    // The hints are drawn once, after every field has been filled.
    DrawCoversionsText();
}

void DV_bestand::Form_Unload()
{
    // Cancel, Escape, the window's close and a close by the program alike:
    // a current user's profile emptied for a new user who was never saved
    // comes back, so that no later save writes it empty.
    if (!bewaard_ && voor_nieuwe_) Zet_Terug(*voor_nieuwe_);
    // The menu state is updated after any profile has been put back.
    Set_Menu_Status();
}

void DV_bestand::Set_Indeling()
{
    // The dialog's outer size follows the Save button; the controls need the
    // inner area.
    const int breedte = 7320 + 1335 + 220;
    const int hoogte = 6120 + 375 + 580;
    setFixedSize(naarPixels(breedte - 120), naarPixels(hoogte - 480));
    const int systeem = Systeem();
    // This reads the raw setting, not Systeem(). With any other value the metric box stays visible
    // and the feet and inches boxes are hidden.
    const bool metrisch = Settings[SettingsLid::Maatsysteem] == u"0";
    const bool imperiaal = Settings[SettingsLid::Maatsysteem] == u"1" || Settings[SettingsLid::Maatsysteem] == u"2";
    if (metrisch || imperiaal) {
        txt_lengte_m->setVisible(metrisch);
        txt_lengte_i1->setVisible(imperiaal);
        txt_lengte_i2->setVisible(imperiaal);
    } else {
        txt_lengte_i1->hide();
        txt_lengte_i2->hide();
    }
    // The day box and the month box change places in the United States
    // system; each keeps its meaning. The boxes stand 540 twips apart, so
    // that the words above them ("Maand") keep a gap.
    const int dagLeft = systeem == 1 ? 1980 : 1440;
    const int maandLeft = systeem == 1 ? 1440 : 1980;
    Plaats(pg_9_a, dagLeft, 600, 420, 300);
    Plaats(pg_9_b, maandLeft, 600, 420, 300);
    // The word above each box moves with it, using the same centring as in the constructor.
    lbl[9]->move(naarPixels(dagLeft + 210 - 330), lbl[9]->y());
    lbl[10]->move(naarPixels(maandLeft + 210 - 330), lbl[10]->y());
    // New-day mode shows the "new" picture and edit mode shows the man picture, both in the same
    // place.
    pic_new->setVisible(Bestand_Modus == 0);
    pic_mannetje->setVisible(Bestand_Modus != 0);
}

void DV_bestand::Set_Taal()
{
    const TaalSectie& t = Taal_Daginstellingen;
    // Only mode 1 sets the info text here. In mode 0, Form_Load sets it through Zet_Info_Tekst.
    if (Bestand_Modus == 1) {
        setWindowTitle(t[4]);
        lbl_info->setText(t[5]);
    } else {
        setWindowTitle(t[0]);
    }
    Frame_0->setTitle(t[6]);
    Frame_1->setTitle(t[7]);
    Frame_2->setTitle(t[8]);
    Frame_3->setTitle(t[106]);
    Frame_4->setTitle(t[107]);
    Frame_5->setTitle(t[9]);
    Frame_6->setTitle(t[10]);
    const bool metrisch = Systeem() == 0;
    const bool imperiaal = Systeem() == 1 || Systeem() == 2;
    // Items of lbl_1 to lbl_14; the unit words (lbl_5, lbl_7, lbl_14) take
    // the next item in the imperial systems.
    constexpr int item[15] = {0, 11, 12, 13, 14, 15, 17, 18, 20, 21, 22, 23, 24, 25, 26};
    for (int n = 1; n <= 14; ++n) {
        // With system -1 the three unit words keep their earlier text.
        if (n == 5 || n == 7 || n == 14) {
            if (metrisch) lbl[n]->setText(t[item[n]]);
            else if (imperiaal) lbl[n]->setText(t[item[n] + 1]);
        } else {
            lbl[n]->setText(t[item[n]]);
        }
    }
    // Both ranges use n + 13: lbl_15 gets t[28] and lbl_30 gets t[43], which leaves t[44] to t[49]
    // for the six priority options.
    for (int n = 15; n <= 21; ++n) lbl[n]->setText(t[n + 13]);
    for (int n = 22; n <= 30; ++n) lbl[n]->setText(t[n + 13]);
    for (int i = 0; i < 6; ++i) type_prioriteit[i]->setText(t[44 + i]);
    platform::Zet_Tip(Toolbar_knop_2, t[50]);
    platform::Zet_Tip(Toolbar_knop_3, t[51]);
    for (int i = 0; i < 3; ++i) {
        TabStrip1->setTabText(i, t[52 + i]);
        TabStrip1->setTabToolTip(i, platform::Platte_Tip(t[52 + i]));
    }
    cmd_annuleer->setText(t[55]);
    chk_apply->setText(t[68]);
}

void DV_bestand::Zet_Info_Tekst()
{
    const int aantal = lst_users->count();
    // t[1] when there are no users, t[2] for one user, and t[3] for more, so 5 users give t[3].
    lbl_info->setText(Taal_Daginstellingen[aantal == 0 ? 1 : aantal == 1 ? 2 : 3]);
}

void DV_bestand::Initialize_Window()
{
    Vang(QStringLiteral("#F2-0"), [this] {
        // In edit mode the user cannot be changed. The fields come from the profile, and then the
        // open day's weight, age, weekday and date replace the profile's values.
        if (Bestand_Modus == 1) {
            pg_0->setEnabled(false);
            lst_users->setEnabled(false);
            Toolbar_knop_2->setEnabled(false);
            Toolbar_knop_3->setEnabled(false);
            Laad_Gebruikersprofiel();
            Vul_Profielvelden();
            const QStringList& dag = DV_data.L_gegevens;
            pg_6->setText(dag.value(Daggegevens::WeightKG));
            pg_8->setText(dag.value(Daggegevens::Age));
            pg_11->setText(dag.value(Daggegevens::Weekdag));
            // A loaded weekday counts as not typed, so a later date edit replaces it.
            weekdag_getypt_ = false;
            const QString datum = dag.value(Daggegevens::Date);
            pg_9_a->setText(datum.left(2));
            // The first two characters are the day, the two starting five from the end are the
            // month, and the last two are the year. For "07-03-24", mid(3, 2) gives "03". std::max
            // keeps the start at 0 for texts shorter than 5.
            pg_9_b->setText(datum.mid(std::max<qsizetype>(datum.size() - 5, 0), 2));
            pg_9_c->setText(datum.right(2));
            // Every system other than 0, including -1, shows the weight in pounds.
            txt_gewicht->setText(Systeem() == 0 ? pg_6->text() : bestand::Getoonde_Ponden(pg_6->text()));
            cmd_opslaan->setText(Taal_Daginstellingen[63]);
        } else {
            Toolbar_knop_2->setEnabled(true);
            // Delete stays off until a user is chosen in the list.
            Toolbar_knop_3->setEnabled(false);
            cmd_opslaan->setText(Taal_Daginstellingen[62]);
        }
        // The entries go in without changing the shown gender.
        const QString geslacht = pg_7->currentText();
        pg_7->addItem(Taal_Daginstellingen[64]);
        pg_7->addItem(Taal_Daginstellingen[65]);
        platform::Zet_Boxtekst(pg_7, geslacht);
    });
}

} // namespace dv
