#pragma once
// DV_export_html: the export dialog, modal, owned by the main window. It
// lists the saved days of the current user (newest first), lets the user
// choose the kind of report (HTML, DTA or XML), the days, whether notes and
// graphs go along and whether the dialog closes afterwards; then it reads the
// chosen day files and writes the report (in Windows-1252) as the report
// builders make it, whole or not at all. HTML and XML reports are opened with
// the desktop's program; for DTA the user picks the folder and is told where
// the file went.

#include "shell/Kindvenster.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace dv {

class DV_export_html final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_export_html();

    // Sizes the dialog to its buttons and centres it on the screen.
    void Interface_Draw();
    // Applies the texts of `Taal_Export_Html` and `Taal_Daginstellingen`.
    void Set_Taal() override;

protected:
    void Form_Load() override;

private:
    void Vul_Dagenlijst();
    void cmd_export_Click();
    void LV_user_files_Click();
    void opt_seletie_Click(int index);
    void Kies_Alle_Dagen();
    void chk_close_Click();
    void Lijst_Naar_Voren();

    QLabel* Pic_XP_infobar;
    QLabel* pic_mannetje;
    QLabel* lbl_info;
    QGroupBox* Frame_1;
    QCheckBox* chk_notities;
    QCheckBox* chk_grafieken;
    QGroupBox* Frame_2;
    std::array<QRadioButton*, 2> opt_seletie;
    QGroupBox* Frame_3;
    std::array<QRadioButton*, 3> opt_soort;
    QGroupBox* Frame_4;
    QTreeWidget* LV_user_files;
    QCheckBox* chk_close;
    QPushButton* cmd_export;
    QPushButton* cmd_annuleer;
};

} // namespace dv
