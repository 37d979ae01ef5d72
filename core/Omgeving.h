#pragma once
// Checks of the environment and the locale at start-up.

#include <QString>

#include <cstdint>

namespace dv {

// The decimal separator of the user's locale ("" after an error).
QString Get_Decimaal_Teken();
// An item of the user's locale by its Windows LCTYPE number; "" when unknown.
QString Get_Locale_Info(std::int32_t type);
// The locale's long-date order: 0 month-day-year, 1 day-month-year, 2 year-month-day.
std::int16_t Get_Datum_Volgorde();
// Each may show its warning.
void Check_Resolutie();
void Check_Decimaal_Gewijzigd();
void Check_Decimaal_Teken();
void Check_Tekenset();

} // namespace dv
