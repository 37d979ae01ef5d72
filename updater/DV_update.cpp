#include "DV_update.h"

#include "Declarations_bestanden.h"
#include "Declarations_functions.h"
#include "UpdatePlaatjes.h"
#include "Vervangen.h"
#include "Vrijgave.h"

#include "core/Afronden.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Implementatie.h"
#include "core/Serveradressen.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "platform/Http.h"
#include "platform/Meldingen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/Versiecontrole.h"
#include "platform/ui/Opbouw.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <unistd.h>

namespace dv::update {

using platform::Antwoord;
using platform::HttpMethode;
using platform::HttpStaat;
using platform::Icoon;
using platform::Knoppen;
using platform::Plaats;

namespace {
const QString Regel = QStringLiteral("\r\n");
// The updater's message boxes carry its own name as their title.
const QString Titel = QStringLiteral("DorvUpdate");
// The name of the main program's file in the program folder.
const QString Programma_Naam = QStringLiteral("Dorvane Food");
const QString Tijdelijk_Naam = QStringLiteral("dvftmp.dat");

constexpr int Leesstuk_Antwoord = 24;   // the reply is read in pieces of this many characters
// How often the window looks whether a main program asked to close still runs.
constexpr int Kijk_Hoofdprogramma_Ms = 500;

QString& Eigen_Map_Override()
{
    static QString map;
    return map;
}

QString Eigen_Map()
{
    QString map = Eigen_Map_Override();
    if (map.isEmpty()) map = QCoreApplication::applicationDirPath();
    if (map.endsWith(u'/')) map.chop(1);
    return map;
}

void Melding(const QString& tekst, Icoon icoon) { platform::Melding(tekst, Knoppen::Ok, icoon, Titel); }

QString Niet_Bijgewerkt() { return QStringLiteral("Dorvane FOOD is not updated: the installed program is unchanged."); }
QString Niet_Geschreven(const QString& pad) { return QStringLiteral("The download could not be written to ") + pad + u'.'; }

// A response header's value as a size: its digits (blanks around them
// allowed), at most what a 32-bit size holds; -1 for anything else.
qint32 Lees_Grootte(const QString& waarde)
{
    const QByteArray tekst = waarde.trimmed().toLatin1();
    if (tekst.isEmpty()) return -1;
    qint32 grootte = 0;
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), grootte);
    if (fout != std::errc() || einde != tekst.constData() + tekst.size() || grootte <= 0) return -1;
    return grootte;
}
} // namespace

void Zet_Eigen_Map(const QString& map) { Eigen_Map_Override() = map; }

int& Netwerk_Timeout_Ms()
{
    static int ms = 20000;
    return ms;
}

int Downloadtermijn::ms(qint64 bytes) const
{
    const qint64 termijn = vloerMs + std::max<qint64>(bytes, 0) * 1000 / std::max(bytesPerSeconde, 1);
    return static_cast<int>(std::min<qint64>(termijn, std::numeric_limits<int>::max()));
}

Downloadtermijn& Download_Termijn()
{
    static Downloadtermijn termijn;
    return termijn;
}

QString Kilobytes_Tekst(qint64 bytes)
{
    // The kilobytes as text, cut to five characters and read back, which
    // drops the fraction without rounding (1205.63 shows 1205). The whole
    // kilobytes are never cut: 123456.7 shows 123456, not 12345.
    const double kb = static_cast<double>(bytes) / 1024.0;
    char buffer[64];
    const auto [einde, fout] = std::to_chars(buffer, buffer + sizeof buffer, kb, std::chars_format::fixed);
    if (fout != std::errc()) return {};
    std::string_view tekst(buffer, einde - buffer);
    const std::size_t punt = tekst.find('.');
    const std::size_t heel = punt == std::string_view::npos ? tekst.size() : punt;
    tekst = tekst.substr(0, std::max<std::size_t>(5, heel));
    if (!tekst.empty() && tekst.back() == '.') tekst.remove_suffix(1);
    float waarde = 0;
    std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    return Algemeen(waarde);
}

QString DV_update::Updater_Versie()
{
    return Geheel(DV_UPDATER_VERSIE_MAJOR) + u'.' + Geheel(DV_UPDATER_VERSIE_MINOR);
}

