#include "Meerdaags_Reken.h"

#include "core/DV_data.h"
#include "core/Dagkoppen.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Getallen.h"
#include "core/Mappen.h"
#include "core/Parallel.h"
#include "core/RecordBestand.h"
#include "core/Uitwisselvolgorde.h"
#include "platform/Codec1252.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace dv::meerdaags {

namespace {
const TaalSectie& T() { return Taal_Meerdaags; }

QString Met_Punt(QString tekst) { return tekst.replace(u',', u'.'); }

// Members of a day file.
enum : int { Trenddata, Notities, Daggegevens_Lid, Ochtend, Middag, Avond, Dag_Leden };

// The distinct meal entries that one reading thread met, each once, in the
// order it met them: a day keeps the numbers of its entries, not their bytes.
struct Soorten {
    std::vector<QByteArray> teksten;
    QHash<QByteArrayView, quint32> nummers; // looking into `teksten`, whose bytes never move

    quint32 Nummer(QByteArrayView tekst)
    {
        if (const auto it = nummers.constFind(tekst); it != nummers.cend()) return *it;
        const auto nummer = static_cast<quint32>(teksten.size());
        teksten.push_back(tekst.toByteArray());
        nummers.insert(QByteArrayView(teksten.back()), nummer);
        return nummer;
    }
};

// The tables of the threads of one reading: each thread takes one of its
// own the first time it reads a day of that reading.
class Leesronde {
public:
    Soorten& Eigen_Tabel()
    {
        // A thread may read for several readings one after the other (the
        // calling thread does): the number tells them apart.
        thread_local quint64 ronde = 0;
        thread_local Soorten* tabel = nullptr;
        if (ronde != nummer_) {
            const std::lock_guard slot(slot_);
            tabellen_.push_back(std::make_unique<Soorten>());
            tabel = tabellen_.back().get();
            ronde = nummer_;
        }
        return *tabel;
    }

private:
    static inline std::atomic<quint64> volgende_{1};
    const quint64 nummer_ = volgende_.fetch_add(1);
    std::mutex slot_;
    std::vector<std::unique_ptr<Soorten>> tabellen_;
};

// What the period takes of one day file, read on a worker thread.
// The numbers of its totals go straight to the day's row of the period's
// numbers (in the order of the files; the rows are put in date order
// afterwards, in place): every page of memory a reading touches costs time,
// and the numbers are made anyway. The texts of its totals stay one text,
// whose pieces join the series once the days stand in date order.
struct Dag {
    QString reden; // why the day is left out (Dagweigering); "" for a day of the period
    QString sleutel;
    QString totalen;                  // its totals up to the last piece a series takes, "," read as "."
    double sleutelwaarde = 0;         // the key as Orden reads it
    Soorten* soorten = nullptr;       // the table of the thread that read the day
    std::vector<quint32> maaltijden;  // its meal entries in order, by their numbers in that table
};

// Where the numbers of a day's totals go: total k as Bereken_Coordinaten
// reads it.
using Totaalplekken = std::array<double*, 9>;

// Puts the rows of `rijen` in the order `van` gives (row d becomes the old
// row van[d]; `van` holds every row once), in place.
template <class T>
void Zet_In_Volgorde(T* rijen, const std::vector<std::size_t>& van)
{
    std::vector<bool> gedaan(van.size());
    for (std::size_t begin = 0; begin < van.size(); ++begin) {
        if (gedaan[begin]) continue;
        T bewaard = std::move(rijen[begin]);
        for (std::size_t d = begin;;) {
            gedaan[d] = true;
            const std::size_t bron = van[d];
            if (bron == begin) {
                rijen[d] = std::move(bewaard);
                break;
            }
            rijen[d] = std::move(rijen[bron]);
            d = bron;
        }
    }
}

// Decodes a piece of a member, "," replaced by ".".
QString Decodeer_Met_Punt(QByteArrayView stuk)
{
    QString tekst = platform::van1252(stuk);
    tekst.replace(u',', u'.');
    return tekst;
}

// The bytes of a member split as Velden and Lijst_Splitsen split the decoded
// text (Per_Stuk): both terminators are single bytes in Windows-1252.
const char Veld_Byte = static_cast<char>(0xBD);
const char16_t Veld_Teken = u'\u00BD';
const char Item_Byte = static_cast<char>(0xBE);

Dag Lees_Dag(const QString& pad, Leesronde& ronde, const Totaalplekken& totalen)
{
    Dag dag;
    // One buffer a thread, kept from file to file: of a file only the
    // pieces below are kept.
    thread_local QByteArray bytes;
    QString fout;
    LeesStatus status = Lees_Record_Bytes_Van(pad, Dag_Leden, bytes, fout);
    std::array<QByteArrayView, Dag_Leden> leden;
    bool heel = false;
    if (status == LeesStatus::Ok) status = Record_Leden(bytes, Dag_Leden, leden.data(), heel);
    QString datum;
    if (status == LeesStatus::Ok && heel) {
        int regel = 0;
        Per_Stuk(leden[Daggegevens_Lid], Item_Byte, [&](QByteArrayView stuk) {
            if (regel++ < Daggegevens::Date) return true;
            datum = platform::van1252(stuk);
            return false;
        });
    }
    // A damaged day (cut short, no day at all, a date that is none) stays
    // out of the period.
    dag.reden = Dagweigering(status, heel, fout, datum);
    if (!dag.reden.isEmpty()) return dag;
    dag.sleutel = Datum_Sleutel(datum.replace(u',', u'.'));
    dag.sleutelwaarde = Lees_Getal(dag.sleutel);
    // Every byte is a character of its own: the pieces of the decoded text
    // are those of the bytes.
    std::size_t veld = 0;
    qsizetype einde = 0;
    Per_Stuk(leden[Trenddata], Veld_Byte, [&](QByteArrayView stuk) {
        einde = stuk.end() - leden[Trenddata].begin() + 1;
        return ++veld < totalen.size();
    });
    dag.totalen = Decodeer_Met_Punt(leden[Trenddata].first(einde));
    veld = 0;
    Per_Stuk(QStringView(dag.totalen), Veld_Teken, [&](QStringView stuk) {
        *totalen[veld] = Lees_Getal(stuk);
        return ++veld < totalen.size();
    });
    // The entries as written: each meal's pieces before a "¾" (a text after
    // the last one is no entry).
    qsizetype entries = 0;
    for (int lid : {Ochtend, Middag, Avond}) {
        const QByteArrayView maaltijd = leden[static_cast<std::size_t>(lid)];
        entries += std::count(maaltijd.begin(), maaltijd.end(), Item_Byte);
    }
    if (entries == 0) return dag;
    dag.soorten = &ronde.Eigen_Tabel();
    dag.maaltijden.reserve(static_cast<std::size_t>(entries));
    for (int lid : {Ochtend, Middag, Avond})
        Per_Stuk(leden[static_cast<std::size_t>(lid)], Item_Byte, [&](QByteArrayView stuk) {
            dag.maaltijden.push_back(dag.soorten->Nummer(stuk));
            return true;
        });
    return dag;
}

// Fills L_data_2 from L_data_1; `getallen[k][i]` is the number of
// L_data_1[k][i], read once.
void Coordinaten(Periode& p, const std::array<std::vector<double>, 9>& getallen)
{
    for (std::size_t k = 0; k < 9; ++k) {
        const Tekstreeks& reeks = p.L_data_1[k];
        const std::vector<double>& getal = getallen[k];
        std::vector<double>& uit = p.L_data_2[k];
        uit.clear();
        std::size_t m_rijen = 0;
        while (static_cast<qsizetype>(m_rijen) < reeks.size() && !reeks[static_cast<qsizetype>(m_rijen)].isEmpty()) ++m_rijen;
        float m = reeks.isEmpty() ? 0.0f : static_cast<float>(getal[0]);
        for (std::size_t i = 0; i < m_rijen; ++i) m = std::max(m, static_cast<float>(getal[i]));
        if (m == 0) m = 1;
        uit.reserve(m_rijen);
        for (std::size_t i = 0; i < m_rijen; ++i) uit.push_back(100.0 - getal[i] * 100.0 / m);
    }
}

std::vector<qsizetype> Volgorde(const QStringList& sleutels)
{
    std::vector<double> waarde(static_cast<std::size_t>(sleutels.size()));
    for (std::size_t i = 0; i < waarde.size(); ++i) waarde[i] = Lees_Getal(sleutels[static_cast<qsizetype>(i)]);
    return Uitwisselvolgorde(waarde);
}
} // namespace

