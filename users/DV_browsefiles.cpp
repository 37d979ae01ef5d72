/*
 * Shows a dialog for picking a user, a summary of that user's profile, and that user's day files,
 * listing each day's date, weekday, weight, body mass index and optionally one priority nutrient
 * total; a day can be opened or deleted from the list. The constructor places every control in
 * twips and wires its signals, and Form_Load then sets the texts, lays out the profile pane, fills
 * the user list and fills the day list, in that order. Picking another user switches the user and
 * rebuilds the day list and the profile. Refresh_Files builds the rows, Set_Kolommen sizes the
 * columns from widths measured while the rows were made, and Refresh_Profiel runs last because the
 * day frame's title counts the rows. The sort direction of column clicks is one global flag for
 * the whole run.
 */
#include "DV_browsefiles.h"

#include "Daglijst.h"
#include "Gebruikers.h"
#include "Gebruikerslijst.h"

#include "core/DV_data.h"
#include "core/Dagkoppen.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Mappen.h"
#include "core/Getallen.h"
#include "core/Menustatus.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "shell/Plaatjes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dv {

namespace {
using platform::Maak;
using platform::Plaats;
using platform::naarPixels;
using platform::naarTwips;

// Joins the parts of the question texts shown in the message boxes.
const QString CRLF = QStringLiteral("\r\n");

// The columns of the day list (zero-based).
enum Kolom : int { Volgnummer, Pad, Naam, Datum, Dag, Gewicht, BMI, Voedingsstof };

// The sort direction of the next sort by a column, for the whole run.
bool Volgende_Aflopend = true;

// One day file as the list shows it.
struct Dagregel {
    // Points into the name list that Refresh_Files reads, and kop points into its vector of
    // headers, so a Dagregel is only valid inside that call.
    const QString* naam = nullptr;
    // The day's date key, copied from its header; rows are sorted on it in descending order, so
    // the newest date comes first.
    qint64 sleutel = 0;
    const Dagkop* kop = nullptr; // its day details and totals
};
// The priority nutrient: its header item, its item of the day totals and its format.
struct Voedingsstofkolom {
    // kop is the index of the header text in Taal_Browsefiles; item is the field number taken from
    // the day totals by Stuk_Van.
    int kop, item;
    const char16_t* formaat;
};
// Indexed by the priority that Prioriteit returns, from 0 to 5; for example, priority "2" takes
// header t[39], totals item 3 and format "###0".
constexpr Voedingsstofkolom Voedingsstoffen[6] = {{37, 1, u"#####0"}, {38, 2, u"####0"}, {39, 3, u"###0"},
                                                   {40, 4, u"###0"},  {41, 5, u"###0"},  {42, 6, u"###0"}};

// Accepts only a single digit from 0 to 5, so "3" gives 3; an empty text, "6", "12" or anything
// else gives -1, which leaves the nutrient column out of the list.
int Prioriteit()
{
    const QString& p = Profiel[ProfielLid::Priority];
    if (p.size() == 1 && p[0] >= u'0' && p[0] <= u'5') return p[0].unicode() - u'0';
    return -1;
}

// Only a strictly read 0, 1 or 2 passes; any other or unreadable setting gives -1, and
// Refresh_Profiel's switch then sets none of the weight or height labels.
int Maatsysteem()
{
    const auto systeem = Lees_Strikt(Settings[SettingsLid::Maatsysteem]);
    if (!systeem || (*systeem != 0 && *systeem != 1 && *systeem != 2)) return -1;
    return static_cast<int>(*systeem);
}

// Works on a copy, so "1,75" becomes "1.75" before the number is read and the caller's text is not
// changed.
QString Met_Punt(const QString& tekst) { return QString(tekst).replace(u',', u'.'); }
} // namespace

