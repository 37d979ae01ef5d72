#pragma once
// Values that the built-in language texts leave to this implementation: the
// host names and web addresses of the two food item services as shown in the
// texts, the maker's web sites, postal and e-mail address, and the author of
// the built-in language files. All addresses use reserved example domains.
// The fills of the built-in texts put these values in place of the tokens
// {FOOD_HOST_NL}, {FOOD_HOST_EN}, {FOOD_WEB_NL}, {FOOD_WEB_EN}, {MAKER_WEB},
// {MAKER_WEB_NL}, {MAKER_POSTAL}, {MAKER_EMAIL} and {AUTHOR}.

#include <QStringView>

namespace dv::implementatie {

// Host names of the Dutch and the English food item services, as the texts
// show them (the same hosts as the default service addresses of the build).
inline constexpr QStringView Voedingsserver_Host_NL = u"food-nl.example.org";
inline constexpr QStringView Voedingsserver_Host_EN = u"food-en.example.org";

// Web sites of the two food item services (the "Visit ..." command opens them).
inline constexpr QStringView Voedingsserver_Web_NL = u"http://food-nl.example.org/";
inline constexpr QStringView Voedingsserver_Web_EN = u"http://food-en.example.org/";

// The maker's web sites: the English one, and the Dutch one for the Dutch texts.
inline constexpr QStringView Maker_Web = u"https://www.example.com/";
inline constexpr QStringView Maker_Web_NL = u"https://www.example.com/nl/";

// The maker's postal address (street and number, postcode, city, country,
// joined by " - " like the rest of the About window's address line) and e-mail.
// The whole line must fit the About window's one line of 361 pixels.
inline constexpr QStringView Maker_Postadres = u"Postbus 1 - 1000 AA - Voorbeeld - NL";
inline constexpr QStringView Maker_Email = u"info@example.com";

// Author of the texts in the header of the built-in language files.
inline constexpr QStringView Taal_Auteur = u"Dorvane Food team";

} // namespace dv::implementatie
