#pragma once
// The registry of windows. A window never reaches into another window's
// widgets: the core and the other windows call its public procedures through
// the interfaces below. Each window registers itself while it is loaded; the
// program registers how each kind of window is opened. Tests fill both with
// fakes. Core links Qt Core only, so nothing here knows a widget.

#include <QString>

#include <array>
#include <functional>

namespace dv {

enum class VensterId : int {
    Core,               // DV_Core, the main window
    Properties,         // DV_properties, settings dialog
    Bestand,            // DV_bestand, profile and day settings
    Browsefiles,        // DV_browsefiles, day browser
    Lijsten,            // DV_tb_lijsten, food lists
    Foodpopup,          // DV_foodpopup, food item details
    Add_Voedingsmiddel, // DV_add_voedingsmiddel, new food item
    Vochtend,           // DV_tb_vochtend, morning
    Vmiddag,            // DV_tb_vmiddag, afternoon
    Vavond,             // DV_tb_vavond, evening
    Daguittreksel,      // DV_tb_daguittreksel, day summary
    Notities,           // DV_tb_notities, diary
    Meerdaags,          // DV_tb_meerdaags, multi-day summary
    Weegschaal,         // DV_tb_weegschaal, food comparison
    Export_Html,        // DV_export_html, export dialog
    Popup,              // DV_popup, splash and About window
    Wizzard,            // DV_wizzard, start-up wizard
    Internet_Update,    // DV_tb_internet_update, version check
    Aantal
};

// What every window offers.
class Venster {
public:
    virtual ~Venster() = default;
    // Re-applies the window's texts from its language section.
    virtual void Set_Taal() {}
    // Closes (unloads) the window; its own unload handling runs.
    virtual void Unload() = 0;
};

// The main window, as the core sees it.
class CoreVenster : public Venster {
public:
    // Button `knop` (1-based) of the main toolbar `menu_toolbar`.
    virtual void Zet_Knop_Ingeschakeld(int knop, bool aan) = 0;
    virtual void Zet_Knop_Ingedrukt(int knop, bool ingedrukt) = 0;
    // Button `knop` (1-based) of the quick-screens toolbar `Toolbar_quickscreens`.
    virtual void Zet_Snelknop_Ingeschakeld(int knop, bool aan) = 0;
    // A menu or menu item by its control name (`mnu_opties`, `mnu_print_dag`, ...).
    virtual void Zet_Menu_Ingeschakeld(const QString& naam, bool aan) = 0;
    // The main window's outer size and the Top of `Toolbar_quickscreens`, in twips.
    virtual int Buitenbreedte() const = 0;
    virtual int Buitenhoogte() const = 0;
    virtual int Snelbalk_Top() const = 0;
    // The status bar `StatusBar`: its width, and panel `paneel` (1-based).
    virtual int Statusbar_Breedte() const = 0; // twips
    virtual void Zet_Statuspaneel_Breedte(int paneel, int twips) = 0;
    virtual void Zet_Statuspaneel(int paneel, const QString& tekst) = 0;
};

// The food lists window.
class LijstenVenster : public Venster {
public:
    virtual void Populate_Food_List_Custom() = 0;
    virtual void Populate_Food_List_Favo() = 0;
    virtual void CORE_show_info_mnu() = 0;
    virtual void CORE_Add_To_Favo() = 0;
    virtual void CORE_Del_Item() = 0;
};

// A meal window (morning, afternoon or evening).
class MaaltijdVenster : public Venster {
public:
    // `lbl_nfo_1` to `lbl_nfo_7` of the info panel (n is 1 to 7).
    virtual void Zet_Lbl_Nfo(int n, const QString& tekst) = 0;
    // Repaints the info panel `Info_bar`.
    virtual void Herteken_Info_bar() = 0;
    // The text boxes `var(0)` to `var(7)`.
    virtual void Zet_Var(int i, const QString& tekst) = 0;
    // Panel `paneel` (1-based) of the window's own status bar.
    virtual void Zet_Statuspaneel(int paneel, const QString& tekst) = 0;
    virtual void Refresh_Consumpties() = 0;
};

// The day summary.
class DaguittrekselVenster : public Venster {
public:
    // The seven day totals in the order of the nutrient vector: kilojoules,
    // kilocalories, unsaturated fat, saturated fat, sodium, protein, carbohydrates.
    virtual void Maak_Voedingsbehoefte(const float& kj, const float& kcal, const float& fatU, const float& fatS,
                                       const float& sodium, const float& protein, const float& carbs) = 0;
    // Redraws the list, top five, BMI panel and texts after a change of the
    // day or of the profile.
    virtual void Refresh_Daguittreksel() = 0;
};

// The multi-day summary.
class MeerdaagsVenster : public Venster {
public:
    virtual void Genereer_Voedingsbehoefte() = 0;
    // Recomputes every view after a change of the profile.
    virtual void Refresh_Meerdaagsuittreksel() = 0;
};

// The diary.
class NotitiesVenster : public Venster {
public:
    // Stores the box's text in the day's notes when it holds changes not yet
    // stored, by the rules of Save diary; false when the text was refused
    // (the diary has said why).
    virtual bool Bewaar_Werktekst() = 0;
};

// The day browser.
class BrowsefilesVenster : public virtual Venster {
public:
    // Rebuilds the user list and selects the current user.
    virtual void Refresh_GebruikersLijst() = 0;
    // Rebuilds the day list of the current user.
    virtual void Refresh_Files() = 0;
};

enum class Toon { Modeloos, Modaal };

class Vensters {
public:
    // The loaded window of a kind, or nullptr.
    Venster* venster(VensterId id) const { return geladen_[index(id)]; }
    template <class T>
    T* venster_als(VensterId id) const { return dynamic_cast<T*>(venster(id)); }

