// What a meal window does to its meal: a portion more or less, removing
// rows, the list's keys, drags of rows and drops of food items and rows, and
// combining the meal into one food item of the own list.

#include "DV_tb_maaltijd.h"
#include "Maaltijd_Intern.h"

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Gebruikersbestanden.h"
#include "core/Getallen.h"
#include "core/OpenDag.h"
#include "core/Sleeptekst.h"
#include "core/Totalen.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace dv {

using namespace maaltijdvenster;

// ---- Portions ----------------------------------------------------------------

QString DV_tb_maaltijd::Huidige_Naam() const
{
    QTreeWidgetItem* rij = LV_consumpties->currentItem();
    return rij ? rij->text(Kolom_Naam) : QString();
}

void DV_tb_maaltijd::Markeer_Gewijzigd()
{
    Dag_Gewijzigd = 1;
    if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
}

void DV_tb_maaltijd::Limiet_Melding(int eerste)
{
    platform::Melding(Tekst(eerste) + CRLF + Tekst(eerste + 1) + CRLF + CRLF + Tekst(eerste + 2), platform::Knoppen::Ok,
                      platform::Icoon::Kritiek);
}

void DV_tb_maaltijd::Weiger_Records()
{
    platform::Melding(Tekst(g().geweigerd), platform::Knoppen::Ok, platform::Icoon::Kritiek);
}

void DV_tb_maaltijd::Consumptie_Plus()
{
    Vang(Code(4), [&] {
        QStringList& lijst = Lijst();
        if (lijst.size() >= Max_Consumpties) {
            Limiet_Melding(18);
            return;
        }
        Markeer_Gewijzigd();
        if (LV_consumpties->topLevelItemCount() == 0 || !LV_consumpties->currentItem()) return;
        const QString naam = Huidige_Naam();
        *g().selectie = naam;
        const QString sleutel = naam + Half;
        for (const QString& regel : lijst) {
            if (!regel.startsWith(sleutel)) continue;
            lijst.append(QString(regel));
            Refresh_Consumpties();
            Bereken_Totalen();
            return;
        }
    });
}

void DV_tb_maaltijd::Consumptie_Min()
{
    Vang(Code(5), [&] {
        QStringList& lijst = Lijst();
        Markeer_Gewijzigd();
        if (LV_consumpties->topLevelItemCount() > 0 && LV_consumpties->currentItem()) {
            const QString naam = Huidige_Naam();
            *g().selectie = naam;
            const QString sleutel = naam + Half;
            for (qsizetype j = lijst.size() - 1; j >= 0; --j) {
                if (!lijst[j].startsWith(sleutel)) continue;
                lijst.removeAt(j);
                break;
            }
        }
        Refresh_Consumpties();
        Bereken_Totalen();
    });
}

void DV_tb_maaltijd::Verwijder_Consumpties()
{
    Vang(Code(12), [&] {
        Markeer_Gewijzigd();
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() == 0) return;
        QStringList& lijst = Lijst();
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = lv->topLevelItem(r);
            if (!rij->isSelected()) continue;
            const QString sleutel = rij->text(Kolom_Naam) + Half;
            lijst.removeIf([&](const QString& regel) { return regel.startsWith(sleutel); });
        }
        Refresh_Consumpties();
        Bereken_Totalen();
    });
}

// ---- Keys and drag and drop ----------------------------------------------------

void DV_tb_maaltijd::LV_consumpties_KeyDown(int toets, Qt::KeyboardModifiers modifiers)
{
    // The modifiers are not read, except that + and - count only on the
    // numeric keypad.
    if (toets == Qt::Key_Delete) Verwijder_Consumpties();
    else if (toets == Qt::Key_Plus && (modifiers & Qt::KeypadModifier)) Consumptie_Plus();
    else if (toets == Qt::Key_Minus && (modifiers & Qt::KeypadModifier)) Consumptie_Min();
}

