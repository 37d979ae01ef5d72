#include "DV_Core.h"

#include "DV_popup.h"
#include "Dialogen.h"
#include "Hoofdopdrachten.h"
#include "Kindvenster.h"
#include "Plaatjes.h"
#include "QtVertaling.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Implementatie.h"
#include "core/Mappen.h"
#include "core/Menustatus.h"
#include "core/Omgeving.h"
#include "core/OpenDag.h"
#include "core/Schermindeling.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Taalbestanden.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Sluitkanaal.h"
#include "platform/SpecialeMappen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QBoxLayout>
#include <QLayout>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>
#include <limits>

#ifndef DV_VERSIE_MAJOR
#define DV_VERSIE_MAJOR 2
#endif
#ifndef DV_VERSIE_MINOR
#define DV_VERSIE_MINOR 24
#endif

namespace dv {

namespace {
using platform::Antwoord;
using platform::Icoon;
using platform::Knoppen;
using platform::Melding;

const QString CRLF = QStringLiteral("\r\n");

// The smallest outer size of the main window.
constexpr int Min_Breedte_Twips = 12000;
constexpr int Min_Hoogte_Twips = 8600;

int Twips_Naar_Pixels_Omhoog(int twips)
{
    return (twips + platform::Twips_Per_Pixel - 1) / platform::Twips_Per_Pixel;
}

QString& programmamap_override()
{
    static QString map;
    return map;
}

// ---- The menus -----------------------------------------------------------

// One entry of the menu bar, in order. `ouder` is the menu it sits in ("" for
// the menu bar); `item` the `Taal_Core` entry of its caption (-1 for a
// separator); `ontwerp` the caption it has before any language is loaded.
struct Menudef {
    const char* ouder;
    const char* naam;
    int item;
    const char* ontwerp;
    const char* toets;
    bool menu;
};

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
    int menu;
    int item;
    Plaatje plaatje;
};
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

struct Knopdef {
    Soort soort;
    Plaatje plaatje;
    int tip;      // Taal_Core entry of the tooltip
    int tekst;    // Taal_Core entry of the caption
    const char* ontwerpTip;
    const char* ontwerpTekst;
};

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

constexpr Knopdef Snelknoppen[7] = {
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""}, // (no button 0)
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Vier_Schermen, 50, 85, "Show all default screens", "Default input screens"},
    {Soort::Knop, Plaatje::Alle_Schermen, 51, 86, "Show default screens and small summary", "Open all input screens"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
    {Soort::Knop, Plaatje::Standaard, 53, 88, "Reset all screens to their default sizes", "Default screen values"},
    {Soort::Scheiding, Plaatje::Nieuw, -1, -1, "", ""},
};

QString Knopnaam(const char* balk, int index)
{
    return QString::fromLatin1(balk) + u'_' + Geheel(index);
}

// Runs a command that traps its errors with its own code.
template <class F>
void Opdracht(const char* code, F&& f)
{
    Vang(QString::fromLatin1(code), std::forward<F>(f));
}

// ---- The developer's view of the tables -------------------------------------

QWidget* Maak_Dataweergave()
{
    auto* venster = new QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    venster->setObjectName(QStringLiteral("DV_data"));
    venster->setWindowTitle(QStringLiteral("Dorvane Database (Trebisk) [Programmeurs interface]"));
    auto* tabs = new QTabWidget(venster);
    auto lijst = [&](const char* naam, const QStringList& inhoud) {
        auto* l = new QListWidget;
        l->setObjectName(QString::fromLatin1(naam));
        l->addItems(inhoud);
        tabs->addTab(l, QString::fromLatin1(naam));
    };
    auto tekst = [&](const char* naam, const QString& inhoud) {
        auto* t = new QPlainTextEdit(inhoud);
        t->setObjectName(QString::fromLatin1(naam));
        t->setReadOnly(true);
        tabs->addTab(t, QString::fromLatin1(naam));
    };
    lijst("L_gegevens", DV_data.L_gegevens);
    lijst("L_ochtend", DV_data.L_ochtend);
    lijst("L_middag", DV_data.L_middag);
    lijst("L_avond", DV_data.L_avond);
    lijst("Default_list", DV_data.Default_list);
    lijst("lst_categorien", DV_data.lst_categorien);
    lijst("Custom_list", DV_data.Custom_list);
    lijst("Favorites_list", DV_data.Favorites_list);
    tekst("txt_notities", DV_data.txt_notities);
    tekst("txt_trenddata", DV_data.txt_trenddata);
    tekst("DV_bestand", DV_data.DV_bestand);
    auto* unload = platform::Maak<QPushButton>(venster, QStringLiteral("unload"));
    unload->setText(QStringLiteral("X"));
    QObject::connect(unload, &QPushButton::clicked, venster, &QWidget::hide);
    auto* indeling = new QVBoxLayout(venster);
    indeling->addWidget(tabs);
    indeling->addWidget(unload, 0, Qt::AlignRight);
    venster->resize(640, 480);
    return venster;
}

} // namespace

