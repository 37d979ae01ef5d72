#pragma once
// The multi-day summary's data and drawings, computed without widgets: the
// period of saved days, the trend chart's geometry, the averages per day and
// the consumption list of the period. The window places and paints exactly
// what these functions give. Lengths are twips.

#include "core/Dagkoppen.h"
#include "core/Voedingsbehoefte.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <cstddef>
#include <iosfwd>
#include <iterator>
#include <utility>
#include <optional>
#include <vector>

namespace dv::meerdaags {

// ---- The period ------------------------------------------------------------

// The meal entries of a period as they were read from the day files: day
// after day, morning, afternoon, evening, each entry as written (Windows-1252
// bytes). Ten years of days are close to a million entries, most of them
// alike: each distinct entry is kept once, with how often it occurs, and the
// entries in order as the numbers of their kinds. Only what a list shows is
// made text.
class Maaltijdregels {
public:
    Maaltijdregels() = default;
    // From texts, for callers without day files: a character outside
    // Windows-1252 becomes "?", and a text holding "¾" stands as two entries,
    // as it would in a day file.
    Maaltijdregels(const QStringList& regels);
    Maaltijdregels(std::initializer_list<QString> regels) : Maaltijdregels(QStringList(regels)) {}

    // The number of the kind of entry `tekst` (Windows-1252, without its
    // "¾"), a new kind when none is alike; then appends one entry of a kind.
    quint32 Soort(QByteArrayView tekst);
    void Voeg_Toe(quint32 soort);
    // Room for `regels` entries in all, made at once before they are added.
    void Reserveer(qsizetype regels) { volgorde_.reserve(static_cast<std::size_t>(regels)); }

    qsizetype size() const { return static_cast<qsizetype>(volgorde_.size()); }
    bool isEmpty() const { return volgorde_.empty(); }
    // Calls `regel(QByteArrayView)` with every entry in order.
    template <typename F>
    void Voor_Elke(F&& regel) const
    {
        for (const quint32 soort : volgorde_) regel(QByteArrayView(soorten_[soort]));
    }
    // Calls `soort(QByteArrayView, qsizetype)` with every distinct entry and
    // how often it occurs, in the order of their first entries.
    template <typename F>
    void Per_Soort(F&& soort) const
    {
        for (std::size_t i = 0; i < soorten_.size(); ++i) soort(QByteArrayView(soorten_[i]), aantallen_[i]);
    }
    // Every entry as text.
    QStringList Teksten() const;

    friend bool operator==(const Maaltijdregels& a, const Maaltijdregels& b) { return a.Teksten() == b.Teksten(); }
    friend bool operator==(const Maaltijdregels& a, const QStringList& b) { return a.Teksten() == b; }

private:
    std::vector<QByteArray> soorten_;  // each distinct entry, in the order of first entries
    std::vector<qsizetype> aantallen_; // how often each occurs
    std::vector<quint32> volgorde_;    // every entry, as the number of its kind
    QHash<QByteArrayView, quint32> nummers_; // the number of each kind, by its bytes
};
// Shown by the tests when a comparison fails.
void PrintTo(const Maaltijdregels& regels, std::ostream* uit);

// A series of texts, one a day. Ten years of days are tens of thousands of
// short texts (a day's totals): the series keeps their characters in one
// run, where as texts of their own each would take a block of memory.
class Tekstreeks {
public:
    Tekstreeks() = default;
    // The series of `teksten`, in their order.
    Tekstreeks(const QStringList& teksten); // NOLINT: a list of texts is such a series

    qsizetype size() const { return static_cast<qsizetype>(einden_.size()); }
    bool isEmpty() const { return einden_.empty(); }
    // Text i; only for i below size().
    QStringView operator[](qsizetype i) const;
    // Room for `teksten` more texts of `tekens` characters in all.
    void reserve(qsizetype teksten, qsizetype tekens);
    void append(QStringView tekst);

    friend bool operator==(const Tekstreeks& a, const Tekstreeks& b)
    {
        return a.einden_ == b.einden_ && a.tekens_ == b.tekens_;
    }
    friend bool operator==(const Tekstreeks& a, const QStringList& b) { return a == Tekstreeks(b); }

private:
    QString tekens_;              // the texts one after the other
    std::vector<quint32> einden_; // where each text ends in tekens_
};
// Shown by the tests when a comparison fails.
void PrintTo(const Tekstreeks& reeks, std::ostream* uit);

// Every saved day of one user, oldest first. Row i of every list belongs to
// the same day.
struct Periode {
    QStringList lst_dates_sorted; // date keys "yymmdd" (empty or short for a day without a usable date)
    QStringList lst_files_sorted; // file names
    // Series k = item k of the day totals ("," read as "."), one row per day;
    // a missing item is the empty text.
    std::array<Tekstreeks, 9> L_data_1;
    // The numbers of L_data_1 as Lees_Getal reads them, row for row, kept by
    // Lees_Periode and Bereken_Coordinaten so that no view reads the texts
    // again; whoever changes L_data_1 computes them anew (or empties them).
    std::array<std::vector<double>, 9> getallen;
    // The chart coordinates of series k: 0 at the series' maximum, 100 at
    // zero; a series ends at its first empty day.
    std::array<std::vector<double>, 9> L_data_2;
    // Every meal entry of the period, day after day, morning, afternoon,
    // evening, as written (names and units keep their ","; a number is read
    // with "," as ".").
    Maaltijdregels lst_totaal;