// Creates every control and connection without any text; the captions are set later by Set_Taal,
// which Form_Load calls.
DV_browsefiles::DV_browsefiles()
    : Dialoogvenster(VensterId::Browsefiles, &Open_Browsefiles, "DV_browsefiles", Hoofdvenster())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The info bar returns its picture, its label and the first profile picture; that picture is
    // renamed with an index so that it matches pic_mannetje(1).
    const Infobalk balk = Maak_Infobalk(this, Plaatje::Openen, {-120, -120, 9090, 975}, {360, 240, 495, 495},
                                        {1080, 160, 7800, 720});
    Pic_XP_infobar = balk.Pic_XP_infobar;
    lbl_info = balk.lbl_info;
    pic_mannetje[0] = balk.pic_mannetje;
    pic_mannetje[0]->setObjectName(QStringLiteral("pic_mannetje(0)"));

    // The left frame holds the user list.
    Frame_0 = Maak<QGroupBox>(this, QStringLiteral("Frame_0"));
    Plaats(Frame_0, 60, 960, 2535, 4260);
    lst_users = Maak<Gebruikerslijst>(Frame_0, QStringLiteral("lst_users"));
    Plaats(lst_users, 60, 240, 2415, 3960);

    // The profile frame shows three rows, each with a caption and a value on the left and another
    // caption and value on the right.
    Frame_1 = Maak<QGroupBox>(this, QStringLiteral("Frame_1"));
    Plaats(Frame_1, 2700, 960, 6015, 1020);
    pic_mannetje[1] = Maak<QLabel>(Frame_1, QStringLiteral("pic_mannetje(1)"));
    pic_mannetje[1]->setPixmap(Teken_Plaatje(Plaatje::Profiel, 32));
    Plaats(pic_mannetje[1], 180, 300, 495, 495);
    // The dialog is 600 twips wider than the design and the captions and
    // values stand apart further, so that the Dutch captions ("Laatste
    // gewicht") and the longest values (": 12.6 Stones") fit.
    for (int i = 0; i < 3; ++i) {
        // The rows are 240 twips apart; for i = 2 the top is 720. lbl[1..3] and lbl_pr[0..2] form
        // the left half, and lbl[4..6] and lbl_pr[3..5] form the right half.
        const int top = 240 + 240 * i;
        lbl[1 + i] = Maak<QLabel>(Frame_1, QStringLiteral("lbl_%1").arg(1 + i));
        Plaats(lbl[1 + i], 840, top, 1500, 240);
        lbl_pr[i] = Maak<QLabel>(Frame_1, QStringLiteral("lbl_pr_%1").arg(i));
        Plaats(lbl_pr[i], 2340, top, 1380, 240);
        lbl[4 + i] = Maak<QLabel>(Frame_1, QStringLiteral("lbl_%1").arg(4 + i));
        Plaats(lbl[4 + i], 3720, top, 960, 240);
        lbl_pr[3 + i] = Maak<QLabel>(Frame_1, QStringLiteral("lbl_pr_%1").arg(3 + i));
        Plaats(lbl_pr[3 + i], 4680, top, 1300, 240);
    }
    // Each value starts at the pane's mark for none until Refresh_Profiel fills it.
    for (QLabel* waarde : lbl_pr) waarde->setText(QStringLiteral(":-"));

    Frame_2 = Maak<QGroupBox>(this, QStringLiteral("Frame_2"));
    Plaats(Frame_2, 2700, 2040, 6015, 3180);
    // A minimum section size of 0 lets a width of 0 hide a column: Volgnummer, Pad and Naam keep
    // width 0. The last section does not stretch, so the widths from Set_Kolommen stay exactly as
    // they are set.
    LV_browse_files = Maak<Daglijst>(Frame_2, QStringLiteral("LV_browse_files"));
    LV_browse_files->setSelectionMode(QAbstractItemView::SingleSelection);
    LV_browse_files->setContextMenuPolicy(Qt::CustomContextMenu);
    LV_browse_files->header()->setStretchLastSection(false);
    LV_browse_files->header()->setSectionsClickable(true);
    LV_browse_files->header()->setMinimumSectionSize(0);
    // The event filter catches the Delete key; see eventFilter.
    LV_browse_files->installEventFilter(this);
    Plaats(LV_browse_files, 60, 240, 5880, 2895);

    chk_profiel = Maak<QCheckBox>(this, QStringLiteral("chk_profiel"));
    Plaats(chk_profiel, 180, 5340, 5055, 255);
    cmd_annuleer = Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    Plaats(cmd_annuleer, 5940, 5280, 1300, 375);
    cmd_openen = Maak<QPushButton>(this, QStringLiteral("cmd_openen"));
    Plaats(cmd_openen, 7320, 5280, 1395, 375);

    // The context menu for a day row; its two actions get their texts in Set_Taal.
    mnu_opties = new QMenu(this);
    mnu_opties->setObjectName(QStringLiteral("mnu_opties"));
    mnu_open = mnu_opties->addAction(QString());
    mnu_open->setObjectName(QStringLiteral("mnu_open"));
    mnu_del_dag = mnu_opties->addAction(QString());
    mnu_del_dag->setObjectName(QStringLiteral("mnu_del_dag"));

    // The row is -1 when the list is cleared or nothing is chosen, and then no user switch is
    // attempted.
    connect(lst_users, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (rij >= 0) lst_users_Click();
    });
    connect(chk_profiel, &QCheckBox::toggled, this, [this] { chk_profiel_Click(); });
    connect(cmd_annuleer, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmd_openen, &QPushButton::clicked, this, [this] { mnu_open_Click(); });
    connect(mnu_open, &QAction::triggered, this, [this] { mnu_open_Click(); });
    connect(mnu_del_dag, &QAction::triggered, this, [this] { mnu_del_dag_Click(); });
    connect(LV_browse_files, &QTreeWidget::itemClicked, this, [this] { LV_browse_files_Click(); });
    // A click and a selection change both enable Open and Delete; a selection change that leaves
    // nothing selected is ignored.
    connect(LV_browse_files, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!LV_browse_files->selectedItems().isEmpty()) LV_browse_files_Click();
    });
    // A double click, or Enter on a row, opens it.
    connect(LV_browse_files, &QTreeWidget::itemActivated, this, [this] { mnu_open_Click(); });
    platform::Verbind_Kolomklik(LV_browse_files, [this](int kolom) { LV_browse_files_ColumnClick(kolom); });
    // The point arrives in viewport coordinates and is mapped to the screen for the popup.
    connect(LV_browse_files, &QWidget::customContextMenuRequested, this, [this](const QPoint& punt) {
        mnu_opties->popup(LV_browse_files->viewport()->mapToGlobal(punt));
    });
}