// ---- The period ------------------------------------------------------------

Maaltijdregels::Maaltijdregels(const QStringList& regels)
{
    for (const QString& regel : regels)
        for (const QByteArray& stuk : platform::naar1252(regel).split(Item_Byte)) Voeg_Toe(Soort(stuk));
}

quint32 Maaltijdregels::Soort(QByteArrayView tekst)
{
    if (const auto it = nummers_.constFind(tekst); it != nummers_.cend()) return *it;
    const auto nummer = static_cast<quint32>(soorten_.size());
    soorten_.push_back(tekst.toByteArray());
    aantallen_.push_back(0);
    // The key looks into the kept bytes, which never move.
    nummers_.insert(QByteArrayView(soorten_.back()), nummer);
    return nummer;
}

void Maaltijdregels::Voeg_Toe(quint32 soort)
{
    volgorde_.push_back(soort);
    ++aantallen_[soort];
}

QStringList Maaltijdregels::Teksten() const
{
    QStringList teksten;
    teksten.reserve(size());
    Voor_Elke([&](QByteArrayView regel) {
        teksten.append(platform::van1252(regel));
    });
    return teksten;
}

void PrintTo(const Maaltijdregels& regels, std::ostream* uit)
{
    *uit << '{';
    const QStringList teksten = regels.Teksten();
    for (qsizetype i = 0; i < teksten.size(); ++i) *uit << (i ? ", \"" : "\"") << teksten[i].toStdString() << '"';
    *uit << '}';
}

