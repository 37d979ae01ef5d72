#pragma once
// DV_add_voedingsmiddel: the new food item dialog, modal without owner.
//
// A small calculator: the reference values of a package or table, per a
// reference weight, scaled to the weight of one unit of the new item (the
// boxes `txt_d`) and to 100 g (the hidden boxes `txt_i`). Add checks the new
// item's boxes, stores the item in the own list and its file and, when the
// user asks for it, submits the per-100 g values to the food item service.
//
// The submission waits for its reply with window events running. Closing the
// dialog, or the program, during that wait cancels the request: the wait ends
// and nothing of the reply is shown or counted. The item itself was stored
// before the request was sent.

#include "shell/Kindvenster.h"

#include <QHash>
#include <QSet>
#include <QUrl>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dv::platform {
class Invoerregel;
}

namespace dv {

namespace platform {
class HttpClient;
enum class HttpStaat : int;
} // namespace platform

class DV_add_voedingsmiddel final : public Dialoogvenster {
    Q_OBJECT
public:
    DV_add_voedingsmiddel();
    ~DV_add_voedingsmiddel() override;

    void Interface_Draw();
    void Set_Taal();

    // The address of a submission of the record's per-100 g values: the
    // submission script, "?" and the ten keys with their values
    // percent-encoded from their Windows-1252 bytes.
    QUrl Toevoeg_Adres() const;

    // The login name sent with a submission.
    static QString Gebruikersnaam();

    // The time the submission waits for its reply before it fails.
    static int& Wachttijd_Ms();

signals:
    // The dialog has unloaded (a running wait ends on it).
    void ontladen();

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Bereken_Waarden();
    void Controleer_Invoer();
    void cmd_opslaan_Click();
    void chk_inet_Click();
    void Inet1_StateChanged(platform::HttpStaat staat);
    void Gewicht_KeyUp(QLineEdit* box);
    void txt_s_KeyUp(int index);
    QStringList Record_Velden() const;
    void Opening_Teksten();

    QLabel* lbl_info = nullptr;
    QWidget* Pic_XP_infobar = nullptr;
    QLabel* pic_mannetje = nullptr;
    QGroupBox* Frame_2 = nullptr;
    QGroupBox* Frame_1 = nullptr;
    QLabel* lbl_1 = nullptr;
    QLabel* lbl_2 = nullptr;
    QLabel* lbl_3 = nullptr;
    QLabel* lbl_11 = nullptr;
    QLabel* lbl_12 = nullptr;
    QLabel* lbl_13 = nullptr;
    QLabel* lbl_21 = nullptr;
    QLabel* lbl_nat = nullptr;
    std::array<QLabel*, 7> lbl_d{};  // lbl_4 .. lbl_10
    std::array<QLabel*, 7> lbl_s{};  // lbl_14 .. lbl_20
    platform::Invoerregel* txt_dNaam = nullptr;
    QComboBox* combo_dEenheid = nullptr;
    platform::Invoerregel* txt_dGram = nullptr;
    platform::Invoerregel* txt_dOz = nullptr;
    platform::Invoerregel* txt_sGram = nullptr;
    platform::Invoerregel* txt_sOz = nullptr;
    QLineEdit* txt_sGewicht = nullptr;
    QLineEdit* txt_dGewicht = nullptr;
    std::array<platform::Invoerregel*, 7> txt_d{};
    std::array<platform::Invoerregel*, 7> txt_s{};
    std::array<QLineEdit*, 7> txt_i{};
    QCheckBox* chk_kj = nullptr;
    QCheckBox* chk_inet = nullptr;
    QPushButton* cmd_annuleer = nullptr;
    QPushButton* cmd_opslaan = nullptr;
    platform::HttpClient* Inet1 = nullptr;

    float Invoer_Goed = 0;
    bool verzendt_ = false; // a submission waits for its reply
    // The text of a number box when a key was pressed in it, until the key's
    // release.
    QHash<const QLineEdit*, QString> voorToets_;
    // The reference boxes in which a key was pressed since they got the focus.
    QSet<const QLineEdit*> gedrukt_;
};

} // namespace dv