void DV_tb_maaltijd::LV_consumpties_KeyPress(int teken)
{
    Vang(Code(11), [&] {
        if (teken == 1) LV_consumpties->selectAll();
    });
}

QString DV_tb_maaltijd::LV_consumpties_OLEStartDrag()
{
    QString tekst;
    Vang(Code(8), [&] {
        Sleep_Dagdeel = static_cast<float>(g().dagdeel);
        tekst = QStringLiteral("kill-");
        QTreeWidget* lv = LV_consumpties;
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = lv->topLevelItem(r);
            if (rij->isSelected()) tekst += rij->text(Kolom_Naam) + Half + Driekwart;
        }
    });
    return tekst;
}

bool DV_tb_maaltijd::LV_consumpties_OLEDragDrop(const QString& tekst, bool vanBuiten)
{
    bool genomen = false;
    Vang(Code(7), [&] {
        QStringList& lijst = Lijst();
        // Records from another program come at most as many as the lists
        // window's drags carry (with a message of their own), and never take
        // the meal past its limit.
        const qsizetype erbij = vanBuiten && tekst.startsWith(QLatin1String("add-")) ? tekst.count(Driekwart) : 0;
        if (lijst.size() < Max_Consumpties && erbij > Sleep_Max_Records) {
            platform::Melding(Tekst(g().teVeel), platform::Knoppen::Ok, platform::Icoon::Uitroep);
            return;
        }
        if (lijst.size() >= Max_Consumpties || lijst.size() + erbij > Max_Consumpties) {
            Limiet_Melding(g().dropMelding);
            return;
        }
        // One kind per text, told by the prefix of the text as dropped. Only a
        // drop that adds or moves a line changes the day: any other leaves the
        // day, the list and its selection as they were.
        if (tekst.startsWith(QLatin1String("add-"))) {
            const QStringView body = QStringView(tekst).mid(4);
            // Records from another program are data only: taken whole or
            // not at all.
            QStringList regels;
            if (!vanBuiten) {
                Lijst_Splitsen(body, regels);
            } else if (std::optional<QStringList> goed = Sleepregels(body)) {
                regels = std::move(*goed);
            } else {
                Weiger_Records();
                return;
            }
            if (regels.isEmpty()) return;
            Markeer_Gewijzigd();
            lijst.append(regels);
        } else if (tekst.startsWith(QLatin1String("PMITEM-"))) {
            const QString regel = tekst.mid(7);
            if (!Is_Maaltijdrecord(regel, false)) {
                Weiger_Records();
                return;
            }
            Markeer_Gewijzigd();
            lijst.append(regel + QStringLiteral("Pondimo.exe") + Half);
        } else if (tekst.startsWith(QLatin1String("kill-")) && !vanBuiten) {
            // Rows of a meal window: one portion of each moves here. Outside
            // a drag of a meal window Sleep_Dagdeel is 0 and nothing moves.
            const int bron = static_cast<int>(Sleep_Dagdeel);
            if (Sleep_Dagdeel != bron || bron < 1 || bron > 3) return;
            QStringList& bronLijst = DV_data.*(Maaltijden[bron - 1].lijst);
            const QStringList voor = lijst;
            const QStringList bronVoor = bronLijst;
            QStringList stukken;
            Lijst_Splitsen(QStringView(tekst).mid(5), stukken);
            const QString bronCode = Geheel(bron);
            const QString doelCode = Geheel(g().dagdeel);
            for (const QString& stuk : stukken) Verplaats_Consumptie(bronCode, stuk, doelCode);
            if (lijst == voor && bronLijst == bronVoor) return;
            Markeer_Gewijzigd();
            if (MaaltijdVenster* bronVenster = vensters().maaltijd(Maaltijden[bron - 1].id))
                bronVenster->Refresh_Consumpties();
        } else {
            return;
        }
        genomen = true;

        *g().selectie = QString();
        Refresh_Consumpties();
        Bereken_Totalen();
        QTreeWidget* lv = LV_consumpties;
        if (const int rijen = lv->topLevelItemCount(); rijen > 0) {
            QTreeWidgetItem* laatste = lv->topLevelItem(rijen - 1);
            laatste->setSelected(true);
            lv->setCurrentItem(laatste, 0, QItemSelectionModel::NoUpdate);
            lv->scrollToItem(laatste);
        }
    });
    return genomen;
}

