// The main window as built: its menus, toolbars and status bar, their texts
// and pictures, and the states that the rest of the program sets on them.

#include "DV_Core.h"

#include "DV_Core_Intern.h"
#include "Plaatjes.h"
#include "core/Declarations_language_vars.h"
#include "core/Getallen.h"
#include "core/Implementatie.h"
#include "core/Menustatus.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace dv {

namespace {
using hoofdvenster::Opdracht;

// ---- The menus -----------------------------------------------------------

// One entry of the menu bar, in order. `ouder` is the menu it sits in ("" for
// the menu bar); `item` the `Taal_Core` entry of its caption (-1 for a
// separator); `ontwerp` the caption it has before any language is loaded.
struct Menudef {
    const char* ouder;
    const char* naam;
    int item;
    const char* ontwerp;
    // The shortcut text, read by QKeySequence in Maak_Menus; an empty text gives the item no
    // shortcut.
    const char* toets;
    // True makes the entry a submenu that later entries can name as their `ouder`, so every
    // submenu must come before its items in `Menus`.
    bool menu;
};

// Maak_Menus reads this list in order, and Set_Taal reads it again to set the captions. Each
// `naam` must be unique, because `menuActies_` is keyed by it and a second entry would replace the
// first. The one entry with a null `ontwerp` gets a design caption built from "Visit " and the
// food server's host.
constexpr Menudef Menus[] = {
    {"", "mnu_bestand", 0, "File", "", true},
    {"mnu_bestand", "mnu_startupwizzard", 1, "Wizard", "Ctrl+F1", false},
    {"mnu_bestand", "mnu_bar_10", -1, "-", "", false},
    {"mnu_bestand", "mnu_new", 2, "New file", "Ctrl+N", false},
    {"mnu_bestand", "mnu_browse", 3, "Open file", "Ctrl+O", false},
    {"mnu_bestand", "mnu_bestand_opslaan", 4, "Save file", "Ctrl+S", false},
    {"mnu_bestand", "mnu_bar_11", -1, "-", "", false},
    {"mnu_bestand", "mnu_exporteer", 5, "Export to ...", "", true},
    {"mnu_exporteer", "mnu_exporteer_html", 6, "HMTL for email", "", false},
    {"mnu_exporteer", "mnu_exporteer_xml", 87, "XML for email", "", false},
    {"mnu_exporteer", "mnu_exporteer_dta", 7, "DTA for websites", "", false},
    {"mnu_bestand", "mnu_bar_12", -1, "-", "", false},
    {"mnu_bestand", "mnu_properties", 8, "Dorvane settings", "", false},
    {"mnu_bestand", "mnu_file_properties", 9, "Profile settings", "Ctrl+E", false},
    {"mnu_bestand", "mnu_bar_13", -1, "-", "", false},
    {"mnu_bestand", "mnu_printen", 10, "Print", "", true},
    {"mnu_printen", "mnu_print_dag", 11, "Print summary of this day", "", false},
    {"mnu_printen", "mnu_print_reis", 12, "Print a travel form", "", false},
    {"mnu_bestand", "mnu_bestand_sluiten", 13, "Close", "Ctrl+X", false},
    {"", "mnu_consumpties", 14, "Consumption screens", "", true},
    {"mnu_consumpties", "mnu_in_ochtend", 15, "Morning consumptions", "F2", false},
    {"mnu_consumpties", "mnu_in_middag", 16, "Afternoon consumptions", "F3", false},
    {"mnu_consumpties", "mnu_in_avond", 17, "Evening consumptions", "F4", false},
    {"mnu_consumpties", "mnu_bar_20", -1, "-", "", false},
    {"mnu_consumpties", "mnu_in_notities", 18, "Today's diary", "F11", false},
    {"", "mnu_opties", 19, "Options", "", true},
    {"mnu_opties", "mnu_item_info", 20, "Food item details", "", false},
    {"mnu_opties", "mnu_item_voegtoe", 21, "Add new food item", "", false},
    {"mnu_opties", "mnu_item_del", 22, "Remove food item", "", false},
    {"mnu_opties", "mnu_bar_30", -1, "-", "", false},
    {"mnu_opties", "mnu_item_favo", 23, "Add to favourites", "", false},
    {"", "mnu_resultaten", 24, "Statistics", "", true},
    {"mnu_resultaten", "mnu_uit_daguittreksel", 25, "Summary of this day", "F5", false},
    {"mnu_resultaten", "mnu_uit_meerdaagsuittreksel", 26, "Trend", "F6", false},
    {"", "mnu_tabellen", 27, "Tables", "", true},
    {"mnu_tabellen", "mnu_voedingswaarde_tabel", 28, "Food items", "Ctrl+L", false},
    {"", "mnu_extra", 29, "Extra", "", true},
    {"mnu_extra", "mnu_weegschaal", 30, "Food comparison", "Ctrl+W", false},
    {"mnu_extra", "mnu_website_zirvel", 100, nullptr, "F12", false},
    {"mnu_extra", "mnu_bar_60", -1, "-", "", false},
    {"mnu_extra", "mnu_reset_taal", 93, "Repair language files", "", false},
    {"mnu_extra", "mnu_bar_61", -1, "-", "", false},
    {"mnu_extra", "mnu_diagnose", 113, "System diagnose", "F8", false},
    {"", "mnu_informatie", 96, "Information", "", true},
    {"mnu_informatie", "mnu_help_index", 99, "Help index", "F1", false},
    {"mnu_informatie", "mnu_about", 32, "About Dorvane FOOD", "", false},
    {"mnu_informatie", "mnu_bar_70", -1, "-", "", false},
    {"mnu_informatie", "mnu_website", 97, "Tessvik website", "", false},
    {"mnu_informatie", "mnu_check_updates", 31, "Internet updates", "Ctrl+U", false},
};

// The menu pictures: menu position in the bar, item position, picture.
struct Menuplaatje {
    // Both positions count every action, separators included. For example, {0, 11} is the twelfth
    // action of the first menu, File: wizard, bar, new, open, save, bar, export, bar, two settings
    // items, bar, then Print.
    int menu;
    int item;
    Plaatje plaatje;
};
// Set_Menu_Iconen reads this list. The menu positions 0 to 6 follow the top-level order of
// `Menus`: File, Consumption screens, Options, Statistics, Tables, Extra, Information.
constexpr Menuplaatje Menuplaatjes[] = {
    {0, 0, Plaatje::Wizard},       {0, 2, Plaatje::Nieuw},       {0, 3, Plaatje::Openen},
    {0, 4, Plaatje::Opslaan},      {0, 8, Plaatje::Instellingen}, {0, 9, Plaatje::Profiel},
    {0, 11, Plaatje::Printen},     {1, 0, Plaatje::Ochtend},     {1, 1, Plaatje::Middag},
    {1, 2, Plaatje::Avond},        {1, 4, Plaatje::Dagboek},     {2, 0, Plaatje::Info},
    {2, 1, Plaatje::Toevoegen},    {2, 2, Plaatje::Verwijderen}, {2, 4, Plaatje::Favoriet},
    {3, 0, Plaatje::Uittreksel},   {3, 1, Plaatje::Trend},       {4, 0, Plaatje::Lijsten},
    {5, 5, Plaatje::Diagnose},     {6, 0, Plaatje::Help},
};

// ---- The toolbars -----------------------------------------------------------

enum class Soort { Scheiding, Knop, Schakelaar, Uitklap, Opvulling };

// One toolbar slot. `soort` alone decides what Maak_Toolbars builds; for Scheiding and Opvulling
// the picture is not used and both texts are -1.
struct Knopdef {
    Soort soort;
    Plaatje plaatje;
    int tip;      // Taal_Core entry of the tooltip
    int tekst;    // Taal_Core entry of the caption
    const char* ontwerpTip;
    const char* ontwerpTekst;
};

// The index is the button number that the core and menu_toolbar_ButtonClick use, 1 to 22. Entry 0
// only pads the table so the numbers line up. Button 5 is the only Uitklap, so it is the only one
// that gets the print drop-down.
constexpr Knopdef Hoofdknoppen[23] = {
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""}, // (no button 0)
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Nieuw, 33, 114, "Start new file or user", "New"},
    {Soort::Knop, Plaatje::Openen, 34, 115, "Open file", "Open"},
    {Soort::Knop, Plaatje::Opslaan, 35, 116, "Save file", "Save"},
    {Soort::Uitklap, Plaatje::Printen, 36, 117, "Print", "Print"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Profiel, 37, 118, "Profile and settings of today", "Profile"},
    {Soort::Schakelaar, Plaatje::Lijsten, 38, 119, "Food item lists", "Foods"},
    {Soort::Opvulling, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Schakelaar, Plaatje::Consumpties, 39, 120, "Open the consumption windows", "Consump."},
    {Soort::Schakelaar, Plaatje::Dagboek, 42, 121, "Today's diary", "Diary"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Schakelaar, Plaatje::Uittreksel, 43, 122, "Summary and statistics of this day", "Summary"},
    {Soort::Schakelaar, Plaatje::Trend, 44, 123, "Trends of current user", "Trend"},
    {Soort::Knop, Plaatje::Rapport, 45, 124, "Export summary to HTML page", "Report"},
    {Soort::Schakelaar, Plaatje::Vergelijken, 46, 125, "Food comparison", "Compare"},
    {Soort::Opvulling, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Instellingen, 47, 126, "Dorvane settings", "Settings"},
    {Soort::Knop, Plaatje::Info, 48, 127, "About Tessvik", "Tessvik"},
    {Soort::Knop, Plaatje::Bijwerken, 49, 128, "Check for newer version of Dorvane FOOD", "Update"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Help, 99, 129, "Help index", "Help"},
};