// =============================================================================

DV_Core::DV_Core(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("DV_Core"));
    setWindowTitle(QStringLiteral("Dorvane FOOD"));
    werkgebied_ = new QMdiArea(this);
    werkgebied_->setObjectName(QStringLiteral("Werkgebied"));
    setCentralWidget(werkgebied_);

    Maak_Menus();
    Maak_Toolbars();
    Maak_Statusbar();

    cmd_data = platform::Maak<QPushButton>(this, QStringLiteral("cmd_data"));
    cmd_data->setText(QStringLiteral("?"));
    cmd_data->setVisible(false);
    connect(cmd_data, &QPushButton::clicked, this, &DV_Core::cmd_data_Click);

    sluitkanaal_ = new platform::Sluitkanaal(this);
    connect(sluitkanaal_, &platform::Sluitkanaal::sluitGevraagd, this, &DV_Core::Updater_Sluiten, Qt::QueuedConnection);
    // The end of the desktop session is an exit like any other.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &DV_Core::Sessie_Einde, Qt::DirectConnection);

    // The design size: the screen's available area, frame included (the
    // frame is known once the window is shown, see Form_Load).
    Pas_In_Scherm();
    Pas_Minimum_Toe();

    vensters().registreer(VensterId::Core, this);
    Kindvenster::Zet_Werkgebied(werkgebied_);
}

DV_Core::~DV_Core()
{
    // Leave the registry first: the tool windows that die with this window
    // must not reach back into it.
    if (vensters().venster(VensterId::Core) == this) vensters().registreer(VensterId::Core, nullptr);
    if (Kindvenster::Werkgebied() == werkgebied_) Kindvenster::Zet_Werkgebied(nullptr);
    delete dataVenster_.data();
}

// ---- Building the window ------------------------------------------------------

void DV_Core::Maak_Menus()
{
    QHash<QString, QMenu*> menus;
    for (const Menudef& d : Menus) {
        const QString naam = QString::fromLatin1(d.naam);
        const QString ontwerp = d.ontwerp ? QString::fromLatin1(d.ontwerp)
                                          : QStringLiteral("Visit ") + implementatie::Voedingsserver_Host_EN.toString();
        QMenu* ouder = *d.ouder ? menus.value(QString::fromLatin1(d.ouder)) : nullptr;
        QAction* actie = nullptr;
        if (d.menu) {
            QMenu* menu = ouder ? ouder->addMenu(ontwerp) : menuBar()->addMenu(ontwerp);
            menu->setObjectName(naam);
            menus.insert(naam, menu);
            actie = menu->menuAction();
        } else if (d.item < 0) {
            actie = ouder->addSeparator();
        } else {
            actie = ouder->addAction(ontwerp);
            if (*d.toets) actie->setShortcut(QKeySequence(QString::fromLatin1(d.toets)));
            actie->setShortcutContext(Qt::WindowShortcut);
            connect(actie, &QAction::triggered, this, [this, naam, actie] {
                if (Bereikbaar(actie)) Menu_Click(naam);
            });
        }
        actie->setObjectName(naam);
        menuActies_.insert(naam, actie);
        if (ouder) menuOuder_.insert(actie, ouder);
    }
    // The shortcuts of the items work while the window has the focus, also
    // when their menu has never been opened.
    for (QAction* actie : std::as_const(menuActies_))
        if (!actie->shortcut().isEmpty()) addAction(actie);
}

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
    menu_toolbar->setMovable(false);
    menu_toolbar->setFloatable(false);
    menu_toolbar->setIconSize(QSize(24, 24));
    menu_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, menu_toolbar);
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
            actie->setCheckable(d.soort == Soort::Schakelaar);
            auto* knop = qobject_cast<QToolButton*>(menu_toolbar->widgetForAction(actie));
            knop->setObjectName(naam);
            if (d.soort == Soort::Uitklap) {
                knop5_menu_ = new QMenu(knop);
                knop5_menu_->setObjectName(naam + QStringLiteral("_menu"));
                for (int item = 1; item <= 2; ++item) {
                    QAction* keuze = knop5_menu_->addAction(QString::fromLatin1(
                        item == 1 ? "Print summary of this day" : "Print travel form"));
                    keuze->setObjectName(naam + u'_' + Geheel(item));
                    connect(keuze, &QAction::triggered, this, [this, item] { menu_toolbar_ButtonMenuClick(item); });
                }
                knop->setMenu(knop5_menu_);
                knop->setPopupMode(QToolButton::MenuButtonPopup);
            }
            connect(actie, &QAction::triggered, this, [this, k] { menu_toolbar_ButtonClick(k); });
            break;
        }
        }
        knoppen_[k] = actie;
    }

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
    balk->setSizeGripEnabled(false);
    for (int p = 1; p <= 4; ++p) {
        auto* paneel = new QLabel(balk);
        paneel->setObjectName(QStringLiteral("StatusBar_") + Geheel(p));
        paneel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        paneel->setTextFormat(Qt::PlainText);
        balk->addWidget(paneel);
        panelen_[p] = paneel;
    }
    // Panel 4 shows the computer's date by itself.
    Zet_Datumpaneel();
    auto* klok = new QTimer(this);
    klok->setInterval(60 * 1000);
    connect(klok, &QTimer::timeout, this, &DV_Core::Zet_Datumpaneel);
    klok->start();
}

