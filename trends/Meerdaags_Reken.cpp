#include "Meerdaags_Reken.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Eenheden.h"
#include "core/Getallen.h"
#include "core/RecordBestand.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace dv::meerdaags {

namespace {
const TaalSectie& T() { return Taal_Meerdaags; }

QString Met_Punt(QString tekst) { return tekst.replace(u',', u'.'); }

// Members of a day file.
enum : int { Trenddata, Notities, Daggegevens_Lid, Ochtend, Middag, Avond, Dag_Leden };

struct Dag {
    QString bestand, sleutel;
    QStringList record;
};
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
    // The exchange runs on the numbers and the row numbers; the lists are
    // put in their new order once at the end.
    const auto n = static_cast<std::size_t>(sleutels.size());
    std::vector<double> waarde(n);
    std::vector<qsizetype> rij(n);
    for (std::size_t i = 0; i < n; ++i) {
        waarde[i] = Lees_Getal(sleutels[static_cast<qsizetype>(i)]);
        rij[i] = static_cast<qsizetype>(i);
    }
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            if (waarde[a] < waarde[b]) {
                std::swap(waarde[a], waarde[b]);
                std::swap(rij[a], rij[b]);
            }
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

Lezing Lees_Periode(const QString& map)
{
    Lezing l;
    if (map.isEmpty()) return l;
    QDir dir(map);
    const QStringList namen =
        dir.entryList({QStringLiteral("*.dvf")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    Periode& p = l.periode;

    // Each file is read once; the days keep their record until they are ordered.
    QHash<QString, QStringList> records;
    for (const QString& naam : namen) {
        RecordLezing r = Lees_Record(dir.filePath(naam), Dag_Leden);
        if (r.status != LeesStatus::Ok) {
            p.overgeslagen.append(naam);
            continue;
        }
        QStringList regels;
        Lijst_Splitsen(Met_Punt(r.leden[Daggegevens_Lid]), regels);
        p.lst_files_sorted.append(naam);
        p.lst_dates_sorted.append(Datum_Sleutel(regels.value(9)));
        records.insert(naam, std::move(r.leden));
    }
    if (p.lst_files_sorted.size() < 2) {
        l.uitkomst = Leesuitkomst::TeWeinig;
        l.periode = Periode{};
        return l;
    }
    Orden(p.lst_dates_sorted, p.lst_files_sorted);
    for (const QString& naam : std::as_const(p.lst_files_sorted)) {
        const QStringList& rec = records[naam];
        const QStringList stukken = Velden(rec[Trenddata]);
        for (int k = 0; k < 9; ++k) p.L_data_1[static_cast<std::size_t>(k)].append(Met_Punt(stukken.value(k)));
        for (int lid : {Ochtend, Middag, Avond}) Lijst_Splitsen(Met_Punt(rec[lid]), p.lst_totaal);
    }
    Bereken_Coordinaten(p);
    l.uitkomst = Leesuitkomst::Gelezen;
    return l;
}

void Bereken_Coordinaten(Periode& p)
{
    for (std::size_t k = 0; k < 9; ++k) {
        const QStringList& reeks = p.L_data_1[k];
        std::vector<double>& uit = p.L_data_2[k];
        uit.clear();
        qsizetype m_rijen = 0;
        while (m_rijen < reeks.size() && !reeks[m_rijen].isEmpty()) ++m_rijen;
        float m = reeks.isEmpty() ? 0.0f : static_cast<float>(Lees_Getal(reeks[0]));
        for (qsizetype i = 0; i < m_rijen; ++i) m = std::max(m, static_cast<float>(Lees_Getal(reeks[i])));
        if (m == 0) m = 1;
        for (qsizetype i = 0; i < m_rijen; ++i) uit.push_back(100.0 - Lees_Getal(reeks[i]) * 100.0 / m);
    }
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
            auto x = [&](qsizetype j) {
                if (j == 0) return 0.0;
                const auto d = Dagen_Tussen(eerste, p.lst_dates_sorted.value(j));
                return (d ? *d : 0) * W / T;
            };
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
    QHash<QString, qsizetype> rij;
    for (const QString& regel : lst_totaal) {
        const qsizetype einde = regel.indexOf(Veld_Einde);
        const QString naam = einde < 0 ? regel : regel.left(einde);
        auto it = rij.constFind(naam);
        if (it != rij.cend()) {
            ++aantal[static_cast<std::size_t>(*it)];
            continue;
        }
        rij.insert(naam, kept.size());
        kept.append(regel);
        aantal.push_back(1);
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
