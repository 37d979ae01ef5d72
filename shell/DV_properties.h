#pragma once
// DV_properties: the settings dialog. Three tabs (general settings, display,
// internet) over the in-memory settings; the language pick, the help check
// box and the wizard check box act at once, everything else on Save.

#include "shell/Kindvenster.h"

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace dv {

class DV_properties final : public Dialoogvenster {
    Q_OBJECT
public:
    explicit DV_properties(QWidget* eigenaar = nullptr);

    // Sizes and places the dialog.
    void Interface_Draw();
    // Applies the texts of `Taal_Properties`.
    void Set_Taal() override;

protected:
    void Form_Load() override;

private:
    void TabStrip1_Click();
    void chk_internet_Click();
    void chk_map_Click();
    void cmd_browse_Click();
    void cmd_reset_Click();
    void chk_wiz_Click();
    void chk_help_Click();
    void Combo_taal_Click();
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();

    void Vul_Taallijst();
    void Vul_Printerlijst();
    // The internet rule: the internet options follow `chk_internet`.
    void Internetregel();

    std::int16_t Huidige_Tab = 1;

    QLabel* Pic_XP_infobar;
    QLabel* pic_mannetje;
    QLabel* lbl_info;
    QTabBar* TabStrip1;
    std::array<QFrame*, 3> ChoiceFrame;
    QPushButton* cmd_annuleer;
    QPushButton* cmd_opslaan;

    QGroupBox* Frame_0;
    QCheckBox* chk_wiz;
    QCheckBox* chk_all_screens;
    QCheckBox* chk_help;
    QGroupBox* Frame_1;
    QLabel* txt_1;
    QComboBox* Combo_taal;
    QPushButton* cmd_reset;
    QLabel* txt_2;
    QComboBox* combo_printer;
    QGroupBox* Frame_2;
    QCheckBox* chk_map;
    QLineEdit* txt_map;
    QPushButton* cmd_browse;

    QGroupBox* Frame_4;
    QCheckBox* chk_profiel;
    QCheckBox* chk_apply;
    QCheckBox* chk_export;
    QGroupBox* Frame_5;
    std::array<QRadioButton*, 3> opt_system;
    QGroupBox* Frame_9;
    std::array<QRadioButton*, 2> opt_gramoz;

    QGroupBox* Frame_10;
    QLabel* Pic_internet;
    QLabel* txt_8;
    QGroupBox* Frame_11;
    QCheckBox* chk_internet;
    QCheckBox* chk_addinternet;
    QGroupBox* Frame_12;
    std::array<QRadioButton*, 2> opt_server;
};

} // namespace dv
