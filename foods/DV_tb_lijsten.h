#pragma once
// DV_tb_lijsten: the food lists tool window (button 8 of the main toolbar).
//
// Four views of food records, one in front at a time, chosen with the
// window's toolbar: the standard list (by category or by search), the user's
// own list, the favourites and the last internet search. Column 0 of every
// row ("#", never seen) holds the 1-based position of its line in the view's
// backing list, so sorting the rows never breaks the link to the record.
// The views are the source of food item drags ("add-" texts) and take drops
// of meal rows ("kill-") and of the calorie program's records ("PMITEM-").

#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"
#include "shell/Kindvenster.h"

#include <QHash>
#include <QStringList>
#include <QTreeWidget>

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolButton;
class QWidget;

namespace dv {

namespace platform {
class HttpClient;
enum class HttpStaat : int;
} // namespace platform

class DV_tb_lijsten;

// One of the four views: a list view that starts drags of its selected rows
// and hands dropped texts and right clicks to its window. Reached with no row
// selected, its first Down, Up or Space selects the current (first) row, so
// that Delete and Enter act on it (`Keuzelijst`).
class Lijstweergave final : public platform::Keuzelijst<platform::Focuslijst<QTreeWidget>> {
    Q_OBJECT
public:
    Lijstweergave(DV_tb_lijsten* venster, int nummer, QWidget* ouder);
    int nummer() const { return nummer_; }

    // Per column: the room of the widest cell of the last fill where it is
    // wider than the column's design (0 where none is).
    std::array<int, 5> celNodig{};

protected:
    void startDrag(Qt::DropActions acties) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    DV_tb_lijsten* venster_;
    int nummer_;
};

class DV_tb_lijsten final : public Toolvenster<LijstenVenster> {
    Q_OBJECT
public:
    // The views by their toolbar button.
    enum Weergave : int { Zoeken = 1, Eigen = 2, Favo = 3, Internet = 4 };

    DV_tb_lijsten();

    // Public procedures.
    void Interface_Draw();
    void Populate_Food_List_Custom() override;
    void Populate_Food_List_Internet();
    void Populate_Food_List_Favo() override;
    void CORE_show_info_mnu() override;
    void CORE_Add_To_Favo() override;
    void CORE_New_Item();
    void CORE_Del_Item() override;
    void Set_Taal() override;

    // The standard view: reset, category pick and the two searches.
    void Populate_Food_List_Default();
    void combo_cat_Click();
    void txt_zoeken_KeyUp(int toets);
    // Every line that holds `tekst` (the search box's text, or a category's
    // file name); the search box ends empty.
    void Zoek_Voedingsmiddelen(const QString& tekst);

    // The toolbar: a button by its index, a drop-down entry by its button,
    // position and key.
    void Toolbar_ButtonClick(int knop);
    void Toolbar_ButtonMenuClick(int knop, int positie, const QString& sleutel);
    void Pic_opties_Click();
    void Pic_toevoegen_Click();

    // Sorting by a column header (1-based index).
    void ColumnClick(int weergave, int kolom);

    // The "add-" text of the selected rows of a view, in the order the rows
    // stand; nothing (after the message) when more than 10 are selected.
    std::optional<QString> Sleep_Tekst_Maken(int weergave);
    // A text dropped on a view. `uitMaaltijd` says that the drag came from
    // one of this program's own meal lists; a "kill-" text from anywhere
    // else is ignored. Returns whether the drop took or moved anything.
    bool Drop(int weergave, const QString& tekst, bool uitMaaltijd);
    // A mouse press on a view; only the right button opens the item options
    // menu at `plaats` (global position).
    void MouseDown(int weergave, Qt::MouseButton knop, const QPoint& plaats);

    // The events of the views that carry the item commands: a typed
    // character (1 is Ctrl+A), a key by its Windows key code (46 Delete),
    // a double-click and a click.
    void KeyPress(int weergave, int teken);
    void KeyDown(int weergave, int toets);
    void DblClick(int weergave);
    void Click(int weergave);
    // Remove, for each of `records`, the last line that begins with it from
    // the own list (and then from the favourites) or from the favourites,
    // and write each file once, whole: the rows selected together go
    // together or not at all. False when a write failed (reported; the list
    // is as its file holds it, and a favourites' write is not tried after
    // a failed own list).
    bool Verwijder_Uit_Custom(const QStringList& records);
    bool Verwijder_Uit_Favo(const QStringList& records);

    // The internet search: the search box's typed character (13 searches)
    // and the search itself, which waits for the reply while the program
    // goes on.
    void txt_internet_KeyPress(int teken);
    void Zoek_Op_Internet();
    bool Zoekt_Op_Internet() const { return zoekLus_ != nullptr; }

    // The view of a number and its backing list.
    QTreeWidget* View(int weergave) const;
    const QStringList& Backing_List(int weergave) const;
    int Weergave_Voor() const { return voor_; }

