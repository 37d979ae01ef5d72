#include "Sorteer_Lijst.h"

#include "core/Fout.h"
#include "core/Getallen.h"
#include "platform/Systeem.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <cmath>
#include <memory>

namespace dv::platform {

namespace {
const QString Buiten_Bereik = QStringLiteral("Index out of bounds");

// The roles that a copy carries for the row (column 0) and for every cell.
constexpr int Rij_Rollen[] = {Qt::FontRole, Qt::ForegroundRole, Lijst_Sleutel_Rol, Lijst_Tag_Rol, Qt::ToolTipRole,
                              Qt::TextAlignmentRole};
constexpr int Cel_Rollen[] = {Qt::FontRole,  Qt::ForegroundRole, Lijst_Sleutel_Rol, Qt::DecorationRole,
                              Lijst_Tag_Rol, Qt::ToolTipRole,    Qt::TextAlignmentRole};

// The key of a row: the number in column `kolom` read by the locale's rules
// (its decimal separator; the other of "," and "." groups thousands), rounded
// down to a whole number. An empty cell is 0; other text that is no number
// is a type mismatch.
double Sleutel(const QTreeWidgetItem* rij, int kolom)
{
    QString tekst = rij->text(kolom).trimmed();
    if (tekst.isEmpty()) return 0;
    const QString teken = systeem().decimaalTeken();
    if (teken == u"," || teken == u".") {
        tekst.remove(teken == u"," ? u'.' : u',');
        tekst.replace(teken, QStringLiteral("."));
    }
    const std::optional<double> getal = Lees_Strikt(tekst);
    if (!getal) throw Fout(Foutomschrijving::Type_Fout);
    return std::floor(*getal);
}

void Zet_Als_Gezet(QTreeWidgetItem* doel, const QTreeWidgetItem* bron, int kolom, int rol)
{
    const QVariant waarde = bron->data(kolom, rol);
    if (waarde.isValid()) doel->setData(kolom, rol, waarde);
}
} // namespace

void Kopieer_Rij(QTreeWidget* bron, QTreeWidget* doel, int bronPositie, int doelPositie)
{
    const QTreeWidgetItem* rij = nullptr;
    const bool begonnen = Vang(QStringLiteral("#FF12-1"), [&] {
        if (!bron || !doel) throw Fout(Buiten_Bereik);
        if (bronPositie < 1 || bronPositie > bron->topLevelItemCount()) throw Fout(Buiten_Bereik);
        if (doelPositie < 1 || doelPositie > doel->topLevelItemCount() + 1) throw Fout(Buiten_Bereik);
        rij = bron->topLevelItem(bronPositie - 1);
    });
    if (!begonnen) return;

    // From here on nothing is reported: a property that cannot be copied is
    // left out and the copy goes on.
    auto* kopie = new QTreeWidgetItem;
    kopie->setText(0, rij->text(0));
    for (int rol : Rij_Rollen) Zet_Als_Gezet(kopie, rij, 0, rol);
    kopie->setFlags(rij->flags());
    Zet_Als_Gezet(kopie, rij, 0, Qt::CheckStateRole);
    for (int j = 1; j < bron->columnCount(); ++j) {
        kopie->setText(j, rij->text(j));
        for (int rol : Cel_Rollen) Zet_Als_Gezet(kopie, rij, j, rol);
    }
    doel->insertTopLevelItem(doelPositie - 1, kopie);
}

void Zet_Eigen_Sortering(QTreeWidget* lijst, bool aan)
{
    QHeaderView* kop = lijst->header();
    lijst->setSortingEnabled(aan);
    kop->setSectionsClickable(true);
    // The list sorts itself on a change of the header's sort order; the
    // click handlers sort it themselves.
    if (aan) QObject::disconnect(kop, SIGNAL(sortIndicatorChanged(int, Qt::SortOrder)), lijst, nullptr);
}

void Verbind_Kolomklik(QTreeWidget* lijst, std::function<void(int)> klik)
{
    QHeaderView* kop = lijst->header();
    kop->setSectionsClickable(true);
    // The sort column and order at the press; the header changes them on the
    // release, just before it reports the click.
    struct Stand {
        bool gedrukt = false;
        int kolom = 0;
        Qt::SortOrder richting = Qt::AscendingOrder;
    };
    auto stand = std::make_shared<Stand>();
    QObject::connect(kop, &QHeaderView::sectionPressed, lijst, [kop, stand](int) {
        *stand = {true, kop->sortIndicatorSection(), kop->sortIndicatorOrder()};
    });
    QObject::connect(kop, &QHeaderView::sectionClicked, lijst, [kop, stand, klik = std::move(klik)](int kolom) {
        if (stand->gedrukt) {
            stand->gedrukt = false;
            const QSignalBlocker stil(kop);
            kop->setSortIndicator(stand->kolom, stand->richting);
        }
        klik(kolom);
    });
}

void Prepareer_Lijst(QTreeWidget* lijst, QTreeWidget* tmp)
{
    Vang(QStringLiteral("#FF12-3"), [&] {
        if (!lijst || !tmp) throw Fout(Buiten_Bereik);
        tmp->clear();
        tmp->setColumnCount(0);

        // The list's own text sort, once, descending on its current sort column.
        int kolom = lijst->sortColumn();
        if (kolom < 0 || kolom >= lijst->columnCount()) kolom = 0;
        Zet_Eigen_Sortering(lijst, false);
        lijst->sortItems(kolom, Qt::DescendingOrder);

        const int kolommen = lijst->columnCount();
        tmp->setColumnCount(kolommen);
        QStringList koppen;
        for (int k = 0; k < kolommen; ++k) koppen.append(lijst->headerItem()->text(k));
        tmp->setHeaderLabels(koppen);

        Kopieer_Rij(lijst, tmp, 1, 1);
    });
}

void Kopieer_Terug(QTreeWidget* lijst, QTreeWidget* tmp, bool aflopend)
{
    Vang(QStringLiteral("#FF12-2"), [&] {
        if (!lijst || !tmp) throw Fout(Buiten_Bereik);
        lijst->clear();
        const int aantal = tmp->topLevelItemCount();
        for (int k = 1; k <= aantal; ++k)
            Kopieer_Rij(tmp, lijst, aflopend ? aantal + 1 - k : k, lijst->topLevelItemCount() + 1);
    });
}

void Sorteer_Lijst(QTreeWidget* lijst, QTreeWidget* tmp, int kolom, bool aflopend)
{
    Vang(QStringLiteral("#FF12-0"), [&] {
        if (!lijst || !tmp) throw Fout(Buiten_Bereik);
        const int rijen = lijst->topLevelItemCount();
        if (rijen == 0) return;
        if (kolom < 0 || kolom >= lijst->columnCount()) throw Fout(Buiten_Bereik);

        Prepareer_Lijst(lijst, tmp);
        for (int i = 2; i <= rijen; ++i) {
            const double K = Sleutel(lijst->topLevelItem(i - 1), kolom);
            auto sleutelVan = [&](int positie) { return Sleutel(tmp->topLevelItem(positie - 1), kolom); };

            // Where to start: past the probes at each fifth of a longer list.
            const int m = tmp->topLevelItemCount();
            int s = 1;
            if (m >= 30) {
                for (int deel = 1; deel <= 4; ++deel) {
                    const int p = deel * m / 5;
                    if (K < sleutelVan(p)) break;
                    s = p;
                }
            }
            // After every row with an equal key.
            for (;; ++s) {
                if (K < sleutelVan(s)) {
                    Kopieer_Rij(lijst, tmp, i, s);
                    break;
                }
                if (s == tmp->topLevelItemCount()) {
                    Kopieer_Rij(lijst, tmp, i, s + 1);
                    break;
                }
            }
        }
        Kopieer_Terug(lijst, tmp, aflopend);
    });
}

void Sorteer_Lijst(QTreeWidget* lijst, int kolom, bool aflopend)
{
    QTreeWidget tmp;
    Sorteer_Lijst(lijst, &tmp, kolom, aflopend);
}

} // namespace dv::platform