Tekstreeks::Tekstreeks(const QStringList& teksten)
{
    qsizetype tekens = 0;
    for (const QString& t : teksten) tekens += t.size();
    reserve(teksten.size(), tekens);
    for (const QString& t : teksten) append(t);
}

QStringView Tekstreeks::operator[](qsizetype i) const
{
    const auto n = static_cast<std::size_t>(i);
    const qsizetype begin = n == 0 ? 0 : einden_[n - 1];
    return QStringView(tekens_).sliced(begin, einden_[n] - begin);
}

void Tekstreeks::reserve(qsizetype teksten, qsizetype tekens)
{
    einden_.reserve(einden_.size() + static_cast<std::size_t>(teksten));
    tekens_.reserve(tekens_.size() + tekens);
}

void Tekstreeks::append(QStringView tekst)
{
    tekens_.append(tekst);
    einden_.push_back(static_cast<quint32>(tekens_.size()));
}

void PrintTo(const Tekstreeks& reeks, std::ostream* uit)
{
    *uit << '{';
    for (qsizetype i = 0; i < reeks.size(); ++i) *uit << (i ? ", \"" : "\"") << reeks[i].toString().toStdString() << '"';
    *uit << '}';
}

void Orden(QStringList& sleutels, QStringList& bestanden)
{
    const std::vector<qsizetype> rij = Volgorde(sleutels);
    QStringList s, f;
    s.reserve(sleutels.size());
    f.reserve(bestanden.size());
    for (qsizetype r : rij) {
        s.append(sleutels[r]);
        f.append(bestanden.value(r));
    }
    sleutels = std::move(s);
    bestanden = std::move(f);
}

Lezing Lees_Periode(const QString& map, const std::function<void(Leesstap)>& stap)
{
    return Lees_Periode(map, 0, stap);
}

