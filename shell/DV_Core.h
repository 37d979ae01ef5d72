#pragma once
// The main window: a multiple-document window holding the tool windows, with
// the menus, the main toolbar `menu_toolbar`, the quick-screens toolbar
// `Toolbar_quickscreens` and the status bar `StatusBar`. Its load is the
// program's start-up; its close asks before unsaved changes of the open day
// are lost. It also listens for the updater's close command.

#include "core/Vensters.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>

class QLabel;
class QMdiArea;
class QMenu;
class QPushButton;
class QSessionManager;
class QToolBar;
class QToolButton;

namespace dv {

namespace platform {
class Sluitkanaal;
enum class Antwoord;
}

class DV_Core final : public QMainWindow, public CoreVenster {
    Q_OBJECT
public:
    explicit DV_Core(QWidget* parent = nullptr);
    ~DV_Core() override;

    // The load event: the whole start-up sequence. Returns when the program
    // is idle (or when a modal window of the start-up closed the window).
    void Form_Load();

    // Public commands (also the Clicks of the menu items of the same name).
    void mnu_browse_Click();
    void mnu_help_index_Click();
    void mnu_new_Click();
    void mnu_reset_taal_Click();
    void mnu_website_Click();
    void mnu_properties_Click();
    // Texts.
    void Set_toolbar_teksten();
    void Set_Taal() override;

    // The dispatchers of the toolbars (index 1-based) and of the print
    // button's drop-down menu (item 1 or 2).
    void menu_toolbar_ButtonClick(int knop);
    void menu_toolbar_ButtonMenuClick(int item);
    void Toolbar_quickscreens_ButtonClick(int knop);

    // The menu `mnu_opties`, which the food lists window also uses as its
    // context menu.
    QMenu* mnu_opties() const;
    // The work area the tool windows open in.
    QMdiArea* Werkgebied() const { return werkgebied_; }
    // Whether the updater's close channel is open.
    bool Luistert_Naar_Updater() const;

    // CoreVenster
    void Unload() override { close(); }
    void Zet_Knop_Ingeschakeld(int knop, bool aan) override;
    void Zet_Knop_Ingedrukt(int knop, bool ingedrukt) override;
    void Zet_Snelknop_Ingeschakeld(int knop, bool aan) override;
    void Zet_Menu_Ingeschakeld(const QString& naam, bool aan) override;
    int Buitenbreedte() const override;
    int Buitenhoogte() const override;
    int Snelbalk_Top() const override;
    int Statusbar_Breedte() const override;
    void Zet_Statuspaneel_Breedte(int paneel, int twips) override;
    void Zet_Statuspaneel(int paneel, const QString& tekst) override;

signals:
    // The window has closed: the program ends.
    void Afgesloten();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Closes the modal windows that start-up opens after a close was asked.
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Maak_Menus();
    void Maak_Toolbars();
    void Maak_Statusbar();
    // Panel 4: today's date in the machine's short form, with the month
    // names of the language in use.
    void Zet_Datumpaneel();
    void Set_Menu_Iconen();
    void Pas_Minimum_Toe();
    void Pas_In_Scherm();
    void Wacht_Op_Raamrand();
    QMargins Raamrand() const;
    QRect Buitenrand() const;
    void Menu_Click(const QString& naam);
    bool Bereikbaar(QAction* actie) const;
    void cmd_data_Click();
    // The updater's close: as a user's close; during start-up it closes the
    // start-up's windows and ends the program.
    void Updater_Sluiten();
    // The desktop session ends: the exit question when the day is unsaved.
    void Sessie_Einde(QSessionManager& sessie);
    // The exit question; Ja lets the exit go on.
    platform::Antwoord Vraag_Afsluiten();

    // The commands.
    void mnu_startupwizzard_Click();
    void mnu_bestand_opslaan_Click();
    void Exporteer(const char* code);
    void mnu_file_properties_Click();
    void mnu_print_dag_Click();
    void mnu_print_reis_Click();
    void mnu_item_info_Click();
    void mnu_item_voegtoe_Click();
    void mnu_item_del_Click();
    void mnu_item_favo_Click();
    void mnu_website_zirvel_Click();
    void mnu_diagnose_Click();
    void mnu_about_Click();
    void mnu_check_updates_Click();
    void Print_Hint();
    void Schakel(const char* code, VensterId id, const float& openVlag);
    void mnu_uit_daguittreksel_Click();

    QMdiArea* werkgebied_ = nullptr;
    QToolBar* menu_toolbar = nullptr;
    QToolBar* Toolbar_quickscreens = nullptr;
    QMenu* knop5_menu_ = nullptr;
    std::array<QAction*, 23> knoppen_{};    // index 1..22
    std::array<QAction*, 7> snelknoppen_{}; // index 1..6
    std::array<QLabel*, 5> panelen_{};      // index 1..4
    QHash<QString, QAction*> menuActies_;   // every menu item and menu by control name
    QHash<QAction*, QMenu*> menuOuder_;     // the menu an item sits in
    QPushButton* cmd_data = nullptr;
    QPointer<QWidget> dataVenster_;
    platform::Sluitkanaal* sluitkanaal_ = nullptr;
    bool vanKanaal_ = false; // the close running came through the channel
    bool opstart_ = false;           // start-up runs (from the window shown on)
    bool opstartAfgebroken_ = false; // a close came during start-up
};

// Sets the openers of the main window and of the splash and About window.
void Registreer_Shell();

// The folder start-up takes as the program folder: the folder of the
// executable, unless tests set another (empty: back to the executable's).
void Zet_Programmamap(const QString& map);

} // namespace dv
