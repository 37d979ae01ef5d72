#include "Opbouw.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace dv::platform {

namespace {

// The modifiers of a key apart from the keypad's, which only says where the
// key lies.
Qt::KeyboardModifiers Wijzigers(const QKeyEvent* toets) { return toets->modifiers() & ~Qt::KeypadModifier; }

// Hands each key press of its widget to `actie`, which says whether it took
// the key (the widget then never sees it).
template <class W>
class Toetsdruk final : public QObject {
public:
    using Actie = bool (*)(W*, const QKeyEvent*);
    Toetsdruk(W* w, Actie actie) : QObject(w), w_(w), actie_(actie) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && actie_(w_, static_cast<const QKeyEvent*>(event));
    }

private:
    W* w_;
    Actie actie_;
};

// Enter presses the button. Qt's push button acts on Enter only as a
// dialog's (auto) default, which would also make it the button that Enter in
// any box presses; a tool button never acts on Enter. The presses of a held
// key never come here (Zet_Toetsherhaling).
bool Enter_Drukt(QAbstractButton* knop, const QKeyEvent* toets)
{
    if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter) return false;
    if (Wijzigers(toets) != Qt::NoModifier) return false;
    if (knop->isEnabled() && knop->isVisible()) knop->click();
    return true;
}

// Alt+Down opens the tool button's drop-down menu, once however long it is
// held; on a button without one it does nothing (Qt would take the Down as a
// move to the next button).
bool Menu_Opent(QToolButton* knop, const QKeyEvent* toets)
{
    if (toets->key() != Qt::Key_Down || Wijzigers(toets) != Qt::AltModifier) return false;
    const bool uitklap = knop->menu() && knop->popupMode() == QToolButton::MenuButtonPopup;
    if (uitklap && !toets->isAutoRepeat() && knop->isEnabled() && knop->isVisible()) knop->showMenu();
    return true;
}

// Whether `a` and `b` exclude each other: one button group, or without a
// group both auto-exclusive under one parent (as Qt groups them).
bool Zelfde_Groep(const QAbstractButton* a, const QAbstractButton* b)
{
    if (a->group() || b->group()) return a->group() == b->group();
    return a->autoExclusive() && b->autoExclusive() && a->parentWidget() == b->parentWidget();
}

// The options of `optie`'s group, itself included.
QList<QRadioButton*> Groep_Van(const QRadioButton* optie)
{
    QList<QRadioButton*> groep;
    QWidget* ouder = optie->parentWidget();
    if (!ouder) return groep;
    for (QRadioButton* ander : ouder->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (Zelfde_Groep(ander, optie)) groep << ander;
    return groep;
}

// The chosen option of `optie`'s group, or nullptr.
QRadioButton* Keuze_Van(const QRadioButton* optie)
{
    for (QRadioButton* ander : Groep_Van(optie))
        if (ander->isChecked()) return ander;
    return nullptr;
}

// Makes the chosen option of `optie`'s group its one Tab stop, when it can
// take the focus. Without one, Qt's stop stands; only a group left without
// any stop gets its options back as stops (Qt then keeps the first that
// takes the focus).
void Zet_Tabstop(const QRadioButton* optie)
{
    const QList<QRadioButton*> groep = Groep_Van(optie);
    const auto stop = [](QRadioButton* o, bool aan) {
        const Qt::FocusPolicy beleid = aan ? Qt::FocusPolicy(o->focusPolicy() | Qt::TabFocus)
                                           : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus);
        if (beleid != o->focusPolicy()) o->setFocusPolicy(beleid);
    };
    const auto bereikbaar = [](const QRadioButton* o) { return o->isEnabled() && !o->isHidden(); };
    QRadioButton* keuze = Keuze_Van(optie);
    if (keuze && bereikbaar(keuze)) {
        for (QRadioButton* o : groep) stop(o, o == keuze);
        return;
    }
    for (QRadioButton* o : groep)
        if (bereikbaar(o) && (o->focusPolicy() & Qt::TabFocus)) return;
    for (QRadioButton* o : groep) stop(o, true);
}

