#pragma once
// What a download must be before it is installed: fetched from an address the
// updater trusts, and signed with the release key.
//
// The version server's reply carries, after the version and the download
// address, the Ed25519 signature of the download as 128 hexadecimal digits.
// The public key is built into the program; a build without one compares
// versions but installs nothing.

#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace dv::update {

// The public key in use (32 bytes), or empty when the build has none or the
// built-in text is no key.
QByteArray Vrijgavesleutel();
// Sets the key from 64 hexadecimal digits; an empty or malformed text leaves
// no key. Tests use it.
void Zet_Vrijgavesleutel(const QString& hex);
// Back to the build's key.
void Vrijgavesleutel_Herstellen();

// The 64 signature bytes of a hexadecimal text of exactly 128 digits; empty
// for anything else.
QByteArray Lees_Handtekening(QStringView hex);

// True when `handtekening` is the release key's signature of `inhoud`.
// False without a key or for a malformed signature.
bool Is_Goed_Ondertekend(QByteArrayView inhoud, QByteArrayView handtekening);

// True when the download may be fetched from `adres`: https, or http on the
// version server's own host (`versieAdres`); a user name or password in the
// address, a file address and every other scheme are refused.
bool Is_Toegestaan_Downloadadres(const QUrl& adres, const QUrl& versieAdres);

} // namespace dv::update