// Quick buttons 1 to 6: 1, 4 and 6 are separators, and 2, 3 and 5 are the buttons that
// Toolbar_quickscreens_ButtonClick receives.
constexpr Knopdef Snelknoppen[7] = {
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""}, // (no button 0)
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Vier_Schermen, 50, 85, "Show all default screens", "Default input screens"},
    {Soort::Knop, Plaatje::Alle_Schermen, 51, 86, "Show default screens and small summary", "Open all input screens"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Standaard, 53, 88, "Reset all screens to their default sizes", "Default screen values"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
};

// Makes the object name of a toolbar slot: the toolbar's name, an underscore, then the index as
// Geheel writes it.
QString Knopnaam(const char* balk, int index)
{
    return QString::fromLatin1(balk) + u'_' + Geheel(index);
}

} // namespace

// =============================================================================

// ---- Building the window ------------------------------------------------------

void DV_Core::Maak_Menus()
{
    // The submenus made so far, by name. A parent is looked up here, which is why a parent must be
    // listed before its children.
    QHash<QString, QMenu*> menus;
    for (const Menudef& d : Menus) {
        const QString naam = QString::fromLatin1(d.naam);
        const QString ontwerp = d.ontwerp ? QString::fromLatin1(d.ontwerp)
                                          : QStringLiteral("Visit ") + implementatie::Voedingsserver_Host_EN.toString();
        // An empty `ouder` gives a null parent, and the entry goes straight onto the menu bar.
        QMenu* ouder = *d.ouder ? menus.value(QString::fromLatin1(d.ouder)) : nullptr;
        QAction* actie = nullptr;
        if (d.menu) {
            QMenu* menu = ouder ? ouder->addMenu(ontwerp) : menuBar()->addMenu(ontwerp);
            menu->setObjectName(naam);
            menus.insert(naam, menu);
            // The submenu is stored by its menuAction, so that disabling that action through
            // Zet_Menu_Ingeschakeld disables the whole menu, as Bereikbaar checks.
            actie = menu->menuAction();
        } else if (d.item < 0) {
            // Separators are stored and named too, so their positions count in Menuplaatjes and
            // their names can be looked up.
            actie = ouder->addSeparator();
        } else {
            actie = ouder->addAction(ontwerp);
            if (*d.toets) actie->setShortcut(QKeySequence(QString::fromLatin1(d.toets)));
            actie->setShortcutContext(Qt::WindowShortcut);
            // The click goes through Menu_Click by name, but only when Bereikbaar says the item is
            // reachable. This guard matters for shortcuts, which fire even while the parent menu
            // is disabled.
            connect(actie, &QAction::triggered, this, [this, naam, actie] {
                if (Bereikbaar(actie)) Menu_Click(naam);
            });
        }
        actie->setObjectName(naam);
        menuActies_.insert(naam, actie);
        // Only items inside a menu get a parent here. Top-level menus have none, and that ends the
        // walk in Bereikbaar.
        if (ouder) menuOuder_.insert(actie, ouder);
    }
    // The shortcuts of the items work while the window has the focus, also
    // when their menu has never been opened.
    for (QAction* actie : std::as_const(menuActies_))
        if (!actie->shortcut().isEmpty()) addAction(actie);
}

