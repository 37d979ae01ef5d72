#pragma once
// DV_tb_weegschaal: the food comparison tool window (button 16 of the main
// toolbar).
//
// Two drop boxes each take one food item, dragged from the food lists window
// ("add-" and one record) or from the maker's calorie program ("PMITEM-" and
// one record). The window shows the item's values per unit as the record holds
// them and derives them per 100 grams, with the weight also in ounces. A tab
// strip switches between the per-unit view, the per-100-grams view and a help
// page. The window keeps the items only in its own fields while it is open.
//
// A drop is handled by `Pic_drop_OLEDragDrop(box, text, vanBuiten)`, which
// tests call directly. A text of more than one item, or rows of a meal window
// ("kill-"), is refused with a message; a text without a known prefix is
// ignored, and so is a record from another program that fails the common
// check of dropped records (core/Sleeptekst.h). Either way the box keeps
// what it showed.

#include "shell/Kindvenster.h"

#include <array>
#include <map>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabBar;

namespace dv {

class DV_tb_weegschaal final : public Toolvenster<Venster> {
    Q_OBJECT
public:
    DV_tb_weegschaal();

    void Interface_Draw();
    void Set_Taal() override;

    // A text dropped on box 1 or 2. `vanBuiten`: the drag came from another
    // program.
    // Returns whether the box took the item.
    bool Pic_drop_OLEDragDrop(int box, const QString& tekst, bool vanBuiten);
    void TabStrip_Click();

    // The controls of one item (box 1 or 2).
    struct Item {
        QFrame* Pic_drop = nullptr;
        QLineEdit* txt_Voedingsmiddel = nullptr;
        std::array<QLineEdit*, 9> var_a{};  // per unit, 0 to 8
        std::array<QLineEdit*, 9> var_b{};  // per 100 grams, 0 and 2 to 8 (1 stays nullptr)
        QLabel* lbl_oz_a = nullptr;
        QLabel* lbl_oz_b = nullptr;
        QGroupBox* Frame_1_a = nullptr;     // name frame, per unit
        QGroupBox* Frame_2_a = nullptr;     // details frame, per unit
        QGroupBox* Frame_1_b = nullptr;     // name frame, per 100 grams
        QGroupBox* Frame_2_b = nullptr;     // details frame, per 100 grams
    };

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Bouw_Item(QWidget* inhoud, int nummer);
    QGroupBox* Naamframe(QWidget* inhoud, const QString& naam, int left, Item& item, bool perEenheid);
    QGroupBox* Detailsframe(QWidget* inhoud, const QString& naam, int left, std::array<QLineEdit*, 9>& velden,
                            int nummer);
    // Per 100 grams and the ounce labels of one item.
    void Bereken_Item(int box);

    QWidget* inhoud = nullptr;
    QTabBar* TabStrip = nullptr;
    QGroupBox* Frame_hulp = nullptr;
    std::array<QLabel*, 5> txt_1{};        // txt_1a .. txt_1e
    std::array<Item, 2> items;
    // The captions set by Set_Taal, with the text index each takes.
    std::vector<std::pair<QLabel*, int>> bijschriften;
    // Next index of each label array ("lbl_9"), numbered over the window.
    std::map<QString, int> tellers_;
};

} // namespace dv
