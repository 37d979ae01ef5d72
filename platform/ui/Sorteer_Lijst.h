#pragma once
// Sorting a list view by the numeric value of one column. A list view sorts
// itself by text, which puts 100 before 9; columns of numbers are sorted here
// instead. The sorted order is built in a scratch list view and the rows are
// copied back with everything they carry, so a hidden column that holds a
// row's index in its backing list still maps the row to its record.
//
// A row of a list view is a top-level item of a QTreeWidget: column 0 is the
// row's own text, column c >= 1 its c-th sub-item. Per row and per cell the
// copy carries the text, the bold flag (the font), the text colour, the key
// (Lijst_Sleutel_Rol), the tag (Lijst_Tag_Rol), the tooltip and the text
// alignment; per sub-item also its icon; per row its check state and item
// flags. The row's own icon (column 0) and its selection are not carried.

#include <Qt>

#include <functional>

class QTreeWidget;

namespace dv::platform {

// Where a list view keeps a row's or a cell's key and tag.
inline constexpr int Lijst_Sleutel_Rol = Qt::UserRole + 1;
inline constexpr int Lijst_Tag_Rol = Qt::UserRole + 2;

// Sorts the rows of `lijst` by the whole-number part (rounded down) of the
// number in column `kolom` (zero-based), read by the locale's rules; rows with
// equal keys keep the order of the list view's own descending text sort on
// its current sort column, reversed in a descending sort. An empty cell reads
// 0; any other text that is not a number stops the sort with the error report
// "#FF12-0" and leaves every row in the list. `tmp` is the scratch list view;
// its content afterwards is of no interest.
void Sorteer_Lijst(QTreeWidget* lijst, QTreeWidget* tmp, int kolom, bool aflopend);
// The same with a scratch list view of its own.
void Sorteer_Lijst(QTreeWidget* lijst, int kolom, bool aflopend);

// Switches the list view's own text sort on (it sorts at once, and keeps new
// rows in order, by the header's sort column and order) or off. Its header
// stays clickable either way (Qt's own switch also turns the header's clicks
// off), and a click on the header never sorts by itself: the list's click
// handler decides.
void Zet_Eigen_Sortering(QTreeWidget* lijst, bool aan);

// Calls `klik` with the column of every click on the list view's header. A
// header turns its sort order over by itself on every click; that is undone
// before `klik` runs, so that `klik` finds the sort column and order as they
// stood before the click.
void Verbind_Kolomklik(QTreeWidget* lijst, std::function<void(int)> klik);

// Empties the scratch list view and gives it the columns of `lijst`; sorts
// `lijst` once by its own text sort, descending, on its current sort column,
// leaving its automatic sorting off; copies row 1 to the scratch list view.
// Error report "#FF12-3".
void Prepareer_Lijst(QTreeWidget* lijst, QTreeWidget* tmp);
// Inserts a copy of row `bronPositie` of `bron` into `doel` at `doelPositie`
// (both 1-based). A position outside the lists gives the error report
// "#FF12-1" and copies nothing.
void Kopieer_Rij(QTreeWidget* bron, QTreeWidget* doel, int bronPositie, int doelPositie);
// Removes every row of `lijst` and appends the rows of `tmp`: from first to
// last, or from last to first when `aflopend`. Error report "#FF12-2".
void Kopieer_Terug(QTreeWidget* lijst, QTreeWidget* tmp, bool aflopend);

} // namespace dv::platform
