#include "Versiecontrole.h"

#include <QUrlQuery>

namespace dv::platform {

namespace {
const QChar Veld_Einde(0x00BD); // "½"

bool isCijfer(QChar c) { return c >= u'0' && c <= u'9'; }

// Compares two texts of decimal digits as numbers, however long they are.
int vergelijkCijfers(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == u'0') a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0') b = b.mid(1);
    if (a.isEmpty()) a = u"0";
    if (b.isEmpty()) b = u"0";
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Splits "digits.digits"; false for any other form.
bool hoofdEnSub(QStringView versie, QStringView& hoofd, QStringView& sub)
{
    const qsizetype punt = versie.indexOf(u'.');
    if (punt <= 0 || punt == versie.size() - 1) return false;
    hoofd = versie.left(punt);
    sub = versie.mid(punt + 1);
    for (QChar c : hoofd)
        if (!isCijfer(c)) return false;
    for (QChar c : sub)
        if (!isCijfer(c)) return false;
    return true;
}

// The digits the text begins with once every "." is removed (blanks are
// skipped, as the number reading of the original program skipped them).
QString beginCijfers(QStringView versie)
{
    QString cijfers;
    for (QChar c : versie) {
        if (c == u'.' || c == u' ' || c == u'\t') continue;
        if (!isCijfer(c)) break;
        cijfers += c;
    }
    return cijfers;
}

bool heeftStuurteken(QStringView tekst)
{
    for (QChar c : tekst)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) return true;
    return false;
}
} // namespace

QUrl Versie_Verzoek(const QString& versieAdres, const QString& versie)
{
    QUrl adres(versieAdres);
    QUrlQuery query(adres);
    query.removeAllQueryItems(QStringLiteral("appver"));
    query.addQueryItem(QStringLiteral("appver"), versie);
    adres.setQuery(query);
    return adres;
}

bool Is_Veilig_Downloadadres(QStringView adres)
{
    if (heeftStuurteken(adres)) return false;
    const QUrl url(adres.toString(), QUrl::StrictMode);
    const QString schema = url.scheme();
    return url.isValid() && (schema == u"http" || schema == u"https") && !url.host().isEmpty();
}

QStringList Versie_Antwoord(QStringView antwoord)
{
    QStringList items;
    qsizetype begin = 0;
    for (qsizetype i = antwoord.indexOf(Veld_Einde); i >= 0; i = antwoord.indexOf(Veld_Einde, begin)) {
        items.append(antwoord.mid(begin, i - begin).trimmed().toString());
        begin = i + 1;
    }
    if (items.size() > 1 && !items[1].isEmpty() && !Is_Veilig_Downloadadres(items[1])) return {};
    return items;
}

bool Is_Nieuwere_Versie(QStringView server, QStringView installeerd)
{
    QStringView serverHoofd, serverSub, eigenHoofd, eigenSub;
    if (hoofdEnSub(server, serverHoofd, serverSub) && hoofdEnSub(installeerd, eigenHoofd, eigenSub)) {
        const int hoofd = vergelijkCijfers(serverHoofd, eigenHoofd);
        if (hoofd != 0) return hoofd > 0;
        return vergelijkCijfers(serverSub, eigenSub) > 0;
    }
    return vergelijkCijfers(beginCijfers(server), beginCijfers(installeerd)) > 0;
}

} // namespace dv::platform
