#include "DV_tb_notities.h"

#include "core/DV_data.h"
#include "core/Declarations_language_vars.h"
#include "core/Fout.h"
#include "core/Getallen.h"
#include "core/Variabelen.h"
#include "platform/Meldingen.h"
#include "platform/Twips.h"
#include "platform/ui/Opbouw.h"
#include "shell/Plaatjes.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace dv {

namespace {
using platform::naarPixels;
using platform::naarTwips;

constexpr QChar Half = u'\u00BD';
constexpr QChar Driekwart = u'\u00BE';

constexpr int Min_Breedte = 6000; // twips
constexpr int Min_Hoogte = 4000;
constexpr int Toolbar_Hoogte = 360;
// Pixels of the status bar's own margins and spacing around its panels.
constexpr int Statusbar_Rand = 16;

bool Is_Regeleinde(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Whether a key press gives a character code: the keys that write a
// character, Backspace, Enter, Tab and Escape, and Ctrl with a letter (Ctrl+V
// is code 22). Delete, the arrows and the function keys give none.
bool Geeft_Tekencode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Escape: return true;
    case Qt::Key_Delete: return false;
    default: break;
    }
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return true;
    const QString tekst = e->text();
    return !tekst.isEmpty() && tekst.front() >= u' ' && tekst.front() != u'\x7f';
}
} // namespace

// ---- The text box --------------------------------------------------------------

Notitievak::Notitievak(QWidget* ouder) : Tekstvlak(ouder) {}

int Notitievak::Lengte(QStringView tekst)
{
    return static_cast<int>(tekst.size() + std::count_if(tekst.begin(), tekst.end(), Is_Regeleinde));
}

QString Notitievak::Tekst() const
{
    QString tekst = toPlainText();
    tekst.replace(u'\n', QStringLiteral("\r\n"));
    return tekst;
}

bool Notitievak::Neemt(QChar c, bool geplakt) const { return geplakt || (c != Half && c != Driekwart); }

int Notitievak::Telt(QChar c) const { return c == u'\n' ? 2 : 1; }

void Notitievak::keyPressEvent(QKeyEvent* e)
{
    const bool code = Geeft_Tekencode(e);
    Vang(QStringLiteral("#F13-2"), [&] { Tekstvlak::keyPressEvent(e); });
    e->accept();
    if (code) emit Toetsdruk();
}

void Notitievak::inputMethodEvent(QInputMethodEvent* e)
{
    const bool tekst = !e->commitString().isEmpty();
    Tekstvlak::inputMethodEvent(e);
    if (tekst) emit Toetsdruk();
}

// ---- The window ----------------------------------------------------------------

DV_tb_notities::DV_tb_notities()
    : Toolvenster({VensterId::Notities, Scherm::Notities, &Open_Notities, 11, "DV_tb_notities"})
{
    setWindowIcon(QIcon(Teken_Plaatje(Plaatje::Dagboek, 16)));

    inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("DV_tb_notities_inhoud"));
    inhoud->installEventFilter(this);

    Toolbar = platform::Maak<QToolBar>(inhoud, QStringLiteral("Toolbar"));
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setMovable(false);
    knop_bewaar = Toolbar->addAction(Knop_Icoon(Plaatje::Opslaan), QString());
    Toolbar->widgetForAction(knop_bewaar)->setObjectName(QStringLiteral("Toolbar_1"));
    connect(knop_bewaar, &QAction::triggered, this, [this] { Toolbar_ButtonClick(1); });

    txt_notities = new Notitievak(inhoud);
    txt_notities->setObjectName(QStringLiteral("txt_notities"));
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    txt_notities->setFont(font);
    txt_notities->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_notities->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txt_notities->setTabChangesFocus(false);
    connect(txt_notities, &Notitievak::Toetsdruk, this, [this] { Gewijzigd(); });
    // Every change counts, whatever made it (Delete, the mouse's paste and
    // drop, undo); filling the box from the stored notes is no change.
    connect(txt_notities, &QPlainTextEdit::textChanged, this, [this] {
        if (!vullen_) Gewijzigd();
        Tel_Tekens();
    });

    StatusBar = platform::Maak<QStatusBar>(inhoud, QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        Paneel[i] = platform::Maak<QLabel>(StatusBar, QStringLiteral("StatusBar_Panel(%1)").arg(i + 1));
        Paneel[i]->setFrameShape(QFrame::StyledPanel);
        // At least a line of text high from the start: the status bar takes its
        // height from its panels before they have their texts.
        Paneel[i]->setMinimumHeight(QFontMetrics(Paneel[i]->font()).size(0, QStringLiteral("Xg")).height() +
                                    2 * Paneel[i]->frameWidth());
        StatusBar->addWidget(Paneel[i]);
    }
    setWidget(inhoud);
    Set_Taal();
}

void DV_tb_notities::Form_Load()
{
    Interface_Draw();
    txt_notities->Zet_Limiet(static_cast<int>(Max_Notities));
    Set_Taal();
    Refresh_Tekst();
    knop_bewaar->setEnabled(false);
}

void DV_tb_notities::resizeEvent(QResizeEvent* e)
{
    Toolvenster::resizeEvent(e);
    Interface_Draw();
}

// The width panel 1 needs to show `tekst` whole. (Its size hint will not do:
// a label's hint grows with the fixed width it was given.)
int DV_tb_notities::Tekstbreedte(const QString& tekst) const
{
    const QFontMetrics maat = Paneel[0]->fontMetrics();
    return maat.horizontalAdvance(tekst) + 2 * Paneel[0]->frameWidth() + maat.horizontalAdvance(u'x');
}

