// The food lists window's drags and drops and its commands on the selected
// item: details, favourites, the own list.
#include "DV_tb_lijsten.h"
#include "DV_foodpopup.h"
#include "Lijsten_Gedeeld.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/OpenDag.h"
#include "core/RecordBestand.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Sleeptekst.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "core/Zoekkopie.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"
#include "platform/ui/Sorteer_Lijst.h"
#include "platform/ui/Tekstdoel.h"
#include "shell/DV_Core.h"
#include "shell/Plaatjes.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QEventLoop>
#include <QDragEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QStringMatcher>
#include <QToolTip>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <utility>

namespace dv {

using lijsten::Regeleinde;
using lijsten::T;

namespace {

constexpr int Max_Sleep = Sleep_Max_Records;

} // namespace

// ---- Drag and drop -------------------------------------------------------------

std::optional<QString> DV_tb_lijsten::Sleep_Tekst_Maken(int weergave)
{
    const char* codes[] = {"", "#F11-13", "#F11-34", "#F11-41", "#F11-14"};
    if (weergave < 1 || weergave > 4) return std::nullopt;
    std::optional<QString> resultaat;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        QTreeWidget* view = views_[weergave];
        const QStringList& lijst = Backing_List(weergave);
        const int tekstItem = weergave == Eigen ? 39 : 19;
        int aantal = 0;
        QString body;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = view->topLevelItem(r);
            if (rij->isSelected()) {
                ++aantal;
                const qint64 nummer = Lees_Cijfers(rij->text(0));
                // A row outside its list (the list changed since the view
                // was filled) carries nothing rather than another record.
                if (nummer < 1 || nummer > lijst.size()) throw Fout(Foutomschrijving::Geen_Record);
                body += lijst[nummer - 1] + Item_Einde;
            }
            if (aantal > Max_Sleep) {
                platform::Melding(T(tekstItem) + Regeleinde + T(tekstItem + 1), platform::Knoppen::Ok,
                                  platform::Icoon::Uitroep);
                return;
            }
        }
        resultaat = QStringLiteral("add-") + body;
    });
    return resultaat;
}

bool DV_tb_lijsten::Drop(int weergave, const QString& tekst, bool uitMaaltijd)
{
    const char* codes[] = {"", "#F11-12", "#F11-33", "#F11-40", "#F11-15"};
    if (weergave < 1 || weergave > 4) return false;
    bool genomen = false;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        const bool kill = tekst.startsWith(u"kill-") && uitMaaltijd && Sleep_Dagdeel >= 1 && Sleep_Dagdeel <= 3;
        // The pieces of a "kill-" text: names each ended by "½"; text after
        // the last "¾" is no piece.
        QStringList namen;
        if (kill) {
            Lijst_Splitsen(QStringView(tekst).mid(5), namen);
            namen.removeAll(QString());
        }
        // The own list and the favourites are a user's files: without a
        // chosen user there is nowhere to write them.
        const bool gebruiker = !Gebruiker.isEmpty() && Is_Veilige_Naam(Gebruiker);

        if (weergave == Favo) {
            if (kill && tekst.size() - 5 > 6 && gebruiker) {
                // All the lines in one write: a failed write (reported
                // once) refuses the drop, and no line of it is a favourite.
                genomen = !namen.isEmpty() && Voeg_Toe_Aan_Favo(namen);
            }
            return;
        }
        if (kill) {
            genomen = !namen.isEmpty();
            const QString bron = Geheel(qint64(Sleep_Dagdeel));
            for (const QString& naam : namen) Verplaats_Consumptie(bron, naam, QStringLiteral("0"));
            Dag_Gewijzigd = 1;
            if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
        } else if (weergave == Eigen && tekst.startsWith(u"PMITEM-")) {
            // A record from another program is data only: an own item is
            // dropped on meals and totalled, so it must be one a meal takes.
            const QString record = tekst.mid(7);
            if (gebruiker && Is_Maaltijdrecord(record, false)) {
                // A failed write (reported, the list back as its file holds
                // it) takes nothing: the drop is refused.
                DV_data.Custom_list.append(record);
                genomen = Bewaar_Custom_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"));
                if (genomen) Populate_Food_List_Custom();
            }
        }
        // The meal window of the latest meal drag and the totals, when that
        // window is open (a closed one shows its list when it opens).
        const VensterId maaltijden[] = {VensterId::Vochtend, VensterId::Vmiddag, VensterId::Vavond};
        if (Sleep_Dagdeel >= 1 && Sleep_Dagdeel <= 3)
            if (MaaltijdVenster* m = vensters().maaltijd(maaltijden[int(Sleep_Dagdeel) - 1])) m->Refresh_Consumpties();
        Bereken_Totalen();
    });
    return genomen;
}

