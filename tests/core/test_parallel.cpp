// Work spread over threads: every item once, at every thread count, and an
// exception from one item reaches the caller once all threads have ended.

#include "core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace dv {
namespace {

TEST(Parallel, EveryItemOnceAtEveryThreadCount)
{
    for (std::size_t aantal : {std::size_t{0}, std::size_t{1}, std::size_t{17}, Parallel_Vanaf, std::size_t{1000}})
        for (int draden : {0, 1, 2, 4, 9}) {
            std::vector<std::atomic<int>> keer(aantal);
            Per_Item_Parallel(aantal, [&](std::size_t i) { ++keer[i]; }, draden);
            for (std::size_t i = 0; i < aantal; ++i) ASSERT_EQ(keer[i].load(), 1) << aantal << " " << draden << " " << i;
        }
}

TEST(Parallel, AnExceptionReachesTheCallerAfterEveryThreadHasEnded)
{
    for (int draden : {1, 4}) {
        std::atomic<int> bezig{0};
        try {
            Per_Item_Parallel(
                500,
                [&](std::size_t i) {
                    ++bezig;
                    if (i == 100) {
                        --bezig;
                        throw std::runtime_error("kapot");
                    }
                    --bezig;
                },
                draden);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "kapot");
        }
        EXPECT_EQ(bezig.load(), 0);
    }
}

} // namespace
} // namespace dv
