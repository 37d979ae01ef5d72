#pragma once
// DV_foodpopup: the food item details window, modal.
//
// Shows one food record per unit and per 100 grams, rescales the values per
// unit when the weight of one unit is typed in grams or ounces, draws the
// composition bars, edits the item per 100 grams and saves it into the
// user's own list and the favourites. Every value lives as the text of its
// box; it is read as a number only where a calculation needs it.
//
// The window is opened for one item: `ShowItem(line, source)`, or the
// registry's opener (`vensters().toon(VensterId::Foodpopup, Toon::Modaal)`)
// after the caller has put the line and the source word in `Foodpopup_Regel`
// and `Foodpopup_Bron`.

#include "shell/Kindvenster.h"

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QWidget;

namespace dv::platform {
class Invoerregel;
}

namespace dv {

// The item the next details window shows: one food record line (every field
// followed by "½") and the word of the view it comes from ("zoeken",
// "custom", "favo" or "internet").
inline QString Foodpopup_Regel;
inline QString Foodpopup_Bron;

class DV_foodpopup final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_foodpopup();

    // Loads the window, fills it with `regel`, shows it modally and returns
    // when it has closed.
    static void ShowItem(const QString& regel, const QString& bron);

    void Set_Taal() override;
    int exec() override;

    // The height of bar `i` (0 to 4) in twips as last drawn.
    int Bar_Hoogte(int i) const { return barHoogte_[static_cast<std::size_t>(i)]; }

protected:
    void Form_Load() override;

private:
    bool Vul_Item(const QString& regel, const QString& bron);
    void Set_Vensterindeling();
    void Bereken_Per_100_Gram();
    void Teken_Samenstelling();
    void Bereken_Per_Eenheid();
    void Controleer_Velden();
    bool Controleer_Gewicht();
    void Zet_Kaders();
    void Zet_Tab_Per_Eenheid();
    void Set_Bewerkmodus(int modus);
    void TabStrip_Click();
    void txt_gram_KeyUp();
    void txt_oz_KeyUp();
    void cmd_bewerk_Click();
    void cmd_opslaan_Click();
    QString Tekst(int i) const; // bVar(i)
    void Zet(int i, const QString& tekst);
    QString Eenheidtekst() const;
    void Getallen_Passend();

    // Window-level state.
    QString Bron;
    int Was_Favoriet = 0;
    int Bewerk_Modus = 0;
    int Velden_Goed = 0;
    bool gevuld_ = false;

    QGroupBox* Frame_1 = nullptr;
    QGroupBox* Frame_2 = nullptr;
    QGroupBox* Frame_3 = nullptr;
    QGroupBox* Frame_a = nullptr;
    QGroupBox* Frame_b = nullptr;
    std::array<platform::Invoerregel*, 11> bVar{};
    QPlainTextEdit* bVar11 = nullptr;
    std::array<platform::Invoerregel*, 7> oVar{};
    QComboBox* oVar_groep = nullptr;
    platform::Invoerregel* txt_gram = nullptr;
    platform::Invoerregel* txt_oz = nullptr;
    platform::Invoerregel* txt_item = nullptr;
    QCheckBox* chk_favo = nullptr;
    QLabel* Favo = nullptr;
    QTabBar* TabStrip = nullptr;
    std::array<QLabel*, 36> txt{}; // txt_1 .. txt_35 (index 0 unused)
    std::array<QWidget*, 5> pBar{};
    std::array<int, 5> barHoogte_{};
    QWidget* topbar = nullptr;
    QPushButton* cmd_annuleer = nullptr;
    QPushButton* cmd_bewerk = nullptr;
    QPushButton* cmd_opslaan = nullptr;
    // The boxes that show a number: the weight in grams and in ounces, the
    // values per unit and the group code, the values per 100 grams.
    std::vector<QLineEdit*> getalvakken_;
};

} // namespace dv