void DV_tb_lijsten::MouseDown(int weergave, Qt::MouseButton knop, const QPoint& plaats)
{
    const char* codes[] = {"", "#F11-10", "#F11-32", "#F11-39", "#F11-11"};
    if (weergave < 1 || weergave > 4 || knop != Qt::RightButton) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        QTreeWidget* view = views_[weergave];
        int aantal = 0;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            if (view->topLevelItem(r)->isSelected()) ++aantal;
            if (aantal > 1) {
                platform::Melding(T(15) + Regeleinde + T(16), platform::Knoppen::Ok, platform::Icoon::Uitroep);
                return;
            }
        }
        const bool een = aantal == 1;
        // Details, new item, remove, favourites by the view.
        bool aan[4] = {};
        switch (weergave) {
        case Zoeken: aan[0] = een, aan[3] = een; break;
        case Eigen: aan[0] = een, aan[1] = true, aan[2] = een, aan[3] = een; break;
        case Favo: aan[0] = een, aan[2] = een; break;
        case Internet: aan[0] = een, aan[1] = een; break;
        }
        const char* entries[] = {"mnu_item_info", "mnu_item_voegtoe", "mnu_item_del", "mnu_item_favo"};
        CoreVenster* core = vensters().core();
        if (!core) return;
        for (int i = 0; i < 4; ++i) core->Zet_Menu_Ingeschakeld(QString::fromLatin1(entries[i]), aan[i]);
        if (auto* hoofd = dynamic_cast<DV_Core*>(core))
            if (QMenu* menu = hoofd->mnu_opties()) menu->popup(plaats);
    });
}

// ---- Item commands -------------------------------------------------------------

namespace {

// What a command on "the selected item" reports when the view has rows but
// none is selected.
const QString Geen_Selectie = QStringLiteral("Object variable or With block variable not set");

const char* Bronwoord(int weergave)
{
    switch (weergave) {
    case DV_tb_lijsten::Zoeken: return "zoeken";
    case DV_tb_lijsten::Eigen: return "custom";
    case DV_tb_lijsten::Favo: return "favo";
    default: return "internet";
    }
}

// The own-list and favourites files of the current user, or nothing when
// there is no user whose folder may be written.
std::optional<QString> Gebruikersbestand(const char* naam)
{
    if (Gebruiker.isEmpty() || !Is_Veilige_Naam(Gebruiker)) return std::nullopt;
    return Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/") + QString::fromLatin1(naam);
}

// Removes the last line of `lijst` that begins with `record`; at most one.
void Verwijder_Laatste(QStringList& lijst, const QString& record)
{
    for (qsizetype i = lijst.size() - 1; i >= 0; --i)
        if (lijst[i].startsWith(record)) {
            lijst.removeAt(i);
            return;
        }
}

} // namespace

QTreeWidgetItem* DV_tb_lijsten::Gekozen_Rij(int weergave) const
{
    QTreeWidget* view = views_[weergave];
    if (QTreeWidgetItem* rij = view->currentItem(); rij && rij->isSelected()) return rij;
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        if (view->topLevelItem(r)->isSelected()) return view->topLevelItem(r);
    return nullptr;
}

QString DV_tb_lijsten::Record_Van(int weergave, const QTreeWidgetItem* rij) const
{
    if (!rij) throw Fout(Geen_Selectie);
    const QStringList& lijst = Backing_List(weergave);
    const qint64 nummer = Lees_Cijfers(rij->text(0));
    if (nummer < 1 || nummer > lijst.size()) throw Fout(Foutomschrijving::Geen_Record);
    return lijst[nummer - 1];
}

void DV_tb_lijsten::KeyPress(int weergave, int teken)
{
    const char* codes[] = {"", "#F11-9", "#F11-5", "#F11-6", "#F11-8"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        if (teken != 1) return;
        QTreeWidget* view = views_[weergave];
        for (int r = 0; r < view->topLevelItemCount(); ++r) view->topLevelItem(r)->setSelected(true);
    });
}

