// The list of a meal window rebuilt from the meal: one row per distinct line
// with its number of portions, the selection by the name last worked with,
// and the columns' widths.

#include "DV_tb_maaltijd.h"
#include "Maaltijd_Intern.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Variabelen.h"
#include "platform/ui/Lijstkolommen.h"

#include <QFrame>
#include <QTreeWidget>

namespace dv {

using namespace maaltijdvenster;

namespace {

// Runs a step that may fail without a report: the rest goes on.
template <class F>
void Stil(F&& stap)
{
    try {
        stap();
    } catch (...) {
    }
}

} // namespace

// ---- The list ----------------------------------------------------------------

void DV_tb_maaltijd::Refresh_Consumpties()
{
    QTreeWidget* lv = LV_consumpties;
    const QStringList& lijst = Lijst();
    int gewichtKolom = -1;
    int stofKolom = -1;
    bool gevuld = false;
    Vang(Code(9), [&] {
        setWindowTitle(Venstertitel());

        lv->clear();
        QList<int> items = {0, 27, 28, 29};
        const double eenheid = Lees_Getal(Settings[SettingsLid::Gewichtseenheid]);
        if (eenheid == 0) items << 30;
        else if (eenheid == 1) items << 50;
        if (items.size() == 5) gewichtKolom = 4;
        const QString& prioriteit = Profiel[ProfielLid::Priority];
        static const char* const Prioriteiten[] = {"0", "1", "2", "3", "4", "5"};
        for (int p = 0; p < 6; ++p) {
            if (prioriteit == QLatin1String(Prioriteiten[p])) {
                stofKolom = static_cast<int>(items.size());
                items << 31 + p;
            }
        }
        QStringList koppen{QStringLiteral("#")};
        for (qsizetype k = 1; k < items.size(); ++k) koppen << Taal_Vochtend[items[k]];
        kolomItems_ = items;
        lv->setColumnCount(static_cast<int>(koppen.size()));
        lv->setHeaderLabels(koppen);
        for (int k = 0; k < koppen.size(); ++k) {
            lv->setColumnWidth(k, 0);
            lv->headerItem()->setTextAlignment(k, Qt::AlignLeft | Qt::AlignVCenter);
        }

        // Fold: one row per distinct line, with the number of its lines.
        DV_data.Dupe_list.clear();
        DV_data.Dupe_list_teller.clear();
        for (const QString& regel : lijst) {
            if (DV_data.Dupe_list.contains(regel)) continue;
            DV_data.Dupe_list_teller.append(Geheel(lijst.count(regel)));
            DV_data.Dupe_list.append(regel);
        }
        if (lijst.isEmpty()) {
            // A meal emptied by its last removal or move changes the day
            // summary's list as much as any other change.
            if (Open_Daguittreksel == 1)
                if (DaguittrekselVenster* uittreksel = vensters().daguittreksel()) uittreksel->Refresh_Daguittreksel();
            return;
        }
        DV_data.temp_filter = Velden(DV_data.Dupe_list[0]);
        gevuld = true;
    });
    if (!gevuld) return;

    // From the first row on, a step that fails is passed over silently.
    const double eenheid = Lees_Getal(Settings[SettingsLid::Gewichtseenheid]);
    const QString prioriteit = Profiel[ProfielLid::Priority];
    QList<QTreeWidgetItem*> rijen;
    for (qsizetype k = 0; k < DV_data.Dupe_list.size(); ++k) {
        Stil([&] {
            DV_data.temp_filter = Velden(DV_data.Dupe_list[k]);
            const QStringList& velden = DV_data.temp_filter;
            const QString telling = DV_data.Dupe_list_teller.value(k);
            const double aantal = Lees_Getal(telling);
            auto* rij = new QTreeWidgetItem;
            rijen << rij;
            rij->setText(0, Geheel(k + 1));
            rij->setText(Kolom_Aantal, telling);
            rij->setText(Kolom_Naam, velden.value(Veld::Product));
            rij->setText(Kolom_Eenheid, velden.value(Veld::Eenheid));
            if (gewichtKolom >= 0) {
                Stil([&] {
                    const double portie = eenheid == 1 ? Lees_Getal(Gram_Naar_Oz(velden.value(Veld::Gram)))
                                                       : Lees_Getal(velden.value(Veld::Gram));
                    rij->setText(gewichtKolom, Algemeen(aantal * portie));
                });
            }
            if (stofKolom >= 0) {
                Stil([&] {
                    static constexpr int Velden_Van[] = {Veld::Kj, Veld::Kcal, Veld::FatU,
                                                         Veld::FatS, Veld::Carbs, Veld::Protein};
                    static const char16_t* const Formaten[] = {u"#####0", u"####0", u"###0",
                                                               u"###0", u"###0", u"###0"};
                    const int p = prioriteit.at(0).unicode() - u'0';
                    const double stof = Lees_Getal(velden.value(Velden_Van[p])) * aantal;
                    rij->setText(stofKolom, Formatteer(stof, Formaten[p]));
                });
            }
        });
    }
    lv->addTopLevelItems(rijen);

    Stil([&] {
        const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
        for (int kolom : {Kolom_Aantal, gewichtKolom, stofKolom}) {
            if (kolom < 0) continue;
            lv->headerItem()->setTextAlignment(kolom, rechts);
            for (QTreeWidgetItem* rij : rijen) rij->setTextAlignment(kolom, rechts);
        }
    });

    // The selection follows the name last worked with.
    Stil([&] {
        lv->clearSelection();
        lv->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        const QString& naam = *g().selectie;
        for (QTreeWidgetItem* rij : rijen) {
            if (rij->text(Kolom_Naam) != naam) continue;
            rij->setSelected(true);
            lv->setCurrentItem(rij, 0, QItemSelectionModel::NoUpdate);
            lv->scrollToItem(rij);
        }
    });

    Stil([&] {
        if (Open_Daguittreksel == 1)
            if (DaguittrekselVenster* uittreksel = vensters().daguittreksel()) uittreksel->Refresh_Daguittreksel();
    });
    Zet_Kolombreedtes();
}

void DV_tb_maaltijd::Zet_Kolombreedtes()
{
    Stil([&] {
        QTreeWidget* lv = LV_consumpties;
        if (lv->topLevelItemCount() > 0) {
            static constexpr double Delen[] = {0, 0.09, 0.4, 0.22, 0.12, 0.1};
            const double breedte = lv->width();
            QList<int> breedtes;
            for (double deel : Delen) breedtes << static_cast<int>(static_cast<float>(deel * breedte));
            // The count, the weight and the nutrient never show cut: they
            // take what they need from the name (then from the unit); a name
            // that is cut shows whole as its row's tooltip, and a unit that
            // is cut as its cell's.
            platform::Zet_Lijstkolommen(lv, breedtes, Kolom_Naam, {Kolom_Aantal, 4, 5}, Kolom_Eenheid);
            // The "#" column stays at no width rather than hidden: the current
            // cell is in it, and from a hidden cell Shift and an arrow key
            // no longer extend the selection.
            lv->setColumnHidden(0, false);
        }
    });
    LV_consumpties->setFrameShape(QFrame::NoFrame);
}

} // namespace dv
