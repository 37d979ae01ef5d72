#pragma once
// The error report of a trapping procedure: one plain box (OK, no icon, the
// default title) with the common error text, an empty line, the description,
// a line break, "Tessvik CODE:" and the procedure's code.

#include <QString>

namespace dv::platform {

QString foutrapportTekst(const QString& algemeneTekst, const QString& omschrijving, const QString& code);
void toonFoutrapport(const QString& algemeneTekst, const QString& omschrijving, const QString& code);

} // namespace dv::platform