// Refresh_GebruikersLijst already refreshes the profile when it finds the current user;
// Refresh_Files refreshes it again so that the day count in the frame title matches the new list.
void DV_browsefiles::Form_Load()
{
    // A wizard that is still open is closed first, when Open_Wizzard is 1.
    if (Open_Wizzard == 1) vensters().sluit(VensterId::Wizzard);
    Set_Taal();
    Set_Profielpaneel();
    Refresh_GebruikersLijst();
    Refresh_Files();
}

// Delete in the day list asks to delete the selected day, and returning true stops the key from
// going further; every other event goes to the base class.
bool DV_browsefiles::eventFilter(QObject* object, QEvent* event)
{
    if (object == LV_browse_files && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        mnu_del_dag_Click();
        return true;
    }
    return Dialoogvenster::eventFilter(object, event);
}

void DV_browsefiles::Set_Taal()
{
    const TaalSectie& t = Taal_Browsefiles;
    setWindowTitle(t[0]);
    lbl_info->setText(t[1]);
    // t[2] to t[7] are the six captions of lbl[1] to lbl[6]; t[8] to t[15] cover the buttons, the
    // menu, the check box and the frames.
    for (int i = 1; i <= 6; ++i) lbl[i]->setText(t[1 + i]);
    cmd_annuleer->setText(t[8]);
    cmd_openen->setText(t[9]);
    mnu_open->setText(t[10]);
    mnu_del_dag->setText(t[11]);
    chk_profiel->setText(t[12]);
    Frame_0->setTitle(t[13]);
    Frame_1->setTitle(t[14]);
    Frame_2->setTitle(t[15]);
}

