#pragma once
// DV_wizzard: the start-up wizard. Offers a new day, opening a day, the
// settings and the manual, and whether it shall appear at every start; each
// choice runs the main window's command of the same name.

#include "shell/Dialogen.h"
#include "shell/Kindvenster.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dv {

class DV_wizzard final : public Dialoogvenster, public WizzardVenster {
    Q_OBJECT
public:
    explicit DV_wizzard(QWidget* eigenaar = nullptr);

    // Sizes and places the window.
    void Interface_Draw();
    // Applies the texts of `Taal_Wizzard`.
    void Set_Taal() override;
    void Zet_Chk_Wiz(bool aan) override;

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmd_opslaan_Click();
    void cmd_annuleer_Click();
    // Places the controls for their texts: the design's places, each
    // description as high as its lines need and the window as wide as an
    // option's title needs, the rest moved to make room.
    void Schik();

    // What the texts added to the design's width and height, in twips.
    int extraBreedte_ = 0;
    int extraHoogte_ = 0;

    QLabel* Pic_XP_infobar;
    QLabel* pic_mannetje;
    QLabel* lbl_info;
    QGroupBox* Frame_0;
    std::array<QLabel*, 4> Pic;
    std::array<QRadioButton*, 4> Option;
    std::array<QLabel*, 4> lbl;
    QCheckBox* chk_wiz;
    QPushButton* cmd_annuleer;
    QPushButton* cmd_opslaan;
};

} // namespace dv
