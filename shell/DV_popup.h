#pragma once
// The splash and About window. Which of the two it is follows `Popup_Modus`
// when it opens: "ok" makes it the About window, anything else the splash,
// whose progress follows a clock alone and which closes itself after 1700 ms.

#include "core/Vensters.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace dv {

class DV_popup final : public QDialog, public Venster {
    Q_OBJECT
public:
    // `eigenaar`: the owner the window is centred on (nullptr: the screen).
    explicit DV_popup(QWidget* eigenaar = nullptr);
    ~DV_popup() override;

    void Interface_Draw();
    void Set_Taal() override;
    void Unload() override { reject(); }

    // The close tick (Timer1) and the progress tick (Timer2).
    void Timer1_Timer();
    void Timer2_Timer();

    // The progress counter: one per program run, raised by every tick.
    static std::int16_t Laad_Teller();
    static void Herstel_Laad_Teller(); // tests

    // Shows the window modal in the role `Popup_Modus` gives it: the About
    // window owned by the main window, the splash without owner.
    static void Toon();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Vul_Info();
    void Markeer_Stap(int stap);
    bool Is_Over() const;
    bool Op_Vlak(const QPointF& punt) const;
    void Form_Click();

    QLabel* lbl_type;
    std::array<std::array<QLabel*, 2>, 5> Loadpic{};
    QLabel* loader;
    QProgressBar* ProgressBar;
    QLabel* lbl_txt1;
    QLabel* lbl_nfo_1;
    QLabel* lbl_txt6;
    QLabel* lbl_nfo_4;
    QLabel* lbl_txt4;
    QLabel* lbl_txt5;
    QPushButton* cmd_annuleer;
    QTimer* Timer1;
    QTimer* Timer2;
    bool drukOpVlak_ = false;
    QPixmap achtergrond_;
};

} // namespace dv
