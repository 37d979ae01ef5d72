#pragma once
// Work on many files at once: the readers of every saved day (the day
// browser, the multi-day summary) open thousands of small files, which is
// most of their time, so they read them on a few threads.

#include <cstddef>
#include <functional>

namespace dv {

// From this many items on, Per_Item_Parallel uses more than one thread.
inline constexpr std::size_t Parallel_Vanaf = 200;

// Calls `werk(i)` once for every i below `aantal` and returns when all calls
// have ended. From Parallel_Vanaf items on the calls run on up to four
// threads (`draden` threads when it is above 0, for the tests), in no fixed
// order: `werk` may change nothing shared but the result slot of its own i,
// and the caller reads the slots only after the return. When a call throws,
// the items not yet begun are left undone and the first exception is thrown
// again here once every thread has ended.
void Per_Item_Parallel(std::size_t aantal, const std::function<void(std::size_t)>& werk, int draden = 0);

} // namespace dv
