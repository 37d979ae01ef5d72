#pragma once
// The two print jobs. Each prints on the installed printer whose device name
// the settings member `Printer` holds; when none has that name it says so and
// prints nothing. A job draws on the page that `Paginamaker()` gives (Pagina.h)
// and goes to the printer only whole: after an error it is dropped. The
// member `Pdf_Printer` is the PDF file printer: the job asks where to save
// the file, in the reports folder first, and writes it whole.
// Headings, labels, names, units and the user's own details print whole
// within their columns: smaller, half a point at a time down to 6 points, or
// else on two lines where the room below them allows; the headings of one
// row in one size. A name or a unit of the table that is set smaller on one
// line stands on its row's baseline; on two lines it starts at the row's top.
// Only a text that neither one line nor two lines at 6 points can hold is
// cut, with "...", at 6 points. Numbers are never cut: one too wide for its
// column is set smaller, on the baseline of its line. The travel form's
// blanks are shortened to their room without dots. A text ends 100 twips
// before the next column at the latest.

namespace dv {

// The open day's summary: title and date, the personal details, the day's
// consumptions folded into rows with their counts, the totals and a footer.
// Rows that do not fit go on on a next page under the headings again; the
// totals and the footer follow the last row.
void Print_Daguittreksel();
// A blank travel form: twelve rows of blanks for each meal.
void Print_Reisformulier();

} // namespace dv
