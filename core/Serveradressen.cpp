#include "Serveradressen.h"

namespace dv {

namespace {
struct Adressen {
    QString nl = QString::fromUtf8(Serveradres_Standaard::Voedingsserver_NL);
    QString en = QString::fromUtf8(Serveradres_Standaard::Voedingsserver_EN);
    QString versie = QString::fromUtf8(Serveradres_Standaard::Versie_Adres);
};

Adressen& adressen()
{
    static Adressen a;
    return a;
}
} // namespace

QString Voedingsserver_NL() { return adressen().nl; }
QString Voedingsserver_EN() { return adressen().en; }
QString Versie_Adres() { return adressen().versie; }

void Zet_Voedingsserver_NL(const QString& adres) { adressen().nl = adres; }
void Zet_Voedingsserver_EN(const QString& adres) { adressen().en = adres; }
void Zet_Versie_Adres(const QString& adres) { adressen().versie = adres; }

void Serveradressen_Herstellen() { adressen() = Adressen(); }

} // namespace dv