void DV_browsefiles::Set_Profielpaneel()
{
    // The right edge of cmd_openen (7320 + 1395) plus 220 less 120 gives 8815 twips; the bottom of
    // the buttons (5655) plus 580 less 480 gives 5755 twips.
    setFixedSize(naarPixels(7320 + 1395 + 220 - 120), naarPixels(5280 + 375 + 580 - 480));
    // Without the blocker, setChecked would fire chk_profiel_Click and write the setting back.
    const QSignalBlocker stil(chk_profiel);
    const QString& toon = Settings[SettingsLid::Toon_Profiel];
    // "0" hides the profile and lets the day frame fill its room from top 960; "1" restores both;
    // any other value leaves the layout and the check box unchanged.
    if (toon == u"0") {
        Frame_1->hide();
        Plaats(Frame_2, 2700, 960, 6015, 4260);
        Plaats(LV_browse_files, 60, 240, 5880, 3960);
        chk_profiel->setChecked(false);
    } else if (toon == u"1") {
        Frame_1->show();
        Plaats(Frame_2, 2700, 2040, 6015, 3180);
        Plaats(LV_browse_files, 60, 240, 5880, 2895);
        chk_profiel->setChecked(true);
    }
}

// ---- Users ------------------------------------------------------------------------

void DV_browsefiles::Kies_Huidige_Regel()
{
    // Signals are blocked so that selecting a row does not run lst_users_Click. Clearing first
    // means no row stays chosen when the current user is not in the list; if a name appears more
    // than once, the last match stays current.
    const QSignalBlocker stil(lst_users);
    lst_users->setCurrentRow(-1);
    lst_users->clearSelection();
    for (int i = 0; i < lst_users->count(); ++i)
        if (lst_users->item(i)->text() == Gebruiker) {
            lst_users->setCurrentRow(i);
            Refresh_Profiel();
        }
}

void DV_browsefiles::Refresh_GebruikersLijst()
{
    // Any exception is caught by Vang and reported under #F3-0.
    Vang(QStringLiteral("#F3-0"), [this] {
        const QStringList namen = Lees_Gebruikers(QStringLiteral("#F3-0"));
        {
            const QSignalBlocker stil(lst_users);
            // The list is refilled with its signals blocked, so that clearing and adding rows
            // cannot switch the user.
            lst_users->clear();
            lst_users->addItems(namen);
        }
        Kies_Huidige_Regel();
    });
}

void DV_browsefiles::lst_users_Click()
{
    // zelf becomes null if the dialog is deleted while the question or the switch runs; after that
    // no member is touched.
    QPointer<DV_browsefiles> zelf(this);
    Vang(QStringLiteral("#F3-2"), [&] {
        const QListWidgetItem* gekozen = lst_users->currentItem();
        if (!gekozen) return;
        const QString naam = gekozen->text();
        // Choosing the user who is already current does nothing.
        if (naam == Gebruiker) return;
        // When the open day has more than one data line, the switch is asked first; any answer but
        // Yes puts the selection back on the current user.
        if (DV_data.L_gegevens.size() > 1) {
            const TaalSectie& t = Taal_Browsefiles;
            const QString vraag = t[25] + CRLF + t[26] + CRLF + CRLF + t[27];
            if (platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, t[28],
                                  platform::Antwoord::Nee) != platform::Antwoord::Ja) {
                if (zelf) Kies_Huidige_Regel();
                return;
            }
        }
        Nieuwe_Dag();
        const bool gelukt = Kies_Gebruiker(naam, QStringLiteral("#F3-2"));
        if (!zelf) return;
        // A failed switch puts the selection back on the user who is still current; the list, the
        // menu state and the profile are refreshed either way.
        if (!gelukt) Kies_Huidige_Regel();
        Refresh_Files();
        Set_Menu_Status();
        Refresh_Profiel();
    });
}