// ---- Combining the meal into one food item ------------------------------------

void DV_tb_maaltijd::cmd_opslaan_Click()
{
    Vang(Code(10), [&] {
        using platform::Icoon;
        using platform::Knoppen;
        const int s = g().samenstellen;
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() < 2) {
            platform::Melding(Tekst(s) + CRLF + Tekst(s + 1), Knoppen::Ok, Icoon::Uitroep);
            return;
        }
        // A name of blanks only is no name.
        const QString naam = txt_nfo_8->text().trimmed();
        if (naam.isEmpty()) {
            platform::Melding(Tekst(s + 2) + CRLF + Tekst(s + 3), Knoppen::Ok, Icoon::Uitroep);
            return;
        }
        const QString eenheid = txt_nfo_7->text().trimmed();

        QString opmerkingen;
        for (int r = 0; r < lv->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* rij = lv->topLevelItem(r);
            opmerkingen += rij->text(Kolom_Aantal) + QStringLiteral("x ") + rij->text(Kolom_Naam) + CRLF;
        }

        QStringList teksten = {naam, eenheid, opmerkingen};
        for (const QLineEdit* v : var) teksten << v->text();
        for (const QString& t : teksten) {
            if (t.contains(Half) || t.contains(Driekwart)) {
                platform::Melding(Tekst(s + 4) + CRLF + Tekst(s + 5) + CRLF + Tekst(s + 6), Knoppen::Ok,
                                  Icoon::Kritiek);
                return;
            }
        }

        const QString sleutel = naam + Half;
        for (const QString& item : DV_data.Custom_list) {
            if (item.startsWith(sleutel)) {
                platform::Melding(Tekst(s + 7) + CRLF + Tekst(s + 8), Knoppen::Ok, Icoon::Kritiek);
                return;
            }
        }

        auto totaal = [&](int i, const char16_t* formaat) { return Formatteer(Lees_Getal(var[i]->text()), formaat); };
        const QStringList velden = {naam,
                                    eenheid,
                                    totaal(7, u"#####0"),
                                    totaal(0, u"#####0"),
                                    totaal(1, u"#####0"),
                                    totaal(4, u"###0"),
                                    totaal(2, u"####0"),
                                    totaal(3, u"###0"),
                                    totaal(5, u"###0"),
                                    totaal(6, u"##0.000"),
                                    QStringLiteral("0"),
                                    opmerkingen};
        QString record;
        for (const QString& veld : velden) record += veld + Half;

        // The meal becomes the new item only once the own list holds it on
        // disk; a failed write (already reported) has taken it out again.
        DV_data.Custom_list.append(record);
        if (!Bewaar_Custom_List(Gebruikers_Map + Gebruiker + QStringLiteral("/Databases/Custom.dat"))) return;
        if (LijstenVenster* lijsten = vensters().lijsten_geladen()) lijsten->Populate_Food_List_Custom();

        QStringList& lijst = Lijst();
        lijst.clear();
        lijst.append(record);
        Refresh_Consumpties();
        Bereken_Totalen();

        platform::Melding(naam + QStringLiteral(" ") + Tekst(s + 9), Knoppen::Ok, Icoon::Informatie);

        txt_nfo_7->clear();
        txt_nfo_8->clear();
        Toon_Samenstellen[static_cast<int>(maaltijd_)] = 0;
        Toon_Info = 0;
        Interface_Draw();
    });
}

} // namespace dv
