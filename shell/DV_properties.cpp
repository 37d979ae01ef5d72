#include "DV_properties.h"

#include "Hoofdopdrachten.h"

#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Menustatus.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Taalbestanden.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Typlimiet.h"
#include "platform/Dialogen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "shell/Dialogen.h"
#include "shell/Plaatjes.h"
#include "shell/QtVertaling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <optional>

namespace dv {

namespace {
using platform::naarPixels;
using namespace SettingsLid;

using platform::Maak;
using platform::Plaats;

// The setting read as a number for a comparison with 0 and 1; nothing when
// the text is no number, which then matches no case.
std::optional<double> Als_Getal(const QString& tekst) { return Lees_Strikt(tekst); }

bool Is_Getal(const QString& tekst, double waarde)
{
    const auto getal = Als_Getal(tekst);
    return getal && *getal == waarde;
}

// A check box from a number member: 0 clears it, 1 checks it, anything else
// leaves it as it is.
void Vink_Uit_Getal(QCheckBox* vakje, const QString& lid)
{
    if (Is_Getal(lid, 0)) vakje->setChecked(false);
    else if (Is_Getal(lid, 1)) vakje->setChecked(true);
}

// A check box from a text member: "1" checks, "0" clears.
void Vink_Uit_Tekst(QCheckBox* vakje, const QString& lid)
{
    if (lid == u"1") vakje->setChecked(true);
    else if (lid == u"0") vakje->setChecked(false);
}

QString Als_Lid(const QCheckBox* vakje) { return vakje->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

void Set_Taal_Als_Open(float open, VensterId id)
{
    if (open != 1) return;
    if (Venster* venster = vensters().venster(id)) venster->Set_Taal();
}

void Core_Set_Taal()
{
    if (Venster* core = vensters().venster(VensterId::Core)) core->Set_Taal();
}
} // namespace

DV_properties::DV_properties(QWidget* eigenaar)
    : Dialoogvenster(VensterId::Properties, &Open_Properties, "DV_properties", eigenaar)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const Infobalk balk = Maak_Infobalk(this, Plaatje::Instellingen, {-240, -120, 5970, 975}, {480, 320, 495, 495},
                                        {1080, 280, 4700, 660});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    pic_mannetje = balk.pic_mannetje;
    lbl_info = balk.lbl_info;

    TabStrip1 = Maak<QTabBar>(this, QStringLiteral("TabStrip1"));
    for (int i = 0; i < 3; ++i) TabStrip1->addTab(QString());
    TabStrip1->setExpanding(false);
    Plaats(TabStrip1, 60, 1020, 5355, 420);
    auto* tabRand = Maak<QFrame>(this, QStringLiteral("TabStrip1_rand"));
    tabRand->setFrameShape(QFrame::StyledPanel);
    Plaats(tabRand, 60, 1380, 5355, 3915);
    tabRand->lower();

    for (int i = 0; i < 3; ++i) {
        ChoiceFrame[i] = Maak<QFrame>(this, QStringLiteral("ChoiceFrame(%1)").arg(i));
        Plaats(ChoiceFrame[i], 120, 1440, 5175, 3795);
    }

    // Tab 1: general settings.
    Frame_0 = Maak<QGroupBox>(ChoiceFrame[0], QStringLiteral("Frame_0"));
    Plaats(Frame_0, 0, 0, 5175, 1335);
    chk_wiz = Maak<QCheckBox>(Frame_0, QStringLiteral("chk_wiz"));
    Plaats(chk_wiz, 240, 300, 4800, 255);
    chk_all_screens = Maak<QCheckBox>(Frame_0, QStringLiteral("chk_all_screens"));
    Plaats(chk_all_screens, 240, 620, 4800, 255);
    chk_help = Maak<QCheckBox>(Frame_0, QStringLiteral("chk_help"));
    Plaats(chk_help, 240, 960, 4800, 255);