void DV_Core::Zet_Datumpaneel()
{
    if (panelen_[4]) panelen_[4]->setText(Korte_Datum(platform::systeem().nu().date()));
}

QMargins DV_Core::Raamrand() const
{
    // The window manager's frame around the inner area; none before the
    // window is shown.
    const QWindow* raam = windowHandle();
    return raam && isVisible() ? raam->frameMargins() : QMargins();
}

QRect DV_Core::Buitenrand() const { return geometry().marginsAdded(Raamrand()); }

void DV_Core::Pas_In_Scherm()
{
    // The whole window, frame included, in the screen's available area, but
    // never below the smallest outer size.
    const QRect gebied = platform::systeem().beschikbaarGebied();
    const QMargins rand = Raamrand();
    const QRect binnen = gebied.marginsRemoved(rand);
    setGeometry(binnen.left(), binnen.top(),
                std::max(binnen.width(), Twips_Naar_Pixels_Omhoog(Min_Breedte_Twips) - rand.left() - rand.right()),
                std::max(binnen.height(), Twips_Naar_Pixels_Omhoog(Min_Hoogte_Twips) - rand.top() - rand.bottom()));
}

void DV_Core::Wacht_Op_Raamrand()
{
    // On X11 the window manager puts its frame around the window after it is
    // mapped, and only then are the frame's sizes known. The wait is short
    // and takes no input from the user.
    if (QGuiApplication::platformName() != u"xcb" || !windowHandle()) return;
    QElapsedTimer klok;
    klok.start();
    while (windowHandle()->frameMargins().isNull() && klok.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(5);
    }
}

void DV_Core::Pas_Minimum_Toe()
{
    const QSize rand = Buitenrand().size() - size();
    setMinimumSize(std::max(0, Twips_Naar_Pixels_Omhoog(Min_Breedte_Twips) - rand.width()),
                   std::max(0, Twips_Naar_Pixels_Omhoog(Min_Hoogte_Twips) - rand.height()));
}

// ---- Start-up ----------------------------------------------------------------------

void Zet_Programmamap(const QString& map) { programmamap_override() = map; }