void DV_tb_lijsten::KeyDown(int weergave, int toets)
{
    if (weergave != Eigen && weergave != Favo) return;
    Vang(QString::fromLatin1(weergave == Eigen ? "#F11-45" : "#F11-46"), [&] {
        QTreeWidget* view = views_[weergave];
        if (toets != 46 || view->topLevelItemCount() == 0) return;
        QStringList records;
        for (int r = 0; r < view->topLevelItemCount(); ++r)
            if (view->topLevelItem(r)->isSelected()) records << Record_Van(weergave, view->topLevelItem(r));
        // All the selected rows in one write a file: a failed write
        // (reported once) leaves them all, as the file holds them.
        if (!records.isEmpty()) {
            if (weergave == Eigen) Verwijder_Uit_Custom(records);
            else Verwijder_Uit_Favo(records);
        }
        if (weergave == Eigen) Populate_Food_List_Custom();
        Populate_Food_List_Favo();
    });
}

void DV_tb_lijsten::DblClick(int weergave)
{
    const char* codes[] = {"", "#F11-27", "#F11-29", "#F11-30", "#F11-31"};
    if (weergave < 1 || weergave > 4) return;
    Vang(QString::fromLatin1(codes[weergave]), [&] {
        // A double-click beside the rows (which clears the selection) shows
        // nothing, as a click there selects nothing.
        if (Backing_List(weergave).isEmpty() || !Gekozen_Rij(weergave)) return;
        const QString record = Record_Van(weergave, Gekozen_Rij(weergave));
        // The details window is modal: this window waits until it closes.
        DV_foodpopup::ShowItem(record, QString::fromLatin1(Bronwoord(weergave)));
    });
}

void DV_tb_lijsten::Click(int weergave)
{
    if (weergave != Eigen) return;
    Vang(QStringLiteral("#F11-28"), [&] {
        if (DV_data.Custom_list.isEmpty()) return;
        // A click beside the rows selects nothing and changes nothing.
        if (QTreeWidgetItem* rij = Gekozen_Rij(Eigen)) Selectie_Eigen = rij->text(1);
    });
}

bool DV_tb_lijsten::Verwijder_Uit_Custom(const QStringList& records)
{
    bool bewaard = true;
    const bool gedaan = Vang(QStringLiteral("#F11-26"), [&] {
        for (const QString& record : records) Verwijder_Laatste(DV_data.Custom_list, record);
        // An item the file still holds (the write failed, was reported and
        // put the list back) stays a favourite too.
        if (const auto pad = Gebruikersbestand("Custom.dat")) bewaard = Bewaar_Custom_List(*pad);
        if (bewaard) bewaard = Verwijder_Uit_Favo(records);
    });
    return gedaan && bewaard;
}

bool DV_tb_lijsten::Verwijder_Uit_Favo(const QStringList& records)
{
    bool bewaard = true;
    const bool gedaan = Vang(QStringLiteral("#F11-38"), [&] {
        for (const QString& record : records) Verwijder_Laatste(DV_data.Favorites_list, record);
        if (const auto pad = Gebruikersbestand("Favorites.dat")) bewaard = Bewaar_Favo_List(*pad);
    });
    return gedaan && bewaard;
}

void DV_tb_lijsten::CORE_show_info_mnu()
{
    Vang(QStringLiteral("#F11-47"), [this] {
        for (int v : {Zoeken, Eigen, Favo, Internet})
            if (knoppen_[v]->isChecked()) DblClick(v);
    });
}

void DV_tb_lijsten::CORE_Add_To_Favo()
{
    Vang(QStringLiteral("#F11-48"), [this] {
        if (voor_ != Zoeken && voor_ != Eigen) return;
        Voeg_Toe_Aan_Favo(Record_Van(voor_, Gekozen_Rij(voor_)));
    });
}

void DV_tb_lijsten::CORE_New_Item()
{
    Vang(QStringLiteral("#F11-49"), [this] {
        if (voor_ == Eigen || voor_ == Internet) vensters().toon(VensterId::Add_Voedingsmiddel, Toon::Modaal);
    });
}

void DV_tb_lijsten::CORE_Del_Item()
{
    Vang(QStringLiteral("#F11-50"), [this] {
        if (voor_ == Eigen) {
            Verwijder_Uit_Custom({Record_Van(Eigen, Gekozen_Rij(Eigen))});
            Populate_Food_List_Custom();
            Populate_Food_List_Favo();
        } else if (voor_ == Favo) {
            Verwijder_Uit_Favo({Record_Van(Favo, Gekozen_Rij(Favo))});
            Populate_Food_List_Favo();
        }
    });
}

} // namespace dv
