#pragma once
// The version request and the version reply, shared by the diary's version
// check and the updater: both send the same request to the same address and
// read the same reply in the same way.
//
// Request: an HTTP GET of the version server's address carrying the installed
// version (major and minor number joined by ".") under the query key "appver".
// Reply: a Windows-1252 text of items, each followed by "½": item 0 the
// current version, item 1 the download address of the new main program.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

namespace dv::platform {

// The request address: `versieAdres` with `versie` under the query key
// "appver" (a query the address already has is kept).
QUrl Versie_Verzoek(const QString& versieAdres, const QString& versie);

// The items of a reply: every piece before a "½", from the start or from just
// behind the previous "½" (an empty piece is an empty item); text behind the
// last "½" is dropped, so a reply without "½" has no items. Blanks and line
// breaks around each item are removed. The reply is data from outside: one
// whose download address (item 1, when not empty) is unsafe is refused whole
// and yields no items.
QStringList Versie_Antwoord(QStringView antwoord);

// True for an address the updater may download from: http or https with a
// host, and no control character anywhere.
bool Is_Veilig_Downloadadres(QStringView adres);

// True when the server's version is newer than the installed one. When both
// are digits "." digits they compare as major and minor numbers (3.0 is newer
// than 2.24, 2.24 newer than 2.3). Otherwise every "." is removed and the
// numbers the texts begin with are compared (no digits count as 0); equal
// numbers are not newer.
bool Is_Nieuwere_Versie(QStringView server, QStringView installeerd);

} // namespace dv::platform