// Keeps the Tab stop of an option's group on its chosen option: after every
// change of the choice, and whenever an option of the group loses the focus
// (Qt moves the stop to an option that gets it), is enabled or disabled,
// shown or hidden.
class Tabstop final : public QObject {
public:
    explicit Tabstop(QRadioButton* optie) : QObject(optie), optie_(optie)
    {
        optie->installEventFilter(this);
        connect(optie, &QAbstractButton::toggled, this, [this] { Zet_Tabstop(optie_); });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // An option that is being destroyed is a plain widget by then (it
        // loses the focus as it goes).
        auto* optie = qobject_cast<QRadioButton*>(object);
        if (!optie) return false;
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: Zet_Tabstop(optie); break;
        default: break;
        }
        return false;
    }

private:
    QRadioButton* optie_;
};

// The arrow keys move through the option's group as the desktop's dialogs
// do: Down and Right to the next option in the tab order, Up and Left to the
// one before, round at the ends, skipping what cannot take the focus; the
// option reached is chosen. (Qt moves by the options' places on the screen and
// chooses only when the option it left was chosen.)
bool Pijl_Kiest(QRadioButton* optie, const QKeyEvent* toets)
{
    bool verder = true;
    switch (toets->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: verder = false; break;
    case Qt::Key_Down:
    case Qt::Key_Right: break;
    default: return false;
    }
    if (Wijzigers(toets) != Qt::NoModifier) return false;
    // The group from this option on, in the tab order.
    QList<QRadioButton*> groep{optie};
    for (QWidget* w = optie->nextInFocusChain(); w && w != optie; w = w->nextInFocusChain()) {
        auto* ander = qobject_cast<QRadioButton*>(w);
        if (ander && Zelfde_Groep(ander, optie) && ander->isVisible() && ander->isEnabled()) groep << ander;
    }
    if (groep.size() < 2) return false;
    QRadioButton* doel = verder ? groep[1] : groep.back();
    doel->setFocus(verder ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!doel->isChecked()) doel->click();
    return true;
}

// The first control of `pagina` that Tab would reach, or nullptr; in a group
// of options the chosen one, as Tab goes into a group.
QWidget* Eerste_Control(QWidget* pagina)
{
    for (QWidget* w = pagina->nextInFocusChain(); w && w != pagina; w = w->nextInFocusChain()) {
        if (!pagina->isAncestorOf(w) || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isVisible() || !w->isEnabled()) continue;
        if (auto* optie = qobject_cast<QRadioButton*>(w))
            if (QRadioButton* keuze = Keuze_Van(optie); keuze && keuze->isVisible() && keuze->isEnabled())
                return keuze;
        return w;
    }
    return nullptr;
}

// Turns the pages of a tab strip by `stap` tabs, as a click on the tab would.
void Blader(QTabBar* strip, const std::vector<QPointer<QFrame>>& paginas, int stap)
{
    const int aantal = strip->count();
    if (aantal < 2) return;
    const int oud = strip->currentIndex();
    const int nieuw = ((oud + stap) % aantal + aantal) % aantal;
    auto pagina = [&](int i) -> QFrame* {
        return i >= 0 && i < static_cast<int>(paginas.size()) ? paginas[static_cast<std::size_t>(i)].data() : nullptr;
    };
    QWidget* focus = QApplication::focusWidget();
    const bool opPagina = focus && pagina(oud) && pagina(oud)->isAncestorOf(focus);
    strip->setCurrentIndex(nieuw);
    if (opPagina && pagina(nieuw))
        if (QWidget* eerste = Eerste_Control(pagina(nieuw))) eerste->setFocus(Qt::TabFocusReason);
}

} // namespace

void Zet_Enterdruk(QAbstractButton* knop) { new Toetsdruk<QAbstractButton>(knop, &Enter_Drukt); }

