// The order of the pairwise exchange, worked out in n log n steps, against
// the exchange itself on many small lists in which most values repeat.

#include "core/Uitwisselvolgorde.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace dv {
namespace {

// The exchange as the day lists have always run it: every row with every row.
std::vector<qsizetype> Uitwisseling(std::vector<double> w)
{
    std::vector<qsizetype> rij(w.size());
    for (std::size_t i = 0; i < rij.size(); ++i) rij[i] = static_cast<qsizetype>(i);
    for (std::size_t a = 0; a < w.size(); ++a)
        for (std::size_t b = 0; b < w.size(); ++b)
            if (w[a] < w[b]) {
                std::swap(w[a], w[b]);
                std::swap(rij[a], rij[b]);
            }
    return rij;
}

TEST(Uitwisselvolgorde, EqualValuesEndAsTheExchangeLeavesThem)
{
    EXPECT_EQ(Uitwisselvolgorde({}), std::vector<qsizetype>{});
    EXPECT_EQ(Uitwisselvolgorde({7}), std::vector<qsizetype>{0});
    EXPECT_EQ(Uitwisselvolgorde({5, 5, 3}), (std::vector<qsizetype>{2, 1, 0}));
    EXPECT_EQ(Uitwisselvolgorde({1, 2, 1, 2, 1, 2}), Uitwisseling({1, 2, 1, 2, 1, 2}));
}

TEST(Uitwisselvolgorde, AnyMixOfRepeatedValuesMatchesTheExchange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> soorten{0, 70101, 70102, 61231, -0.0, 701, -inf, inf, 991231};
    std::mt19937 kans(4711);
    for (int ronde = 0; ronde < 2000; ++ronde) {
        const std::size_t n = 1 + kans() % 90;
        const std::size_t verschillend = 1 + kans() % soorten.size();
        std::vector<double> w(n);
        for (double& x : w) x = soorten[kans() % verschillend];
        ASSERT_EQ(Uitwisselvolgorde(w), Uitwisseling(w)) << "round " << ronde;
    }
}

TEST(Uitwisselvolgorde, AValueThatIsNoNumberKeepsTheExchangesOwnOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> w{3, nan, 1, 3, nan, 2};
    EXPECT_EQ(Uitwisselvolgorde(w), Uitwisseling(w));
}

} // namespace
} // namespace dv
