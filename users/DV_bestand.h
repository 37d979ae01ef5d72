#pragma once
// DV_bestand: the profile and day settings dialog. Modal; `Bestand_Modus`
// says whether it starts a new day (0) or edits the open day (1). Three
// pages: the user and the day, the user's address and notes, and the
// nutrition settings (priority nutrient and own daily targets). Height and
// weights are typed in the unit system of the settings and kept metric in
// the hidden fields `pg_5`, `pg_6` and `pg_10`.

#include "shell/Kindvenster.h"

#include "core/Variabelen.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QToolButton;
class QWidget;

namespace dv {

class DV_bestand final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_bestand();

    // Sets the dialog up for its mode.
    void Initialize_Window();
    // Rewrites the conversion hints beside height, goal weight and weight and
    // the long form of the date.
    void DrawCoversionsText();
    // Applies the texts of `Taal_Daginstellingen`.
    void Set_Taal() override;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // What Save and the new-user and delete buttons change in memory: the
    // current user and day folder, the profile, and the open day's details
    // and file name. Taken as Save begins, put back when Save could not
    // write the profile; taken before the buttons empty the profile of the
    // current user for a new one, put back when the dialog then closes
    // without a Save that wrote (a user chosen in the list, and what was
    // applied at once to that user's profile, stay).
    struct Stand {
        QString gebruiker, dagMap, dagbestand;
        std::array<QString, Profiel_Velden> profiel{};
        QStringList gegevens;
    };
    static Stand Huidige_Stand();
    // Puts `stand` back: another user's lists are read again from that
    // user's files; the open windows and the totals, once they have followed
    // the profile applied here, follow it back.
    void Zet_Terug(const Stand& stand);
    // The current user's profile as it was before a button emptied it for a
    // new user; none while the profile in memory is the current user's.
    std::optional<Stand> voor_nieuwe_;
    bool bewaard_ = false;
    bool toegepast_ = false;

    void Set_Indeling();
    void Vul_Gebruikerslijst();
    void Vul_Profielvelden();
    void Nieuwe_Gebruiker();
    void Profiel_Toepassen();
    // The day details and the profile from the boxes; true when the profile
    // file was written.
    bool Maak_Daggegevens();
    void Zet_Info_Tekst();
    void Vandaag_In_Dagvelden();
    // The date of the day, month and year boxes; none while one is empty or
    // the date does not exist.
    std::optional<QDate> Datum_Uit_Velden() const;
    // A changed date puts its weekday in the day box, unless the user has
    // typed there.
    void Weekdag_Volgt_Datum();
    bool weekdag_getypt_ = false;

    void TabStrip1_Click();
    void lst_users_Click();
    void Toolbar_control_ButtonClick(int index);
    void cmd_annuleer_Click();
    void cmd_opslaan_Click();
    // The save's checks in their order; false after the first fault's message.
    bool Velden_Goed();

    void Slider_Scroll(int rij);
    void Combo_default_Click();
    void type_prioriteit_Click();
    void chk_apply_Click();

    void txt_lengte_m_KeyUp();
    void txt_lengte_i_KeyUp(bool inches);
    void txt_streefgewicht_KeyUp();
    void txt_gewicht_KeyUp();

    // The unit system of the settings as a number (-1 for any other value).
    int Systeem() const;

    std::int16_t Actieve_Tab = 1;

    QLabel* Pic_XP_infobar;
    QLabel* pic_mannetje;
    QLabel* pic_new;
    QLabel* lbl_info;
    QTabBar* TabStrip1;
    std::array<QFrame*, 3> ChoiceFrame;
    QCheckBox* chk_apply;
    QPushButton* cmd_annuleer;
    QPushButton* cmd_opslaan;

    // Page 0: the user and the day.
    QGroupBox* Frame_0;
    QListWidget* lst_users;
    QWidget* Toolbar_control;
    QToolButton* Toolbar_knop_2;
    QToolButton* Toolbar_knop_3;
    QGroupBox* Frame_1;
    QGroupBox* Frame_2;
    QLineEdit* pg_0;
    QComboBox* pg_7;
    QLineEdit* pg_8;
    QLineEdit* txt_lengte_m;
    QLineEdit* txt_lengte_i1;
    QLineEdit* txt_lengte_i2;
    QLineEdit* txt_streefgewicht;
    QLineEdit* pg_5;
    QLineEdit* pg_10;
    QLineEdit* pg_6;
    QLineEdit* pg_9_a;
    QLineEdit* pg_9_b;
    QLineEdit* pg_9_c;
    QLineEdit* pg_11;
    QLineEdit* txt_gewicht;
    QLabel* lbl_lengteinfo;
    QLabel* lbl_streefgewichtinfo;
    QLabel* lbl_gewichtinfo;
    QLabel* lbl_datuminfo;
    // lbl_1 .. lbl_14 of page 0, lbl_15 .. lbl_21 of page 1, lbl_22 .. lbl_30
    // of page 2 (element n is lbl_n; element 0 unused).
    std::array<QLabel*, 31> lbl{};

    // Page 1: address and notes.
    QGroupBox* Frame_3;
    QGroupBox* Frame_4;
    QLineEdit* pg_1;
    QLineEdit* pg_2;
    QLineEdit* pg_3;
    QLineEdit* pg_4;
    QLineEdit* pg_15;
    QLineEdit* pg_12;
    QLineEdit* pg_13;
    QPlainTextEdit* pg_14;

    // Page 2: nutrition.
    QGroupBox* Frame_5;
    QGroupBox* Frame_6;
    std::array<QRadioButton*, 6> type_prioriteit;
    QComboBox* Combo_default;
    // Rows energy, unsaturated fat, saturated fat, sodium, protein, carbohydrates.
    std::array<QSlider*, 6> Slider;
    QLineEdit* txt_kj;
    QLineEdit* txt_kcal;
    QLineEdit* txt_ovet;
    QLineEdit* txt_vvet;
    QLineEdit* txt_nat;
    QLineEdit* txt_ew;
    QLineEdit* txt_kdr;
};

} // namespace dv
