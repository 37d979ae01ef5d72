#include "DV_popup.h"

#include "Kindvenster.h"
#include "Plaatjes.h"
#include "core/Declarations_language_vars.h"
#include "core/Variabelen.h"
#include "platform/Systeem.h"
#include "platform/Twips.h"
#include "platform/ui/Lettertypen.h"
#include "platform/ui/Opbouw.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <qdrawutil.h>

#include <limits>

namespace dv {

namespace {
using platform::naarPixels;

std::int16_t teller = 0;

// The fixed dialog frame, in pixels. The window's size is its outer size;
// the controls and the background lie in the inner area within the frame,
// so the splash, which is lower, cuts its lines off at the inner area's
// bottom edge.
constexpr int Rand = 3;

// A place in the inner area, given in twips.
QRect Twips(int left, int top, int width, int height)
{
    return {Rand + naarPixels(left), Rand + naarPixels(top), naarPixels(width), naarPixels(height)};
}

QLabel* Label(QWidget* ouder, const char* naam, QRect plaats, bool vet = false)
{
    auto* label = new QLabel(ouder);
    label->setObjectName(QString::fromLatin1(naam));
    label->setTextFormat(Qt::PlainText); // the counts come from the settings file
    label->setGeometry(plaats);
    if (vet) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

const QSize Achtergrond_Grootte(426, 379);

// The texts of the progress steps, reached at these counter values.
struct Stap {
    int teller;
    const char* tekst;
};
constexpr Stap Stappen[] = {
    {10, "Loading: Settings..."}, {40, "Loading: Databases..."}, {50, "Loading: Modules..."},
    {70, "Loading: Files..."},    {80, "Starting interface"},
};
} // namespace

DV_popup::DV_popup(QWidget* eigenaar) : QDialog(eigenaar)
{
    setObjectName(QStringLiteral("DV_popup"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(Rand, Rand, Rand, Rand); // contentsRect() is the inner area

    // Arial 18 pt bold in the design: its metric twin, and a line high
    // enough for the face's whole height (the design's 375 twips cut it).
    lbl_type = Label(this, "lbl_type", Twips(880, 720, 5175, 450));
    QFont titel = platform::Besturingsletter(18);
    titel.setBold(true);
    lbl_type->setFont(titel);

    static constexpr int Links[] = {2880, 3600, 4320, 5040, 5760};
    for (int s = 0; s < 5; ++s) {
        for (int e = 0; e < 2; ++e) {
            const QByteArray naam = "Loadpic_" + QByteArray::number(s + 1) + '_' + QByteArray::number(e);
            QLabel* pic = Label(this, naam.constData(), Twips(Links[s], 2040, 495, 495));
            // A step's picture as reached is drawn when the step is reached.
            if (e == 1) pic->setPixmap(Teken_Stap(s + 1, false));
            pic->setScaledContents(true);
            Loadpic[s][e] = pic;
        }
    }
    loader = Label(this, "loader", Twips(840, 2280, 1935, 255), true);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(Twips(750, 2595, 5490, 255));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    lbl_txt1 = Label(this, "lbl_txt1", Twips(885, 3480, 975, 255));
    lbl_nfo_1 = Label(this, "lbl_nfo_1", Twips(2040, 3480, 4005, 255), true);
    lbl_txt6 = Label(this, "lbl_txt6", Twips(900, 4200, 975, 255));
    lbl_nfo_4 = Label(this, "lbl_nfo_4", Twips(2040, 4200, 4005, 255), true);
    lbl_txt4 = Label(this, "lbl_txt4", Twips(880, 4560, 5535, 195));
    lbl_txt5 = Label(this, "lbl_txt5", Twips(880, 4800, 5415, 195));
    cmd_annuleer = platform::Maak<QPushButton>(this, QStringLiteral("cmd_annuleer"));
    cmd_annuleer->setGeometry(Twips(4920, 5160, 1300, 375));
    connect(cmd_annuleer, &QPushButton::clicked, this, &QDialog::reject);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1700);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5% early
    connect(Timer1, &QTimer::timeout, this, &DV_popup::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(150);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &DV_popup::Timer2_Timer);
    Timer2->start(); // enabled by design; the About window disables it

    vensters().registreer(VensterId::Popup, this);
    Interface_Draw();
    Set_Taal();

    // Centred on the owner, the splash on the screen.
    const QRect gebied = eigenaar ? eigenaar->frameGeometry() : QRect(QPoint(0, 0), platform::systeem().schermGrootte());
    move(gebied.center() - QPoint(width() / 2, height() / 2));
}

DV_popup::~DV_popup()
{
    if (vensters().venster(VensterId::Popup) == this) vensters().registreer(VensterId::Popup, nullptr);
}

std::int16_t DV_popup::Laad_Teller() { return teller; }

void DV_popup::Herstel_Laad_Teller() { teller = 0; }

bool DV_popup::Is_Over() const { return Popup_Modus == u"ok"; }

void DV_popup::Interface_Draw()
{
    for (auto& paar : Loadpic) paar[1]->move(paar[0]->pos());
    if (Is_Over()) {
        setFixedSize(naarPixels(6465), naarPixels(5740));
        ProgressBar->hide();
        loader->hide();
        Timer1->stop();
        Timer2->stop();
        for (auto& paar : Loadpic) {
            paar[0]->hide();
            paar[1]->hide();
        }
        Vul_Info();
    } else {
        setFixedSize(naarPixels(6465), naarPixels(3580));
        Timer1->start();
        for (auto& paar : Loadpic) paar[0]->hide();
    }
}

void DV_popup::Set_Taal()
{
    lbl_txt1->setText(Taal_Popup[1]);
    lbl_txt6->setText(Taal_Popup[7]);
    lbl_txt4->setText(Taal_Popup[4]);
    lbl_txt5->setText(Taal_Popup[5]);
    cmd_annuleer->setText(Taal_Popup[6]);
    lbl_type->setText(QStringLiteral("FOOD ") + Programma_Versie);
}

void DV_popup::Vul_Info()
{
    const QString blank = QStringLiteral(" ");
    lbl_nfo_1->setText(Programma_Versie + blank + Taal_Popup[8] + blank + Settings[SettingsLid::Startups] + blank +
                       Taal_Popup[9]);
    lbl_nfo_4->setText(Taal_Popup[11] + blank + Settings[SettingsLid::Toevoegingen] + blank + Taal_Popup[12] +
                       blank + Settings[SettingsLid::Opdrachten]);
}

void DV_popup::Timer1_Timer() { accept(); }

void DV_popup::Markeer_Stap(int stap)
{
    QLabel* bereikt = Loadpic[stap - 1][0];
    if (bereikt->pixmap().isNull()) bereikt->setPixmap(Teken_Stap(stap, true));
    bereikt->show();
    Loadpic[stap - 1][1]->hide();
}

void DV_popup::Timer2_Timer()
{
    // The counter is a 16-bit number; once it would run past its range the
    // tick fails, and a failing tick closes the splash.
    if (teller > std::numeric_limits<std::int16_t>::max() - 10) {
        reject();
        return;
    }
    teller = static_cast<std::int16_t>(teller + 10);
    for (int s = 0; s < 5; ++s) {
        if (teller == Stappen[s].teller) {
            loader->setText(QString::fromLatin1(Stappen[s].tekst));
            Markeer_Stap(s + 1);
        }
    }
    if (teller < 100) ProgressBar->setValue(teller);
}

void DV_popup::paintEvent(QPaintEvent*)
{
    if (achtergrond_.isNull()) achtergrond_ = Teken_Achtergrond(Achtergrond_Grootte);
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false, &palette().brush(QPalette::Window));
    p.setClipRect(contentsRect());
    p.drawPixmap(contentsRect().topLeft(), achtergrond_);
}

bool DV_popup::Op_Vlak(const QPointF& punt) const
{
    const QPoint p = punt.toPoint();
    return contentsRect().contains(p) && childAt(p) == nullptr;
}

void DV_popup::Form_Click()
{
    if (Is_Over()) reject();
}

void DV_popup::mousePressEvent(QMouseEvent* event)
{
    drukOpVlak_ = Op_Vlak(event->position());
    event->accept();
}

void DV_popup::mouseReleaseEvent(QMouseEvent* event)
{
    if (drukOpVlak_ && Op_Vlak(event->position())) Form_Click();
    drukOpVlak_ = false;
    event->accept();
}

void DV_popup::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (Op_Vlak(event->position())) Form_Click();
    event->accept();
}

void DV_popup::Toon()
{
    DV_popup venster(Popup_Modus == u"ok" ? Hoofdvenster() : nullptr);
    venster.exec();
}

} // namespace dv
