// The program's version block, kept in the program file as data.

#include "Versieblok.h"

namespace {
constexpr std::uint16_t Hoofd = DV_VERSIE_MAJOR;
constexpr std::uint16_t Sub = DV_VERSIE_MINOR;

constexpr std::vector<unsigned char> Blok()
{
    return dv::versieblok::Maak(Hoofd, Sub, dv::versieblok::Versietekst(Hoofd, Sub), u"Dorvane Food");
}
constexpr std::size_t Grootte = Blok().size();
} // namespace

namespace dv::versieblok {
// Kept by the linker although no code reads it: the updater reads it from the file.
extern const std::array<unsigned char, Grootte> Programma_Versieblok;
[[gnu::used]] constinit const std::array<unsigned char, Grootte> Programma_Versieblok = Als_Array<Grootte>(Blok());
} // namespace dv::versieblok