void DV_Core::Form_Load()
{
    // 1-2. Folders of the machine and of the program.
    AppData_Map = Get_SpecialFolder(platform::Map_AppData);
    Documenten_Map = Get_SpecialFolder(platform::Map_Documenten);
    QString programma = programmamap_override();
    if (programma.isEmpty()) programma = QCoreApplication::applicationDirPath();
    if (!programma.endsWith(u'/')) programma += u'/';
    Programma_Map = programma;
    // 3. The folders of the program's data.
    Maak_Map(AppData_Map + QStringLiteral("/Tessvik/"));
    Maak_Map(Documenten_Map + QStringLiteral("/Dorvane FOOD"));
    Maak_Map(Documenten_Map + QStringLiteral("/Dorvane FOOD/My Users"));
    Maak_Map(Documenten_Map + QStringLiteral("/Dorvane FOOD/My Reports"));
    Maak_Map(Documenten_Map + QStringLiteral("/Dorvane FOOD/My Language"));
    // 4-8. Paths and fixed texts.
    Gebruikers_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Users/");
    Rapporten_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Reports/");
    Taal_Map = Documenten_Map + QStringLiteral("/Dorvane FOOD/My Language/");
    Help_Map = Programma_Map + QStringLiteral("Help/");
    Programma_Titel = QStringLiteral("Dorvane FOOD");
    Settings_Pad = Settings_Bestand(AppData_Map);
    Programma_Versie = Geheel(DV_VERSIE_MAJOR) + u'.' + Geheel(DV_VERSIE_MINOR);
    // 9. Fixed values.
    Max_Consumpties = 50;
    Decimaal_Teken_Start = Get_Decimaal_Teken();
    Versiecontrole_Gedaan = 0;
    Zet_Omrekenfactoren();
    Max_Notities = 5000;
    // 10. The splash, modal; the main window is not shown yet.
    vensters().toon(VensterId::Popup, Toon::Modaal);
    // 11-12. The main window and its menu pictures. From here on the updater
    // can ask this program to close, also while a window of the start-up is
    // open.
    show();
    // The window, frame included, fits the screen's available area; the
    // layout of the tool windows is computed from the size it really got.
    Wacht_Op_Raamrand();
    Pas_In_Scherm();
    Pas_Minimum_Toe();
    opstart_ = true;
    sluitkanaal_->luister(Programma_Titel);
    struct Einde_Opstart {
        DV_Core* core;
        ~Einde_Opstart()
        {
            core->opstart_ = false;
            QCoreApplication::instance()->removeEventFilter(core);
        }
    } einde_opstart{this};
    // A close asked for during start-up: the rest of start-up is skipped and
    // the program ends, the settings file as it was.
    const auto afgebroken = [this] {
        if (!opstartAfgebroken_) return false;
        opstart_ = false;
        close();
        return true;
    };
    if (layout()) layout()->activate(); // the toolbars have their places before the layout is computed
    Set_Menu_Iconen();
    // 13-14. The settings (a first start runs its own sequence in here).
    Laad_Settings();
    if (afgebroken()) return;
    Default_Settings();
    // 15-17. Databases, layout, language files.
    Laad_Databases();
    if (afgebroken()) return;
    Bereken_Schermindeling();
    Check_Taal_Bestanden();
    if (afgebroken()) return;
    // 18. A users folder of the user's own choice. An empty path keeps the
    // standard folder: an empty users folder would put the users' data in
    // whatever folder the program was started from.
    const auto eigen = Lees_Strikt(Settings[SettingsLid::Eigen_Map]);
    if (eigen && *eigen == 1 && !Settings[SettingsLid::Map_Pad].isEmpty()) {
        Gebruikers_Map = Settings[SettingsLid::Map_Pad];
        if (!Gebruikers_Map.endsWith(u'/') && !Gebruikers_Map.endsWith(u'\\')) Gebruikers_Map += u'/';
    }
    // 19-21. Service addresses, the chosen language, the texts.
    Set_Server_URLs();
    if (Is_Veilige_Naam(Settings[SettingsLid::Taalbestand]))
        Laad_Taalbestand(Taal_Map + Settings[SettingsLid::Taalbestand]);
    Volg_Taal();
    if (afgebroken()) return;
    Set_Taal();
    // 22-26. Environment checks, commands and status bar.
    Check_Resolutie();
    if (afgebroken()) return;
    Check_Decimaal_Gewijzigd();
    if (afgebroken()) return;
    Check_Tekenset();
    if (afgebroken()) return;
    Set_Menu_Status();
    Set_Statusbar();
    Check_Decimaal_Teken();
    if (afgebroken()) return;
    Set_Taal();
    // 27. The main window takes the focus.
    activateWindow();
    setFocus();
    // 28. The wizard.
    if (Settings[SettingsLid::Toon_Wizard] == u"1") vensters().toon(VensterId::Wizzard, Toon::Modaal);
    if (afgebroken()) return;
    // 29-30. One start more, and the settings to disk.
    const qint64 starts = Lees_Cijfers(Settings[SettingsLid::Startups]);
    Settings[SettingsLid::Startups] = Geheel(starts < std::numeric_limits<qint64>::max() ? starts + 1 : starts);
    Bewaar_Settings();
}

namespace {
// Closes a modal window of the start-up: a dialog as if cancelled, a message
// box included.
void Sluit_Modaal(QWidget* venster)
{
    if (auto* dialoog = qobject_cast<QDialog*>(venster)) dialoog->reject();
    else venster->close();
}

bool Is_Modaal(const QWidget* venster)
{
    return venster->isWindow() && venster->isVisible() &&
           (venster->windowModality() != Qt::NonModal || (qobject_cast<const QDialog*>(venster) &&
                                                          static_cast<const QDialog*>(venster)->isModal()));
}
} // namespace

void DV_Core::Updater_Sluiten()
{
    if (!opstart_) {
        // Another program asks: the question that may follow comes to the
        // front, over that program's window.
        vanKanaal_ = true;
        QPointer<DV_Core> zelf(this);
        close();
        if (zelf) vanKanaal_ = false;
        return;
    }
    // During start-up: the windows of the start-up close, innermost first,
    // and any that the start-up would still open closes as it shows.
    if (opstartAfgebroken_) return;
    opstartAfgebroken_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    while (QWidget* modaal = QApplication::activeModalWidget()) {
        if (modaal == this) break;
        Sluit_Modaal(modaal);
        if (QApplication::activeModalWidget() == modaal) break; // it would not close
    }
    for (QWidget* venster : QApplication::topLevelWidgets())
        if (venster != this && Is_Modaal(venster)) Sluit_Modaal(venster);
}

