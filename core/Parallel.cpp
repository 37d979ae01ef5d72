#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace dv {

void Per_Item_Parallel(std::size_t aantal, const std::function<void(std::size_t)>& werk, int draden)
{
    std::size_t n = 1;
    if (draden > 0)
        n = static_cast<std::size_t>(draden);
    else if (aantal >= Parallel_Vanaf)
        n = std::min<std::size_t>(4, std::max(1u, std::thread::hardware_concurrency()));
    n = std::max<std::size_t>(1, std::min(n, aantal));

    // The items are handed out in small runs as the threads ask for them, so
    // that a thread the system holds back does not hold up the rest.
    constexpr std::size_t Run = 16;
    std::atomic<std::size_t> volgende{0};
    std::atomic<bool> gestopt{false};
    std::exception_ptr fout;
    std::mutex fout_slot;
    const auto Werker = [&] {
        try {
            while (!gestopt.load(std::memory_order_relaxed)) {
                const std::size_t van = volgende.fetch_add(Run, std::memory_order_relaxed);
                if (van >= aantal) return;
                const std::size_t tot = std::min(aantal, van + Run);
                for (std::size_t i = van; i < tot; ++i) werk(i);
            }
        } catch (...) {
            gestopt = true;
            const std::lock_guard slot(fout_slot);
            if (!fout) fout = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(n - 1);
    try {
        for (std::size_t d = 1; d < n; ++d) helpers.emplace_back(Werker);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one do the work.
    }
    Werker();
    for (std::thread& t : helpers) t.join();
    if (fout) std::rethrow_exception(fout);
}

} // namespace dv