// Walks from the item up through its menus. For mnu_exporteer_html, the walk checks the item, then
// the export submenu's action, then File's action, and stops because File has no parent. If any of
// these is disabled, the result is false.
bool DV_Core::Bereikbaar(QAction* actie) const
{
    // An item under a disabled menu cannot be reached, not by its shortcut
    // either.
    if (!actie->isEnabled()) return false;
    for (QMenu* menu = menuOuder_.value(actie); menu; menu = menuOuder_.value(menu->menuAction()))
        if (!menu->menuAction()->isEnabled()) return false;
    return true;
}

void DV_Core::Maak_Toolbars()
{
    menu_toolbar = new QToolBar(this);
    menu_toolbar->setObjectName(QStringLiteral("menu_toolbar"));
    // The toolbar is fixed in place, so Snelbalk_Top and the window sizes can count on the layout
    // staying put.
    menu_toolbar->setMovable(false);
    menu_toolbar->setFloatable(false);
    menu_toolbar->setIconSize(QSize(24, 24));
    menu_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, menu_toolbar);
    // The loop starts at 1, so index 0 of knoppen_ stays null.
    for (int k = 1; k <= 22; ++k) {
        const Knopdef& d = Hoofdknoppen[k];
        const QString naam = Knopnaam("menu_toolbar", k);
        QAction* actie = nullptr;
        switch (d.soort) {
        case Soort::Scheiding:
            actie = menu_toolbar->addSeparator();
            actie->setObjectName(naam);
            break;
        case Soort::Opvulling: {
            // A spacer is a blank widget 12 pixels wide. Its action is still stored, so the button
            // numbers after it keep their places.
            auto* gat = new QWidget(menu_toolbar);
            gat->setObjectName(naam);
            gat->setFixedWidth(12);
            actie = menu_toolbar->addWidget(gat);
            break;
        }
        case Soort::Knop:
        case Soort::Schakelaar:
        case Soort::Uitklap: {
            actie = menu_toolbar->addAction(Knop_Icoon(d.plaatje), QString::fromLatin1(d.ontwerpTekst));
            platform::Zet_Tip(actie, QString::fromLatin1(d.ontwerpTip));
            // Only switches can be checked, and Zet_Knop_Ingedrukt ignores every other button.
            actie->setCheckable(d.soort == Soort::Schakelaar);
            // The tool button that the toolbar made for the action gets the slot's name, since
            // separators and spacers carry the name on their action or widget instead.
            auto* knop = qobject_cast<QToolButton*>(menu_toolbar->widgetForAction(actie));
            knop->setObjectName(naam);
            if (d.soort == Soort::Uitklap) {
                // The drop-down menu belongs to the tool button. Set_Taal later replaces its two
                // English captions with entries 94 and 95.
                knop5_menu_ = new QMenu(knop);
                knop5_menu_->setObjectName(naam + QStringLiteral("_menu"));
                for (int item = 1; item <= 2; ++item) {
                    QAction* keuze = knop5_menu_->addAction(QString::fromLatin1(
                        item == 1 ? "Print summary of this day" : "Print travel form"));
                    keuze->setObjectName(naam + u'_' + Geheel(item));
                    // Item 1 or 2 is passed on, matching the index that
                    // menu_toolbar_ButtonMenuClick expects.
                    connect(keuze, &QAction::triggered, this, [this, item] { menu_toolbar_ButtonMenuClick(item); });
                }
                knop->setMenu(knop5_menu_);
                // With this mode, the main part of button 5 still sends ButtonClick(5), and only
                // the arrow opens the menu.
                knop->setPopupMode(QToolButton::MenuButtonPopup);
            }
            connect(actie, &QAction::triggered, this, [this, k] { menu_toolbar_ButtonClick(k); });
            break;
        }
        }
        // Every index from 1 to 22 gets an action, even separators and spacers, so the range
        // checks in the Zet_ methods are enough to avoid null pointers.
        knoppen_[k] = actie;
    }

    // The break puts the quick-screens toolbar on its own row below the main toolbar.
    addToolBarBreak(Qt::TopToolBarArea);
    Toolbar_quickscreens = new QToolBar(this);
    Toolbar_quickscreens->setObjectName(QStringLiteral("Toolbar_quickscreens"));
    Toolbar_quickscreens->setMovable(false);
    Toolbar_quickscreens->setFloatable(false);
    Toolbar_quickscreens->setIconSize(QSize(16, 16));
    Toolbar_quickscreens->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, Toolbar_quickscreens);
    for (int k = 1; k <= 6; ++k) {
        const Knopdef& d = Snelknoppen[k];
        const QString naam = Knopnaam("Toolbar_quickscreens", k);
        QAction* actie = nullptr;
        if (d.soort == Soort::Scheiding) {
            actie = Toolbar_quickscreens->addSeparator();
            actie->setObjectName(naam);
        } else {
            actie = Toolbar_quickscreens->addAction(Knop_Icoon(d.plaatje), QString::fromLatin1(d.ontwerpTekst));
            platform::Zet_Tip(actie, QString::fromLatin1(d.ontwerpTip));
            // The tool button gets the slot's name, as on the main toolbar.
            Toolbar_quickscreens->widgetForAction(actie)->setObjectName(naam);
            connect(actie, &QAction::triggered, this, [this, k] { Toolbar_quickscreens_ButtonClick(k); });
        }
        snelknoppen_[k] = actie;
    }
}