bool DV_Core::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show && object->isWidgetType()) {
        auto* venster = static_cast<QWidget*>(object);
        if (!opstart_) {
            QCoreApplication::instance()->removeEventFilter(this);
        } else if (venster != this && Is_Modaal(venster)) {
            QPointer<QWidget> wacht(venster);
            QTimer::singleShot(0, this, [wacht] {
                if (wacht) Sluit_Modaal(wacht);
            });
        }
    }
    return QMainWindow::eventFilter(object, event);
}

void DV_Core::Sessie_Einde(QSessionManager& sessie)
{
    // The same question as at every exit. Nothing is saved; on No the end of
    // the session is cancelled where the session manager allows it.
    if (Dag_Gewijzigd != 1) return;
    sessie.allowsInteraction(); // asks the session manager's leave to ask
    const bool blijf = Vraag_Afsluiten() != Antwoord::Ja;
    sessie.release();
    if (blijf) sessie.cancel();
}

Antwoord DV_Core::Vraag_Afsluiten()
{
    const QString tekst = Taal_Core[105] + CRLF + Taal_Core[106];
    // Enter keeps the day. Asked by another program, the question also comes
    // to the front: the user may be typing elsewhere.
    if (vanKanaal_)
        return platform::Melding_Voorgrond({this, Antwoord::Nee}, tekst, Knoppen::JaNee, Icoon::Vraag, Taal_Core[104]);
    return Melding(tekst, Knoppen::JaNee, Icoon::Vraag, Taal_Core[104], Antwoord::Nee);
}

bool DV_Core::Luistert_Naar_Updater() const { return sluitkanaal_->luistert(); }

// ---- Close, resize, unload ----------------------------------------------------------

void DV_Core::closeEvent(QCloseEvent* event)
{
    if (Dag_Gewijzigd == 1) {
        const Antwoord antwoord = Vraag_Afsluiten();
        if (antwoord != Antwoord::Ja) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Unload: the developer's view of the tables goes with the window.
    if (dataVenster_) dataVenster_->close();
    emit Afgesloten();
}

void DV_Core::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    // The frame is known once the window is shown: the smallest size is the
    // outer one.
    Pas_Minimum_Toe();
    const QSize rand = Buitenrand().size() - size();
    const int breedte = Twips_Naar_Pixels_Omhoog(Min_Breedte_Twips) - rand.width();
    const int hoogte = Twips_Naar_Pixels_Omhoog(Min_Hoogte_Twips) - rand.height();
    if (width() < breedte || height() < hoogte) resize(std::max(width(), breedte), std::max(height(), hoogte));
    Set_Statusbar();
}

void DV_Core::cmd_data_Click()
{
    if (!dataVenster_) dataVenster_ = Maak_Dataweergave();
    dataVenster_->show();
    dataVenster_->raise();
}

// ---- Texts and pictures --------------------------------------------------------------