Lezing Lees_Periode(const QString& map, int draden, const std::function<void(Leesstap)>& stap)
{
    Lezing l;
    if (map.isEmpty()) return l;
    const auto meld = [&stap](Leesstap s) {
        if (stap) stap(s);
    };
    meld(Leesstap::Lezen);
    const QStringList namen = Bestandsnamen(map, QStringLiteral("*.dvf"), QDir::Files | QDir::Hidden);
    const QString voor = map.endsWith(u'/') ? map : map + u'/';
    Periode& p = l.periode;

    // Each file is read once, on a few threads, into its own slot and its
    // own row of the numbers; the days keep the rest until they are ordered.
    std::vector<Dag> dagen(static_cast<std::size_t>(namen.size()));
    std::array<std::vector<double>, 9> getallen;
    for (std::size_t k = 0; k < 9; ++k) getallen[k].resize(dagen.size());
    Leesronde ronde;
    Per_Item_Parallel(
        dagen.size(),
        [&](std::size_t i) {
            Totaalplekken plekken;
            for (std::size_t k = 0; k < 9; ++k) plekken[k] = getallen[k].data() + i;
            dagen[i] = Lees_Dag(voor + namen[static_cast<qsizetype>(i)], ronde, plekken);
        },
        draden);
    std::vector<std::size_t> gelezen;
    gelezen.reserve(dagen.size());
    for (std::size_t i = 0; i < dagen.size(); ++i) {
        if (!dagen[i].reden.isEmpty()) {
            l.overgeslagen.push_back({namen[static_cast<qsizetype>(i)], std::move(dagen[i].reden)});
            continue;
        }
        gelezen.push_back(i);
    }
    if (gelezen.size() < 2) {
        l.uitkomst = Leesuitkomst::TeWeinig;
        l.periode = Periode{};
        return l;
    }
    meld(Leesstap::Sorteren);
    std::vector<double> sleutelwaarden;
    sleutelwaarden.reserve(gelezen.size());
    for (std::size_t i : gelezen) sleutelwaarden.push_back(dagen[i].sleutelwaarde);
    const std::vector<qsizetype> rij = Uitwisselvolgorde(sleutelwaarden);
    // The keys and names go into date order as they are taken over.
    p.lst_dates_sorted.reserve(static_cast<qsizetype>(rij.size()));
    p.lst_files_sorted.reserve(static_cast<qsizetype>(rij.size()));
    // The rows of the numbers go into date order in place, those of the
    // damaged days last, which are then cut off.
    meld(Leesstap::Bestanden);
    std::vector<std::size_t> van;
    van.reserve(dagen.size());
    for (const qsizetype r : rij) van.push_back(gelezen[static_cast<std::size_t>(r)]);
    for (std::size_t i = 0, g = 0; i < dagen.size(); ++i) {
        if (g < gelezen.size() && gelezen[g] == i) ++g;
        else van.push_back(i);
    }
    for (std::size_t k = 0; k < 9; ++k) {
        Zet_In_Volgorde(getallen[k].data(), van);
        getallen[k].resize(rij.size());
    }
    // The texts of the totals, each series made in its room at once; a
    // missing piece is the empty text.
    {
        std::array<qsizetype, 9> tekens{};
        for (const std::size_t i : gelezen) {
            std::size_t k = 0;
            Per_Stuk(QStringView(dagen[i].totalen), Veld_Teken, [&](QStringView stuk) {
                tekens[k] += stuk.size();
                return ++k < tekens.size();
            });
        }
        for (std::size_t k = 0; k < 9; ++k) p.L_data_1[k].reserve(static_cast<qsizetype>(rij.size()), tekens[k]);
        for (const qsizetype r : rij) {
            Dag& dag = dagen[gelezen[static_cast<std::size_t>(r)]];
            std::size_t k = 0;
            Per_Stuk(QStringView(dag.totalen), Veld_Teken, [&](QStringView stuk) {
                p.L_data_1[k].append(stuk);
                return ++k < p.L_data_1.size();
            });
            for (; k < p.L_data_1.size(); ++k) p.L_data_1[k].append({});
            dag.totalen = QString();
        }
    }
    // The kinds of entry of each thread's table become the period's the
    // first time a day in date order holds them.
    std::unordered_map<const Soorten*, std::vector<quint32>> nummers;
    constexpr quint32 Nieuw = std::numeric_limits<quint32>::max();
    // A hundred years of days are close to a million entries: their room is
    // made once, not grown and copied as they come.
    qsizetype entries = 0;
    for (const std::size_t i : gelezen) entries += static_cast<qsizetype>(dagen[i].maaltijden.size());
    p.lst_totaal.Reserveer(entries);
    for (qsizetype d = 0; d < static_cast<qsizetype>(rij.size()); ++d) {
        const std::size_t i = gelezen[static_cast<std::size_t>(rij[static_cast<std::size_t>(d)])];
        Dag& dag = dagen[i];
        p.lst_dates_sorted.append(std::move(dag.sleutel));
        p.lst_files_sorted.append(namen[static_cast<qsizetype>(i)]);
        if (dag.soorten) {
            std::vector<quint32>& nummer = nummers[dag.soorten];
            nummer.resize(dag.soorten->teksten.size(), Nieuw);
            for (const quint32 eigen : dag.maaltijden) {
                if (nummer[eigen] == Nieuw) nummer[eigen] = p.lst_totaal.Soort(dag.soorten->teksten[eigen]);
                p.lst_totaal.Voeg_Toe(nummer[eigen]);
            }
            dag.maaltijden = {};
        }
    }
    meld(Leesstap::Percentages);
    Coordinaten(p, getallen);
    p.getallen = std::move(getallen);
    l.uitkomst = Leesuitkomst::Gelezen;
    return l;
}

