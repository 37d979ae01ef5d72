#pragma once
// The in-memory tables of the open day and of the food lists: one shared
// instance, `DV_data`, read and changed directly by every part of the program.
// Only the file layer moves the tables to and from disk.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace dv {

// Field terminator of a food record, item terminator of a list text, and the
// separator of the records of an internet search reply.
inline const QString Veld_Einde = QStringLiteral("\u00BD");      // "½"
inline const QString Item_Einde = QStringLiteral("\u00BE");      // "¾"
inline const QString Record_Scheiding = QStringLiteral("\u00BC"); // "¼"

struct DV_data_t {
    // The open day.
    QStringList L_gegevens;   // the day details (15 lines); not empty = a day is open
    QStringList L_ochtend;    // morning meal entries, one line a portion
    QStringList L_middag;     // afternoon meal entries
    QStringList L_avond;      // evening meal entries
    QString txt_notities;     // diary notes
    QString txt_trenddata;    // the day totals text
    QString DV_bestand;       // file name of the open day; empty = no day open
    QString DV_pad;           // the file the open day was read from; empty for a new day

    // The food lists.
    QStringList Default_list;   // every record of the standard databases, with its DB field
    QStringList lst_categorien; // the standard database file names, never cleared
    QStringList Custom_list;    // the user's own food records
    QStringList Favorites_list; // the user's favourites

    // Scratch lists; each user clears before use.
    QStringList temp_filter;
    QStringList tmp_filter;
    QStringList var_filter;
    QStringList Dupe_list;
    QStringList Dupe_list_teller;

    // The folder list: the subfolders of `Path` after `Refresh()`.
    struct Mappenlijst {
        QString Path;
        // Full paths ("/" between folder and name, none at the end), in
        // alphabetical order (case ignored); hidden folders and names that
        // cannot stand as one plain path component are left out.
        QStringList lijst;
        void Refresh();
    } lst_data_dir;

    QString txt_internetzoekdata; // raw reply of the last internet food search
    QString txt_testdata;         // scratch of the start-up character check
};

inline DV_data_t DV_data;

// Fields of a food record.
namespace Veld {
enum : int {
    Product = 0,
    Eenheid = 1,
    Gram = 2,
    Kj = 3,
    Kcal = 4,
    Protein = 5,
    FatU = 6,
    FatS = 7,
    Carbs = 8,
    Sodium = 9,
    Groep = 10,
    Opmerkingen = 11,
    DB = 12,
};
}

// Lines of the day details `Daggegevens` (DV_data.L_gegevens).
namespace Daggegevens {
enum : int {
    Name = 0,
    Address1 = 1,
    Address2 = 2,
    City = 3,
    Postcode = 4,
    HeightMeter = 5,
    WeightKG = 6,
    Gender = 7,
    Age = 8,
    Date = 9,
    GoalWeightKG = 10,
    Weekdag = 11,
    Country = 12,
    ReferenceID = 13,
    Province = 14,
};
inline constexpr int Aantal = 15;
}

// Calls `stuk(view)` for every piece of `tekst` (a QStringView or a
// QByteArrayView) before an `einde`, in order, until `stuk` returns false:
// every piece before a terminator is one (empty pieces too), and text after
// the last terminator is none. Lists and records are split by it.
template <class View, class Teken, class F>
void Per_Stuk(View tekst, Teken einde, F&& stuk)
{
    static_assert(std::is_same_v<View, QStringView> || std::is_same_v<View, QByteArrayView>,
                  "a view: a text's own begin() would copy it");
    // The terminator is one character: searched for as such (the views'
    // indexOf takes the road of a search for a text).
    const auto begin = tekst.begin(), eind = tekst.end();
    for (auto van = begin;;) {
        auto tot = eind;
        if constexpr (std::is_same_v<View, QByteArrayView>) {
            if (const void* gevonden = std::memchr(van, einde, static_cast<std::size_t>(eind - van)))
                tot = static_cast<const char*>(gevonden);
        } else {
            tot = std::find(van, eind, einde);
        }
        if (tot == eind || !stuk(tekst.sliced(van - begin, tot - van))) return;
        van = tot + 1;
    }
}

// Piece `n` (0-based) of `tekst` as Per_Stuk splits it: the field of a
// record, the item of a list text. An empty view when there is none (`n`
// below 0, or past the last terminator).
template <class View, class Teken>
View Stuk_Van(View tekst, Teken einde, qsizetype n)
{
    View gevonden;
    if (n < 0) return gevonden;
    Per_Stuk(tekst, einde, [&](View stuk) {
        if (n-- > 0) return true;
        gevonden = stuk;
        return false;
    });
    return gevonden;
}

// A list as one text: every item followed by "¾". An empty list gives "".
QString Lijst_Tekst(const QStringList& lijst);
// Appends the items of a list text to `lijst`: every piece before a "¾" is an
// item (empty pieces too); text after the last "¾" is dropped.
void Lijst_Splitsen(QStringView tekst, QStringList& lijst);
// The fields of a record: every piece before a "½"; text after the last "½"
// is not a field.
QStringList Velden(QStringView record);
// Field `index` of a record, "" when the record has fewer fields.
QString Veld_Van(QStringView record, int index);

// Empties every table (program start; tests).
void DV_data_Leegmaken();

} // namespace dv
