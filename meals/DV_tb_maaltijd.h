#pragma once
// The meal windows: one class for the three of them, `DV_tb_vochtend`
// (morning), `DV_tb_vmiddag` (afternoon) and `DV_tb_vavond` (evening), set up
// from one table of what differs per meal (meal list, flags, layout entry,
// language section, message texts, error codes).
//
// A window shows its meal of the open day folded into one row per distinct
// line with its number of portions (`LV_consumpties`), adds and takes away
// portions, removes rows, takes food items dropped from the food lists, moves
// rows between meals by drag and drop, and combines the meal into one new
// food item of the own list. The meal itself lives in `DV_data`; every change
// marks the day changed, rebuilds the list and has the totals computed again,
// which fill the info panel (`lbl_nfo_1` to `lbl_nfo_7`), the hidden totals
// texts `var(0)` to `var(7)` and status bar panel 2.
//
// The event handlers are public so that tests drive them as the widgets do;
// a drop is handled by `OLEDragDrop` with the dropped text.

#include "shell/Kindvenster.h"

#include <QRect>
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace dv {

enum class Maaltijd { Ochtend, Middag, Avond };

struct Maaltijdgegevens;
class Consumptielijst;

class DV_tb_maaltijd final : public Toolvenster<MaaltijdVenster> {
    Q_OBJECT
public:
    explicit DV_tb_maaltijd(Maaltijd maaltijd);

    Maaltijd maaltijd() const { return maaltijd_; }
    static VensterId Id(Maaltijd maaltijd);

    // ---- What the rest of the program calls ----
    void Set_Taal() override;
    void Zet_Lbl_Nfo(int n, const QString& tekst) override;
    void Herteken_Info_bar() override;
    void Zet_Var(int i, const QString& tekst) override;
    void Zet_Statuspaneel(int paneel, const QString& tekst) override;
    // Rebuilds the caption and the list from the meal list.
    void Refresh_Consumpties() override;

    // ---- Events ----
    // Toolbar: 1 the info panel, 2 the compose panel.
    void Toolbar_ButtonClick(int index);
    // Toolbar_control: 1 a portion more, 2 a portion less, 4 remove.
    void Toolbar_control_ButtonClick(int index);
    void LV_consumpties_Click();
    // A key on the list (Qt key and modifiers; the keypad's + and - carry
    // Qt::KeypadModifier). Returns nothing; the key goes on to the list.
    void LV_consumpties_KeyDown(int toets, Qt::KeyboardModifiers modifiers);
    // Ctrl+A: every row selected.
    void LV_consumpties_KeyPress(int teken);
    // The text a drag of the selected rows carries; records this meal as the
    // drag's source meal.
    QString LV_consumpties_OLEStartDrag();
    // A dropped text. `vanBuiten`: the drag came from another program.
    // Returns whether the meal took anything from it. A drop past the meal's
    // limit is refused with a box, and so are records from another program
    // that are not all food records the meal can total (core/Sleeptekst.h);
    // a text that adds or moves no line changes nothing: not the day's
    // changed flag, not the list, not its selection.
    bool LV_consumpties_OLEDragDrop(const QString& tekst, bool vanBuiten);
    // Combines the meal into one food item of the own list.
    void cmd_opslaan_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool Knop_Loslaten() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Consumptielijst;

    const Maaltijdgegevens& g() const;
    QStringList& Lijst() const;
    QString Code(int nummer) const;
    const QString& Tekst(int index) const;
    QString Huidige_Naam() const;
    void Markeer_Gewijzigd();
    void Limiet_Melding(int eerste);
    // The box of a drop whose records a meal cannot take.
    void Weiger_Records();

    void Interface_Draw();
    // The room inside the frame and caption that the window's layout gives
    // its contents, known at once after a resize (before the layout has
    // followed it).
    QSize Binnenvlak() const;
    // With the compose panel shown (`samenstellen`) the window is at least as
    // high as the list needs for its header and three rows besides
    // `naastLijst` twips of the rest (frame, caption, bars and panels), as
    // far as the work area allows: it grows, moving up where it would leave
    // the area. With the panel hidden it takes back the size it had, unless
    // it was moved or sized since.
    void Zet_Samenstelhoogte(bool samenstellen, int naastLijst);
    void Zet_Kolombreedtes();
    // The caption: the meal, the day's weekday and date.
    QString Venstertitel() const;
    void Consumptie_Plus();
    void Consumptie_Min();
    void Verwijder_Consumpties();

    Maaltijd maaltijd_;
    float Toon_Info = 0;
    bool gebouwd_ = false;
    // The window's place before the compose panel made it higher, and the
    // place that gave it; null while it has not grown.
    QRect voorSamenstellen_;
    QRect gegroeid_;
    bool tekent_ = false;
    // The language items of the list's columns as last filled (0 the "#"
    // column); empty until the list is first filled.
    QList<int> kolomItems_;

    QWidget* inhoud_;
    QToolBar* Toolbar;
    std::array<QToolButton*, 2> weergaveknoppen_{}; // Toolbar's buttons 1 and 2
    QToolBar* Toolbar_control;
    Consumptielijst* LV_consumpties;
    QFrame* Info_bar;
    QFrame* Pic_SP;
    QStatusBar* StatusBar;
    std::array<QLabel*, 10> txt{};     // txt_1 .. txt_9
    std::array<QLabel*, 8> lbl_nfo{};  // lbl_nfo_1 .. lbl_nfo_7
    std::array<QLineEdit*, 8> var{};   // var(0) .. var(7)
    std::array<QLabel*, 4> panelen_{}; // StatusBar panels 1 .. 3
    QLineEdit* txt_nfo_7;
    QLineEdit* txt_nfo_8;
    QPushButton* cmd_opslaan;
};

} // namespace dv