    bool leeg() const { return lst_dates_sorted.isEmpty(); }
};

enum class Leesuitkomst {
    Gelezen,    // two days or more
    GeenMap,    // no user chosen: nothing read, nothing shown
    TeWeinig,   // fewer than two days that could be read
};

struct Lezing {
    Leesuitkomst uitkomst = Leesuitkomst::GeenMap;
    Periode periode;
    // The damaged day files, which are not in the period, in the order of
    // their names (Dagweigering).
    Beschadigde_Dagen overgeslagen;
};

// Orders the rows by their keys' numeric value (an empty key as 0), oldest
// first, moving `bestanden` along. Rows with equal keys end in the order of
// the pairwise exchange the diary has always used (keys 5, 5, 3 give the
// third, the second, the first row).
void Orden(QStringList& sleutels, QStringList& bestanden);

// The steps of reading a period, in their order: reading the days, ordering
// them, gathering their totals and entries, the chart coordinates.
enum class Leesstap { Lezen, Sorteren, Bestanden, Percentages };

// Reads every "*.dvf" of `map` into a period. A damaged day file (one that
// cannot be read whole, or whose date is no date) is left out and named in
// `overgeslagen`. `stap` hears of each step as it begins.
Lezing Lees_Periode(const QString& map, const std::function<void(Leesstap)>& stap = {});
// The same on `draden` threads (0: as many as suit the machine), for the tests.
Lezing Lees_Periode(const QString& map, int draden, const std::function<void(Leesstap)>& stap = {});

// Fills L_data_2 (and the numbers) from L_data_1.
void Bereken_Coordinaten(Periode& p);

// The averages per day of the nutrient vector (kJ, kcal, unsaturated fat,
// saturated fat, sodium, protein, carbohydrates). Only positive values add,
// and of them only those single precision holds (a total past it is written
// by hand: the program writes none); every day counts. Nothing when the
// period is empty.
std::optional<Voedingsvector> Gemiddelden(const Periode& p);

// ---- The trend chart -------------------------------------------------------

struct Lijn {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QColor kleur;
    bool operator==(const Lijn&) const = default;
};
// The lines of a chart in the order they are drawn. Ten years of days are
// tens of thousands of lines, nearly all of them a day's step of a series,
// which begins where the step before it ended, or a time line, which spans
// the same height as the line before it: such a line keeps only what is new
// of it, and a run of lines of one colour keeps its colour once. Every line
// comes back exactly as it was put in, in its order.
class Lijnen {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Lijn;
        using difference_type = std::ptrdiff_t;
        using pointer = const Lijn*;
        using reference = const Lijn&;

        const Lijn& operator*() const { return lijn_; }
        const Lijn* operator->() const { return &lijn_; }
        const_iterator& operator++();
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& ander) const { return i_ == ander.i_; }

    private:
        friend class Lijnen;
        const_iterator(const Lijnen* lijnen, std::size_t i);
        void Lees();

        const Lijnen* lijnen_ = nullptr;
        std::size_t i_ = 0;      // the line
        std::size_t getal_ = 0;  // its first number in getallen_
        std::size_t kleur_ = 0;  // its run of one colour in kleuren_
        Lijn lijn_;
    };

    void push_back(const Lijn& lijn);
    // Room for `n` lines, each a step or a time line.
    void reserve(std::size_t n);
    std::size_t size() const { return vormen_.size(); }
    bool empty() const { return vormen_.empty(); }
    // The last line; only when there is one.
    const Lijn& back() const { return laatste_; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    enum Vorm : quint8 {
        Vrij,    // both ends: four numbers
        Vervolg, // from the end of the line before: x2, y2
        Staand,  // x1 = x2, and the heights of the line before: x
    };
    std::vector<quint8> vormen_;
    std::vector<double> getallen_;
    std::vector<std::pair<std::size_t, QColor>> kleuren_; // the first line of each run of one colour, and its colour
    Lijn laatste_;
};

struct Label {
    double x = 0, y = 0;
    QString tekst;
};
struct Grafiek {
    Lijnen grafiek; // on the drawing area: the grid first, then per series time lines and its line
    Lijnen top;     // time lines continued on the strip above
    std::vector<Label> labels; // percent labels beside the area
    bool getekend = false;     // false: the chart keeps its previous drawing
};

// The series drawn by check box i (0 to 7) and its colour.
inline constexpr std::array<int, 8> Reeks_Van_Vakje{0, 1, 8, 3, 4, 5, 6, 7};
QColor Reekskleur(int vakje);
inline const QColor Rasterkleur{128, 128, 128};
inline const QColor Grafiekachtergrond{182, 202, 202};

// `vakjes` the eight series boxes, `tijdlijnen` the time-lines box,
// `modus` 0 per file, 1 per date. A period whose first or last key gives no
// span, or a span past 16 bits, draws the grid only; the chart shows no box.
Grafiek Teken_Trendgrafiek(const Periode& p, double W, double H, int modus, const std::array<bool, 8>& vakjes,
                           bool tijdlijnen);

// ---- The consumption list ---------------------------------------------------

// One row per food item (by name, case counts, "," and "." alike), in order
// of first occurrence: the twelve cells of the list, the name and unit as the
// first entry writes them. `ounces` shows the weight in ounces.
std::vector<QStringList> Consumptielijst(const Maaltijdregels& lst_totaal, bool ounces);


// ---- Status texts ----------------------------------------------------------

QString Status_Aanbeveling(float geslacht, float leeftijdsgroep);
QString Status_Top5(float voedingsstof);

// The window's size after its limits.
std::pair<int, int> Begrens_Venster(int breedte, int hoogte);

// Gender from a stored gender word in either language: 0 man, 1 woman,
// -1 not recognised.
int Geslacht_Van(const QString& woord);

} // namespace dv::meerdaags
