#include "DV_Core.h"

#include "DV_Core_Intern.h"
#include "DV_popup.h"
#include "Kindvenster.h"
#include "QtVertaling.h"
#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Menustatus.h"
#include "core/Omgeving.h"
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
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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
using hoofdvenster::CRLF;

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

// ---- Size and place ---------------------------------------------------------------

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
    Wijzig_Settings([starts] {
        Settings[SettingsLid::Startups] = Geheel(starts < std::numeric_limits<qint64>::max() ? starts + 1 : starts);
    });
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

// =============================================================================

void Registreer_Shell()
{
    vensters().zet_opener(VensterId::Core, [](Toon) {
        if (QWidget* hoofd = Hoofdvenster()) hoofd->show();
    });
    vensters().zet_opener(VensterId::Popup, [](Toon) { DV_popup::Toon(); });
}

} // namespace dv
