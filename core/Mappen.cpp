#include "Mappen.h"

#include "Fout.h"
#include "platform/SpecialeMappen.h"
#include "platform/Systeem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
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
        gelukt = platform::Maak_Map(pad);
    });
    return gelukt;
}

bool Maak_Map(const QString& pad, QStringList& gemaakt)
{
    // The folders missing now, from the outermost in.
    QStringList ontbreekt;
    for (QString map = QDir::cleanPath(pad); !map.isEmpty() && !QFileInfo(map).exists();) {
        ontbreekt.prepend(map);
        const QString ouder = QFileInfo(map).path();
        if (ouder == map) break;
        map = ouder;
    }
    const bool gelukt = Maak_Map(pad);
    for (const QString& map : ontbreekt)
        if (QFileInfo(map).isDir()) gemaakt.append(map);
    return gelukt;
}

void Verwijder_Gemaakte_Mappen(const QStringList& gemaakt)
{
    for (auto map = gemaakt.crbegin(); map != gemaakt.crend(); ++map) platform::Verwijder_Lege_Map(*map);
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

// An ASCII letter in lower case; any other byte as it is.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
    // The tail is ASCII, and no character outside ASCII folds to one of its
    // letters (Staart_Van): a name ends in it exactly when its last bytes
    // are those characters in either case, whatever comes before them.
    const QByteArray staartBytes = staart.toLatin1();
    const auto eindigtOp = [&staartBytes](const char* ruw, std::size_t lengte) {
        if (lengte < static_cast<std::size_t>(staartBytes.size())) return false;
        const char* eind = ruw + lengte - staartBytes.size();
        for (qsizetype i = 0; i < staartBytes.size(); ++i) {
            if (Klein(eind[i]) != Klein(staartBytes[i])) return false;
        }
        return true;
    };
    while (const dirent* e = ::readdir(d)) {
        const char* ruw = e->d_name;
        if (ruw[0] == '.' && (!verborgen || ruw[1] == 0 || (ruw[1] == '.' && ruw[2] == 0))) continue;
        const std::size_t lengte = std::strlen(ruw);
        if (!eindigtOp(ruw, lengte)) continue;
        // A name in ASCII reads the same in every encoding of names.
        const bool ascii = std::all_of(ruw, ruw + lengte, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const QString naam = ascii ? QString::fromLatin1(ruw, static_cast<qsizetype>(lengte)) : QFile::decodeName(ruw);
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
    // sequence, orders names that differ only in case as QDir does: the
    // sort's steps follow from the answers of its comparisons alone.
    if (namen.isEmpty()) return namen;
    const auto volgens = [&namen](std::vector<qsizetype> rijen) {
        QStringList uit;
        uit.reserve(namen.size());
        for (const qsizetype rij : rijen) uit.append(namen[rij]);
        return uit;
    };
    const bool ascii = std::all_of(namen.begin(), namen.end(), [](const QString& n) {
        return std::all_of(n.begin(), n.end(), [](QChar c) { return c.unicode() < 0x80; });
    });
    if (!ascii) {
        // Outside ASCII: QString's own lower case and comparison.
        struct Naam {
            QString klein;
            qsizetype rij;
        };
        std::vector<Naam> items;
        items.reserve(static_cast<std::size_t>(namen.size()));
        for (qsizetype i = 0; i < namen.size(); ++i) items.push_back({namen[i].toLower(), i});
        std::sort(items.begin(), items.end(), [](const Naam& a, const Naam& b) { return a.klein.compare(b.klein) < 0; });
        std::vector<qsizetype> rijen;
        rijen.reserve(items.size());
        for (const Naam& n : items) rijen.push_back(n.rij);
        return volgens(std::move(rijen));
    }
    // Names in ASCII compare as their lower-case bytes. Each name's first
    // eight bytes, as one number, decide most comparisons; the rest of the
    // bytes only names that begin alike.
    std::string klein;
    std::vector<qsizetype> begin(static_cast<std::size_t>(namen.size()) + 1);
    for (qsizetype i = 0; i < namen.size(); ++i) {
        begin[static_cast<std::size_t>(i)] = static_cast<qsizetype>(klein.size());
        for (QChar c : namen[i]) {
            klein += Klein(static_cast<char>(c.unicode()));
        }
    }
    begin.back() = static_cast<qsizetype>(klein.size());
    struct Naam {
        std::uint64_t kop; // the first eight bytes, the first the highest, zeros past the end
        qsizetype rij;
    };
    std::vector<Naam> items;
    items.reserve(static_cast<std::size_t>(namen.size()));
    for (qsizetype i = 0; i < namen.size(); ++i) {
        const auto van = static_cast<std::size_t>(begin[static_cast<std::size_t>(i)]);
        const auto lengte = static_cast<std::size_t>(begin[static_cast<std::size_t>(i) + 1]) - van;
        std::uint64_t kop = 0;
        for (std::size_t b = 0; b < 8; ++b)
            kop = kop << 8 | (b < lengte ? static_cast<unsigned char>(klein[van + b]) : 0u);
        items.push_back({kop, i});
    }
    // As std::string's comparison: a name that another begins with comes
    // first. No name holds a zero byte, so equal heads of names shorter than
    // eight bytes are equal names.
    const auto kleiner = [&klein, &begin](const Naam& a, const Naam& b) {
        if (a.kop != b.kop) return a.kop < b.kop;
        const auto van_a = static_cast<std::size_t>(begin[static_cast<std::size_t>(a.rij)]);
        const auto van_b = static_cast<std::size_t>(begin[static_cast<std::size_t>(b.rij)]);
        const std::string_view na(klein.data() + van_a, static_cast<std::size_t>(begin[static_cast<std::size_t>(a.rij) + 1]) - van_a);
        const std::string_view nb(klein.data() + van_b, static_cast<std::size_t>(begin[static_cast<std::size_t>(b.rij) + 1]) - van_b);
        return na.compare(nb) < 0;
    };
    std::sort(items.begin(), items.end(), kleiner);
    std::vector<qsizetype> rijen;
    rijen.reserve(items.size());
    for (const Naam& n : items) rijen.push_back(n.rij);
    return volgens(std::move(rijen));
}

} // namespace dv