void DV_Core::Set_toolbar_teksten()
{
    Opdracht("#F4-30", [this] {
        const QString& help = Settings[SettingsLid::Toon_Help];
        if (help != u"0" && help != u"1") return;
        const bool tonen = help == u"1";
        for (int k = 1; k <= 22; ++k) {
            const Knopdef& d = Hoofdknoppen[k];
            if (d.tekst < 0) continue;
            knoppen_[k]->setText(tonen ? Taal_Core[d.tekst] : QString());
        }
        menu_toolbar->setToolButtonStyle(tonen ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    });
}

void DV_Core::Set_Taal()
{
    Set_toolbar_teksten();
    setWindowTitle(Programma_Titel);
    for (const Menudef& d : Menus)
        if (d.item >= 0) menuActies_.value(QString::fromLatin1(d.naam))->setText(Taal_Core[d.item]);
    for (int k = 1; k <= 22; ++k)
        if (Hoofdknoppen[k].tip >= 0) platform::Zet_Tip(knoppen_[k], Taal_Core[Hoofdknoppen[k].tip]);
    const QList<QAction*> keuzes = knop5_menu_->actions();
    keuzes[0]->setText(Taal_Core[94]);
    keuzes[1]->setText(Taal_Core[95]);
    for (int k = 1; k <= 6; ++k)
        if (Snelknoppen[k].tekst >= 0) snelknoppen_[k]->setText(Taal_Core[Snelknoppen[k].tekst]);
    for (int k = 1; k <= 6; ++k)
        if (Snelknoppen[k].tip >= 0) platform::Zet_Tip(snelknoppen_[k], Taal_Core[Snelknoppen[k].tip]);
    platform::Zet_Tip(panelen_[1], Taal_Core[54] + Programma_Versie);
    panelen_[2]->setText(Gebruikerspaneel()); // the user's panel follows the language at once
    Zet_Datumpaneel();                        // and so do the date's month names
}

void DV_Core::Set_Menu_Iconen()
{
    const QList<QAction*> balk = menuBar()->actions();
    for (const Menuplaatje& m : Menuplaatjes) {
        if (m.menu >= balk.size() || !balk[m.menu]->menu()) continue;
        const QList<QAction*> items = balk[m.menu]->menu()->actions();
        if (m.item >= items.size()) continue;
        items[m.item]->setIcon(Menu_Icoon(m.plaatje));
    }
}

// ---- The controls as the core sees them ------------------------------------------------

void DV_Core::Zet_Knop_Ingeschakeld(int knop, bool aan)
{
    if (knop >= 1 && knop <= 22) knoppen_[knop]->setEnabled(aan);
}

void DV_Core::Zet_Knop_Ingedrukt(int knop, bool ingedrukt)
{
    if (knop >= 1 && knop <= 22 && knoppen_[knop]->isCheckable()) knoppen_[knop]->setChecked(ingedrukt);
}

void DV_Core::Zet_Snelknop_Ingeschakeld(int knop, bool aan)
{
    if (knop >= 1 && knop <= 6) snelknoppen_[knop]->setEnabled(aan);
}

void DV_Core::Zet_Menu_Ingeschakeld(const QString& naam, bool aan)
{
    if (QAction* actie = menuActies_.value(naam)) actie->setEnabled(aan);
}

int DV_Core::Buitenbreedte() const { return platform::naarTwips(Buitenrand().width()); }

int DV_Core::Buitenhoogte() const { return platform::naarTwips(Buitenrand().height()); }

int DV_Core::Snelbalk_Top() const
{
    // Measured from the top of the client area, under the menu bar.
    const int menu = menuBar()->isVisible() ? menuBar()->height() : 0;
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
    for (int i = 0; buiten && i < buiten->count(); ++i) {
        if (const auto* rij = qobject_cast<const QBoxLayout*>(buiten->itemAt(i)->layout())) {
            tussen = std::max(0, rij->spacing());
            if (rij->count() > 0 && rij->itemAt(0)->spacerItem()) links = rij->itemAt(0)->sizeHint().width();
            break;
        }
    }
    return platform::naarTwips(statusBar()->contentsRect().width() - 2 * links - 3 * tussen);
}

void DV_Core::Zet_Statuspaneel_Breedte(int paneel, int twips)
{
    // A width the status bar cannot take (below zero) is skipped.
    if (paneel < 1 || paneel > 4 || twips < 0) return;
    panelen_[paneel]->setFixedWidth(platform::naarPixels(twips));
}

void DV_Core::Zet_Statuspaneel(int paneel, const QString& tekst)
{
    if (paneel >= 1 && paneel <= 4) panelen_[paneel]->setText(tekst);
}

QMenu* DV_Core::mnu_opties() const { return menuActies_.value(QStringLiteral("mnu_opties"))->menu(); }

// ---- Dispatch ------------------------------------------------------------------------------

void DV_Core::Menu_Click(const QString& naam)
{
    using Handler = void (DV_Core::*)();
    static const QHash<QString, Handler> handlers = {
        {QStringLiteral("mnu_startupwizzard"), &DV_Core::mnu_startupwizzard_Click},
        {QStringLiteral("mnu_new"), &DV_Core::mnu_new_Click},
        {QStringLiteral("mnu_browse"), &DV_Core::mnu_browse_Click},
        {QStringLiteral("mnu_bestand_opslaan"), &DV_Core::mnu_bestand_opslaan_Click},
        {QStringLiteral("mnu_properties"), &DV_Core::mnu_properties_Click},
        {QStringLiteral("mnu_file_properties"), &DV_Core::mnu_file_properties_Click},
        {QStringLiteral("mnu_print_dag"), &DV_Core::mnu_print_dag_Click},
        {QStringLiteral("mnu_print_reis"), &DV_Core::mnu_print_reis_Click},
        {QStringLiteral("mnu_uit_daguittreksel"), &DV_Core::mnu_uit_daguittreksel_Click},
        {QStringLiteral("mnu_item_info"), &DV_Core::mnu_item_info_Click},
        {QStringLiteral("mnu_item_voegtoe"), &DV_Core::mnu_item_voegtoe_Click},
        {QStringLiteral("mnu_item_del"), &DV_Core::mnu_item_del_Click},
        {QStringLiteral("mnu_item_favo"), &DV_Core::mnu_item_favo_Click},
        {QStringLiteral("mnu_website_zirvel"), &DV_Core::mnu_website_zirvel_Click},
        {QStringLiteral("mnu_reset_taal"), &DV_Core::mnu_reset_taal_Click},
        {QStringLiteral("mnu_diagnose"), &DV_Core::mnu_diagnose_Click},
        {QStringLiteral("mnu_help_index"), &DV_Core::mnu_help_index_Click},
        {QStringLiteral("mnu_about"), &DV_Core::mnu_about_Click},
        {QStringLiteral("mnu_website"), &DV_Core::mnu_website_Click},
        {QStringLiteral("mnu_check_updates"), &DV_Core::mnu_check_updates_Click},
    };
    if (naam == u"mnu_exporteer_html") return Exporteer("#F4-2");
    if (naam == u"mnu_exporteer_xml") return Exporteer("#F4-3");
    if (naam == u"mnu_exporteer_dta") return Exporteer("#F4-4");
    if (naam == u"mnu_bestand_sluiten") {
        close();
        return;
    }
    if (naam == u"mnu_in_ochtend") return Schakel("#F4-22", VensterId::Vochtend, Open_Vochtend);
    if (naam == u"mnu_in_middag") return Schakel("#F4-23", VensterId::Vmiddag, Open_Vmiddag);
    if (naam == u"mnu_in_avond") return Schakel("#F4-24", VensterId::Vavond, Open_Vavond);
    if (naam == u"mnu_in_notities") return Schakel("#F4-26", VensterId::Notities, Open_Notities);
    if (naam == u"mnu_uit_meerdaagsuittreksel") return Schakel("#F4-28", VensterId::Meerdaags, Open_Meerdaags);
    if (naam == u"mnu_voedingswaarde_tabel") return Schakel("#F4-25", VensterId::Lijsten, Open_Lijsten);
    if (naam == u"mnu_weegschaal") return Schakel("#F4-20", VensterId::Weegschaal, Open_Weegschaal);
    if (const Handler h = handlers.value(naam)) (this->*h)();
}

void DV_Core::menu_toolbar_ButtonClick(int knop)
{
    switch (knop) {
    case 2: mnu_new_Click(); break;
    case 3: mnu_browse_Click(); break;
    case 4: mnu_bestand_opslaan_Click(); break;
    case 5: Print_Hint(); break;
    case 7: mnu_file_properties_Click(); break;
    case 8: Schakel("#F4-25", VensterId::Lijsten, Open_Lijsten); break;
    case 10:
        Schakel("#F4-22", VensterId::Vochtend, Open_Vochtend);
        Schakel("#F4-23", VensterId::Vmiddag, Open_Vmiddag);
        Schakel("#F4-24", VensterId::Vavond, Open_Vavond);
        break;
    case 11: Schakel("#F4-26", VensterId::Notities, Open_Notities); break;
    case 13: mnu_uit_daguittreksel_Click(); break;
    case 14: Schakel("#F4-28", VensterId::Meerdaags, Open_Meerdaags); break;
    case 15: Exporteer("#F4-2"); break;
    case 16: Schakel("#F4-20", VensterId::Weegschaal, Open_Weegschaal); break;
    case 18: mnu_properties_Click(); break;
    case 19: mnu_about_Click(); break;
    case 20: mnu_check_updates_Click(); break;
    case 22: mnu_help_index_Click(); break;
    default: break;
    }
}

void DV_Core::menu_toolbar_ButtonMenuClick(int item)
{
    if (item == 1) mnu_print_dag_Click();
    else if (item == 2) mnu_print_reis_Click();
}

void DV_Core::Toolbar_quickscreens_ButtonClick(int knop)
{
    switch (knop) {
    case 2:
        Toon_Vier_Schermen();
        Settings[SettingsLid::Alle_Schermen] = QStringLiteral("0");
        Bewaar_Settings();
        break;
    case 3:
        Toon_Alle_Schermen();
        Settings[SettingsLid::Alle_Schermen] = QStringLiteral("1");
        Bewaar_Settings();
        break;
    case 5:
        Sluit_Alle_Schermen();
        Bereken_Schermindeling();
        break;
    default: break;
    }
}

// ---- The commands ------------------------------------------------------------------------------

void DV_Core::Schakel(const char* code, VensterId id, const float& openVlag)
{
    Opdracht(code, [&] {
        if (openVlag == 1) vensters().sluit(id);
        else if (openVlag == 0) vensters().toon(id);
    });
}

void DV_Core::mnu_uit_daguittreksel_Click()
{
    Opdracht("#F4-27", [this] {
        if (Open_Daguittreksel == 0) {
            vensters().toon(VensterId::Daguittreksel);
        } else if (Open_Daguittreksel == 1 && Daguittreksel_Klein == 0) {
            vensters().sluit(VensterId::Daguittreksel);
        } else if (Open_Daguittreksel == 1 && Daguittreksel_Klein == 1) {
            // Reopened in the normal layout, over the middle of the main window.
            vensters().sluit(VensterId::Daguittreksel);
            Schermpositie& p = Indeling(Scherm::Daguittreksel);
            p.Width = 7000;
            p.Height = 4800;
            p.Top = static_cast<std::int32_t>(std::nearbyint(Buitenhoogte() * 0.3));
            p.Left = static_cast<std::int32_t>(std::nearbyint(Buitenbreedte() * 0.25));
            Daguittreksel_Klein = 0;
            vensters().toon(VensterId::Daguittreksel);
        }
    });
}

void DV_Core::mnu_new_Click() { hoofdmenu::mnu_new_Click(); }

void DV_Core::mnu_file_properties_Click()
{
    Opdracht("#F4-5", [] {
        if (!DV_data.L_gegevens.isEmpty()) {
            Bestand_Modus = 1;
            vensters().toon(VensterId::Bestand, Toon::Modaal);
        } else {
            Melding(Taal_Core[55] + CRLF + Taal_Core[56], Knoppen::Ok, Icoon::Uitroep);
        }
    });
}

void DV_Core::mnu_reset_taal_Click() { hoofdmenu::mnu_reset_taal_Click(); }

void DV_Core::mnu_diagnose_Click()
{
    Opdracht("#F4-29", [] {
        // The file the box below names, or the same program without ".exe".
        QString programma = Programma_Map + QStringLiteral("Tessdiag.exe");
        if (!Bestand_Bestaat(programma)) programma = Programma_Map + QStringLiteral("Tessdiag");
        if (Bestand_Bestaat(programma)) {
            // By its whole path: the program folder may hold any character.
            Vang(QStringLiteral("#FF8-10"), [&] { Start_Programma(programma); });
        } else {
            Melding(Taal_Core[109] + CRLF + Taal_Core[110] + CRLF + Taal_Core[111] + CRLF + CRLF + Taal_Core[112] +
                        u' ' + Programma_Map,
                    Knoppen::Ok, Icoon::Kritiek, Taal_Core[109]);
        }
    });
}

void DV_Core::Print_Hint()
{
    Melding(Taal_Core[68] + CRLF + Taal_Core[69], Knoppen::Ok, Icoon::Informatie);
}

void DV_Core::mnu_startupwizzard_Click()
{
    Opdracht("#F4-17", [] { vensters().toon(VensterId::Wizzard, Toon::Modaal); });
}

void DV_Core::mnu_browse_Click() { hoofdmenu::mnu_browse_Click(); }

void DV_Core::mnu_bestand_opslaan_Click() { Bewaar_Dag(); }

void DV_Core::Exporteer(const char* code)
{
    Opdracht(code, [] { vensters().toon(VensterId::Export_Html, Toon::Modaal); });
}

void DV_Core::mnu_properties_Click() { hoofdmenu::mnu_properties_Click(); }

void DV_Core::mnu_print_dag_Click()
{
    Opdracht("#F4-14", [] {
        if (diensten().Print_Daguittreksel) diensten().Print_Daguittreksel();
    });
}

void DV_Core::mnu_print_reis_Click()
{
    Opdracht("#F4-15", [] {
        if (diensten().Print_Reisformulier) diensten().Print_Reisformulier();
    });
}

void DV_Core::mnu_item_info_Click()
{
    Opdracht("#F4-9", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_show_info_mnu();
    });
}