void DV_browsefiles::Refresh_Profiel()
{
    Vang(QStringLiteral("#F3-1"), [this] {
        using namespace ProfielLid;
        const TaalSectie& t = Taal_Browsefiles;
        const QString dubbelepunt = QStringLiteral(": ");
        // lbl_pr[0] shows the reference, [4] the gender and [5] the age; [1] to [3] show the
        // weight, the goal weight and the height in the chosen unit system.
        lbl_pr[0]->setText(dubbelepunt + Profiel[ReferenceID]);
        lbl_pr[4]->setText(dubbelepunt + Profiel[Gender]);
        lbl_pr[5]->setText(dubbelepunt + Profiel[Age]);
        const QString lengte = Met_Punt(Profiel[HeightMeter]);
        // A stored weight or height without a figure shows the pane's mark
        // for none: no figure, no unit word, and no box.
        const auto waarde = [&](const auto& figuur) {
            // An empty figure gives ":-"; otherwise the figure follows ": ".
            const QString cijfer = Figuur_Of_Leeg(figuur);
            return cijfer.isEmpty() ? QStringLiteral(":-") : dubbelepunt + cijfer;
        };
        const int systeem = Maatsysteem();
        // The kilograms as stored, the pounds and the stones as converted.
        const auto gewicht = [&](int lid, int woord) {
            return waarde([&] {
                return Figuur_Met_Eenheid(
                    [&]() -> QString {
                        if (systeem != 0) return Reken_Gewicht(Profiel[lid], systeem);
                        return Lees_Gewicht(Profiel[lid]) ? Profiel[lid] : QString();
                    },
                    t[woord]);
            });
        };
        switch (systeem) {
        case 0:
            lbl_pr[1]->setText(gewicht(WeightKG, 19));
            lbl_pr[2]->setText(gewicht(GoalWeightKG, 19));
            lbl_pr[3]->setText(waarde([&] {
                return Figuur_Met_Eenheid(
                    [&] { return Lees_Lengte(lengte) ? Formatteer(Lees_Getal(lengte), u"0.00") : QString(); }, t[22]);
            }));
            break;
        case 1:
        case 2:
            lbl_pr[1]->setText(gewicht(WeightKG, 19 + systeem));
            lbl_pr[2]->setText(gewicht(GoalWeightKG, 19 + systeem));
            // Feet and inches get no separate unit word.
            lbl_pr[3]->setText(waarde([&] { return Reken_Voet_Inch(lengte); }));
            break;
        // An unknown system (-1) leaves the three figure labels as they were, ":-" or their last
        // values.
        default: break;
        }
        Frame_1->setTitle(platform::Letterlijk(t[23] + u' ' + Profiel[Name] + u':'));
        // The day frame's title ends with the row count, for example " (12):", so this must run
        // after the list is filled.
        Frame_2->setTitle(platform::Letterlijk(t[24] + u' ' + Profiel[Name]) + QStringLiteral(" (") +
                          QString::number(LV_browse_files->topLevelItemCount()) + QStringLiteral("):"));
    });
}

void DV_browsefiles::chk_profiel_Click()
{
    Vang(QStringLiteral("#F3-8"), [this] {
        // A setting that could not be written is not taken.
        if (Bewaar_Vinkje(chk_profiel, SettingsLid::Toon_Profiel)) Set_Profielpaneel();
    });
}

// ---- The day list -------------------------------------------------------------------