    Frame_1 = Maak<QGroupBox>(ChoiceFrame[0], QStringLiteral("Frame_1"));
    Plaats(Frame_1, 0, 1440, 5175, 1095);
    txt_1 = Maak<QLabel>(Frame_1, QStringLiteral("txt_1"));
    Plaats(txt_1, 240, 320, 2000, 255);
    Combo_taal = Maak<QComboBox>(Frame_1, QStringLiteral("Combo_taal"));
    Combo_taal->setEditable(true);
    Combo_taal->setInsertPolicy(QComboBox::NoInsert);
    Combo_taal->lineEdit()->setReadOnly(true); // a language is only picked from the list
    Plaats(Combo_taal, 2280, 280, 2415, 315);
    cmd_reset = Maak<QPushButton>(Frame_1, QStringLiteral("cmd_reset"));
    cmd_reset->setText(QStringLiteral("R"));
    Plaats(cmd_reset, 4740, 280, 300, 300);
    txt_2 = Maak<QLabel>(Frame_1, QStringLiteral("txt_2"));
    Plaats(txt_2, 240, 730, 2000, 255);
    combo_printer = Maak<QComboBox>(Frame_1, QStringLiteral("combo_printer"));
    combo_printer->setEditable(true);
    combo_printer->setInsertPolicy(QComboBox::NoInsert);
    // A typed printer name is stored in the settings file.
    platform::Zet_Invoer(combo_printer, platform::Invoersoort::Veld);
    // What the user types stays as typed: Qt would complete it from the
    // list, and Tab would then keep the longer entry.
    combo_printer->setCompleter(nullptr);
    Plaats(combo_printer, 2280, 690, 2415, 315);

    Frame_2 = Maak<QGroupBox>(ChoiceFrame[0], QStringLiteral("Frame_2"));
    Plaats(Frame_2, 0, 2640, 5175, 1095);
    chk_map = Maak<QCheckBox>(Frame_2, QStringLiteral("chk_map"));
    Plaats(chk_map, 240, 360, 4800, 255);
    txt_map = Maak<QLineEdit>(Frame_2, QStringLiteral("txt_map"));
    txt_map->setReadOnly(true);
    Plaats(txt_map, 840, 720, 3855, 285);
    cmd_browse = Maak<QPushButton>(Frame_2, QStringLiteral("cmd_browse"));
    cmd_browse->setText(QStringLiteral("..."));
    cmd_browse->setEnabled(false);
    Plaats(cmd_browse, 4740, 720, 300, 285);

    // Tab 2: display.
    Frame_4 = Maak<QGroupBox>(ChoiceFrame[1], QStringLiteral("Frame_4"));
    Plaats(Frame_4, 0, 0, 5175, 1335);
    chk_profiel = Maak<QCheckBox>(Frame_4, QStringLiteral("chk_profiel"));
    Plaats(chk_profiel, 240, 300, 4800, 255);
    chk_apply = Maak<QCheckBox>(Frame_4, QStringLiteral("chk_apply"));
    Plaats(chk_apply, 240, 640, 4800, 255);
    chk_export = Maak<QCheckBox>(Frame_4, QStringLiteral("chk_export"));
    Plaats(chk_export, 240, 960, 4800, 255);

    Frame_5 = Maak<QGroupBox>(ChoiceFrame[1], QStringLiteral("Frame_5"));
    Plaats(Frame_5, 0, 1440, 5175, 1245);
    constexpr int systeemTop[] = {320, 600, 900};
    for (int i = 0; i < 3; ++i) {
        opt_system[i] = Maak<QRadioButton>(Frame_5, QStringLiteral("opt_system(%1)").arg(i));
        Plaats(opt_system[i], 240, systeemTop[i], 4800, 255);
    }

    Frame_9 = Maak<QGroupBox>(ChoiceFrame[1], QStringLiteral("Frame_9"));
    Plaats(Frame_9, 0, 2760, 5175, 975);
    constexpr int gramTop[] = {320, 600};
    for (int i = 0; i < 2; ++i) {
        opt_gramoz[i] = Maak<QRadioButton>(Frame_9, QStringLiteral("opt_gramoz(%1)").arg(i));
        Plaats(opt_gramoz[i], 240, gramTop[i], 4800, 255);
    }

    // Tab 3: internet.
    Frame_10 = Maak<QGroupBox>(ChoiceFrame[2], QStringLiteral("Frame_10"));
    Plaats(Frame_10, 0, 0, 5175, 1335);
    Pic_internet = Maak<QLabel>(Frame_10, QStringLiteral("Pic_internet"));
    Pic_internet->setPixmap(Teken_Plaatje(Plaatje::Rapport, 32));
    Plaats(Pic_internet, 240, 360, 495, 495);
    txt_8 = Maak<QLabel>(Frame_10, QStringLiteral("txt_8"));
    txt_8->setWordWrap(true);
    Plaats(txt_8, 840, 280, 4200, 960);

