#pragma once
// The built-in English and Dutch texts of the language table. Each fill lays
// its texts over the table `Taal`: it assigns only the entries that its
// language has built in and leaves every other entry as it was. Both fills
// assign the same entries. No error report: nothing in them can fail.

namespace dv {

void Vul_Engelse_Teksten();
void Vul_Nederlandse_Teksten();

} // namespace dv
