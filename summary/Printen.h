#pragma once
// The two print jobs. Each prints on the installed printer whose device name
// the settings member `Printer` holds; when none has that name it says so and
// prints nothing.

namespace dv {

// The open day's summary.
void Print_Daguittreksel();
// A blank travel form.
void Print_Reisformulier();

} // namespace dv
