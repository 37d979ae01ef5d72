#pragma once
// The built-in English and Dutch texts of the language table. Each fill lays
// its texts over the table `Taal`: it assigns only the entries that its
// language has built in and leaves every other entry as it was. Both fills
// assign the same entries. No error report: nothing in them can fail.

#include "Declarations_language_vars.h"

#include <array>

namespace dv {

void Vul_Engelse_Teksten();
void Vul_Nederlandse_Teksten();

// A whole language table, as `Taal` is.
using TaalTabel = std::array<TaalSectie, Taal_Aantal_Secties>;

// The built-in texts of one language as a table of their own: each entry the
// fill assigns holds its text, every other entry is empty. The table `Taal`
// is left as it is.
const TaalTabel& Engelse_Teksten();
const TaalTabel& Nederlandse_Teksten();

} // namespace dv
