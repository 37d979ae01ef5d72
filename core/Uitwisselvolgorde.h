#pragma once
// The order of the pairwise exchange with which the diary has always sorted
// its day lists: for every row a, for every row b, rows a and b change
// places when the value of row a is smaller than that of row b. The rows end
// in ascending order; rows of equal value end in the order this exact
// procedure leaves them, which the day lists keep. Worked out in n log n
// steps, not by comparing every pair.

#include <QtGlobal>

#include <vector>

namespace dv {

// The row numbers in the order the exchange leaves them. For a list that
// sorts newest first (rows exchanged when a is greater than b), pass the
// values negated.
std::vector<qsizetype> Uitwisselvolgorde(const std::vector<double>& waarde);

} // namespace dv
