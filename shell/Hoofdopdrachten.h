#pragma once
// The main window's commands that other windows run too: the start-up wizard
// (new day, open a day, settings, help) and the settings dialog (repair the
// language files). The main window's menu procedures of the same names call
// these, so each command has one body.

namespace dv::hoofdmenu {

void mnu_new_Click();        // a new day: the profile and day dialog
void mnu_browse_Click();     // open a day: the day browser
void mnu_properties_Click(); // the settings dialog
void mnu_help_index_Click(); // the help file
void mnu_reset_taal_Click(); // rewrite the built-in language files

} // namespace dv::hoofdmenu
