#pragma once
// The meal windows: one class for the three of them, `DV_tb_vochtend`
// (morning), `DV_tb_vmiddag` (afternoon) and `DV_tb_vavond` (evening). They
// share button 10 of the main toolbar, which stays pressed while any of them
// is open. The info panel `Info_bar` carries the meal's totals in
// `lbl_nfo_1` to `lbl_nfo_7` and `var(0)` to `var(7)`, which only the totals
// calculation writes.

#include "shell/Kindvenster.h"

#include <array>

class QLabel;
class QLineEdit;
class QStatusBar;

namespace dv {

enum class Maaltijd { Ochtend, Middag, Avond };

class DV_tb_maaltijd final : public Toolvenster<MaaltijdVenster> {
    Q_OBJECT
public:
    explicit DV_tb_maaltijd(Maaltijd maaltijd);

    Maaltijd maaltijd() const { return maaltijd_; }

    void Set_Taal() override;
    void Zet_Lbl_Nfo(int n, const QString& tekst) override;
    void Herteken_Info_bar() override;
    void Zet_Var(int i, const QString& tekst) override;
    void Zet_Statuspaneel(int paneel, const QString& tekst) override;
    void Refresh_Consumpties() override;

    static VensterId Id(Maaltijd maaltijd);

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool Knop_Loslaten() const override;

private:
    float& Info_Vlag() const;

    Maaltijd maaltijd_;
    QWidget* Info_bar;
    std::array<QLabel*, 8> lbl_nfo{}; // 1..7
    std::array<QLineEdit*, 8> var{};  // 0..7
    QStatusBar* StatusBar;
    std::array<QLabel*, 3> panelen_{}; // 1..2
};

} // namespace dv
