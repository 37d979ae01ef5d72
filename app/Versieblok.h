#pragma once
// The version block of the program file: the layout of a standard 32-bit
// version resource, put into the program as data so that the updater finds
// the program's "FileVersion" in its bytes.
//
// Each entry: a 16-bit length of the entry, a 16-bit length of its value, a
// 16-bit type (0 binary, 1 text), the key in UTF-16LE ending in a zero
// character, zero bytes up to a 4-byte boundary, the value (a text in UTF-16LE
// ending in a zero character), zero bytes up to a 4-byte boundary, then its
// children. All numbers little-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dv::versieblok {

class Bouwer {
public:
    constexpr void woord(std::uint16_t w)
    {
        bytes.push_back(static_cast<unsigned char>(w & 0xFF));
        bytes.push_back(static_cast<unsigned char>(w >> 8));
    }
    constexpr void dubbelwoord(std::uint32_t d)
    {
        woord(static_cast<std::uint16_t>(d & 0xFFFF));
        woord(static_cast<std::uint16_t>(d >> 16));
    }
    constexpr void tekst(std::u16string_view t)
    {
        for (char16_t c : t) woord(static_cast<std::uint16_t>(c));
        woord(0);
    }
    constexpr void uitlijnen()
    {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
    }
    // Opens an entry; returns where it begins, for `sluit`.
    constexpr std::size_t open(std::u16string_view sleutel, std::uint16_t waardeLengte, std::uint16_t type)
    {
        uitlijnen();
        const std::size_t begin = bytes.size();
        woord(0);
        woord(waardeLengte);
        woord(type);
        tekst(sleutel);
        uitlijnen();
        return begin;
    }
    // Writes the entry's length, everything from its start on.
    constexpr void sluit(std::size_t begin)
    {
        const auto lengte = static_cast<std::uint16_t>(bytes.size() - begin);
        bytes[begin] = static_cast<unsigned char>(lengte & 0xFF);
        bytes[begin + 1] = static_cast<unsigned char>(lengte >> 8);
    }
    // A text entry of a string table; its value length counts characters.
    constexpr void tekstregel(std::u16string_view sleutel, std::u16string_view waarde)
    {
        const std::size_t begin = open(sleutel, static_cast<std::uint16_t>(waarde.size() + 1), 1);
        tekst(waarde);
        sluit(begin);
    }

    std::vector<unsigned char> bytes;
};

// The block of a program with version `hoofd`.`sub` and the texts that go with it.
constexpr std::vector<unsigned char> Maak(std::uint16_t hoofd, std::uint16_t sub, std::u16string_view versie,
                                          std::u16string_view naam)
{
    Bouwer b;
    const std::size_t blok = b.open(u"VS_VERSION_INFO", 52, 0);
    // The fixed part: signature, structure version, file and product
    // versions, flags, system, type.
    const std::uint32_t vast[13] = {0xFEEF04BD, 0x00010000, std::uint32_t(hoofd) << 16, std::uint32_t(sub) << 16,
                                    std::uint32_t(hoofd) << 16, std::uint32_t(sub) << 16, 0x3F, 0, 0x00040004, 1, 0, 0, 0};
    for (std::uint32_t d : vast) b.dubbelwoord(d);
    const std::size_t info = b.open(u"StringFileInfo", 0, 1);
    const std::size_t tabel = b.open(u"040904B0", 0, 1);
    b.tekstregel(u"CompanyName", u"Tessvik");
    b.tekstregel(u"FileDescription", naam);
    b.tekstregel(u"FileVersion", versie);
    b.tekstregel(u"InternalName", naam);
    b.tekstregel(u"OriginalFilename", naam);
    b.tekstregel(u"ProductName", u"Dorvane FOOD");
    b.tekstregel(u"ProductVersion", versie);
    b.sluit(tabel);
    b.sluit(info);
    const std::size_t var = b.open(u"VarFileInfo", 0, 1);
    const std::size_t vertaling = b.open(u"Translation", 4, 0);
    b.woord(0x0409);
    b.woord(0x04B0);
    b.sluit(vertaling);
    b.sluit(var);
    b.sluit(blok);
    return b.bytes;
}

// The block as a fixed array, for data in the program file.
template <std::size_t N>
constexpr std::array<unsigned char, N> Als_Array(const std::vector<unsigned char>& v)
{
    std::array<unsigned char, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = v[i];
    return a;
}

// "major.minor" of two small numbers, as the version text.
constexpr std::u16string Versietekst(std::uint16_t hoofd, std::uint16_t sub)
{
    auto getal = [](std::uint16_t n) {
        std::u16string t;
        do {
            t.insert(t.begin(), static_cast<char16_t>(u'0' + n % 10));
            n /= 10;
        } while (n != 0);
        return t;
    };
    return getal(hoofd) + u"." + getal(sub);
}

} // namespace dv::versieblok