void Bereken_Coordinaten(Periode& p)
{
    std::array<std::vector<double>, 9> getallen;
    for (std::size_t k = 0; k < 9; ++k)
        for (qsizetype i = 0; i < p.L_data_1[k].size(); ++i) getallen[k].push_back(Lees_Getal(p.L_data_1[k][i]));
    Coordinaten(p, getallen);
    p.getallen = std::move(getallen);
}

std::optional<Voedingsvector> Gemiddelden(const Periode& p)
{
    const qsizetype n = p.L_data_1[1].size();
    if (p.leeg() || n == 0) return std::nullopt;
    static constexpr std::array<std::size_t, 7> Reeks{1, 2, 3, 4, 7, 6, 5};
    // The sums are kept in double precision: days whose totals single
    // precision holds (each below 3.4e38, as the program writes them) always
    // have an average it holds too, however many they are.
    std::array<double, 7> som{};
    for (qsizetype i = 0; i < n; ++i)
        for (std::size_t r = 0; r < 7; ++r) {
            const Tekstreeks& reeks = p.L_data_1[Reeks[r]];
            const std::vector<double>& getal = p.getallen[Reeks[r]];
            if (i >= reeks.size()) continue; // an empty text: adds nothing
            const QStringView t = reeks[i];
            // Only a text after "0" in the order of texts adds: none that is
            // empty, "0", or begins with a character before "0".
            if (t.isEmpty() || t.front() < u'0' || t == u"0") continue;
            const double waarde = getal.size() == static_cast<std::size_t>(reeks.size())
                                      ? getal[static_cast<std::size_t>(i)]
                                      : Lees_Getal(t);
            // A total past single precision (a day file written by hand: the
            // program writes none) adds nothing: no view could show it.
            if (std::fabs(waarde) <= std::numeric_limits<float>::max()) som[r] += waarde;
        }
    Voedingsvector gemiddeld{};
    for (std::size_t r = 0; r < 7; ++r) gemiddeld[r] = static_cast<float>(som[r] / static_cast<double>(n));
    return gemiddeld;
}

// ---- The trend chart -------------------------------------------------------

QColor Reekskleur(int vakje)
{
    static const QColor Kleur[8] = {{0, 0, 0},      {0, 80, 200},    {255, 255, 255}, {236, 94, 8},
                                    {215, 31, 1},   {237, 239, 39},  {226, 234, 186}, {65, 234, 6}};
    return Kleur[std::clamp(vakje, 0, 7)];
}

namespace {
// The same number, to the bit: a line comes back exactly as it was put in.
bool Zelfde(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }
} // namespace

void Lijnen::push_back(const Lijn& lijn)
{
    if (empty() || lijn.kleur != laatste_.kleur) kleuren_.emplace_back(size(), lijn.kleur);
    if (!empty() && Zelfde(lijn.x1, laatste_.x2) && Zelfde(lijn.y1, laatste_.y2)) {
        vormen_.push_back(Vervolg);
        getallen_.insert(getallen_.end(), {lijn.x2, lijn.y2});
    } else if (!empty() && Zelfde(lijn.x1, lijn.x2) && Zelfde(lijn.y1, laatste_.y1) && Zelfde(lijn.y2, laatste_.y2)) {
        vormen_.push_back(Staand);
        getallen_.push_back(lijn.x1);
    } else {
        vormen_.push_back(Vrij);
        getallen_.insert(getallen_.end(), {lijn.x1, lijn.y1, lijn.x2, lijn.y2});
    }
    laatste_ = lijn;
}

void Lijnen::reserve(std::size_t n)
{
    vormen_.reserve(n);
    getallen_.reserve(2 * n);
}

Lijnen::const_iterator::const_iterator(const Lijnen* lijnen, std::size_t i) : lijnen_(lijnen), i_(i)
{
    if (i_ == 0) Lees();
}