    // A window calls this from its load and, with nullptr, from its unload.
    void registreer(VensterId id, Venster* venster) { geladen_[index(id)] = venster; }

    // How a kind of window is opened (the program sets these at start-up).
    using Opener = std::function<void(Toon)>;
    void zet_opener(VensterId id, Opener opener) { openers_[index(id)] = std::move(opener); }
    // Loads and shows a window; a modal window returns when it is closed.
    // Nothing happens for a kind without an opener.
    void toon(VensterId id, Toon wijze = Toon::Modeloos) const
    {
        if (const auto& opener = openers_[index(id)]) opener(wijze);
    }
    // Unloads the window when it is loaded.
    void sluit(VensterId id) const
    {
        if (Venster* v = venster(id)) v->Unload();
    }
    // The window of a kind, loaded first when it is not: a call on a closed
    // window loads it, as the food lists window's list refreshes need.
    template <class T>
    T* geladen_als(VensterId id) const
    {
        if (!venster(id)) toon(id);
        return venster_als<T>(id);
    }

    CoreVenster* core() const { return venster_als<CoreVenster>(VensterId::Core); }
    LijstenVenster* lijsten() const { return venster_als<LijstenVenster>(VensterId::Lijsten); }
    LijstenVenster* lijsten_geladen() const { return geladen_als<LijstenVenster>(VensterId::Lijsten); }
    MaaltijdVenster* maaltijd(VensterId id) const { return venster_als<MaaltijdVenster>(id); }
    DaguittrekselVenster* daguittreksel() const { return venster_als<DaguittrekselVenster>(VensterId::Daguittreksel); }
    MeerdaagsVenster* meerdaags() const { return venster_als<MeerdaagsVenster>(VensterId::Meerdaags); }
    NotitiesVenster* notities() const { return venster_als<NotitiesVenster>(VensterId::Notities); }
    BrowsefilesVenster* browsefiles() const { return venster_als<BrowsefilesVenster>(VensterId::Browsefiles); }

    // Forgets every window and opener (tests).
    void wis()
    {
        geladen_.fill(nullptr);
        openers_.fill(Opener());
    }

private:
    static constexpr std::size_t index(VensterId id) { return static_cast<std::size_t>(id); }
    std::array<Venster*, static_cast<std::size_t>(VensterId::Aantal)> geladen_{};
    std::array<Opener, static_cast<std::size_t>(VensterId::Aantal)> openers_{};
};

// The one registry of the program.
Vensters& vensters();

} // namespace dv
