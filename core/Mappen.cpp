#include "Mappen.h"

#include "Fout.h"
#include "platform/SpecialeMappen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace dv {

QString Get_SpecialFolder(int id)
{
    QString pad;
    Vang(QStringLiteral("#FF8-0"), [&] { pad = platform::specialeMap(id); });
    return pad;
}

bool Maak_Map(const QString& pad)
{
    bool gelukt = false;
    Vang(QStringLiteral("#FF8-1"), [&] {
        if (pad.isEmpty()) return;
        gelukt = QDir().mkpath(pad) && QFileInfo(pad).isDir();
    });
    return gelukt;
}

bool Bestand_Bestaat(const QString& pad)
{
    // Only a regular file: opening a FIFO would wait for a writer forever.
    if (pad.isEmpty() || !QFileInfo(pad).isFile()) return false;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) return false;
    bestand.close();
    return true;
}

bool Is_Veilige_Naam(const QString& naam)
{
    if (naam.isEmpty() || naam == u"." || naam == u"..") return false;
    for (QChar c : naam)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) return false;
    return true;
}

namespace {

// The filter as "*" and a plain tail that ignores case the same way in
// every reading (ASCII letters with no other letter folding to them, digits
// and a few signs), or nothing.
std::optional<QString> Staart_Van(const QString& filter)
{
    if (!filter.startsWith(u'*') || filter.size() < 2) return std::nullopt;
    const QString staart = filter.mid(1);
    for (QChar c : staart) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        // "k", "s" and "i" have letters outside ASCII that fold to them.
        const bool twijfel = QStringView(u"kKsSiI").contains(c);
        const bool teken = (u >= u'0' && u <= u'9') || u == u'.' || u == u'-' || u == u'_';
        if (!(letter && !twijfel) && !teken) return std::nullopt;
    }
    return staart;
}

// QDir's listing of the names in `map` that pass `filters`, unsorted: the
// folder's own order.
QStringList Namen_Via_QDir(const QString& map, const QString& filter, QDir::Filters filters)
{
    return QDir(map).entryList({filter}, filters, QDir::Unsorted);
}

// The same for QDir::Files with or without QDir::Hidden and a filter "*" +
// plain tail, straight from the folder: QDir makes a file information and a
// regular expression match of every entry, which is most of the time of
// listing ten years of days. Each entry is judged as QDir judges it: a
// regular file passes, a folder and anything else (FIFO, device, socket)
// not; a link passes when what it points to exists and is no folder.
QStringList Namen_Uit_Map(const QString& map, const QString& staart, QDir::Filters filters)
{
    QStringList namen;
    const QByteArray pad = QFile::encodeName(map.endsWith(u'/') ? map : map + u'/');
    DIR* d = ::opendir(pad.constData());
    if (!d) return namen;
    const bool verborgen = filters.testFlag(QDir::Hidden);
    QByteArray volledig = pad;
    while (const dirent* e = ::readdir(d)) {
        const char* ruw = e->d_name;
        if (ruw[0] == '.' && (!verborgen || ruw[1] == 0 || (ruw[1] == '.' && ruw[2] == 0))) continue;
        const QString naam = QFile::decodeName(ruw);
        if (naam.size() < staart.size() || !naam.endsWith(staart, Qt::CaseInsensitive)) continue;
        unsigned char soort = e->d_type;
        struct stat info {};
        if (soort == DT_UNKNOWN || soort == DT_LNK) {
            volledig.truncate(pad.size());
            volledig.append(ruw);
            if (soort == DT_UNKNOWN) {
                if (::lstat(volledig.constData(), &info) != 0) continue;
                soort = S_ISLNK(info.st_mode) ? DT_LNK : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            // A link: what it points to must exist and be no folder.
            if (soort == DT_LNK) soort = ::stat(volledig.constData(), &info) == 0 && !S_ISDIR(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (soort == DT_REG) namen.append(naam);
    }
    ::closedir(d);
    return namen;
}

} // namespace

QStringList Bestandsnamen(const QString& map, const QString& filter, QDir::Filters filters)
{
    const std::optional<QString> staart = Staart_Van(filter);
    const QStringList namen = staart && (filters & ~QDir::Filters(QDir::Hidden)) == QDir::Filters(QDir::Files)
                                  ? Namen_Uit_Map(map, *staart, filters)
                                  : Namen_Via_QDir(map, filter, filters);
    // QDir sorts copies of a file information per name; the same sort
    // (std::sort on the lower-case names, in the order the folder gives them)
    // on the names alone is far cheaper and, being the same sort on the same
    // sequence, orders names that differ only in case as QDir does. Names in
    // ASCII, as the program gives its days, compare as their bytes.
    const auto gesorteerd = [&namen](auto klein) {
        using Sleutel = decltype(klein(namen.front()));
        struct Naam {
            Sleutel klein;
            qsizetype rij;
        };
        std::vector<Naam> items;
        items.reserve(static_cast<std::size_t>(namen.size()));
        for (qsizetype i = 0; i < namen.size(); ++i) items.push_back({klein(namen[i]), i});
        std::sort(items.begin(), items.end(), [](const Naam& a, const Naam& b) { return a.klein.compare(b.klein) < 0; });
        QStringList uit;
        uit.reserve(namen.size());
        for (const Naam& n : items) uit.append(namen[n.rij]);
        return uit;
    };
    if (namen.isEmpty()) return namen;
    const bool ascii = std::all_of(namen.begin(), namen.end(), [](const QString& n) {
        return std::all_of(n.begin(), n.end(), [](QChar c) { return c.unicode() < 0x80; });
    });
    if (ascii)
        return gesorteerd([](const QString& n) {
            std::string klein(static_cast<std::size_t>(n.size()), '\0');
            for (qsizetype i = 0; i < n.size(); ++i) {
                const char c = static_cast<char>(n[i].unicode());
                klein[static_cast<std::size_t>(i)] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            return klein;
        });
    return gesorteerd([](const QString& n) { return n.toLower(); });
}

} // namespace dv