Lijnen::const_iterator& Lijnen::const_iterator::operator++()
{
    static constexpr std::array<std::size_t, 3> Getallen{4, 2, 1};
    getal_ += Getallen[lijnen_->vormen_[i_]];
    ++i_;
    Lees();
    return *this;
}

void Lijnen::const_iterator::Lees()
{
    if (i_ >= lijnen_->size()) return;
    const double* g = lijnen_->getallen_.data() + getal_;
    switch (lijnen_->vormen_[i_]) {
    case Vrij: lijn_ = {g[0], g[1], g[2], g[3], {}}; break;
    case Vervolg: lijn_ = {lijn_.x2, lijn_.y2, g[0], g[1], {}}; break;
    case Staand: lijn_ = {g[0], lijn_.y1, g[0], lijn_.y2, {}}; break;
    }
    if (kleur_ + 1 < lijnen_->kleuren_.size() && lijnen_->kleuren_[kleur_ + 1].first == i_) ++kleur_;
    lijn_.kleur = lijnen_->kleuren_[kleur_].second;
}

Grafiek Teken_Trendgrafiek(const Periode& p, double W, double H, int modus, const std::array<bool, 8>& vakjes,
                           bool tijdlijnen)
{
    Grafiek g;
    if (p.leeg()) return g;
    g.getekend = true;
    for (int i = 1; i <= 10; ++i) {
        const double y = i / 10.0 * H;
        g.grafiek.push_back({0, y, W, y, Rasterkleur});
        if (i < 10) g.labels.push_back({100, y - 100, Geheel(100 - 10 * i) + u'%'});
    }
    const QString eerste = p.lst_dates_sorted.first(), laatste = p.lst_dates_sorted.last();
    // The days from the first date, without a box: the chart is drawn at
    // every tick of a box and every resize, and the window reports a period
    // too long for it once, when it has read the days.
    const auto dagen_na_eerste = [&eerste](const QString& sleutel) -> std::optional<std::int16_t> {
        try {
            return Reken_Dagen_Tussen(eerste, sleutel);
        } catch (const Fout&) {
            return std::nullopt;
        }
    };
    const std::optional<std::int16_t> span = dagen_na_eerste(laatste);
    // A period without a usable first or last date, or too long for the
    // chart to count, has no time axis.
    if (!span || *span <= 0) return g;
    const double T = *span;
    const qsizetype N = p.L_data_1[0].size();
    {
        std::size_t lijnen = g.grafiek.size();
        for (int v = 0; v < 8; ++v)
            if (vakjes[static_cast<std::size_t>(v)])
                lijnen += static_cast<std::size_t>(N) +
                          2 * p.L_data_2[static_cast<std::size_t>(Reeks_Van_Vakje[static_cast<std::size_t>(v)])].size();
        g.grafiek.reserve(lijnen);
        if (tijdlijnen) g.top.reserve(lijnen);
    }
    // Per date: the x of each day, its distance from the first read once.
    std::vector<double> x_datum;
    if (modus == 1) {
        std::size_t M = 0;
        for (int v = 0; v < 8; ++v)
            if (vakjes[static_cast<std::size_t>(v)])
                M = std::max(M, p.L_data_2[static_cast<std::size_t>(Reeks_Van_Vakje[static_cast<std::size_t>(v)])].size());
        x_datum.resize(M);
        for (std::size_t j = 1; j < M; ++j) {
            const auto d = dagen_na_eerste(p.lst_dates_sorted.value(static_cast<qsizetype>(j)));
            x_datum[j] = (d ? *d : 0) * W / T;
        }
    }
    auto tijdlijn = [&](double x) {
        g.grafiek.push_back({x, 0, x, H, Rasterkleur});
        g.top.push_back({x, 0, x, H, Rasterkleur});
    };
    for (int v = 0; v < 8; ++v) {
        if (!vakjes[static_cast<std::size_t>(v)]) continue;
        const std::vector<double>& reeks = p.L_data_2[static_cast<std::size_t>(Reeks_Van_Vakje[static_cast<std::size_t>(v)])];
        const auto M = static_cast<qsizetype>(reeks.size());
        const QColor kleur = Reekskleur(v);
        auto y = [&](qsizetype j) { return reeks[static_cast<std::size_t>(j)] / 100 * H; };
        if (modus == 0) {
            if (tijdlijnen && N >= 3)
                for (qsizetype i = 1; i <= N - 1; ++i) tijdlijn(static_cast<double>(i) / static_cast<double>(N - 1) * W);
            auto x = [&](qsizetype j) { return static_cast<double>(j) / static_cast<double>(M - 1) * W; };
            for (qsizetype j = 0; j + 1 < M; ++j) g.grafiek.push_back({x(j), y(j), x(j + 1), y(j + 1), kleur});
        } else if (modus == 1) {
            auto x = [&](qsizetype j) { return x_datum[static_cast<std::size_t>(j)]; };
            for (qsizetype j = 0; j + 1 < M; ++j) {
                const double xj = x(j);
                g.grafiek.push_back({xj, y(j), x(j + 1), y(j + 1), kleur});
                if (tijdlijnen) tijdlijn(xj);
            }
        }
    }
    return g;
}

