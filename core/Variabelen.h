#pragma once
// The shared state of the program besides the tables: paths, fixed values,
// the state of the run, the open flags of the windows and the records of the
// file layer. Start-up sets them; everything reads them directly.

#include <QString>

#include <array>

namespace dv {

// Paths. Every folder path ends with "/".
inline QString Programma_Map;   // the program file's folder
inline QString AppData_Map;     // the user's application-data folder (no trailing "/")
inline QString Documenten_Map;  // the user's documents folder (no trailing "/")
inline QString Settings_Pad;    // AppData_Map + "/Tessvik/dvfset.dat"
inline QString Gebruikers_Map;  // the users folder
inline QString Rapporten_Map;   // the reports folder
inline QString Taal_Map;        // the language folder
inline QString Dag_Map;         // the current user's day folder
inline QString Help_Map;        // the help's folder: one folder of HTML pages per language
inline QString Zoek_URL;        // the internet food search script
inline QString Toevoeg_URL;     // the internet food submission script

// Fixed values.
inline QString Programma_Versie;      // "2.24"
inline QString Programma_Titel;       // "Dorvane FOOD"
inline QString Decimaal_Teken_Start;  // the locale's decimal separator at start-up
inline float Max_Consumpties = 0;     // 50
inline float Max_Notities = 0;        // 5000
inline float Kg_Pond_Factor = 0;      // 2.2046225
inline float Pond_Stone_Factor = 0;   // 0.0714285746
inline float Meter_Voet_Factor = 0;   // 3.2808399
inline float Voet_Inch_Factor = 0;    // 12
inline float Gram_Oz_Factor = 0;      // 0.035273962

// Sets the conversion factors above to their values.
inline void Zet_Omrekenfactoren()
{
    Kg_Pond_Factor = 2.2046225f;
    Pond_Stone_Factor = 0.0714285746f;
    Meter_Voet_Factor = 3.2808399f;
    Voet_Inch_Factor = 12;
    Gram_Oz_Factor = 0.035273962f;
}

// State of the run.
inline QString Taalbestand_In_Gebruik; // the language file whose texts are in the table (loaded or filled last); "" = the built-in English ones
inline QString Gebruiker;             // the current user; "" = none chosen
inline float Dag_Gewijzigd = 0;       // 1 = the open day has unsaved changes
inline float Bestand_Modus = 0;       // profile dialog: 0 a new day, 1 the open day
inline QString Popup_Modus;           // "ok" = the pop-up shows the About box
inline float Versiecontrole_Gedaan = 0;
inline float Sleep_Dagdeel = 0;       // meal screen a drag started from (1, 2, 3)
inline QString Selectie_Ochtend;
inline QString Selectie_Middag;
inline QString Selectie_Avond;
inline QString Selectie_Eigen;
inline float Top5_Voedingsstof = 0;

// Window open flags: 1 while the window is loaded.
inline float Open_Bestand = 0;
inline float Open_Browsefiles = 0;
inline float Open_Daguittreksel = 0;
inline float Open_Foodpopup = 0;
inline float Open_Lijsten = 0;
inline float Open_Meerdaags = 0;
inline float Open_Notities = 0;
inline float Open_Vochtend = 0;
inline float Open_Vmiddag = 0;
inline float Open_Vavond = 0;
inline float Open_Weegschaal = 0;
inline float Open_Properties = 0;
inline float Open_Wizzard = 0;
inline float Open_Export_Html = 0;
inline float Open_Add_Voedingsmiddel = 0;

// The settings record: 51 texts.
inline constexpr int Settings_Leden = 51;
inline std::array<QString, Settings_Leden> Settings;

namespace SettingsLid {
enum : int {
    Taalbestand = 0,
    Toon_Wizard = 1,
    Toon_Profiel = 2,
    Startups = 13,
    Maatsysteem = 14,
    Printer = 15,
    Eigen_Map = 16,
    Gewichtseenheid = 17,
    Map_Pad = 18,
    Voedingsserver = 19,
    Direct_Toepassen = 20,
    Export_Sluiten = 21,
    Alle_Schermen = 22,
    Internet_Zoeken = 23,
    Internet_Toevoegen = 24,
    Opdrachten = 25,
    Toevoegingen = 26,
    Gereserveerd_27 = 27,
    Toon_Help = 28,
};
}

// The `Printer` member that chooses the PDF file printer: no print queue's
// name holds a "#", so it never stands for a queue.
inline const QString Pdf_Printer = QStringLiteral("#PDF");

// The profile: members 0 to 21 of the profile record.
inline constexpr int Profiel_Velden = 22;
inline std::array<QString, Profiel_Velden> Profiel;

namespace ProfielLid {
enum : int {
    Name = 0,
    Address1 = 1,
    Address2 = 2,
    City = 3,
    Postcode = 4,
    HeightMeter = 5,
    Gender = 6,
    Age = 7,
    WeightKG = 8,
    GoalWeightKG = 9,
    Country = 10,
    ReferenceID = 11,
    Notes = 12,
    Province = 13,
    Priority = 14,
    Behoefte_Kj = 15,
    Behoefte_Kcal = 16,
    Behoefte_FatU = 17,
    Behoefte_FatS = 18,
    Behoefte_Sodium = 19,
    Behoefte_Protein = 20,
    Behoefte_Carbs = 21,
};
}

// The six members of a day record while a day file is read or written.
inline std::array<QString, 6> Dag_Buffer;

// Sets every variable back to its state before start-up (tests).
void Variabelen_Herstellen();

} // namespace dv