void Zet_Menutoets(QToolButton* knop) { new Toetsdruk<QToolButton>(knop, &Menu_Opent); }

void Zet_Pijlkeuze(QRadioButton* optie) { new Toetsdruk<QRadioButton>(optie, &Pijl_Kiest); }

void Zet_Tabkeuze(QRadioButton* optie)
{
    new Tabstop(optie);
    Zet_Tabstop(optie);
}

void Zet_Bladertoetsen(QTabBar* strip, std::span<QFrame* const> paginas)
{
    const std::vector<QPointer<QFrame>> bladen(paginas.begin(), paginas.end());
    const std::pair<QKeySequence, int> toetsen[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        // Qt tries Shift+Tab for the Backtab that Shift+Tab gives.
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [toets, stap] : toetsen) {
        auto* snel = new QShortcut(toets, strip);
        snel->setContext(Qt::WindowShortcut);
        QObject::connect(snel, &QShortcut::activated, strip, [strip, bladen, stap = stap] { Blader(strip, bladen, stap); });
    }
}

void Zet_Boxtekst(QComboBox* box, const QString& tekst)
{
    // Qt's completer finds an entry whatever its case, and the box would take
    // that entry as a pick on losing the focus.
    if (box->completer()) box->setCompleter(nullptr);
    const int index = box->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    box->setEditText(tekst);
}

namespace {

// The width in which `box` shows its text: the style's contents rectangle,
// less the text margins and the 2 pixels the box keeps on either side of its
// text.
int Tekstruimte(const QLineEdit* box)
{
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->contentsRect();
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (box->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    opt.features = QStyleOptionFrame::None;
    const QRect inhoud =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
    return inhoud.width() - 2 * 2;
}

// Whether `tekst` in `letter` lies whole in `ruimte`: the box scrolls a text
// whose advance, with a pixel for the cursor, is wider than its room.
bool Heel_In_Vak(const QFont& letter, const QString& tekst, int ruimte)
{
    return qRound(QFontMetricsF(letter).horizontalAdvance(tekst)) + 1 <= ruimte;
}

// Whether the box shows the whole of its text in its font: then where its
// cursor stands changes nothing that is seen.
bool Heel_Zichtbaar(const QLineEdit* box)
{
    return Heel_In_Vak(box->font(), box->displayText(), Tekstruimte(box));
}

// Moves the box's cursor to its first character where the user is not
// typing in it and the box cannot show all its text (the cursor decides
// what shows): after a text the program put in, when the box grows
// narrower, and when the focus leaves. Tab into such a box selects its text
// from the end, so that its beginning shows. A text that fits is left as
// Qt leaves it.
class Beginzicht final : public QObject {
public:
    explicit Beginzicht(QLineEdit* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        // The box reports an edit of the user (textEdited) before its new
        // text (textChanged) and the cursor the edit leaves
        // (cursorPositionChanged, when it moved). The program's setText and
        // clear report only the text; a setText of the text the box holds
        // reports only the cursor it puts at the end.
        connect(box, &QLineEdit::textEdited, this, [this] { bewerkt_ = true; });
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!passend_) Na_Tekst();
        });
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!std::exchange(bewerkt_, false)) Naar_Begin();
        });
    }

    // A box whose number is fitted to it (Houd_Passend) is judged once the
    // new text has its size: the fit calls Na_Tekst.
    void Na_Passend() { passend_ = true; }
    void Na_Tekst()
    {
        if (!bewerkt_) Naar_Begin();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A box that is being destroyed (a plain widget by then) loses the
        // focus as it goes.
        auto* box = qobject_cast<QLineEdit*>(object);
        if (!box) return false;
        if (event->type() == QEvent::FocusOut) {
            // Qt keeps the cursor (and the selection) when the focus goes to
            // another window or to a menu over the box, and so does this.
            bewerkt_ = false;
            const Qt::FocusReason reden = static_cast<const QFocusEvent*>(event)->reason();
            if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason && !Heel_Zichtbaar(box))
                box->setCursorPosition(0);
        } else if (event->type() == QEvent::Resize) {
            Naar_Begin();
        } else if (event->type() == QEvent::FocusIn) {
            // Qt selects the whole text of a box that Tab or a shortcut key
            // brings the focus to, with the cursor at its end, which scrolls
            // a long text's beginning away; selected from the end, the text
            // is as wholly selected and shows its beginning.
            bewerkt_ = false;
            const Qt::FocusReason reden = static_cast<const QFocusEvent*>(event)->reason();
            const bool alles = reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason ||
                               reden == Qt::ShortcutFocusReason;
            if (alles && !box->hasSelectedText() && box->inputMask().isEmpty() && !Heel_Zichtbaar(box))
                box->setSelection(int(box->text().size()), -int(box->text().size()));
        }
        return false;
    }