void DV_browsefiles::Refresh_Files()
{
    // Set only when the whole list was built; an empty folder setting, no files or an error leaves
    // it false and skips the column widths and the profile, while the damaged-day report still
    // runs.
    bool gedaan = false;
    Beschadigde_Dagen beschadigd;
    // The room the widest cell of each column needs, where that is more
    // than its design: found while the rows are made, each distinct text
    // measured once (and only when its characters do not show that it fits).
    const platform::Celmaat maat(LV_browse_files);
    // The widest measured cell per column in pixels; it stays 0 until a cell does not fit its
    // width.
    std::array<int, 8> breedst{};
    Vang(QStringLiteral("#F3-5"), [&] {
        // Open and Delete stay disabled until a row is clicked.
        cmd_openen->setEnabled(false);
        mnu_open->setEnabled(false);
        mnu_del_dag->setEnabled(false);

        const TaalSectie& t = Taal_Browsefiles;
        LV_browse_files->clear();
        // Volgnummer and Pad share header t[31] and stay hidden; Naam to BMI take t[32] to t[36].
        QStringList koppen{t[31], t[31], t[32], t[33], t[34], t[35], t[36]};
        const int prioriteit = Prioriteit();
        if (prioriteit >= 0) koppen << t[Voedingsstoffen[prioriteit].kop];
        LV_browse_files->setColumnCount(koppen.size());
        LV_browse_files->setHeaderLabels(koppen);
        // Every column starts at width 0, so an empty or failed list shows no columns.
        for (int k = 0; k < koppen.size(); ++k) LV_browse_files->setColumnWidth(k, 0);

        // No folder set means an empty list without a message, while a path that is not a folder
        // throws, and Vang reports it under #F3-5.
        if (Dag_Map.isEmpty()) return;
        if (!QFileInfo(Dag_Map).isDir()) throw Fout(QStringLiteral("Path not found"));
        const QStringList namen = Bestandsnamen(Dag_Map, QStringLiteral("*.dvf"), QDir::Files);
        if (namen.isEmpty()) return;

        platform::Zandloper zandloper;
        // Every file is read once, on a few threads, decoding only its day
        // details and totals; a damaged one is left out and named in one
        // report after the list stands. The newest day (by its stored date)
        // first, days of one date in the order of their file names.
        const std::vector<Dagkop> dagen = Lees_Dagkoppen(Dag_Map, namen, true, [](QStringView gegevens) {
            // The date item's date key is read as digits, and that number orders the days.
            return static_cast<double>(Lees_Cijfers(Datum_Sleutel(Item_Van(gegevens, Daggegevens::Date))));
        });
        std::vector<Dagregel> regels;
        regels.reserve(dagen.size());
        for (std::size_t i = 0; i < dagen.size(); ++i) {
            const QString& naam = namen[static_cast<qsizetype>(i)];
            // dagen matches namen index by index, so a damaged header is reported under the name
            // at the same index.
            if (const QString& reden = Leesfout(dagen[i]); !reden.isEmpty()) {
                beschadigd.push_back({naam, reden});
                continue;
            }
            regels.push_back({&naam, static_cast<qint64>(dagen[i].sleutel), &dagen[i]});
        }
        std::stable_sort(regels.begin(), regels.end(),
                         [](const Dagregel& a, const Dagregel& b) { return a.sleutel > b.sleutel; });

        const int systeem = Maatsysteem();
        const std::array<int, 8> ontwerp = Ontwerpbreedtes();
        // A weekday and a day total recur from day to day: the cell of each
        // is made once, and the rows share its text.
        QHash<QStringView, QString> weekdagen, voedingsstofcellen;
        QList<QTreeWidgetItem*> rijen;
        rijen.reserve(static_cast<qsizetype>(regels.size()));
        for (std::size_t i = 0; i < regels.size(); ++i) {
            const Dagregel& r = regels[i];
            auto* rij = new Dagrij;
            // Volgnummer holds the position after sorting; Pad and Naam hold what opening and
            // deleting read back.
            rij->setText(Volgnummer, QString::number(i));
            rij->Zet_Dagpad(Pad, *r.naam);
            rij->setText(Naam, *r.naam);
            for (int k : {Datum, Gewicht, BMI, Voedingsstof}) rij->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
            const Daggegevens_Regels regels = Regels_Van(r.kop->gegevens);
            const auto regel = [&regels](int n) { return regels[static_cast<std::size_t>(n)].toString(); };
            // One cell for each column from Datum on: four cells, or five with a priority;
            // cellen[c] goes to column Datum + c.
            QStringList cellen(koppen.size() - Datum);
            try {
                const QString kg = regel(Daggegevens::WeightKG);
                cellen[0] = Toon_Datum(regels[Daggegevens::Date]);
                cellen[1] = Gedeelde_Tekst(weekdagen, regels[Daggegevens::Weekdag]);
                // A weight or height without a figure (Lees_Gewicht,
                // Lees_Lengte) leaves the figures that need it empty (the
                // kilograms, the pounds, the stones, the index); one beyond
                // what can be used names the day once with the damaged days.
                // Its date and other figures stay.
                std::optional<QString> reden;
                const auto figuur = [&reden](const auto& reken) {
                    try {
                        return reken();
                    } catch (const Fout& f) {
                        if (!reden) reden = f.omschrijving();
                        return QString();
                    }
                };
                // A failed conversion gives an empty cell, and its reason is kept.
                cellen[2] = figuur([&] { return Reken_Gewicht(kg, systeem); });
                cellen[3] = figuur([&] {
                    const QString lengte = regel(Daggegevens::HeightMeter);
                    // The body mass index is only computed when both the weight and the height can
                    // be read.
                    return Lees_Gewicht(kg) && Lees_Lengte(lengte) ? Reken_BMI(lengte, kg) : QString();
                });
                // A day is reported once, with its first reason, even if both figures failed.
                if (reden) beschadigd.push_back({*r.naam, *reden});
                if (prioriteit >= 0) {
                    const Voedingsstofkolom& v = Voedingsstoffen[prioriteit];
                    const QStringView totaal = Stuk_Van(QStringView(r.kop->totalen), Veld_Einde[0], v.item);
                    auto cel = voedingsstofcellen.constFind(totaal);
                    if (cel == voedingsstofcellen.cend())
                        cel = voedingsstofcellen.insert(totaal, Formatteer(Lees_Getal(Met_Punt(totaal.toString())), v.formaat));
                    cellen[4] = *cel;
                }
                for (qsizetype c = 0; c < cellen.size(); ++c) {
                    const auto k = static_cast<std::size_t>(Datum + c);
                    rij->setText(static_cast<int>(k), cellen[c]);
                    // Dag and Gewicht are not measured. A cell is measured only when it might be
                    // cut at the larger of its design width and the widest cell so far: with a
                    // design of 60 px, a 70 px date raises the width to 70, and a later 65 px date
                    // is not measured.
                    if (k != Dag && k != Gewicht && maat.Afgekapt(cellen[c], std::max(ontwerp[k], breedst[k])))
                        breedst[k] = maat(cellen[c]);
                }
            } catch (const Fout&) {
                // A value beyond what a cell can show leaves the row's cells empty.
            }
            // The row is added even if a Fout left its cells empty, so the day can still be opened
            // or deleted.
            rijen.append(rij);
        }
        LV_browse_files->addTopLevelItems(rijen);
        LV_browse_files->clearSelection();
        // With no current row and no selection, Open and Delete stay disabled.
        LV_browse_files->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        gedaan = true;
    });
    if (gedaan) {
        Set_Kolommen(maat, breedst);
        Refresh_Profiel();
    }
    // In the order of the names, days whose index failed among the others.
    std::stable_sort(beschadigd.begin(), beschadigd.end(),
                     [](const Beschadigde_Dag& a, const Beschadigde_Dag& b) { return a.naam < b.naam; });
    // All damaged days are reported once, after the list is complete.
    Meld_Beschadigde_Dagen(QStringLiteral("#F3-5"), beschadigd);
}

