#include "Meerdaags_Reken.h"

#include "core/DV_data.h"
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
#include <cmath>

namespace dv::meerdaags {

namespace {
const TaalSectie& T() { return Taal_Meerdaags; }

QString Met_Punt(QString tekst) { return tekst.replace(u',', u'.'); }

// Members of a day file.
enum : int { Trenddata, Notities, Daggegevens_Lid, Ochtend, Middag, Avond, Dag_Leden };

// What the period takes of one day file, read on a worker thread.
struct Dag {
    bool gelezen = false;
    QString sleutel;
    double sleutelwaarde = 0;         // the key as Orden reads it
    std::array<QString, 9> totalen;
    std::array<double, 9> getallen{}; // the totals as Bereken_Coordinaten reads them
    QStringList maaltijden;
};

// Decodes a piece of a member, "," replaced by ".".
QString Decodeer_Met_Punt(QByteArrayView stuk)
{
    QString tekst = platform::van1252(QByteArray::fromRawData(stuk.data(), stuk.size()));
    tekst.replace(u',', u'.');
    return tekst;
}

// Calls `stuk(view)` for every piece of `lid` before an `einde` byte, as
// Velden and Lijst_Splitsen split the decoded text (both terminators are
// single bytes in Windows-1252), until `stuk` returns false.
template <typename F>
void Per_Stuk(QByteArrayView lid, char einde, F&& stuk)
{
    qsizetype begin = 0;
    for (;;) {
        const qsizetype eind = lid.indexOf(einde, begin);
        if (eind < 0 || !stuk(lid.sliced(begin, eind - begin))) return;
        begin = eind + 1;
    }
}

const char Veld_Byte = static_cast<char>(0xBD);
const char Item_Byte = static_cast<char>(0xBE);

Dag Lees_Dag(const QString& pad)
{
    Dag dag;
    QByteArray bytes;
    QString fout;
    if (Lees_Record_Bytes_Van(pad, Dag_Leden, bytes, fout) != LeesStatus::Ok) return dag;
    std::array<QByteArrayView, Dag_Leden> leden;
    bool heel = false;
    if (Record_Leden(bytes, Dag_Leden, leden.data(), heel) != LeesStatus::Ok) return dag;
    dag.gelezen = true;
    int regel = 0;
    Per_Stuk(leden[Daggegevens_Lid], Item_Byte, [&](QByteArrayView stuk) {
        if (regel++ < Daggegevens::Date) return true;
        dag.sleutel = Datum_Sleutel(Decodeer_Met_Punt(stuk));
        return false;
    });
    dag.sleutelwaarde = Lees_Getal(dag.sleutel);
    std::size_t veld = 0;
    Per_Stuk(leden[Trenddata], Veld_Byte, [&](QByteArrayView stuk) {
        dag.totalen[veld] = Decodeer_Met_Punt(stuk);
        dag.getallen[veld] = Lees_Getal(dag.totalen[veld]);
        return ++veld < dag.totalen.size();
    });
    qsizetype entries = 0;
    for (int lid : {Ochtend, Middag, Avond}) entries += leden[static_cast<std::size_t>(lid)].count(Item_Byte);
    dag.maaltijden.reserve(entries);
    // The entries keep their names and units as written; their numbers are
    // read with "," as "." where they are used.
    for (int lid : {Ochtend, Middag, Avond})
        Per_Stuk(leden[static_cast<std::size_t>(lid)], Item_Byte, [&](QByteArrayView stuk) {
            dag.maaltijden.append(platform::van1252(QByteArray::fromRawData(stuk.data(), stuk.size())));
            return true;
        });
    return dag;
}

// Fills L_data_2 from L_data_1; `getallen[k][i]` is the number of
// L_data_1[k][i], read once.
void Coordinaten(Periode& p, const std::array<std::vector<double>, 9>& getallen)
{
    for (std::size_t k = 0; k < 9; ++k) {
        const QStringList& reeks = p.L_data_1[k];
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

QString Datum_Sleutel(const QString& datum)
{
    QString t = datum;
    t.remove(u'-').remove(u'/').remove(u'\\').remove(u' ');
    const QString vier = t.left(4);
    return t.right(2) + vier.mid(2, 2) + vier.left(2);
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

    // Each file is read once, on a few threads, into its own slot; the days
    // keep what they give until they are ordered.
    std::vector<Dag> dagen(static_cast<std::size_t>(namen.size()));
    Per_Item_Parallel(
        dagen.size(), [&](std::size_t i) { dagen[i] = Lees_Dag(voor + namen[static_cast<qsizetype>(i)]); }, draden);
    std::vector<std::size_t> gelezen;
    gelezen.reserve(dagen.size());
    for (std::size_t i = 0; i < dagen.size(); ++i) {
        if (!dagen[i].gelezen) {
            p.overgeslagen.append(namen[static_cast<qsizetype>(i)]);
            continue;
        }
        gelezen.push_back(i);
        p.lst_files_sorted.append(namen[static_cast<qsizetype>(i)]);
        p.lst_dates_sorted.append(dagen[i].sleutel);
    }
    if (p.lst_files_sorted.size() < 2) {
        l.uitkomst = Leesuitkomst::TeWeinig;
        l.periode = Periode{};
        return l;
    }
    meld(Leesstap::Sorteren);
    std::vector<double> sleutelwaarden;
    sleutelwaarden.reserve(gelezen.size());
    for (std::size_t i : gelezen) sleutelwaarden.push_back(dagen[i].sleutelwaarde);
    const std::vector<qsizetype> rij = Uitwisselvolgorde(sleutelwaarden);
    QStringList sleutels, bestanden;
    sleutels.reserve(p.lst_dates_sorted.size());
    bestanden.reserve(p.lst_files_sorted.size());
    // The texts move from the days into the period's lists; none is copied.
    meld(Leesstap::Bestanden);
    qsizetype entries = 0;
    for (std::size_t i : gelezen) entries += dagen[i].maaltijden.size();
    p.lst_totaal.resize(entries);
    QString* entry = p.lst_totaal.data();
    for (QStringList& reeks : p.L_data_1) reeks.resize(static_cast<qsizetype>(rij.size()));
    std::array<std::vector<double>, 9> getallen;
    for (std::vector<double>& g : getallen) g.resize(rij.size());
    for (qsizetype d = 0; d < static_cast<qsizetype>(rij.size()); ++d) {
        const qsizetype r = rij[static_cast<std::size_t>(d)];
        sleutels.append(p.lst_dates_sorted[r]);
        bestanden.append(p.lst_files_sorted[r]);
        Dag& dag = dagen[gelezen[static_cast<std::size_t>(r)]];
        for (std::size_t k = 0; k < 9; ++k) {
            p.L_data_1[k][d] = std::move(dag.totalen[k]);
            getallen[k][static_cast<std::size_t>(d)] = dag.getallen[k];
        }
        for (QString& m : dag.maaltijden) *entry++ = std::move(m);
    }
    p.lst_dates_sorted = std::move(sleutels);
    p.lst_files_sorted = std::move(bestanden);
    meld(Leesstap::Percentages);
    Coordinaten(p, getallen);
    l.uitkomst = Leesuitkomst::Gelezen;
    return l;
}

void Bereken_Coordinaten(Periode& p)
{
    std::array<std::vector<double>, 9> getallen;
    for (std::size_t k = 0; k < 9; ++k)
        for (const QString& t : std::as_const(p.L_data_1[k])) getallen[k].push_back(Lees_Getal(t));
    Coordinaten(p, getallen);
}

std::optional<Voedingsvector> Gemiddelden(const Periode& p)
{
    const qsizetype n = p.L_data_1[1].size();
    if (p.leeg() || n == 0) return std::nullopt;
    static constexpr std::array<std::size_t, 7> Reeks{1, 2, 3, 4, 7, 6, 5};
    Voedingsvector som{};
    for (qsizetype i = 0; i < n; ++i)
        for (std::size_t r = 0; r < 7; ++r) {
            const QString& t = p.L_data_1[Reeks[r]].value(i);
            if (QString::compare(t, QStringLiteral("0")) > 0) som[r] = static_cast<float>(som[r] + Lees_Getal(t));
        }
    for (float& s : som) s = s / static_cast<float>(n);
    return som;
}

// ---- The trend chart -------------------------------------------------------

QColor Reekskleur(int vakje)
{
    static const QColor Kleur[8] = {{0, 0, 0},      {0, 80, 200},    {255, 255, 255}, {236, 94, 8},
                                    {215, 31, 1},   {237, 239, 39},  {226, 234, 186}, {65, 234, 6}};
    return Kleur[std::clamp(vakje, 0, 7)];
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
    const std::optional<std::int16_t> span = eerste.size() == 6 && laatste.size() == 6
                                                 ? Dagen_Tussen(eerste, laatste)
                                                 : std::nullopt;
    // A period without a usable first or last date has no time axis.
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
            const auto d = Dagen_Tussen(eerste, p.lst_dates_sorted.value(static_cast<qsizetype>(j)));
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

std::vector<QStringList> Consumptielijst(const QStringList& lst_totaal, bool ounces)
{
    QStringList kept;
    std::vector<qint64> aantal;
    // Items fold by name with "," read as ".", as they always have; the row
    // shows the first entry's name as written. A name as written finds its
    // row at once; only a name not seen before is looked up with full stops.
    QHash<QString, qsizetype> rij, geschreven;
    for (const QString& regel : lst_totaal) {
        const qsizetype einde = regel.indexOf(Veld_Einde);
        const QString naam = einde < 0 ? regel : regel.left(einde);
        auto it = geschreven.constFind(naam);
        if (it == geschreven.cend()) {
            QString punt = naam;
            punt.replace(u',', u'.');
            auto r = rij.constFind(punt);
            if (r == rij.cend()) {
                r = rij.insert(punt, kept.size());
                kept.append(regel);
                aantal.push_back(0);
            }
            it = geschreven.insert(naam, *r);
        }
        ++aantal[static_cast<std::size_t>(*it)];
    }
    static const QString Formaat[7] = {QStringLiteral("#####0"), QStringLiteral("####0"), QStringLiteral("###0"),
                                       QStringLiteral("###0"),   QStringLiteral("###0"),  QStringLiteral("##0.000"),
                                       QStringLiteral("###0")};
    static constexpr int Veld[7] = {3, 4, 6, 7, 5, 9, 8};
    std::vector<QStringList> rijen;
    rijen.reserve(static_cast<std::size_t>(kept.size()));
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const QStringList velden = Velden(kept[k]);
        const auto n = static_cast<double>(aantal[static_cast<std::size_t>(k)]);
        const double gram = n * Lees_Getal(velden.value(2));
        QString gewicht = ounces ? Gram_Naar_Oz(Met_Punt(Algemeen(gram))) : Formatteer(gram, u"#####");
        QStringList cellen{Geheel(k + 1), velden.value(0), Geheel(aantal[static_cast<std::size_t>(k)]),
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