    Frame_11 = Maak<QGroupBox>(ChoiceFrame[2], QStringLiteral("Frame_11"));
    Plaats(Frame_11, 0, 1440, 5175, 1125);
    chk_internet = Maak<QCheckBox>(Frame_11, QStringLiteral("chk_internet"));
    Plaats(chk_internet, 240, 360, 4800, 255);
    chk_addinternet = Maak<QCheckBox>(Frame_11, QStringLiteral("chk_addinternet"));
    Plaats(chk_addinternet, 240, 720, 4800, 255);

    Frame_12 = Maak<QGroupBox>(ChoiceFrame[2], QStringLiteral("Frame_12"));
    Plaats(Frame_12, 0, 2640, 5175, 1125);
    constexpr int serverTop[] = {360, 720};
    for (int i = 0; i < 2; ++i) {
        opt_server[i] = Maak<QRadioButton>(Frame_12, QStringLiteral("opt_server(%1)").arg(i));
        Plaats(opt_server[i], 240, serverTop[i], 4800, 255);
    }

    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, 2640, 5445, 1300, 375);
    cmd_opslaan = Maak<QPushButton>(this, QStringLiteral("cmd_opslaan"));
    Plaats(cmd_opslaan, 4080, 5445, 1335, 375);

    // The state of the controls before opening.
    chk_profiel->setChecked(true);
    opt_system[0]->setChecked(true);
    opt_gramoz[0]->setChecked(true);
    chk_apply->setChecked(true);
    chk_export->setChecked(true);
    chk_internet->setChecked(true);
    chk_addinternet->setChecked(true);