std::array<int, 8> DV_browsefiles::Ontwerpbreedtes() const
{
    // Wider date and weekday columns than the design's 850 and 1000 twips,
    // so that "14-12-26" and "Wednesday" show whole; the weight takes the rest.
    const int rest = naarTwips(LV_browse_files->width()) - 1020 - 1260 - 900 - 900 - 360;
    const int twips[8] = {0, 0, 0, 1020, 1260, rest, 900, 900};
    std::array<int, 8> breedtes{};
    // The first three columns stay hidden, and a negative remainder is raised to 0.
    for (std::size_t k = 0; k < breedtes.size(); ++k) breedtes[k] = naarPixels(std::max(twips[k], 0));
    return breedtes;
}

void DV_browsefiles::Set_Kolommen(const platform::Celmaat& maat, const std::array<int, 8>& cellen)
{
    // With no rows, the widths of 0 from Refresh_Files stay.
    if (LV_browse_files->topLevelItemCount() == 0) return;
    std::array<int, 8> breedtes = Ontwerpbreedtes();
    // The limit of 8 is the size of the width arrays.
    const int kolommen = std::min(LV_browse_files->columnCount(), 8);
    // A number is never cut: a column of numbers is as wide as its widest
    // cell, and the weight column gives up that room as far as its own
    // numbers allow (past that the list scrolls).
    int extra = 0;
    for (int k : {Datum, BMI, Voedingsstof}) {
        if (k >= kolommen) continue;
        const int nodig = std::max(breedtes[k], cellen[k]);
        // extra adds up each growth: a date that needs 80 px against a design of 68 px adds 12.
        if (nodig > breedtes[k]) extra += nodig - std::exchange(breedtes[k], nodig);
    }
    // The weight column is offered its design width less that growth, and Kolom_Nodig decides the
    // final width from its own cells.
    if (extra > 0) breedtes[Gewicht] = platform::Kolom_Nodig(LV_browse_files, maat, Gewicht, breedtes[Gewicht] - extra);
    for (int k = 0; k < kolommen; ++k) LV_browse_files->setColumnWidth(k, breedtes[k]);
    // The headers of the number columns are aligned right, like their cells.
    for (int k : {Datum, Gewicht, BMI, Voedingsstof})
        if (k < LV_browse_files->columnCount())
            LV_browse_files->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
}

