// The rows of the food lists' views and their fill.

#include "DV_tb_lijsten.h"
#include "Lijsten_Gedeeld.h"

#include "core/DV_data.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Eenheden.h"
#include "core/Settings.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/ui/Lijstkolommen.h"
#include "platform/ui/Opbouw.h"

#include <QElapsedTimer>
#include <QExplicitlySharedDataPointer>
#include <QHeaderView>
#include <QProgressBar>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dv {

using platform::naarPixels;
using platform::naarTwips;
using lijsten::Breedte_Eenheid;
using lijsten::Breedte_Gewicht;
using lijsten::Breedte_Nutrient;
using lijsten::Breedte_Rest;
using lijsten::T;

namespace {

// The nutrient column by the profile's priority: header item and field.
struct Nutrient {
    int item;
    int veld;
};
std::optional<Nutrient> Nutrient_Kolom()
{
    const QString& p = Profiel[ProfielLid::Priority];
    if (p == u"0") return Nutrient{45, Veld::Kj};
    if (p == u"1") return Nutrient{46, Veld::Kcal};
    if (p == u"2") return Nutrient{47, Veld::FatU};
    if (p == u"3") return Nutrient{48, Veld::FatS};
    if (p == u"4") return Nutrient{49, Veld::Carbs};
    if (p == u"5") return Nutrient{50, Veld::Protein};
    return std::nullopt;
}

// The weight column: 0 grams, 1 ounces, none otherwise.
std::optional<int> Gewicht_Kolom()
{
    const QString& g = Settings[SettingsLid::Gewichtseenheid];
    if (g == u"0") return 0;
    if (g == u"1") return 1;
    return std::nullopt;
}

// The first `n` fields of a record; text after the last "½" is no field and
// a missing field reads as empty.
std::array<QStringView, 9> Eerste_Velden(QStringView regel)
{
    std::array<QStringView, 9> velden{};
    std::size_t n = 0;
    Per_Stuk(regel, Veld_Einde[0], [&](QStringView veld) {
        velden[n++] = veld;
        return n < velden.size();
    });
    return velden;
}

// The progress bar moves in at most about a hundred steps: a repaint per
// row would cost more than the row.
int Stap(qsizetype aantal) { return int(std::max<qsizetype>(1, aantal / 100)); }

// What the rows of one fill share: the list they show (a shared copy of the
// backing list as it stood at the fill), their columns and the ounce texts
// the fill worked out.
struct Vulling : QSharedData {
    QStringList lijst;
    // The weight column and the nutrient column (-1 where the fill has none)
    // and the number of columns.
    int gewicht = -1;
    int nutrient = -1;
    int kolommen = 3;
    bool ounces = false;
    QStringList oz;
};

// A row of a view. It keeps only the number of its line and what the fill
// worked out of the line, and gives the cells' texts when the view asks for
// them: a broad search fills thousands of rows, and the view asks only for
// those on screen. No code sets a text of its own on the row.
class Voedselrij final : public QTreeWidgetItem {
public:
    static constexpr int Soort = QTreeWidgetItem::UserType + 1;

    Voedselrij(const QExplicitlySharedDataPointer<Vulling>& vulling, qint32 nummer, float nutrient, qint32 oz)
        : QTreeWidgetItem(Soort), vulling_(vulling), nummer_(nummer), nutrient_(nutrient), oz_(oz)
    {
    }

    // The text of the name, unit or grams cell as a part of the line; empty
    // for any other column and for a field the line lacks.
    QStringView Cel(int kolom) const
    {
        const Vulling& v = *vulling_;
        if (kolom == v.gewicht && v.ounces) return v.oz[oz_];
        const int veld = kolom == 1 ? 0 : kolom == 2 ? 1 : kolom == v.gewicht ? 2 : -1;
        return veld < 0 ? QStringView() : Stuk_Van(QStringView(v.lijst[nummer_ - 1]), Veld_Einde[0], veld);
    }