    // A check box runs its click reaction whenever its state changes, also
    // when the opening sets it.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this] { TabStrip1_Click(); });
    platform::Zet_Bladertoetsen(TabStrip1, ChoiceFrame);
    connect(chk_internet, &QCheckBox::toggled, this, [this] { chk_internet_Click(); });
    connect(chk_map, &QCheckBox::toggled, this, [this] { chk_map_Click(); });
    connect(chk_wiz, &QCheckBox::toggled, this, [this] { chk_wiz_Click(); });
    connect(chk_help, &QCheckBox::toggled, this, [this] { chk_help_Click(); });
    connect(cmd_browse, &QPushButton::clicked, this, [this] { cmd_browse_Click(); });
    connect(cmd_reset, &QPushButton::clicked, this, [this] { cmd_reset_Click(); });
    connect(Combo_taal, &QComboBox::activated, this, [this] { Combo_taal_Click(); });
    connect(cmd_opslaan, &QPushButton::clicked, this, [this] { cmd_opslaan_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { cmd_annuleer_Click(); });
}

void DV_properties::Interface_Draw()
{
    const float breedte = static_cast<float>(5355 + 220);        // TabStrip1 width + 220
    const float hoogte = static_cast<float>(5445 + 375 + 580);   // cmd_opslaan top + height + 580
    const QSize scherm = platform::systeem().schermGrootte();
    const float schermBreedte = static_cast<float>(platform::naarTwips(scherm.width()));
    const float schermHoogte = static_cast<float>(platform::naarTwips(scherm.height()));
    float top = schermHoogte / 2 - hoogte / 2 + 440;
    float left = schermBreedte / 2 - breedte / 2;
    if (Open_Wizzard == 1) {
        top += 740;
        left += 600;
    }
    // The outer size holds the frame and the title bar; the controls need
    // the inner area.
    setFixedSize(naarPixels(static_cast<int>(breedte) - 120), naarPixels(static_cast<int>(hoogte) - 480));
    move(naarPixels(static_cast<int>(left)), naarPixels(static_cast<int>(top)));
}

void DV_properties::Set_Taal()
{
    setWindowTitle(Taal_Properties[0]);
    TabStrip1->setTabText(0, Taal_Properties[1]);
    TabStrip1->setTabText(1, Taal_Properties[2]);
    TabStrip1->setTabText(2, Taal_Properties[73]);
    TabStrip1->setTabToolTip(0, platform::Platte_Tip(Taal_Properties[4]));
    TabStrip1->setTabToolTip(1, platform::Platte_Tip(Taal_Properties[5]));
    TabStrip1->setTabToolTip(2, platform::Platte_Tip(Taal_Properties[74]));
    platform::Zet_Tip(cmd_annuleer, Taal_Properties[7]);
    platform::Zet_Tip(cmd_opslaan, Taal_Properties[8]);
    platform::Zet_Tip(cmd_browse, Taal_Properties[9]);
    platform::Zet_Tip(cmd_reset, Taal_Properties[10]);
    cmd_annuleer->setText(Taal_Properties[11]);
    cmd_opslaan->setText(Taal_Properties[12]);
    Frame_0->setTitle(Taal_Properties[13]);
    Frame_1->setTitle(Taal_Properties[14]);
    Frame_2->setTitle(Taal_Properties[15]);
    Frame_4->setTitle(Taal_Properties[17]);
    Frame_5->setTitle(Taal_Properties[18]);
    Frame_10->setTitle(Taal_Properties[19]);
    Frame_11->setTitle(Taal_Properties[20]);
    Frame_12->setTitle(Taal_Properties[21]);
    Frame_9->setTitle(Taal_Properties[22]);
    chk_wiz->setText(Taal_Properties[23]);
    chk_map->setText(Taal_Properties[24]);
    chk_profiel->setText(Taal_Properties[25]);
    chk_apply->setText(Taal_Properties[26]);
    chk_export->setText(Taal_Properties[27]);
    chk_all_screens->setText(Taal_Properties[28]);
    chk_help->setText(Taal_Properties[29]);
    for (int i = 0; i < 3; ++i) opt_system[i]->setText(Taal_Properties[30 + i]);
    for (int i = 0; i < 2; ++i) opt_gramoz[i]->setText(Taal_Properties[33 + i]);
    txt_1->setText(Taal_Properties[37]);
    txt_2->setText(Taal_Properties[38]);
    if (const int pdf = combo_printer->findData(Pdf_Printer); pdf >= 0) combo_printer->setItemText(pdf, Pdf_Printernaam());
    lbl_info->setText(Taal_Properties[44]);
    chk_internet->setText(Taal_Properties[68]);
    chk_addinternet->setText(Taal_Properties[69]);
    opt_server[0]->setText(Taal_Properties[70]);
    opt_server[1]->setText(Taal_Properties[71]);
    txt_8->setText(Taal_Properties[72]);
}

void DV_properties::Form_Load()
{
    Vang(QStringLiteral("#F8-0"), [this] {
        Interface_Draw();
        Set_Taal();
        for (int i = 1; i < 3; ++i) {
            ChoiceFrame[i]->setGeometry(ChoiceFrame[0]->geometry());
            ChoiceFrame[i]->hide();
        }
        Huidige_Tab = 1;
        {
            const QSignalBlocker stil(TabStrip1);
            TabStrip1->setCurrentIndex(0);
        }
        ChoiceFrame[0]->show();
        Vul_Taallijst();
        Vul_Printerlijst();
        // Not a pick: no language file is loaded.
        platform::Zet_Boxtekst(Combo_taal, Settings[Taalbestand]);

        // Each control from its own member: a member that matches none of
        // its cases leaves only its own control as it was.
        Vink_Uit_Tekst(chk_wiz, Settings[Toon_Wizard]);
        Vink_Uit_Tekst(chk_profiel, Settings[Toon_Profiel]);
        for (int i = 0; i < 3; ++i)
            if (Settings[Maatsysteem] == QString(QChar(u'0' + i))) opt_system[i]->setChecked(true);
        if (Settings[Printer] == Pdf_Printer) combo_printer->setCurrentIndex(combo_printer->findData(Pdf_Printer));
        else combo_printer->setEditText(Settings[Printer]);
        Vink_Uit_Getal(chk_map, Settings[Eigen_Map]);
        for (int i = 0; i < 2; ++i)
            if (Is_Getal(Settings[Gewichtseenheid], i)) opt_gramoz[i]->setChecked(true);
        txt_map->setText(Settings[Map_Pad]);
        for (int i = 0; i < 2; ++i)
            if (Is_Getal(Settings[Voedingsserver], i)) opt_server[i]->setChecked(true);
        Vink_Uit_Getal(chk_apply, Settings[Direct_Toepassen]);
        Vink_Uit_Getal(chk_export, Settings[Export_Sluiten]);
        Vink_Uit_Getal(chk_all_screens, Settings[Alle_Schermen]);
        Vink_Uit_Getal(chk_internet, Settings[Internet_Zoeken]);
        Vink_Uit_Getal(chk_addinternet, Settings[Internet_Toevoegen]);
        Vink_Uit_Getal(chk_help, Settings[Toon_Help]);

        Internetregel();
    });
}

void DV_properties::TabStrip1_Click()
{
    ChoiceFrame[Huidige_Tab - 1]->hide();
    Huidige_Tab = static_cast<std::int16_t>(TabStrip1->currentIndex() + 1);
    ChoiceFrame[Huidige_Tab - 1]->show();
}

void DV_properties::Internetregel()
{
    const bool aan = chk_internet->isChecked();
    if (!aan) chk_addinternet->setChecked(false);
    chk_addinternet->setEnabled(aan);
    for (QRadioButton* optie : opt_server) optie->setEnabled(aan);
}

void DV_properties::chk_internet_Click()
{
    Vang(QStringLiteral("#F8-1"), [this] { Internetregel(); });
}

void DV_properties::chk_map_Click()
{
    Vang(QStringLiteral("#F8-2"), [this] {
        cmd_browse->setEnabled(chk_map->isChecked());
        txt_map->clear();
    });
}

void DV_properties::cmd_browse_Click()
{
    Vang(QStringLiteral("#F8-3"), [this] {
        // The browser opens in the folder chosen now, or else in the home
        // folder (never in the program's own folder).
        const QString gekozen = txt_map->text();
        const QString begin =
            !gekozen.isEmpty() && QFileInfo(gekozen).isDir() ? QDir(gekozen).absolutePath() : QDir::homePath();
        QString pad = platform::dialogen().kiesMap(this, Taal_Properties[47], begin);
        if (pad.isEmpty()) return;
        pad = QDir::fromNativeSeparators(pad);
        if (!pad.endsWith(u'/')) pad += u'/';
        txt_map->setText(pad);
    });
}

void DV_properties::cmd_reset_Click()
{
    QPointer<DV_properties> zelf(this);
    hoofdmenu::mnu_reset_taal_Click();
    if (zelf) Vul_Taallijst();
}

void DV_properties::chk_wiz_Click()
{
    if (Open_Wizzard != 1) return;
    if (auto* wizard = dynamic_cast<WizzardVenster*>(vensters().venster(VensterId::Wizzard)))
        wizard->Zet_Chk_Wiz(chk_wiz->isChecked());
}

void DV_properties::chk_help_Click()
{
    Settings[Toon_Help] = Als_Lid(chk_help);
    Core_Set_Taal();
}

void DV_properties::Combo_taal_Click()
{
    QPointer<DV_properties> zelf(this);
    Vang(QStringLiteral("#F8-5"), [&] {
        const QString naam = Combo_taal->currentText();
        if (Is_Veilige_Naam(naam)) Laad_Taalbestand(Taal_Map + naam);
        Volg_Taal();
        Core_Set_Taal();
        if (!zelf) return;
        Set_Taal();
        Set_Taal_Als_Open(Open_Browsefiles, VensterId::Browsefiles);
        Set_Taal_Als_Open(Open_Daguittreksel, VensterId::Daguittreksel);
        Set_Taal_Als_Open(Open_Foodpopup, VensterId::Foodpopup);
        Set_Taal_Als_Open(Open_Lijsten, VensterId::Lijsten);
        Set_Taal_Als_Open(Open_Meerdaags, VensterId::Meerdaags);
        Set_Taal_Als_Open(Open_Notities, VensterId::Notities);
        Set_Taal_Als_Open(Open_Vochtend, VensterId::Vochtend);
        Set_Taal_Als_Open(Open_Vmiddag, VensterId::Vmiddag);
        Set_Taal_Als_Open(Open_Vavond, VensterId::Vavond);
        Set_Taal_Als_Open(Open_Weegschaal, VensterId::Weegschaal);
        Set_Taal_Als_Open(Open_Wizzard, VensterId::Wizzard);
    });
}

void DV_properties::Vul_Taallijst()
{
    Vang(QStringLiteral("#F8-3"), [this] {
        const QString tekst = Combo_taal->currentText();
        Combo_taal->clear();
        // Without a language folder there is nothing to list (an empty path
        // would list the working folder).
        const QStringList bestanden =
            Taal_Map.isEmpty() ? QStringList()
                               : QDir(Taal_Map).entryList({QStringLiteral("*.dvt")}, QDir::Files,
                                                          QDir::Name | QDir::IgnoreCase);
        Combo_taal->addItems(bestanden);
        platform::Zet_Boxtekst(Combo_taal, tekst);
    });
}

void DV_properties::Vul_Printerlijst()
{
    Vang(QStringLiteral("#F8-4"), [this] {
        combo_printer->clear();
        combo_printer->addItem(QString());
        combo_printer->addItems(platform::geinstalleerdePrinters()());
        // Last, the PDF file printer, which is always there.
        combo_printer->addItem(Pdf_Printernaam(), Pdf_Printer);
    });
}

void DV_properties::cmd_opslaan_Click()
{
    QPointer<DV_properties> zelf(this);
    Vang(QStringLiteral("#F8-7"), [&] {
        if (Combo_taal->currentText().isEmpty()) {
            platform::Melding(Taal_Properties[59], platform::Knoppen::Ok, platform::Icoon::Uitroep);
            return;
        }
        if (chk_map->isChecked() && txt_map->text().isEmpty()) {
            platform::Melding(Taal_Properties[60] + QStringLiteral("\r\n") + Taal_Properties[61], platform::Knoppen::Ok,
                              platform::Icoon::Uitroep);
            return;
        }

        // Settings that could not be written (reported) are not taken: the
        // dialog stays open with the user's choices, and nothing they would
        // bring (another users folder, another server, the version check)
        // follows. A folder kept without its closing "/" (by hand or by an
        // older file) gets it, so that a user's name is joined as a folder of
        // its own.
        QString map = txt_map->text();
        if (!map.isEmpty() && !map.endsWith(u'/')) map += u'/';
        const bool bewaard = Wijzig_Settings([&] {
            Settings[Taalbestand] = Combo_taal->currentText();
            Settings[Toon_Wizard] = Als_Lid(chk_wiz);
            Settings[Toon_Profiel] = Als_Lid(chk_profiel);
            for (int i = 0; i < 3; ++i)
                if (opt_system[i]->isChecked()) Settings[Maatsysteem] = QString(QChar(u'0' + i));
            // The PDF file printer while its entry is shown; else the name shown
            // or typed.
            const int index = combo_printer->currentIndex();
            Settings[Printer] = index >= 0 && combo_printer->itemData(index) == Pdf_Printer &&
                                        combo_printer->currentText() == combo_printer->itemText(index)
                                    ? Pdf_Printer
                                    : combo_printer->currentText();
            Settings[Eigen_Map] = Als_Lid(chk_map);
            Settings[Gewichtseenheid] = opt_gramoz[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            Settings[Map_Pad] = map;
            if (opt_server[0]->isChecked()) Settings[Voedingsserver] = QStringLiteral("0");
            else if (opt_server[1]->isChecked()) Settings[Voedingsserver] = QStringLiteral("1");
            Settings[Direct_Toepassen] = Als_Lid(chk_apply);
            Settings[Export_Sluiten] = Als_Lid(chk_export);
            Settings[Alle_Schermen] = Als_Lid(chk_all_screens);
            Settings[Internet_Zoeken] = Als_Lid(chk_internet);
            Settings[Internet_Toevoegen] = Als_Lid(chk_addinternet);
            Settings[Toon_Help] = Als_Lid(chk_help);
        });
        if (!bewaard) return;

        Gebruikers_Map = chk_map->isChecked() ? map
                                              : Documenten_Map + QStringLiteral("/Dorvane FOOD/My Users/");

        Set_Server_URLs();
        Bereken_Totalen();
        if (Open_Meerdaags == 1)
            if (MeerdaagsVenster* meerdaags = vensters().meerdaags()) meerdaags->Genereer_Voedingsbehoefte();
        const std::pair<float, VensterId> maaltijden[] = {
            {Open_Vochtend, VensterId::Vochtend}, {Open_Vmiddag, VensterId::Vmiddag}, {Open_Vavond, VensterId::Vavond}};
        for (const auto& [open, id] : maaltijden)
            if (open == 1)
                if (MaaltijdVenster* maaltijd = vensters().maaltijd(id)) maaltijd->Refresh_Consumpties();

        // The version check closes this dialog as its window opens; the rest
        // of Save still runs.
        if (Versiecontrole_Gedaan == 0) vensters().toon(VensterId::Internet_Update);
        Core_Set_Taal();
        Set_Menu_Status();
        if (zelf) accept();
    });
}

void DV_properties::cmd_annuleer_Click()
{
    Vang(QStringLiteral("#F8-6"), [this] { reject(); });
}

} // namespace dv
