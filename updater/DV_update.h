#pragma once
// The updater's one window: the installed main program's version, the update
// button, its status line and progress bar, and the update sequence behind
// them (version request, comparison, size request, download, check,
// replacement and restart).

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace dv::platform {
class HttpClient;
enum class HttpStaat : int;
} // namespace dv::platform

namespace dv::update {

class Tijdelijk_Bestand;

// The folder the updater takes as its own (tests point it elsewhere); "" is
// the folder of the running executable.
void Zet_Eigen_Map(const QString& map);
// How long a request may stand still (connecting included) before it fails;
// the version request and the size request must also have ended within it.
int& Netwerk_Timeout_Ms();
// The download's deadline: `vloerMs` for connecting and the server's first
// answer, plus the announced bytes at `bytesPerSeconde`, a slow but real
// rate (a 5 MB program: 60 s + 1221 s). Tests shorten it.
struct Downloadtermijn {
    int vloerMs = 60 * 1000;
    int bytesPerSeconde = 4 * 1024;
    int ms(qint64 bytes) const;
};
Downloadtermijn& Download_Termijn();
// The progress text of `bytes` (whole kilobytes and their fraction, cut and
// never rounded).
QString Kilobytes_Tekst(qint64 bytes);

class DV_update final : public QMainWindow {
    Q_OBJECT
public:
    DV_update();
    ~DV_update() override;

    // The start-up of the window (its load).
    void Form_Load();
    // Reads the settings file; false (with status, box and Update disabled)
    // when it cannot.
    bool laad_settings();
    // The version request; returns when it has ended.
    void Connect();
    // Fetches the size of the download and starts the download; the state
    // handler of the download takes it from there.
    void DownloadFile(const QString& strSrcHTTPFile, const QString& strDestSaveFile);
    // Reads the installed program's version into Lokale_Versie and its field.
    void Toon_Lokale_Versie();

    void cmd_update_Click();

    // Paths and state, readable by tests.
    const QString& Programma_Bestand() const { return programmaBestand_; }
    const QString& Tijdelijk_Bestand() const { return tijdelijkBestand_; }
    const QString& Settings_Pad() const { return settingsPad_; }
    const QString& Lokale_Versie() const { return lokaleVersie_; }
    qint32 Bestandsgrootte() const { return bestandsgrootte_; }
    qint32 Ontvangen_Bytes() const { return ontvangenBytes_; }
    bool Download_Bezig() const { return downloadBezig_; }
    static QString Updater_Versie();

signals:
    // An update sequence has come to its end, whichever end that was.
    void Sequentie_Klaar();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Pas_Venster_Aan();
    void Lees_Antwoord();
    qint32 Vraag_Bestandsgrootte(const QString& adres);
    void Inet1_StateChanged(platform::HttpStaat staat);
    void inetDownloadFile_StateChanged(platform::HttpStaat staat);
    // Writes a piece of the download to its file as it arrives; false when
    // it could not be written.
    bool Download_Stuk(QByteArrayView stuk);
    void Download_Binnen();
    void Download_Mislukt(const QString& reden);
    void Meld_Geannuleerd();
    void Herstart();
    // Asks every running main program to close; true when one runs. Until
    // none runs any more, this window does not stay above the others: the
    // main program may be asking its user whether to close.
    bool Vraag_Hoofdprogramma_Te_Sluiten();
    // This window above all others, or not; kept as it is on the screen.
    void Zet_Bovenop(bool bovenop);
    void Status(const QString& tekst);
    void Sluit_Updater();

    // Controls, named by their control names.
    QLabel* Logo = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* lbl_nfo_0 = nullptr;
    QLabel* lbl_nfo_1a = nullptr;
    QLabel* lbl_nfo_1b = nullptr;
    QLabel* lbl_info = nullptr;
    QProgressBar* prgPercentDone = nullptr;
    QCheckBox* chk_start = nullptr;
    QPushButton* cmd_update = nullptr;
    QLineEdit* txt_data = nullptr;
    QListWidget* lst_dvfoodinfo = nullptr;
    QMenu* mnu_bestand = nullptr;
    QMenu* mnu_info = nullptr;
    QAction* mnu_exit = nullptr;
    QAction* mnu_infodvu = nullptr;

    platform::HttpClient* Inet1 = nullptr;
    platform::HttpClient* inetDownloadFile = nullptr;

    QString programmaBestand_;
    QString tijdelijkBestand_;
    QString settingsPad_;
    QString lokaleVersie_;
    QString doelBestand_;
    std::unique_ptr<dv::update::Tijdelijk_Bestand> bestand_; // the download while it arrives
    QString aangekondigd_; // the version that the server announced
    QByteArray handtekening_;
    qint32 bestandsgrootte_ = -1;
    qint32 ontvangenBytes_ = 0;
    bool grootteBezig_ = false;
    bool downloadBezig_ = false;
    bool downloadGeannuleerd_ = false;
    bool geladen_ = false;
    bool verbindingMislukt_ = false;
    bool grootteFout_ = false;
    QString grootteReden_; // why the size request gave no size
    bool schrijfFout_ = false;
    bool gesloten_ = false;
    QTimer* wachtOpHoofdprogramma_ = nullptr; // looks whether the main program still runs
};

} // namespace dv::update