// ---- The consumption list ---------------------------------------------------

std::vector<QStringList> Consumptielijst(const Maaltijdregels& lst_totaal, bool ounces)
{
    std::vector<QByteArrayView> kept; // the first entry of each row
    std::vector<qint64> aantal;
    // Items fold by name with "," read as ".", as they always have; the row
    // shows the first entry's name as written. Each distinct entry is folded
    // once with how often it occurs, in the order of their first entries, so
    // the rows come in the order of the names' first entries. The entries are
    // folded as they were read, in Windows-1252, whose every byte is one
    // character of its own: bytes alike are texts alike.
    QHash<QByteArray, qsizetype> rij;
    lst_totaal.Per_Soort([&](QByteArrayView regel, qsizetype keer) {
        const qsizetype einde = regel.indexOf(Veld_Byte);
        QByteArray punt = (einde < 0 ? regel : regel.first(einde)).toByteArray();
        punt.replace(',', '.');
        auto r = rij.constFind(punt);
        if (r == rij.cend()) {
            r = rij.insert(punt, static_cast<qsizetype>(kept.size()));
            kept.push_back(regel);
            aantal.push_back(0);
        }
        aantal[static_cast<std::size_t>(*r)] += keer;
    });
    static const QString Formaat[7] = {QStringLiteral("#####0"), QStringLiteral("####0"), QStringLiteral("###0"),
                                       QStringLiteral("###0"),   QStringLiteral("###0"),  QStringLiteral("##0.000"),
                                       QStringLiteral("###0")};
    static constexpr int Veld[7] = {3, 4, 6, 7, 5, 9, 8};
    std::vector<QStringList> rijen;
    rijen.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const QStringList velden = Velden(platform::van1252(kept[k]));
        const auto n = static_cast<double>(aantal[k]);
        const double gram = n * Lees_Getal(velden.value(2));
        QString gewicht = ounces ? Gram_Naar_Oz(Met_Punt(Algemeen(gram))) : Formatteer(gram, u"#####");
        QStringList cellen{Geheel(static_cast<qint64>(k) + 1), velden.value(0), Geheel(aantal[k]),
                           velden.value(1), gewicht};
        for (int c = 0; c < 7; ++c) cellen.append(Formatteer(n * Lees_Getal(velden.value(Veld[c])), Formaat[c]));
        rijen.push_back(cellen);
    }
    return rijen;
}

// ---- Status texts ----------------------------------------------------------

QString Status_Aanbeveling(float geslacht, float leeftijdsgroep)
{
    const QString G = geslacht == 0 ? T()[37] : geslacht == 1 ? T()[38] : QString();
    const int groep = static_cast<int>(leeftijdsgroep);
    const QString A = groep >= 0 && groep <= 5 ? T()[39] + u' ' + G + u' ' + T()[40 + groep] : u' ' + T()[46];
    return T()[47] + u' ' + A;
}

QString Status_Top5(float voedingsstof)
{
    return T()[55] + u' ' + T()[48 + std::clamp(static_cast<int>(voedingsstof), 0, 6)];
}

std::pair<int, int> Begrens_Venster(int breedte, int hoogte)
{
    return {std::clamp(breedte, 9200, 11400), std::clamp(hoogte, 5500, 11900)};
}

int Geslacht_Van(const QString& woord)
{
    const QString w = woord.trimmed();
    if (w == u"Man" || w == u"Male") return 0;
    if (w == u"Vrouw" || w == u"Female") return 1;
    return -1;
}

} // namespace dv::meerdaags
