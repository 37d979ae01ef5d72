#pragma once
// DV_tb_internet_update: the version check. A small child window of the main
// window that opens for one check, asks the version server for the current
// version, tells the user when a newer one exists and closes itself.
//
// The window is opened and run by the opener of VensterId::Internet_Update
// (shell/Dialogen.h). While it waits for the server the program's events run
// (a local event loop), so the main window stays usable; the window may be
// closed or destroyed during any wait, and the check then ends without
// touching it.

#include "core/Vensters.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>

#include <cstdint>

class QLabel;
class QProgressBar;
class QStatusBar;
class QTimer;

namespace dv {

namespace platform {
class HttpClient;
enum class HttpStaat : int;
} // namespace platform

class DV_tb_internet_update final : public QMdiSubWindow, public Venster {
    Q_OBJECT
public:
    DV_tb_internet_update();
    ~DV_tb_internet_update() override;

    // The window's load: closes the settings dialog and the wizard, records
    // that the check has run, applies its texts and takes its place. It also
    // notes the window and the control that have the focus, which get it
    // back when the check closes.
    void Laad();
    // Runs one check from start to end; the window has closed itself when it
    // returns, except after a trapped error.
    void Connect();
    // Whether the computer has a network connection.
    bool IsConnected() const;
    // Applies the texts of `Taal_Internet_Update`.
    void Set_Taal() override;
    // Closes the window (its request is cancelled). While its check runs the
    // window closes itself when the check ends, and a request to close it
    // is ignored: the check ends within its time-out.
    void Unload() override;

signals:
    void gesloten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Plaats_Venster();
    void Analyseer_Antwoord();
    void Inet1_StateChanged(platform::HttpStaat staat);
    void Timeout_timer_Timer();
    // Writes status text `item` of the language section, repainted at once.
    void Status(int item, const QString& achter = {});
    void Voortgang(int waarde);
    void Sluit();
    // Gives the activation and the focus back to where they were at the load.
    void Geef_Focus_Terug();

    std::int16_t Antwoord_Ontvangen = 0;
    QString txt_data;           // the whole reply
    QStringList lst_dvfoodinfo; // the reply's items

    QLabel* pic_mannetje;
    QLabel* lbl_2;
    QLabel* lbl_versie;
    QLabel* lbl_1;
    QLabel* lbl_status;
    QStatusBar* StatusBar;
    QLabel* Paneel_1;
    QProgressBar* ProgressBar;
    platform::HttpClient* Inet1;
    QTimer* Timeout_timer;

    QPointer<QMdiSubWindow> vorigVenster_; // the work area's active window at the load
    QPointer<QWidget> vorigeFocus_;        // the control with the focus at the load
    bool geladen_ = false;
    bool gesloten_ = false;
    bool bezig_ = false; // Connect runs
};

} // namespace dv