void DV_Core::Maak_Statusbar()
{
    QStatusBar* balk = statusBar();
    balk->setObjectName(QStringLiteral("StatusBar"));
    // The size grip is switched off, so Statusbar_Breedte does not have to leave room for it.
    balk->setSizeGripEnabled(false);
    for (int p = 1; p <= 4; ++p) {
        auto* paneel = new QLabel(balk);
        // The labels are stored at 1 to 4, and panelen_[0] stays null.
        paneel->setObjectName(QStringLiteral("StatusBar_") + Geheel(p));
        paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Plain text keeps the texts from the core from being read as rich text.
        paneel->setTextFormat(Qt::PlainText);
        balk->addWidget(paneel);
        panelen_[p] = paneel;
    }
    // Panel 4 shows the computer's date by itself.
    Zet_Datumpaneel();
    // The timer is owned by the window. Refreshing once a minute makes a change of day show in
    // panel 4 within a minute.
    auto* klok = new QTimer(this);
    klok->setInterval(60 * 1000);
    connect(klok, &QTimer::timeout, this, &DV_Core::Zet_Datumpaneel);
    klok->start();
}

void DV_Core::Zet_Datumpaneel()
{
    // The check lets this be called before Maak_Statusbar has made panel 4.
    if (panelen_[4]) panelen_[4]->setText(Korte_Datum(platform::systeem().nu().date()));
}

