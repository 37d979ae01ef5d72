#pragma once
// Fake windows for tests of code that calls other windows through the
// registry. Each fake loads as a real window does: it registers itself in
// dv::vensters() and sets its open flag to 1; Unload() clears the flag and
// unregisters, as a real window's unload does. The destructor unregisters a
// fake that is still registered. Every call is recorded.

#include "core/Variabelen.h"
#include "core/Vensters.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace dv::test {

template <class Basis>
class FakeVenster : public Basis {
public:
    FakeVenster(VensterId id, float* openVlag) : id_(id), openVlag_(openVlag)
    {
        vensters().registreer(id_, this);
        if (openVlag_) *openVlag_ = 1;
    }
    ~FakeVenster() override
    {
        if (vensters().venster(id_) == this) vensters().registreer(id_, nullptr);
    }
    FakeVenster(const FakeVenster&) = delete;
    FakeVenster& operator=(const FakeVenster&) = delete;

    void Set_Taal() override { ++set_taal; }
    void Unload() override
    {
        ++unloads;
        if (openVlag_) *openVlag_ = 0;
        if (vensters().venster(id_) == this) vensters().registreer(id_, nullptr);
    }

    bool geladen() const { return vensters().venster(id_) == this; }

    int set_taal = 0;
    int unloads = 0;

private:
    VensterId id_;
    float* openVlag_;
};

// A plain window that writes its id into `log` as it unloads, so that a test
// sees the order in which windows were closed.
class Volgvenster final : public FakeVenster<Venster> {
public:
    Volgvenster(VensterId id, float* vlag, std::vector<VensterId>& log) : FakeVenster(id, vlag), id_(id), log_(log) {}
    void Unload() override
    {
        log_.push_back(id_);
        FakeVenster::Unload();
    }

private:
    VensterId id_;
    std::vector<VensterId>& log_;
};

// A food record from its fields, each ended by "½".
inline QString Regel(std::initializer_list<const char*> velden)
{
    QString regel;
    for (const char* veld : velden) regel += QString::fromUtf8(veld) + QStringLiteral("\u00BD");
    return regel;
}

// The main window: toolbar buttons, quick-screen buttons, menus and the
// status bar panels, each in a map by its number or name; its sizes (twips)
// are plain members a test sets.
class FakeCore final : public FakeVenster<CoreVenster> {
public:
    FakeCore() : FakeVenster(VensterId::Core, nullptr) {}

    void Zet_Knop_Ingeschakeld(int knop, bool aan) override { knoppen[knop] = aan; }
    void Zet_Knop_Ingedrukt(int knop, bool ingedrukt) override { knoppen_ingedrukt[knop] = ingedrukt; }
    void Zet_Snelknop_Ingeschakeld(int knop, bool aan) override { snelknoppen[knop] = aan; }
    void Zet_Menu_Ingeschakeld(const QString& naam, bool aan) override { menus[naam] = aan; }
    int Buitenbreedte() const override { return buitenbreedte; }
    int Buitenhoogte() const override { return buitenhoogte; }
    int Snelbalk_Top() const override { return snelbalk_top; }
    int Statusbar_Breedte() const override { return statusbar_breedte; }
    void Zet_Statuspaneel_Breedte(int paneel, int twips) override { paneel_breedte[paneel] = twips; }
    void Zet_Statuspaneel(int paneel, const QString& tekst) override { panelen[paneel] = tekst; }

    std::map<int, bool> knoppen;
    std::map<int, bool> knoppen_ingedrukt;
    std::map<int, bool> snelknoppen;
    std::map<QString, bool> menus;
    int buitenbreedte = 15360; // 1024 x 768 pixels
    int buitenhoogte = 11520;
    int snelbalk_top = 0;
    int statusbar_breedte = 15000;
    std::map<int, int> paneel_breedte;
    std::map<int, QString> panelen;
};

// The food lists window.
class FakeLijsten final : public FakeVenster<LijstenVenster> {
public:
    FakeLijsten() : FakeVenster(VensterId::Lijsten, &Open_Lijsten) {}

    void Populate_Food_List_Custom() override { ++populate_custom; }
    void Populate_Food_List_Favo() override { ++populate_favo; }
    void CORE_show_info_mnu() override { ++show_info; }
    void CORE_Add_To_Favo() override { ++add_to_favo; }
    void CORE_Del_Item() override { ++del_item; }

    int populate_custom = 0;
    int populate_favo = 0;
    int show_info = 0;
    int add_to_favo = 0;
    int del_item = 0;
};

// A meal window: morning, afternoon or evening.
class FakeMaaltijd final : public FakeVenster<MaaltijdVenster> {
public:
    explicit FakeMaaltijd(VensterId id) : FakeVenster(id, vlag(id)) {}

    void Zet_Lbl_Nfo(int n, const QString& tekst) override { labels[n] = tekst; }
    void Herteken_Info_bar() override { ++hertekend; }
    void Zet_Var(int i, const QString& tekst) override { vars[i] = tekst; }
    void Zet_Statuspaneel(int paneel, const QString& tekst) override { panelen[paneel] = tekst; }
    void Refresh_Consumpties() override { ++refreshes; }

    std::map<int, QString> labels;
    std::map<int, QString> vars;
    std::map<int, QString> panelen;
    int hertekend = 0;
    int refreshes = 0;

private:
    static float* vlag(VensterId id)
    {
        switch (id) {
        case VensterId::Vochtend: return &Open_Vochtend;
        case VensterId::Vmiddag: return &Open_Vmiddag;
        case VensterId::Vavond: return &Open_Vavond;
        default: return nullptr;
        }
    }
};

// The day summary: every call of Maak_Voedingsbehoefte with its seven values.
class FakeDaguittreksel final : public FakeVenster<DaguittrekselVenster> {
public:
    FakeDaguittreksel() : FakeVenster(VensterId::Daguittreksel, &Open_Daguittreksel) {}

    void Maak_Voedingsbehoefte(const float& kj, const float& kcal, const float& fatU, const float& fatS,
                               const float& sodium, const float& protein, const float& carbs) override
    {
        voedingsbehoefte.push_back({kj, kcal, fatU, fatS, sodium, protein, carbs});
    }

    void Refresh_Daguittreksel() override { ++refreshes; }

    std::vector<std::array<float, 7>> voedingsbehoefte;
    int refreshes = 0;
};

// The multi-day summary.
class FakeMeerdaags final : public FakeVenster<MeerdaagsVenster> {
public:
    FakeMeerdaags() : FakeVenster(VensterId::Meerdaags, &Open_Meerdaags) {}

    void Genereer_Voedingsbehoefte() override { ++genereerd; }
    void Refresh_Meerdaagsuittreksel() override { ++refreshes; }

    int genereerd = 0;
    int refreshes = 0;
};

// The day browser.
class FakeBrowsefiles final : public FakeVenster<BrowsefilesVenster> {
public:
    FakeBrowsefiles() : FakeVenster(VensterId::Browsefiles, &Open_Browsefiles) {}

    void Refresh_GebruikersLijst() override { ++gebruikerslijsten; }
    void Refresh_Files() override { ++files; }

    int gebruikerslijsten = 0;
    int files = 0;
};

} // namespace dv::test
