#pragma once
// DV_browsefiles: the day browser. Modal, owned by the main window. On the
// left the users; on the right the current user's profile and saved days,
// newest first, which are opened or deleted from here. Choosing another user
// here makes that user the current one.

#include "shell/Kindvenster.h"

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace dv {

namespace platform {
class Celmaat;
}

class DV_browsefiles final : public Dialoogvenster, public BrowsefilesVenster {
    Q_OBJECT
public:
    DV_browsefiles();

    void Refresh_GebruikersLijst() override;
    void Refresh_Files() override;
    void Set_Taal() override;
    void Unload() override { Dialoogvenster::Unload(); }

protected:
    void Form_Load() override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Set_Profielpaneel();
    void Refresh_Profiel();
    // The columns' widths in pixels as designed for the list's width.
    std::array<int, 8> Ontwerpbreedtes() const;
    // Sets the columns' widths; `cellen` holds, per column, the room its
    // widest cell needs where that is more than the design gives it (0
    // elsewhere), as `maat` measured it.
    void Set_Kolommen(const platform::Celmaat& maat, const std::array<int, 8>& cellen);
    // Selects the line of the current user without switching.
    void Kies_Huidige_Regel();

    void lst_users_Click();
    void chk_profiel_Click();
    void LV_browse_files_Click();
    void LV_browse_files_ColumnClick(int kolom);
    void mnu_open_Click();
    void mnu_del_dag_Click();

    QLabel* Pic_XP_infobar;
    QLabel* lbl_info;
    std::array<QLabel*, 2> pic_mannetje;
    QGroupBox* Frame_0;
    QListWidget* lst_users;
    QGroupBox* Frame_1;
    std::array<QLabel*, 7> lbl{};    // lbl_1 .. lbl_6 (element 0 unused)
    std::array<QLabel*, 6> lbl_pr{}; // lbl_pr_0 .. lbl_pr_5
    QGroupBox* Frame_2;
    QTreeWidget* LV_browse_files;
    QCheckBox* chk_profiel;
    QPushButton* cmd_annuleer;
    QPushButton* cmd_openen;
    QMenu* mnu_opties;
    QAction* mnu_open;
    QAction* mnu_del_dag;
};

} // namespace dv
