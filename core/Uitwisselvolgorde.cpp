#include "Uitwisselvolgorde.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dv {

namespace {

// Counts per position, with prefix sums and the search for the k-th one.
class Telboom {
public:
    explicit Telboom(std::size_t n, bool vol = false) : boom_(n + 1, 0)
    {
        if (!vol) return;
        for (std::size_t i = 1; i <= n; ++i) {
            boom_[i] += 1;
            if (const std::size_t ouder = i + (i & (~i + 1)); ouder <= n) boom_[ouder] += boom_[i];
        }
    }
    void tel(std::size_t i, qsizetype d)
    {
        for (++i; i < boom_.size(); i += i & (~i + 1)) boom_[i] += d;
    }
    // The sum of the positions below i.
    qsizetype onder(std::size_t i) const
    {
        qsizetype s = 0;
        for (; i > 0; i -= i & (~i + 1)) s += boom_[i];
        return s;
    }
    // The position of the (k+1)-th one, counted from 0.
    std::size_t plaats_van(qsizetype k) const
    {
        std::size_t p = 0;
        std::size_t stap = 1;
        while (stap * 2 < boom_.size()) stap *= 2;
        for (; stap > 0; stap /= 2)
            if (p + stap < boom_.size() && boom_[p + stap] <= k) {
                p += stap;
                k -= boom_[p];
            }
        return p;
    }

private:
    std::vector<qsizetype> boom_;
};

// The order of a group of `m` rows of one value at the end, from its rows in
// the order they joined the ordered rows and the turns the group made before
// each joined: each turn moves its first row to its end, each new row goes to
// its end. Kept as a ring: a turn moves the ring's start, a new row is put in
// just before the start; where each row stands in the ring is found
// afterwards, from the last row back.
void Orden_Groep(const qsizetype* rijen, const qsizetype* draaien, std::size_t m, qsizetype laatste_draaien,
                 std::vector<qsizetype>& uit)
{
    if (m == 1) {
        uit.push_back(rijen[0]);
        return;
    }
    std::vector<qsizetype> plek(m);
    std::size_t begin = 0;
    for (std::size_t j = 0; j < m; ++j) {
        if (j > 0) begin = static_cast<std::size_t>((static_cast<qsizetype>(begin) + draaien[j]) % static_cast<qsizetype>(j));
        plek[j] = static_cast<qsizetype>(begin);
        begin = (begin + 1) % (j + 1);
    }
    begin = static_cast<std::size_t>((static_cast<qsizetype>(begin) + laatste_draaien) % static_cast<qsizetype>(m));
    Telboom vrij(m, true);
    std::vector<qsizetype> ring(m);
    for (std::size_t j = m; j-- > 0;) {
        const std::size_t p = vrij.plaats_van(plek[j]);
        ring[p] = rijen[j];
        vrij.tel(p, -1);
    }
    for (std::size_t i = 0; i < m; ++i) uit.push_back(ring[(begin + i) % m]);
}

} // namespace

// The first pass (a = 0) carries the largest value to the front. From then
// on, pass a takes the row standing at a into the ordered rows before it:
// the row goes behind the rows of its own value, and every group of equal
// larger values turns by one (its first row moves to its end). So each
// group's end order follows from the rows that joined it and the number of
// smaller rows that joined after each of them.
std::vector<qsizetype> Uitwisselvolgorde(const std::vector<double>& waarde)
{
    const std::size_t n = waarde.size();
    std::vector<qsizetype> rij(n);
    std::iota(rij.begin(), rij.end(), qsizetype{0});
    if (n == 0) return rij;
    if (std::any_of(waarde.begin(), waarde.end(), [](double w) { return std::isnan(w); })) {
        // Not an order at all: the exchange itself.
        std::vector<double> w = waarde;
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b)
                if (w[a] < w[b]) {
                    std::swap(w[a], w[b]);
                    std::swap(rij[a], rij[b]);
                }
        return rij;
    }
    const auto w = [&](qsizetype r) { return waarde[static_cast<std::size_t>(r)]; };
    for (std::size_t b = 1; b < n; ++b)
        if (w(rij[0]) < w(rij[b])) std::swap(rij[0], rij[b]);

    std::vector<double> waarden = waarde;
    std::sort(waarden.begin(), waarden.end());
    waarden.erase(std::unique(waarden.begin(), waarden.end()), waarden.end());
    const std::size_t groepen = waarden.size();
    std::vector<std::size_t> rang(n);
    for (std::size_t r = 0; r < n; ++r)
        rang[r] = static_cast<std::size_t>(std::lower_bound(waarden.begin(), waarden.end(), waarde[r]) - waarden.begin());
    // The rows of each value side by side, in the order they joined, with
    // the turns their group made before each joined: most groups are one row.
    std::vector<std::size_t> begin(groepen + 1, 0);
    for (std::size_t r = 0; r < n; ++r) ++begin[rang[r] + 1];
    for (std::size_t q = 0; q < groepen; ++q) begin[q + 1] += begin[q];
    std::vector<std::size_t> gevuld(begin.begin(), begin.end() - 1);
    std::vector<qsizetype> rijen(n), draaien(n), kleiner_bij_laatste(groepen, 0);
    Telboom genomen(groepen);
    for (qsizetype r : rij) {
        const std::size_t q = rang[static_cast<std::size_t>(r)];
        const qsizetype kleiner = genomen.onder(q);
        const std::size_t plaats = gevuld[q]++;
        draaien[plaats] = plaats == begin[q] ? 0 : kleiner - kleiner_bij_laatste[q];
        rijen[plaats] = r;
        kleiner_bij_laatste[q] = kleiner;
        genomen.tel(q, 1);
    }
    std::vector<qsizetype> uit;
    uit.reserve(n);
    for (std::size_t q = 0; q < groepen; ++q)
        Orden_Groep(rijen.data() + begin[q], draaien.data() + begin[q], begin[q + 1] - begin[q],
                    genomen.onder(q) - kleiner_bij_laatste[q], uit);
    return uit;
}

} // namespace dv