    QVariant data(int kolom, int rol) const override
    {
        if (kolom >= 0 && kolom < vulling_->kolommen) {
            if (rol == Qt::DisplayRole || rol == Qt::EditRole) {
                if (kolom == 0) return Geheel(nummer_);
                if (kolom == vulling_->nutrient) return Formatteer(nutrient_, u"#####0");
                return Cel(kolom).toString();
            }
            // The weight and the nutrient stand to the right.
            if (rol == Qt::TextAlignmentRole && kolom >= 3)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return QTreeWidgetItem::data(kolom, rol);
    }

    // The view's own text sort, as Qt sorts rows: by the text of the sort
    // column, character codes compared, case counted.
    bool operator<(const QTreeWidgetItem& ander) const override
    {
        const int kolom = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (ander.type() == Soort) {
            const auto& b = static_cast<const Voedselrij&>(ander);
            if (Deel_Van_Regel(kolom) && b.Deel_Van_Regel(kolom)) return Cel(kolom) < b.Cel(kolom);
        }
        return QTreeWidgetItem::operator<(ander);
    }

private:
    // Whether the cell of `kolom` is a part of the line.
    bool Deel_Van_Regel(int kolom) const
    {
        const Vulling& v = *vulling_;
        return kolom == 1 || kolom == 2 || (kolom == v.gewicht && !v.ounces);
    }

    QExplicitlySharedDataPointer<Vulling> vulling_;
    qint32 nummer_;
    float nutrient_;
    qint32 oz_; // in Vulling::oz
};

} // namespace

void DV_tb_lijsten::Maak_Kolommen(QTreeWidget* view)
{
    view->clear();
    QList<int> items{0, 31, 32};
    if (const auto g = Gewicht_Kolom()) items << (*g == 0 ? 33 : 53);
    if (const auto n = Nutrient_Kolom()) items << n->item;
    QStringList koppen{QStringLiteral("#")};
    for (qsizetype k = 1; k < items.size(); ++k) koppen << T(items[k]);
    for (int v : {Eigen, Favo, Zoeken, Internet})
        if (views_[v] == view) kolomItems_[static_cast<std::size_t>(v)] = items;
    view->setColumnCount(int(koppen.size()));
    view->setHeaderLabels(koppen);
    for (int k = 0; k < koppen.size(); ++k)
        view->headerItem()->setTextAlignment(k, Qt::AlignLeft | Qt::AlignVCenter);
    static_cast<Lijstweergave*>(view)->celNodig.fill(0);
    Zet_Kolombreedtes(view);
}

void DV_tb_lijsten::Zet_Kolombreedtes(QTreeWidget* view)
{
    const auto& nodig = static_cast<Lijstweergave*>(view)->celNodig;
    const int ontwerp[] = {0, naarTwips(view->width()) - Breedte_Rest, Breedte_Eenheid, Breedte_Gewicht,
                           Breedte_Nutrient};
    const int kolommen = std::min(view->columnCount(), 5);
    QList<int> breedtes;
    QList<std::pair<int, int>> getallen;
    for (int k = 0; k < kolommen; ++k) {
        breedtes << naarPixels(std::max(0, ontwerp[k]));
        if (k >= 3 && nodig[static_cast<std::size_t>(k)] > 0) getallen.append({k, nodig[static_cast<std::size_t>(k)]});
    }
    // The "#" column keeps no width but stays shown.
    breedtes = platform::Breedtes_Met_Getallen(view, breedtes, 1, getallen, 2);
    for (int k = 0; k < kolommen; ++k) view->setColumnWidth(k, breedtes[k]);
}

void DV_tb_lijsten::Rechts_Uitlijnen(QTreeWidget* view)
{
    for (int k = 3; k < view->columnCount(); ++k)
        view->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
}

bool DV_tb_lijsten::Vul_Rijen(QTreeWidget* view, const QStringList& lijst)
{
    if (lijst.isEmpty()) return false;
    if (lijst.size() > std::numeric_limits<qint32>::max()) throw Fout(Foutomschrijving::Overloop);
    platform::Zandloper zandloper;
    const qint32 aantal = qint32(lijst.size());
    const auto rijenTal = static_cast<std::size_t>(aantal);
    ProgressBar->setRange(0, aantal);
    ProgressBar->setValue(0);
    ProgressBar->show();
    // The progress bar moves in about a hundred steps, and only once the
    // fill has taken long enough to be seen: a repaint costs more than
    // hundreds of rows.
    const int stap = Stap(aantal);
    QElapsedTimer klok;
    klok.start();
    const auto voortgang = [&](qint32 i) {
        if (i % stap == 0 && klok.elapsed() >= 100) ProgressBar->setValue(i);
    };

    QExplicitlySharedDataPointer<Vulling> vulling(new Vulling);
    vulling->lijst = lijst;
    const auto gewicht = Gewicht_Kolom();
    const auto nutrient = Nutrient_Kolom();
    if (gewicht) vulling->gewicht = vulling->kolommen++, vulling->ounces = *gewicht == 1;
    if (nutrient) vulling->nutrient = vulling->kolommen++;

    // A number is never cut: the weight and the nutrient column are made as
    // wide as their widest cell needs. The cells are judged here, as the
    // lines are read, without making their texts where their characters
    // show that they fit: a whole number of no more than `cijfers`
    // characters always does, and a stored weight is measured only when its
    // characters may be too wide.
    const platform::Celmaat maat(view);
    auto& nodig = static_cast<Lijstweergave*>(view)->celNodig;
    nodig.fill(0);
    const auto meet = [&](int kolom, QStringView tekst) {
        int& breedst = nodig[static_cast<std::size_t>(kolom)];
        const int ontwerp = naarPixels(kolom == vulling->gewicht ? Breedte_Gewicht : Breedte_Nutrient);
        if (maat.Afgekapt(tekst, std::max(ontwerp, breedst))) breedst = maat(tekst.toString());
    };
    const int cijfers = maat.Passend_Aantal(u"0123456789-", naarPixels(Breedte_Nutrient));
    const double boven = std::pow(10.0, cijfers) - 0.5;      // at most `cijfers` digits
    const double onder = 0.5 - std::pow(10.0, cijfers - 1); // a sign and one digit fewer

    // What may fail is worked out for every line, in order, before any row
    // is made: a line that fails leaves the view without rows. Equal weights
    // share their text in ounces.
    std::vector<float> nutrienten(nutrient ? rijenTal : 0);
    std::vector<qint32> oz(vulling->ounces ? rijenTal : 0);
    std::unordered_map<std::u16string_view, qint32> gezien;
    if (nutrient || gewicht)
        for (qint32 i = 0; i < aantal; ++i) {
            const auto velden = Eerste_Velden(lijst[i]);
            const QStringView gram = velden[Veld::Gram];
            if (vulling->ounces) {
                const std::u16string_view sleutel(gram.utf16(), std::size_t(gram.size()));
                const auto [plek, nieuw] = gezien.try_emplace(sleutel, qint32(vulling->oz.size()));
                if (nieuw) vulling->oz.append(Gram_Naar_Oz(gram.toString()));
                oz[std::size_t(i)] = plek->second;
            } else if (gewicht) {
                meet(vulling->gewicht, gram);
            }
            if (nutrient) {
                const float waarde = Naar_Enkel(Lees_Getal(velden[std::size_t(nutrient->veld)]));
                nutrienten[std::size_t(i)] = waarde;
                if (!(waarde < boven && waarde > onder)) meet(vulling->nutrient, Formatteer(waarde, u"#####0"));
            }
        }
    for (const QString& ounces : std::as_const(vulling->oz)) meet(vulling->gewicht, ounces);

    // A view that keeps its rows sorted gets them in order, as its own sort
    // would leave them: by the text of its sort column, rows of equal text in
    // the order of the list. Sorting the rows in the view afterwards costs
    // many times more.
    const Sortering& s = sortering_[static_cast<Lijstweergave*>(view)->nummer()];
    const bool geordend = s.houden && (s.kolom == 1 || s.kolom == 2);
    struct Plek {
        QStringView sleutel; // the text of the sort column
        qint32 regel;
    };
    std::vector<Plek> volgorde(rijenTal);
    for (qint32 i = 0; i < aantal; ++i)
        volgorde[std::size_t(i)] = {geordend ? Stuk_Van(QStringView(lijst[i]), Veld_Einde[0], s.kolom - 1) : QStringView(), i};
    if (geordend && s.richting == Qt::AscendingOrder)
        std::stable_sort(volgorde.begin(), volgorde.end(), [](const Plek& a, const Plek& b) { return a.sleutel < b.sleutel; });
    else if (geordend)
        std::stable_sort(volgorde.begin(), volgorde.end(), [](const Plek& a, const Plek& b) { return b.sleutel < a.sleutel; });

    QList<QTreeWidgetItem*> rijen;
    rijen.reserve(aantal);
    for (qint32 n = 0; n < aantal; ++n) {
        voortgang(n);
        const qint32 i = volgorde[std::size_t(n)].regel;
        rijen.append(new Voedselrij(vulling, i + 1, nutrient ? nutrienten[std::size_t(i)] : 0.0f,
                                    vulling->ounces ? oz[std::size_t(i)] : -1));
    }
    view->addTopLevelItems(rijen);
    Zet_Kolombreedtes(view);
    ProgressBar->setValue(0);
    ProgressBar->hide();
    return geordend;
}


void DV_tb_lijsten::Houd_Gesorteerd(QTreeWidget* view, bool geordend)
{
    const auto* lv = static_cast<Lijstweergave*>(view);
    const Sortering& s = sortering_[lv->nummer()];
    if (!s.houden) return;
    view->header()->setSortIndicator(s.kolom, s.richting);
    if (!geordend) view->sortItems(s.kolom, s.richting);
}

void DV_tb_lijsten::Vul_View(int weergave)
{
    QTreeWidget* view = views_[weergave];
    Maak_Kolommen(view);
    const bool geordend = Vul_Rijen(view, Backing_List(weergave));
    Rechts_Uitlijnen(view);
    Houd_Gesorteerd(view, geordend);
}

void DV_tb_lijsten::Populate_Food_List_Custom()
{
    Vang(QStringLiteral("#F11-23"), [this] {
        Vul_View(Eigen);
        QTreeWidget* view = views_[Eigen];
        QTreeWidgetItem* eerste = nullptr;
        for (int r = 0; r < view->topLevelItemCount(); ++r) {
            QTreeWidgetItem* rij = view->topLevelItem(r);
            const bool kies = !Selectie_Eigen.isEmpty() && rij->text(1) == Selectie_Eigen;
            rij->setSelected(kies);
            if (kies && !eerste) eerste = rij;
        }
        // The keyboard starts from the item selected again.
        if (eerste) {
            view->setCurrentItem(eerste, 0, QItemSelectionModel::NoUpdate);
            view->scrollToItem(eerste);
        }
        Tel_Regels(Eigen);
    });
}

void DV_tb_lijsten::Populate_Food_List_Favo()
{
    Vang(QStringLiteral("#F11-25"), [this] {
        Vul_View(Favo);
        Tel_Regels(Favo);
    });
}

void DV_tb_lijsten::Populate_Food_List_Internet()
{
    Vang(QStringLiteral("#F11-24"), [this] { Vul_View(Internet); });
}

} // namespace dv
