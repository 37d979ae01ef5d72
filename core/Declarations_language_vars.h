#pragma once
// The language table: 26 sections of texts addressed by section and entry.
// Section 0 (`Taal_Secties`) uses entries 1 to 25 (entry 0 stays empty and is
// never written to a file); sections 1 to 25 use entries 0 to 200.
// Windows read their texts straight from the table: `Taal_Core[92]`.

#include <QString>

#include <array>

namespace dv {

inline constexpr int Taal_Aantal_Secties = 26;
inline constexpr int Taal_Aantal_Items = 201;

using TaalSectie = std::array<QString, Taal_Aantal_Items>;

// The whole table; index by section number.
inline std::array<TaalSectie, Taal_Aantal_Secties> Taal;

// Named sections, as the program refers to them.
inline TaalSectie& Taal_Secties = Taal[0];
inline TaalSectie& Taal_Properties = Taal[1];
inline TaalSectie& Taal_Core = Taal[2];
inline TaalSectie& Taal_Add_Voedingsmiddel = Taal[3];
inline TaalSectie& Taal_Export_Html = Taal[4];
inline TaalSectie& Taal_Popup = Taal[5];
inline TaalSectie& Taal_Daginstellingen = Taal[6];
inline TaalSectie& Taal_Browsefiles = Taal[7];
inline TaalSectie& Taal_Daguittreksel = Taal[8];
inline TaalSectie& Taal_Foodpopup = Taal[9];
inline TaalSectie& Taal_Internet_Update = Taal[10];
inline TaalSectie& Taal_Lijsten = Taal[11];
inline TaalSectie& Taal_Notities = Taal[12];
inline TaalSectie& Taal_Meerdaags = Taal[13];
inline TaalSectie& Taal_Weegschaal = Taal[14];
inline TaalSectie& Taal_Wizzard = Taal[15];
inline TaalSectie& Taal_Vavond = Taal[16];
inline TaalSectie& Taal_Vmiddag = Taal[17];
inline TaalSectie& Taal_Vochtend = Taal[18];
inline TaalSectie& Taal_Functies = Taal[19];
inline TaalSectie& Taal_Printen = Taal[20];
inline TaalSectie& Taal_Export = Taal[21];
inline TaalSectie& Taal_Gereserveerd = Taal[22];
inline TaalSectie& Taal_Meldingen = Taal[23];
inline TaalSectie& Taal_Leeg = Taal[24];
inline TaalSectie& Taal_Header = Taal[25];

// The name of the PDF file printer in the language in use (a language file
// from before it had one gives the English name).
inline QString Pdf_Printernaam()
{
    return Taal_Printen[48].isEmpty() ? QStringLiteral("PDF file") : Taal_Printen[48];
}

// Empties every entry (program start; tests).
void Taal_Leegmaken();

} // namespace dv