void DV_Core::mnu_item_voegtoe_Click()
{
    Opdracht("#F4-10", [] { vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal); });
}

void DV_Core::mnu_item_del_Click()
{
    Opdracht("#F4-7", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_Del_Item();
    });
}

void DV_Core::mnu_item_favo_Click()
{
    Opdracht("#F4-8", [] {
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->CORE_Add_To_Favo();
    });
}

namespace {
// Opens a web site in the desktop's browser; one that cannot be opened is
// named in a box, so the user can open it by hand.
void Open_Website(const QString& adres)
{
    if (Class_Openwith().OpenDialog(adres)) return;
    Melding(Taal_Core[132] + CRLF + Taal_Core[133] + CRLF + CRLF + adres, Knoppen::Ok, Icoon::Uitroep);
}
} // namespace

void DV_Core::mnu_website_zirvel_Click()
{
    Opdracht("#F4-19", [] { Open_Website(Taal_Core[101]); });
}

void DV_Core::mnu_website_Click()
{
    Opdracht("#F4-18", [] { Open_Website(Taal_Core[98]); });
}

void DV_Core::mnu_help_index_Click() { hoofdmenu::mnu_help_index_Click(); }

void DV_Core::mnu_about_Click()
{
    Opdracht("#F4-0", [] {
        Popup_Modus = QStringLiteral("ok");
        vensters().toon(VensterId::Popup, Toon::Modaal);
    });
}

void DV_Core::mnu_check_updates_Click()
{
    Opdracht("#F4-11", [] {
        vensters().toon(VensterId::Internet_Update);
        vensters().sluit(VensterId::Internet_Update);
    });
}

// =============================================================================

void Registreer_Shell()
{
    vensters().zet_opener(VensterId::Core, [](Toon) {
        if (QWidget* hoofd = Hoofdvenster()) hoofd->show();
    });
    vensters().zet_opener(VensterId::Popup, [](Toon) { DV_popup::Toon(); });
}

} // namespace dv