void DV_browsefiles::LV_browse_files_Click()
{
    Vang(QStringLiteral("#F3-3"), [this] {
        // An empty list enables nothing.
        if (LV_browse_files->topLevelItemCount() == 0) return;
        cmd_openen->setEnabled(true);
        mnu_open->setEnabled(true);
        mnu_del_dag->setEnabled(true);
    });
}

void DV_browsefiles::LV_browse_files_ColumnClick(int kolom)
{
    Vang(QStringLiteral("#F3-4"), [this, kolom] {
        // Only the weight, BMI and nutrient columns sort. The direction alternates with every such
        // click across all columns and all instances, starting descending.
        if (kolom != Gewicht && kolom != BMI && kolom != Voedingsstof) return;
        const bool aflopend = Volgende_Aflopend;
        Volgende_Aflopend = !aflopend;
        platform::Sorteer_Lijst(LV_browse_files, kolom, aflopend);
    });
}

void DV_browsefiles::mnu_open_Click()
{
    QPointer<DV_browsefiles> zelf(this);
    Vang(QStringLiteral("#F3-7"), [&] {
        // The list is repainted before the day loads.
        LV_browse_files->viewport()->repaint();
        if (LV_browse_files->topLevelItemCount() == 0) return;
        const QList<QTreeWidgetItem*> gekozen = LV_browse_files->selectedItems();
        // The selected row comes first, then the current row; with neither, nothing opens.
        const QTreeWidgetItem* rij = !gekozen.isEmpty() ? gekozen.first() : LV_browse_files->currentItem();
        if (!rij) return;
        const QString pad = rij->text(Pad), naam = rij->text(Naam);
        // Na_Openen_Dag runs only when Laad_Dag reports success.
        if (Laad_Dag(pad, naam)) Na_Openen_Dag();
    });
}

void DV_browsefiles::mnu_del_dag_Click()
{
    Vang(QStringLiteral("#F3-6"), [this] {
        LV_browse_files->viewport()->repaint();
        const int aantal = LV_browse_files->topLevelItemCount();
        if (aantal == 0) return;
        const QTreeWidgetItem* rij = nullptr;
        // The first selected row in list order is the one deleted.
        for (int i = 0; i < aantal && !rij; ++i)
            if (LV_browse_files->topLevelItem(i)->isSelected()) rij = LV_browse_files->topLevelItem(i);
        if (!rij) return;
        const TaalSectie& t = Taal_Browsefiles;
        const QString vraag =
            t[46] + u' ' + rij->text(Datum) + u' ' + t[47] + CRLF + CRLF + t[48] + CRLF + t[49];
        if (platform::Melding(vraag, platform::Knoppen::JaNee, platform::Icoon::Vraag, t[50],
                              platform::Antwoord::Nee) != platform::Antwoord::Ja)
            return;
        // Only a day file of the current user's day folder is deleted.
        const QString naam = rij->text(Naam);
        const QString pad = Dag_Map + naam;
        // The name must pass Is_Veilige_Naam, the row's Pad must equal the folder plus the name,
        // and the file must exist; otherwise "File not found" is thrown, and Vang reports it under
        // #F3-6.
        if (!Is_Veilige_Naam(naam) || rij->text(Pad) != pad || !QFileInfo(pad).isFile())
            throw Fout(QStringLiteral("File not found"));
        QString reden;
        // A failed delete throws the reason it returned.
        if (!platform::Verwijder_Bestand(pad, &reden)) throw Fout(reden);
        // The rebuilt list disables Open and Delete again.
        Refresh_Files();
    });
}

} // namespace dv