// ---- Texts and pictures --------------------------------------------------------------

void DV_Core::Set_toolbar_teksten()
{
    // Errors inside are trapped and reported under the code "#F4-30".
    Opdracht("#F4-30", [this] {
        const QString& help = Settings[SettingsLid::Toon_Help];
        // Any setting other than "0" or "1", an empty one included, leaves the captions and the
        // button style as they are.
        if (help != u"0" && help != u"1") return;
        const bool tonen = help == u"1";
        for (int k = 1; k <= 22; ++k) {
            const Knopdef& d = Hoofdknoppen[k];
            if (d.tekst < 0) continue;
            // When texts are off, the caption is cleared and the style is set to icons only, so
            // the buttons shrink.
            knoppen_[k]->setText(tonen ? Taal_Core[d.tekst] : QString());
        }
        menu_toolbar->setToolButtonStyle(tonen ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    });
}

void DV_Core::Set_Taal()
{
    // Runs all the text setters again. Maak_Menus and Maak_Toolbars must have run first, because
    // the lookups below assume every name and button exists.
    Set_toolbar_teksten();
    setWindowTitle(Programma_Titel);
    for (const Menudef& d : Menus)
        if (d.item >= 0) menuActies_.value(QString::fromLatin1(d.naam))->setText(Taal_Core[d.item]);
    for (int k = 1; k <= 22; ++k)
        if (Hoofdknoppen[k].tip >= 0) platform::Zet_Tip(knoppen_[k], Taal_Core[Hoofdknoppen[k].tip]);
    // Items 1 and 2 of the print drop-down are actions 0 and 1 here.
    const QList<QAction*> keuzes = knop5_menu_->actions();
    keuzes[0]->setText(Taal_Core[94]);
    keuzes[1]->setText(Taal_Core[95]);
    for (int k = 1; k <= 6; ++k)
        if (Snelknoppen[k].tekst >= 0) snelknoppen_[k]->setText(Taal_Core[Snelknoppen[k].tekst]);
    for (int k = 1; k <= 6; ++k)
        if (Snelknoppen[k].tip >= 0) platform::Zet_Tip(snelknoppen_[k], Taal_Core[Snelknoppen[k].tip]);
    // Panel 1's tooltip is entry 54 followed directly by the version.
    platform::Zet_Tip(panelen_[1], Taal_Core[54] + Programma_Versie);
    panelen_[2]->setText(Gebruikerspaneel()); // the user's panel follows the language at once
    Zet_Datumpaneel();                        // and so do the date's month names
}

void DV_Core::Set_Menu_Iconen()
{
    const QList<QAction*> balk = menuBar()->actions();
    for (const Menuplaatje& m : Menuplaatjes) {
        // A position that the menu bar or menu does not have is skipped rather than failing.
        if (m.menu >= balk.size() || !balk[m.menu]->menu()) continue;
        const QList<QAction*> items = balk[m.menu]->menu()->actions();
        if (m.item >= items.size()) continue;
        items[m.item]->setIcon(Menu_Icoon(m.plaatje));
    }
}

// ---- The controls as the core sees them ------------------------------------------------

void DV_Core::Zet_Knop_Ingeschakeld(int knop, bool aan)
{
    // Numbers outside 1 to 22 are ignored, index 0 included.
    if (knop >= 1 && knop <= 22) knoppen_[knop]->setEnabled(aan);
}

void DV_Core::Zet_Knop_Ingedrukt(int knop, bool ingedrukt)
{
    // A pressed state sent to a button that is not a switch is ignored.
    if (knop >= 1 && knop <= 22 && knoppen_[knop]->isCheckable()) knoppen_[knop]->setChecked(ingedrukt);
}

void DV_Core::Zet_Snelknop_Ingeschakeld(int knop, bool aan)
{
    if (knop >= 1 && knop <= 6) snelknoppen_[knop]->setEnabled(aan);
}

void DV_Core::Zet_Menu_Ingeschakeld(const QString& naam, bool aan)
{
    // An unknown name finds no action and changes nothing.
    if (QAction* actie = menuActies_.value(naam)) actie->setEnabled(aan);
}

int DV_Core::Buitenbreedte() const { return platform::naarTwips(Buitenrand().width()); }

int DV_Core::Buitenhoogte() const { return platform::naarTwips(Buitenrand().height()); }

int DV_Core::Snelbalk_Top() const
{
    // Measured from the top of the client area, under the menu bar.
    const int menu = menuBar()->isVisible() ? menuBar()->height() : 0;
    // The toolbar's top is measured from the top of the window. Taking away the visible menu bar's
    // height gives the offset into the client area.
    return platform::naarTwips(Toolbar_quickscreens->geometry().top() - menu);
}

int DV_Core::Statusbar_Breedte() const
{
    // What the four panels share: the status bar's width less the margin
    // before the first panel, the spaces between the panels and a margin as
    // wide after the last (the date panel), so that no panel touches the
    // window's edge.
    int links = 0;
    int tussen = 0;
    const QLayout* buiten = statusBar()->layout();
    // Looks for the first box layout nested in the status bar's layout and takes its spacing as
    // the gap between panels. The left margin is counted only when the row begins with a spacer.
    for (int i = 0; buiten && i < buiten->count(); ++i) {
        if (const auto* rij = qobject_cast<const QBoxLayout*>(buiten->itemAt(i)->layout())) {
            tussen = std::max(0, rij->spacing());
            if (rij->count() > 0 && rij->itemAt(0)->spacerItem()) links = rij->itemAt(0)->sizeHint().width();
            break;
        }
    }
    // Two margins and three gaps, one between each pair of the four panels. For example, an
    // 800-pixel content width, a 2-pixel margin and a 6-pixel gap give 800 - 4 - 18 = 778 pixels,
    // which are then turned into twips.
    return platform::naarTwips(statusBar()->contentsRect().width() - 2 * links - 3 * tussen);
}

void DV_Core::Zet_Statuspaneel_Breedte(int paneel, int twips)
{
    // A width the status bar cannot take (below zero) is skipped.
    if (paneel < 1 || paneel > 4 || twips < 0) return;
    // The width comes in twips and is turned into pixels. A fixed width keeps the panel from
    // growing with its text.
    panelen_[paneel]->setFixedWidth(platform::naarPixels(twips));
}

void DV_Core::Zet_Statuspaneel(int paneel, const QString& tekst)
{
    if (paneel >= 1 && paneel <= 4) panelen_[paneel]->setText(tekst);
}

// The Options submenu, found through its stored menuAction. Maak_Menus must have run first.
QMenu* DV_Core::mnu_opties() const { return menuActies_.value(QStringLiteral("mnu_opties"))->menu(); }

} // namespace dv