    // The backing lists of this window.
    QStringList temp_zoeken;
    QStringList temp_internet;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Set_Kolombreedtes();
    void Set_Server_Keuze();
    void Kopieer_Eigen_Lijst();

    // Rebuilds a view's columns (and empties it); fills its rows from a list,
    // and says whether it added them in the order of the view's sort.
    void Maak_Kolommen(QTreeWidget* view);
    bool Vul_Rijen(QTreeWidget* view, const QStringList& lijst);
    // Gives a view's columns their widths: the design's, the weight and the
    // nutrient column widened to the widest cell the last fill found (the
    // name, then the unit, giving up that room), so that no number is cut.
    void Zet_Kolombreedtes(QTreeWidget* view);
    void Vul_View(int weergave);
    void Rechts_Uitlijnen(QTreeWidget* view);
    void Zoek(const QString& tekst, bool begin);
    // Sorts a view that keeps its rows sorted, unless they are `geordend`
    // already; sets its header's sort indicator.
    void Houd_Gesorteerd(QTreeWidget* view, bool geordend = false);
    // The row that a view reports as its selected item: the current row when
    // it is selected, else the first selected row; nullptr when none is.
    QTreeWidgetItem* Gekozen_Rij(int weergave) const;
    // The record of a row of a view (by its "#" cell).
    QString Record_Van(int weergave, const QTreeWidgetItem* rij) const;
    void Inet1_StateChanged(platform::HttpStaat staat);
    void Zoekvak_Vrij(bool vrij);
    // Every change of the own list or the favourites refills its view: when
    // that view is in front, status panel 2 then counts the lines of its list.
    void Tel_Regels(int weergave);
    // Writes `label` as `voor` followed by language item `item`, and keeps
    // both, so that Set_Taal writes it again in a new language.
    void Zet_Taaltekst(QLabel* label, int item, const QString& voor = {});

    // Controls.
    QWidget* vlak_ = nullptr;
    QWidget* Toolbar = nullptr;
    std::array<QToolButton*, 5> knoppen_{}; // 1..4
    QMenu* menu2_ = nullptr;
    QMenu* menu4_ = nullptr;
    QWidget* Pic_zoek = nullptr;
    QLabel* txt_zoekuitleg = nullptr;
    QLineEdit* txt_zoeken = nullptr;
    QLabel* txt_catuitleg = nullptr;
    QComboBox* combo_cat = nullptr;
    QWidget* Pic_internet = nullptr;
    QLabel* txt_internetzoektext = nullptr;
    QLineEdit* txt_internet = nullptr;
    QLabel* txt_server = nullptr;
    QToolButton* Pic_toevoegen = nullptr;
    QToolButton* Pic_opties = nullptr;
    std::array<Lijstweergave*, 5> views_{}; // 1..4
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 4> panelen_{}; // 1..3
    QProgressBar* ProgressBar = nullptr;

    int voor_ = Zoeken;
    // The language items of the texts made by Zet_Taaltekst, and of each
    // view's column captions (0 the "#" column).
    QHash<QLabel*, std::pair<QString, int>> taalteksten_;
    std::array<QList<int>, 5> kolomItems_{};
    bool geladen_ = false;
    bool vult_combo_ = false;
    std::optional<int> wachtendeToets_; // a key release whose search is still to run

    // The window's HTTP client and the wait of a running internet search
    // (nullptr when none runs); the wait ends when the window unloads.
    platform::HttpClient* Inet1 = nullptr;
    QEventLoop* zoekLus_ = nullptr;

    // Per view: the sort key column, its direction and whether the view
    // keeps its rows sorted.
    struct Sortering {
        int kolom = 1;
        Qt::SortOrder richting = Qt::AscendingOrder;
        bool houden = true;
    };
    std::array<Sortering, 5> sortering_{};
};

// The lines of the standard list and then of the own list whose lower-case
// form begins with (`begin`) or contains `tekst` (already in lower case).
QStringList Zoek_Regels(const QString& tekst, bool begin);

// Percent-encodes a value for the query of a request: its Windows-1252
// bytes, letters, digits and "-", "_", ".", "~" kept, every other byte as
// "%" and two upper-case hexadecimal digits.
QByteArray Query_Waarde(QStringView waarde);

// The food records of an internet search reply: every piece before a "¼",
// in reply order, that is a record a meal takes from another program
// (`Is_Maaltijdrecord`, core/Sleeptekst.h); any other piece is left out.
QStringList Zoek_Records(QStringView antwoord);

// The largest search reply accepted, and the time without progress after
// which a search request fails (tests shorten it).
inline constexpr qint64 Max_Zoekantwoord = 4 * 1024 * 1024;
inline int Zoek_Timeout_Ms = 60 * 1000;

// The sort state shared by every opening of the window while the program
// runs: the direction toggle of the numeric sort and, per view, the column it
// was last sorted by as text (0 none).
inline bool Sorteer_Omgekeerd = false;
inline std::array<int, 5> Sorteer_Kolom{}; // Zoeken, Eigen, Favo, Internet at 1..4

} // namespace dv