private:
    // Shows the beginning of the text of a box the user is not in; a
    // selection the program made stays.
    void Naar_Begin()
    {
        if (!box_->hasFocus() && !box_->hasSelectedText() && box_->cursorPosition() != 0 && !Heel_Zichtbaar(box_))
            box_->setCursorPosition(0);
    }

    QLineEdit* box_;
    bool bewerkt_ = false; // the user's edit whose cursor is still to come
    bool passend_ = false;
};

// Fits the box's number again whenever its text or its size changes.
class Passend_Vak final : public QObject {
public:
    Passend_Vak(QLineEdit* box, Te_Breed te_breed) : QObject(box), box_(box), te_breed_(te_breed)
    {
        box->installEventFilter(this);
        // A box of the program shows a text too long for it from its
        // beginning: judged in the size the text is set in.
        for (QObject* kind : box->children())
            if (auto* b = dynamic_cast<Beginzicht*>(kind)) beginzicht_ = b;
        if (beginzicht_) beginzicht_->Na_Passend();
        connect(box, &QLineEdit::textChanged, this, [this] {
            Zet_Passend(box_, te_breed_);
            if (beginzicht_) beginzicht_->Na_Tekst();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) Zet_Passend(box_, te_breed_);
        return false;
    }

private:
    QLineEdit* box_;
    Te_Breed te_breed_;
    Beginzicht* beginzicht_ = nullptr;
};

} // namespace

void Zet_Beginzicht(QLineEdit* box) { new Beginzicht(box); }

void Zet_Passend(QLineEdit* box, Te_Breed te_breed)
{
    const QString tekst = box->text();
    const int eigen = Eigen_Grootte(box);
    const int ruimte = Tekstruimte(box);
    bool heel = true;
    if (eigen > 0) {
        const QFont letter = Passende_Letter(box->font(), eigen, std::min(eigen, Kleinste_Getalletter),
                                             [&](const QFont& f) { return Heel_In_Vak(f, tekst, ruimte); });
        if (letter != box->font()) box->setFont(letter);
        heel = Heel_In_Vak(letter, tekst, ruimte);
    }
    // Not whole even in the smallest size: nothing of it is shown, rather
    // than its end or its beginning; or, in a box the user types in, its
    // beginning where he is not typing.
    const bool verbergen = !heel && te_breed == Te_Breed::Niet_Tonen;
    const QLineEdit::EchoMode weergave = verbergen ? QLineEdit::NoEcho : QLineEdit::Normal;
    if (box->echoMode() != weergave) box->setEchoMode(weergave);
    if (!heel && te_breed == Te_Breed::Begin_Tonen && !box->hasFocus()) box->setCursorPosition(0);
    Zet_Tip(box, heel ? QString() : tekst);
}

void Houd_Passend(QLineEdit* box, Te_Breed te_breed)
{
    new Passend_Vak(box, te_breed);
    Zet_Passend(box, te_breed);
}

} // namespace dv::platform