DV_update::DV_update()
{
    setObjectName(QStringLiteral("DV_update"));
    setWindowTitle(QStringLiteral("DorvUpdate for Dorvane FOOD"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setWindowIcon(Pictogram());

    mnu_bestand = menuBar()->addMenu(QStringLiteral("&File"));
    mnu_bestand->setObjectName(QStringLiteral("mnu_bestand"));
    mnu_exit = mnu_bestand->addAction(QStringLiteral("Exit"));
    mnu_exit->setObjectName(QStringLiteral("mnu_exit"));
    mnu_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnu_info = menuBar()->addMenu(QStringLiteral("&Information"));
    mnu_info->setObjectName(QStringLiteral("mnu_info"));
    mnu_infodvu = mnu_info->addAction(QStringLiteral("About DorvUpdate"));
    mnu_infodvu->setObjectName(QStringLiteral("mnu_infodvu"));
    connect(mnu_exit, &QAction::triggered, this, &DV_update::Sluit_Updater);
    connect(mnu_infodvu, &QAction::triggered, this, [] {
        Melding(QStringLiteral("DorvUpdate ") + Updater_Versie() + Regel + QStringLiteral("Copyright (C) Tessvik") + Regel +
                    Regel + implementatie::Maker_Web.toString() + Regel + implementatie::Maker_Web_NL.toString(),
                Icoon::Informatie);
    });

    auto* vlak = new QWidget(this);
    vlak->setObjectName(QStringLiteral("vlak"));
    setCentralWidget(vlak);

    Logo = platform::Maak<QLabel>(vlak, QStringLiteral("Logo"));
    Plaats(Logo, 60, 180, 1520, 2805);
    Logo->setPixmap(Logo_Plaatje(Logo->size()));

    Frame2 = platform::Maak<QGroupBox>(vlak, QStringLiteral("Frame2"));
    Frame2->setTitle(QStringLiteral("Properties:"));
    Plaats(Frame2, 1680, 120, 4275, 1695);
    const QString kopjes[] = {QStringLiteral("Filename:"), QStringLiteral("Local version:"),
                              QStringLiteral("Server version:")};
    const QString namen[] = {QStringLiteral("lbl_nfo_0"), QStringLiteral("lbl_nfo_1a"), QStringLiteral("lbl_nfo_1b")};
    QLabel* waarden[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* kop = platform::Maak<QLabel>(Frame2, QStringLiteral("lbl_kop(%1)").arg(i));
        kop->setText(kopjes[i]);
        Plaats(kop, 240, 240 + 240 * i, 1200, 240);
        waarden[i] = platform::Maak<QLabel>(Frame2, namen[i]);
        waarden[i]->setText(QStringLiteral("-"));
        Plaats(waarden[i], 1440, 240 + 240 * i, 2715, 240);
    }
    lbl_nfo_0 = waarden[0];
    lbl_nfo_1a = waarden[1];
    lbl_nfo_1b = waarden[2];

    Frame1 = platform::Maak<QGroupBox>(vlak, QStringLiteral("Frame1"));
    Frame1->setTitle(QStringLiteral("DorvUpdate Status: "));
    Plaats(Frame1, 1680, 1920, 4305, 1095);
    lbl_info = platform::Maak<QLabel>(Frame1, QStringLiteral("lbl_info"));
    Plaats(lbl_info, 120, 360, 4095, 240);
    prgPercentDone = platform::Maak<QProgressBar>(Frame1, QStringLiteral("prgPercentDone"));
    Plaats(prgPercentDone, 120, 720, 4095, 285);
    prgPercentDone->setRange(0, 100);
    prgPercentDone->setValue(0);
    prgPercentDone->setTextVisible(false);

    chk_start = platform::Maak<QCheckBox>(vlak, QStringLiteral("chk_start"));
    chk_start->setText(QStringLiteral("Start Dorvane after update"));
    chk_start->setChecked(true);
    Plaats(chk_start, 1680, 3160, 2900, 255);

    cmd_update = platform::Maak<QPushButton>(vlak, QStringLiteral("cmd_update"));
    cmd_update->setText(QStringLiteral("&Update"));
    cmd_update->setIcon(Knop_Plaatje());
    Plaats(cmd_update, 4680, 3120, 1300, 375);
    connect(cmd_update, &QPushButton::clicked, this, &DV_update::cmd_update_Click);

    // The reply, as text and as items, outside the visible area.
    txt_data = platform::Maak<QLineEdit>(vlak, QStringLiteral("txt_data"));
    Plaats(txt_data, 6360, 120, 1200, 285);
    txt_data->hide();
    lst_dvfoodinfo = platform::Maak<QListWidget>(vlak, QStringLiteral("lst_dvfoodinfo"));
    Plaats(lst_dvfoodinfo, 6360, 480, 1200, 1000);
    lst_dvfoodinfo->hide();

    Inet1 = new platform::HttpClient(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    inetDownloadFile = new platform::HttpClient(this);
    inetDownloadFile->setObjectName(QStringLiteral("inetDownloadFile"));
    wachtOpHoofdprogramma_ = new QTimer(this);
    wachtOpHoofdprogramma_->setInterval(Kijk_Hoofdprogramma_Ms);
    connect(wachtOpHoofdprogramma_, &QTimer::timeout, this, [this] {
        if (Hoofdprogramma_Loopt()) return;
        wachtOpHoofdprogramma_->stop();
        Zet_Bovenop(true);
    });
    connect(Inet1, &platform::HttpClient::staatGewijzigd, this, &DV_update::Inet1_StateChanged);
    connect(inetDownloadFile, &platform::HttpClient::staatGewijzigd, this, &DV_update::inetDownloadFile_StateChanged);
}

DV_update::~DV_update() = default;

void DV_update::Status(const QString& tekst)
{
    lbl_info->setText(tekst);
    lbl_info->repaint();
}

// ---- Start-up --------------------------------------------------------------------

void DV_update::Form_Load()
{
    // 1. The start-up never runs twice (the window may be shown again for
    // the report of a cancelled download).
    if (downloadGeannuleerd_ || geladen_) return;
    geladen_ = true;
    // 2-3. Folders and files.
    const QString appData = Lees_Register(AppData_Sleutel);
    programmaBestand_ = Eigen_Map() + u'/' + Programma_Naam;
    tijdelijkBestand_ = Eigen_Map() + u'/' + Tijdelijk_Naam;
    lbl_nfo_0->setText(Programma_Naam);
    // 4. The main program's settings, read only.
    settingsPad_ = Settings_Bestand(appData);
    const bool settingsGelezen = laad_settings();
    // 5. The installed version; a running main program is asked to close
    // once this window shows, so that its question about an unsaved day
    // comes up over this window rather than under it.
    Toon_Lokale_Versie();
    QTimer::singleShot(0, this, [this] { Vraag_Hoofdprogramma_Te_Sluiten(); });
    // 6.
    lbl_nfo_1b->setText(QStringLiteral("?"));
    prgPercentDone->setValue(0);
    grootteBezig_ = false;
    downloadBezig_ = false;
    // 7. Size, centred on the screen, above the other windows.
    Pas_Venster_Aan();
    if (QScreen* scherm = screen()) {
        const QRect vrij = scherm->availableGeometry();
        move(vrij.center() - QPoint(width() / 2, height() / 2));
    }
    // 8.
    if (settingsGelezen) Status(QStringLiteral(" - Press the 'Update' button to start."));
}

void DV_update::Pas_Venster_Aan()
{
    // The design's outer size is the Update button's right and bottom edges
    // plus 160 and 900 twips, which held the original frame: two borders of
    // 45 twips, a caption of 270 and a menu bar of 285. The client area is
    // what remains, below our own menu bar.
    const int breedte = 4680 + 1300 + 160 - 2 * 45;
    const int hoogte = 3120 + 375 + 900 - 2 * 45 - 270 - 285;
    setFixedSize(platform::naarPixels(breedte), menuBar()->sizeHint().height() + platform::naarPixels(hoogte));
}

bool DV_update::laad_settings()
{
    if (Lees_Settings(settingsPad_)) return true;
    Status(QStringLiteral(" - DorvUpdate can't find configuration file."));
    Melding(QStringLiteral("DorvUpdate can't find the configuration file.") + Regel +
                QStringLiteral("Please re-install Dorvane FOOD and try again."),
            Icoon::Uitroep);
    cmd_update->setEnabled(false);
    return false;
}

void DV_update::Toon_Lokale_Versie()
{
    lokaleVersie_ = Lees_Bestandsversie(programmaBestand_).value_or(QString()).left(4);
    lbl_nfo_1a->setText(lokaleVersie_);
    if (lokaleVersie_.isEmpty())
        Melding(QStringLiteral("DorvUpdate can't find 'dorvane food'") + Regel +
                    QStringLiteral("Please copy 'DorvUpdate' in the same folder as 'dorvane food'"),
                Icoon::Kritiek);
}

// ---- The version request -------------------------------------------------------

void DV_update::cmd_update_Click()
{
    lst_dvfoodinfo->clear();
    txt_data->clear();
    cmd_update->setEnabled(false);
    verbindingMislukt_ = false;
    Connect();
    if (gesloten_) return;
    if (verbindingMislukt_) {
        cmd_update->setEnabled(true);
        emit Sequentie_Klaar();
        return;
    }
    auto item = [this](int i) {
        return i < lst_dvfoodinfo->count() ? lst_dvfoodinfo->item(i)->text() : QString();
    };
    const QString serverVersie = item(0);
    lbl_nfo_1b->setText(serverVersie);
    if (!platform::Is_Nieuwere_Versie(serverVersie, lokaleVersie_)) {
        Status(QStringLiteral(" - No newer version on server."));
        cmd_update->setEnabled(true);
        emit Sequentie_Klaar();
        return;
    }
    Status(QStringLiteral(" - Newer version on server (") + serverVersie + QStringLiteral(")."));

    // Only a download that can be verified is fetched at all.
    auto weigeren = [this](const QString& reden, Icoon icoon) {
        Status(QStringLiteral(" - Dorvane FOOD is not updated."));
        Melding(reden + Regel + Niet_Bijgewerkt(), icoon);
        cmd_update->setEnabled(true);
        emit Sequentie_Klaar();
    };
    if (Vrijgavesleutel().isEmpty())
        return weigeren(QStringLiteral("This DorvUpdate was built without the release key, so it cannot check a download."),
                        Icoon::Uitroep);
    const QString adres = item(1);
    if (!Is_Toegestaan_Downloadadres(QUrl(adres, QUrl::StrictMode), QUrl(Versie_Adres())))
        return weigeren(QStringLiteral("DorvUpdate does not download from this address:") + Regel + adres + Regel +
                            QStringLiteral("Only https, or http on the version server's own host, is used."),
                        Icoon::Kritiek);
    handtekening_ = Lees_Handtekening(item(2));
    if (handtekening_.isEmpty())
        return weigeren(QStringLiteral("The version server sent no valid signature for the download."), Icoon::Kritiek);

    aangekondigd_ = serverVersie;
    Status(QStringLiteral(" - Downloading new version (") + serverVersie + QStringLiteral(")."));
    DownloadFile(adres, tijdelijkBestand_);
}

void DV_update::Connect()
{
    const QUrl adres = platform::Versie_Verzoek(Versie_Adres(), lokaleVersie_);
    Status(QStringLiteral(" - Connecting"));
    Inet1->zetTimeout(Netwerk_Timeout_Ms());
    Inet1->zetTermijn(Netwerk_Timeout_Ms());
    Inet1->Execute(adres, HttpMethode::Get);
    Inet1->Wacht();
}

void DV_update::Inet1_StateChanged(HttpStaat staat)
{
    if (staat == HttpStaat::Fout) {
        verbindingMislukt_ = true;
        Melding(QStringLiteral("DorvUpdate can't connect to the Tessvik server.") + Regel +
                    QStringLiteral("Please check your internet connection.") + Regel + Regel + Inet1->ResponseInfo(),
                Icoon::Kritiek);
        Status(QStringLiteral(" - No connection."));
    } else if (staat == HttpStaat::Antwoord_Compleet) {
        QString tekst;
        for (QString stuk = Inet1->GetChunk(Leesstuk_Antwoord); !stuk.isEmpty(); stuk = Inet1->GetChunk(Leesstuk_Antwoord))
            tekst += stuk;
        txt_data->setText(tekst);
        Lees_Antwoord();
    }
}

void DV_update::Lees_Antwoord()
{
    Status(QStringLiteral(" - Recieving data."));
    Inet1->Cancel();
    const QString tekst = txt_data->text();
    const QStringList items = platform::Versie_Antwoord(tekst);
    lst_dvfoodinfo->addItems(items);
    Status(QStringLiteral(" - sConnected, waiting ...."));
    Status(QStringLiteral(" - sConnected, version on server: ") + (items.isEmpty() ? QString() : items[0]));
    // A reply that has items but was refused as data could not be read.
    if (items.isEmpty() && tekst.contains(QChar(0x00BD)))
        Melding(QStringLiteral("Error during DorvUpdate while sConnected.") + Regel +
                    QStringLiteral("Please contact Tessvik. (DorvUpdate #90)"),
                Icoon::Kritiek);
}

// ---- The download -------------------------------------------------------------------

qint32 DV_update::Vraag_Bestandsgrootte(const QString& adres)
{
    grootteBezig_ = true;
    grootteFout_ = false;
    inetDownloadFile->zetTermijn(Netwerk_Timeout_Ms());
    inetDownloadFile->Execute(QUrl(adres), HttpMethode::Head);
    inetDownloadFile->Wacht();
    const qint32 grootte = grootteFout_ ? -1 : Lees_Grootte(inetDownloadFile->GetHeader("Content-length"));
    grootteReden_ = grootteFout_   ? inetDownloadFile->ResponseInfo()
                    : grootte == -1 ? QStringLiteral("The server announced no usable size for the download.")
                                    : QString();
    grootteBezig_ = false;
    if (grootteFout_ && !gesloten_) Status(QStringLiteral(" - Error during filesize calculation."));
    return grootte;
}

void DV_update::DownloadFile(const QString& strSrcHTTPFile, const QString& strDestSaveFile)
{
    downloadBezig_ = false;
    inetDownloadFile->zetTimeout(Netwerk_Timeout_Ms());
    inetDownloadFile->zetOngecomprimeerd(true);
    const QUrl versieAdres(Versie_Adres());
    inetDownloadFile->zetOmleidingToets(
        [versieAdres](const QUrl& naar) { return Is_Toegestaan_Downloadadres(naar, versieAdres); });
    bestandsgrootte_ = Vraag_Bestandsgrootte(strSrcHTTPFile);
    if (gesloten_) return;
    if (bestandsgrootte_ == -1) {
        Melding(QStringLiteral("Error getting file information.") + Regel + Regel + grootteReden_, Icoon::Geen);
        // Nothing was fetched: the user may try again, as after every failed download.
        cmd_update->setEnabled(true);
        emit Sequentie_Klaar();
        return;
    }
    doelBestand_ = strDestSaveFile;
    // The body goes to a new temporary file as it arrives, never more than
    // was announced; nothing is fetched that could not be stored.
    bestand_ = std::make_unique<dv::update::Tijdelijk_Bestand>(doelBestand_);
    if (!bestand_->open()) return Download_Mislukt(Niet_Geschreven(doelBestand_));
    ontvangenBytes_ = 0;
    schrijfFout_ = false;
    downloadBezig_ = true;
    inetDownloadFile->zetMaxGrootte(bestandsgrootte_);
    inetDownloadFile->zetTermijn(Download_Termijn().ms(bestandsgrootte_));
    inetDownloadFile->zetOntvanger([this](QByteArrayView stuk) { return Download_Stuk(stuk); });
    inetDownloadFile->Execute(QUrl(strSrcHTTPFile), HttpMethode::Get);
}

void DV_update::inetDownloadFile_StateChanged(HttpStaat staat)
{
    if (staat == HttpStaat::Fout) {
        if (grootteBezig_) grootteFout_ = true;
        inetDownloadFile->Cancel();
        Inet1->Cancel();
        if (!grootteBezig_ && downloadBezig_)
            return Download_Mislukt(schrijfFout_ ? Niet_Geschreven(doelBestand_)
                                                 : QStringLiteral("The download failed: ") + inetDownloadFile->ResponseInfo());
        cmd_update->setEnabled(true);
        prgPercentDone->setValue(0);
        Status(QStringLiteral(" - Error during download, try again."));
        return;
    }
    if (staat == HttpStaat::Antwoord_Compleet && !grootteBezig_ && downloadBezig_) Download_Binnen();
}

bool DV_update::Download_Stuk(QByteArrayView stuk)
{
    mnu_bestand->setEnabled(false);
    if (!bestand_ || !bestand_->schrijf(stuk)) {
        schrijfFout_ = true;
        return false;
    }
    ontvangenBytes_ += static_cast<qint32>(stuk.size());
    Status(QStringLiteral(" - Download progress: ") + Kilobytes_Tekst(ontvangenBytes_) + QStringLiteral("Kb / ") +
           Kilobytes_Tekst(bestandsgrootte_) + QStringLiteral("Kb"));
    const float deel = static_cast<float>(static_cast<double>(ontvangenBytes_) / bestandsgrootte_ * 100.0);
    prgPercentDone->setValue(std::clamp(static_cast<int>(Afronden(deel, 0)), 0, 100));
    return true;
}

void DV_update::Download_Binnen()
{
    mnu_bestand->setEnabled(false);
    // The file, flushed to the disk and closed.
    const bool heel = bestand_ && bestand_->sluit();
    bestand_.reset();
    // Not whole: the program stays as it is.
    const int status = inetDownloadFile->HttpStatus();
    if (!heel) return Download_Mislukt(Niet_Geschreven(doelBestand_));
    if (status < 200 || status > 299 || ontvangenBytes_ != bestandsgrootte_)
        return Download_Mislukt(QStringLiteral("The download did not arrive whole."));
    // Checked, then put in place in one step.
    const QString fout =
        Installeer(doelBestand_, programmaBestand_, bestandsgrootte_, handtekening_, aangekondigd_, lokaleVersie_);
    if (!fout.isEmpty()) return Download_Mislukt(fout);
    downloadBezig_ = false;
    Toon_Lokale_Versie();
    Status(QStringLiteral(" - Dorvane FOOD is updated."));
    cmd_update->setEnabled(true);
    prgPercentDone->setValue(0);
    if (chk_start->isChecked()) {
        Herstart();
        Sluit_Updater();
    }
    emit Sequentie_Klaar();
}

void DV_update::Download_Mislukt(const QString& reden)
{
    if (bestand_) bestand_->verwijder();
    bestand_.reset();
    platform::Verwijder_Bestand(doelBestand_);
    downloadBezig_ = false;
    cmd_update->setEnabled(true);
    prgPercentDone->setValue(0);
    Status(QStringLiteral(" - Error during download, try again."));
    Melding(reden + Regel + Niet_Bijgewerkt(), Icoon::Kritiek);
    emit Sequentie_Klaar();
}

void DV_update::Meld_Geannuleerd()
{
    downloadBezig_ = false;
    Status(QStringLiteral(" - DorvUpdate is canceled!"));
    Melding(QStringLiteral("DorvUpdate is canceled.") + Regel + QStringLiteral("Dorvane is not updated!"), Icoon::Kritiek);
    emit Sequentie_Klaar();
}

void DV_update::Herstart()
{
    // Never a second main program: one that still runs is asked again to
    // close, and the new one is left for the user to start.
    if (Vraag_Hoofdprogramma_Te_Sluiten()) {
        Melding(QStringLiteral("Dorvane FOOD is still running and has been asked to close.") + Regel +
                    QStringLiteral("Start it again once it has closed."),
                Icoon::Informatie);
        return;
    }
    // By its whole path: its folder and name may hold any character.
    try {
        Start_Programma(programmaBestand_);
    } catch (const Fout&) {
        Melding(QStringLiteral("Dorvane FOOD is updated but could not be started."), Icoon::Kritiek);
    }
}

bool DV_update::Vraag_Hoofdprogramma_Te_Sluiten()
{
    if (!Sluit_Hoofdprogramma()) return false;
    // Its question about an unsaved day stays on top; this window must not
    // cover it, whichever of the two the user clicks or the desktop shows
    // last.
    Zet_Bovenop(false);
    wachtOpHoofdprogramma_->start();
    return true;
}

void DV_update::Zet_Bovenop(bool bovenop)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == bovenop) return;
    // The window system is told directly: the window is neither hidden nor
    // made anew, so it stays where it is.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowStaysOnTopHint, bovenop));
    if (QWindow* venster = windowHandle()) venster->setFlag(Qt::WindowStaysOnTopHint, bovenop);
}

void DV_update::Sluit_Updater() { close(); }

void DV_update::closeEvent(QCloseEvent* event)
{
    gesloten_ = true;
    if (downloadBezig_) {
        inetDownloadFile->Cancel();
        Inet1->Cancel();
        downloadGeannuleerd_ = true;
        if (bestand_) bestand_->verwijder();
        bestand_.reset();
        Meld_Geannuleerd();
    } else {
        // Ends a wait for a reply; no message.
        Inet1->Cancel();
        inetDownloadFile->Cancel();
    }
    event->accept();
}

} // namespace dv::update
