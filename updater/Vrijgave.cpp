/*
 * Checks release signatures with libsodium's detached Ed25519 verification. The public key is
 * process-wide, held in a function-local static that Zet_Vrijgavesleutel replaces and
 * Vrijgavesleutel_Herstellen resets. The file also decides which download addresses are accepted.
 */
#include "Vrijgave.h"

#include "Vrijgavesleutel.h"

#include <sodium.h>

namespace dv::update {

namespace {
QByteArray Uit_Hex(QStringView hex, qsizetype bytes)
{
    // Any length other than two hex digits per byte, or any non-hex character, gives an empty
    // array, which later fails the size check; a 32-byte key needs exactly 64 digits.
    if (hex.size() != bytes * 2) return {};
    for (QChar c : hex)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return {};
    return QByteArray::fromHex(hex.toLatin1());
}

QByteArray& Sleutel()
{
    static QByteArray sleutel = Uit_Hex(QString::fromLatin1(Vrijgavesleutel_Standaard), crypto_sign_PUBLICKEYBYTES);
    return sleutel;
}
} // namespace

QByteArray Vrijgavesleutel() { return Sleutel(); }

void Zet_Vrijgavesleutel(const QString& hex) { Sleutel() = Uit_Hex(hex, crypto_sign_PUBLICKEYBYTES); }

void Vrijgavesleutel_Herstellen()
{
    Sleutel() = Uit_Hex(QString::fromLatin1(Vrijgavesleutel_Standaard), crypto_sign_PUBLICKEYBYTES);
}

QByteArray Lees_Handtekening(QStringView hex) { return Uit_Hex(hex, crypto_sign_BYTES); }

bool Is_Goed_Ondertekend(QByteArrayView inhoud, QByteArrayView handtekening)
{
    const QByteArray sleutel = Sleutel();
    // A key or signature of the wrong size is rejected before the library sees it.
    if (sleutel.size() != crypto_sign_PUBLICKEYBYTES || handtekening.size() != crypto_sign_BYTES) return false;
    // sodium_init may be called again and again; verification only runs once it has succeeded.
    if (sodium_init() < 0) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(handtekening.data()),
                                       reinterpret_cast<const unsigned char*>(inhoud.data()),
                                       static_cast<unsigned long long>(inhoud.size()),
                                       reinterpret_cast<const unsigned char*>(sleutel.constData())) == 0;
}

bool Is_Toegestaan_Downloadadres(const QUrl& adres, const QUrl& versieAdres)
{
    if (!adres.isValid() || adres.isRelative() || adres.host().isEmpty()) return false;
    // Addresses that carry a user name or password are refused.
    if (!adres.userInfo().isEmpty()) return false;
    const QString schema = adres.scheme().toLower();
    // https is accepted for any host; plain http only for the version server's own host, compared
    // without regard to case.
    if (schema == u"https") return true;
    return schema == u"http" && versieAdres.isValid() &&
           adres.host().compare(versieAdres.host(), Qt::CaseInsensitive) == 0;
}

} // namespace dv::update