int DV_tb_notities::Min_Breedte_Pixels() const
{
    // The counter at its longest (four digits for both numbers) must be read
    // whole in the window's narrowest form: the window is never narrower.
    const QString langste = Taal_Notities[3] + QStringLiteral(" 0000 ") + Taal_Notities[4] + u' ' +
                            Taal_Notities[5] + QStringLiteral(" 0000 ") + Taal_Notities[6];
    const int teller = Tekstbreedte(langste);
    // The window's frame, known once the window is shown and laid out.
    const int rand = isVisible() ? std::max(0, width() - inhoud->width()) : 0;
    return std::max(naarPixels(Min_Breedte), teller + Statusbar_Rand + rand);
}

void DV_tb_notities::Interface_Draw()
{
    const int minBreedte = Min_Breedte_Pixels();
    setMinimumSize(minBreedte, naarPixels(Min_Hoogte));
    int breedte = naarTwips(width());
    int hoogte = naarTwips(height());
    if (width() < minBreedte || hoogte < Min_Hoogte) {
        resize(std::max(width(), minBreedte), naarPixels(std::max(hoogte, Min_Hoogte)));
        breedte = naarTwips(width());
        hoogte = naarTwips(height());
    }
    // The places of the design, kept within the window's inside.
    const int binnenBreedte = inhoud->width();
    const int balk = StatusBar->sizeHint().height();
    StatusBar->setGeometry(0, inhoud->height() - balk, binnenBreedte, balk);
    platform::Plaats(Toolbar, 0, 0, naarTwips(binnenBreedte), Toolbar_Hoogte);
    txt_notities->setGeometry(0, naarPixels(Toolbar_Hoogte),
                              std::min(naarPixels(breedte - 120), binnenBreedte),
                              std::max(0, std::min(naarPixels(hoogte - 620 - Toolbar_Hoogte),
                                                   inhoud->height() - balk - naarPixels(Toolbar_Hoogte))));
    // Panels 2 and 3 are 1500 and 1000 twips wide, panel 1 the rest; the
    // counter in panel 1 takes of their room what it needs to be read whole.
    const int totaal = std::max(0, binnenBreedte - Statusbar_Rand);
    int paneel2 = naarPixels(1500);
    int paneel3 = naarPixels(1000);
    const int tekort = std::max(0, Tekstbreedte(Paneel[0]->text()) - (totaal - paneel2 - paneel3));
    const int van2 = std::min(tekort, paneel2);
    paneel2 -= van2;
    paneel3 -= std::min(tekort - van2, paneel3);
    Paneel[0]->setFixedWidth(std::max(0, totaal - paneel2 - paneel3));
    Paneel[1]->setFixedWidth(paneel2);
    Paneel[2]->setFixedWidth(paneel3);
}

bool DV_tb_notities::eventFilter(QObject* object, QEvent* event)
{
    if (object == inhoud && event->type() == QEvent::Resize) Interface_Draw();
    return Toolvenster::eventFilter(object, event);
}

void DV_tb_notities::Refresh_Tekst()
{
    QString tekst = DV_data.txt_notities;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(u'\r', u'\n');
    vullen_ = true;
    txt_notities->setPlainText(tekst);
    vullen_ = false;
    Tel_Tekens();
}

void DV_tb_notities::Tel_Tekens()
{
    Vang(QStringLiteral("#F13-0"), [this] {
        const int n = txt_notities->Lengte();
        const int ruimte = static_cast<int>(Max_Notities) - n;
        Paneel[0]->setText(Taal_Notities[3] + u' ' + Geheel(n) + u' ' + Taal_Notities[4] + u' ' + Taal_Notities[5] +
                           u' ' + Geheel(ruimte) + u' ' + Taal_Notities[6]);
    });
    Interface_Draw();
}

void DV_tb_notities::Gewijzigd()
{
    knop_bewaar->setEnabled(true);
    Dag_Gewijzigd = 1;
    if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
}

void DV_tb_notities::Toolbar_ButtonClick(int knop)
{
    if (knop == 1) Bewaar_Notities();
}

bool DV_tb_notities::Bewaar_Notities()
{
    bool bewaard = false;
    Vang(QStringLiteral("#F13-1"), [&] {
        const QString tekst = txt_notities->Tekst();
        if (tekst.contains(Half) || tekst.contains(Driekwart)) {
            platform::Melding(Taal_Notities[0] + QStringLiteral("\r\n") + Taal_Notities[1], platform::Knoppen::Ok,
                              platform::Icoon::Uitroep);
            return;
        }
        DV_data.txt_notities = tekst;
        knop_bewaar->setEnabled(false);
        bewaard = true;
    });
    return bewaard;
}

bool DV_tb_notities::Bewaar_Werktekst() { return !knop_bewaar->isEnabled() || Bewaar_Notities(); }

// What the box holds stays with the day: closing stores it in the notes and
// the day counts as changed; a text the notes refuse keeps the window open.
// Once the day has been cleared (no day open) the text went with it.
void DV_tb_notities::closeEvent(QCloseEvent* event)
{
    if (!DV_data.DV_bestand.isEmpty() && knop_bewaar->isEnabled()) {
        if (!Bewaar_Notities()) {
            event->ignore();
            // The check button that asked for the close shows it open still.
            if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingedrukt(gegevens().knop, true);
            return;
        }
        Dag_Gewijzigd = 1;
        if (CoreVenster* core = vensters().core()) core->Zet_Knop_Ingeschakeld(4, true);
    }
    Toolvenster::closeEvent(event);
}

void DV_tb_notities::Set_Taal()
{
    setWindowTitle(Taal_Notities[2]);
    platform::Zet_Tip(knop_bewaar, Taal_Notities[7]);
    if (isVisible()) Tel_Tekens(); // the counter, and its room, follow the language at once
}

} // namespace dv
