#include "Typlimiet.h"

#include "Tekstdoel.h"
#include "core/Omgeving.h"
#include "platform/Codec1252.h"
#include "platform/Systeem.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QInputMethod>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QValidator>

#include <algorithm>
#include <climits>

namespace dv::platform {

namespace {

// How a box takes line breaks and tabs.
enum class Vorm {
    Regel,        // one line: a line break or a tab becomes a blank
    Vlak,         // several lines, Tab moves on: line breaks, no tabs
    Vlak_Met_Tab, // several lines in which Tab types: line breaks and tabs
};

bool Is_Regeleinde(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

QString Houd(QStringView ingebracht, Invoersoort soort, Vorm vorm)
{
    const QString tekst = ingebracht.toString().normalized(QString::NormalizationForm_C);
    QString uit;
    uit.reserve(tekst.size());
    QString teken;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        switch (soort) {
        case Invoersoort::Cijfers:
            if (c >= u'0' && c <= u'9') uit += c;
            break;
        case Invoersoort::Decimaal:
            if (c >= u'0' && c <= u'9') {
                uit += c;
            } else if (c == u'.' || c == u',') {
                if (teken.isNull()) teken = Get_Decimaal_Teken();
                if (teken == u"." || teken == u",") uit += teken;
            }
            break;
        case Invoersoort::Tekst:
        case Invoersoort::Veld:
            if (Is_Regeleinde(c)) {
                if (c == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n') ++i;
                uit += vorm == Vorm::Regel ? u' ' : u'\n';
            } else if (c == u'\t') {
                if (vorm == Vorm::Regel) uit += u' ';
                else if (vorm == Vorm::Vlak_Met_Tab) uit += c;
            } else if (c.category() != QChar::Other_Control && isIn1252(c) &&
                       (soort == Invoersoort::Tekst || (c != QChar(0x00BD) && c != QChar(0x00BE)))) {
                uit += c;
            }
            break;
        }
    }
    return uit;
}

// Whether `e` brings text in as typing does (a key, an input method's
// text), which runs on in one step of the undo history; a paste or a drop is
// a step of its own.
bool Getypt(const QEvent* e)
{
    if (e->type() == QEvent::InputMethod) return true;
    if (e->type() != QEvent::KeyPress) return false;
    const auto* toets = static_cast<const QKeyEvent*>(e);
    return !toets->matches(QKeySequence::Paste);
}

// Whether `na` is `voor` with one part of it taken out.
bool Weggehaald(QStringView voor, QStringView na)
{
    if (na.size() >= voor.size()) return false;
    qsizetype begin = 0;
    while (begin < na.size() && na[begin] == voor[begin]) ++begin;
    return na.sliced(begin) == voor.sliced(voor.size() - (na.size() - begin));
}

// A drag that a box refuses whole: files on a number box.
bool Weigert(const Invoerregel* box, const QDropEvent* e)
{
    return box->Is_Getal() && e->mimeData()->hasUrls();
}

// Whether `e` carries a drag that `box` started from its selection: its
// source is the box or a part of it; or, where the source is not known (only
// while the platform runs the drag), the drop carries the data of a drag
// that `ouder` holds (Qt makes the box, or a text box's viewport, the parent
// of the drag it starts).
bool Eigen_Sleep_Van(const QWidget* box, const QObject* ouder, const QDropEvent* e)
{
    const auto* bron = qobject_cast<const QWidget*>(e->source());
    if (bron && (bron == box || box->isAncestorOf(bron))) return true;
    const QList<QDrag*> slepen = ouder->findChildren<QDrag*>(Qt::FindDirectChildrenOnly);
    return std::any_of(slepen.begin(), slepen.end(), [e](const QDrag* s) { return s->mimeData() == e->mimeData(); });
}

// A drop that came from elsewhere is a copy, whatever action it proposed. A
// drag within the box keeps its move.
void Als_Kopie_Van_Elders(const QWidget* box, QDropEvent* e)
{
    if (!Eigen_Sleep_Van(box, box, e) && e->isAccepted()) e->setDropAction(Qt::CopyAction);
}

} // namespace

QString Toegelaten(QStringView tekst, Invoersoort soort) { return Houd(tekst, soort, Vorm::Regel); }

// Judges every change of an `Invoerregel`. Only a change the user makes is
// judged: the program's own text (setText starts a new undo history) and
// an undo or a redo (a text the box held before) pass. The part a change
// brings in (what lies between what the new text shares with the old at
// its beginning and at its end; the cursor stands behind it) keeps what the
// box's kind accepts, up to the limit. When it keeps less than it brought,
// the change is refused, so that Qt takes it back with its undo history,
// and the box puts in what was kept as a change of its own.
class Invoer_Validator final : public QValidator {
public:
    Invoer_Validator(Invoerregel* box, Invoersoort soort, int limiet)
        : QValidator(box), box_(box), soort_(soort), limiet_(limiet), vorige_(box->text()), kop_(vorige_)
    {
    }

    State validate(QString& tekst, int& cursor) const override
    {
        // An undo, or a redo short of the end, leaves a step to redo; a redo
        // to the end gives back the text the history ended with. Qt takes
        // back a refused change only when the user made it (an undo or a
        // redo has no state to go back to, and a refusal there would let the
        // next refused change stay): so they pass, whatever state the box
        // noted at an earlier event.
        // A move within the box reorders what it holds: all of it stays.
        if (!box_->isUndoAvailable() || tekst == vorige_ || box_->verplaatst_) return Aanvaard(tekst);
        if (box_->isRedoAvailable() || tekst == kop_) {
            // The next change a step of its own, unless this took a part out
            // only: a key after a removal joins it, as after the removal
            // itself.
            if (!Weggehaald(vorige_, tekst)) box_->herroepen_ = true;
            return Aanvaard(tekst);
        }
        const qsizetype n = tekst.size(), oud = vorige_.size();
        qsizetype voor = 0, achter = 0;
        // What the change replaced as the box showed it (its selection, or
        // its cursor), when the new text has that shape: what it brought in
        // ends at the cursor. So a text that begins as the selection it
        // replaces began is judged whole.
        const qsizetype van = box_->van_, tot = box_->tot_;
        if (van >= 0 && van <= tot && tot <= oud && n >= van + (oud - tot) && cursor == n - (oud - tot) &&
            QStringView(tekst).left(van) == QStringView(vorige_).left(van) &&
            QStringView(tekst).right(oud - tot) == QStringView(vorige_).mid(tot)) {
            voor = van;
            achter = oud - tot;
        } else {
            // Otherwise the part between what the two share at their
            // beginning and at their end (the cursor stands behind it).
            const qsizetype max_achter = std::min<qsizetype>(std::clamp<qsizetype>(n - cursor, 0, n), oud);
            while (achter < max_achter && tekst[n - 1 - achter] == vorige_[oud - 1 - achter]) ++achter;
            const qsizetype max_voor = std::min(n, oud) - achter;
            while (voor < max_voor && tekst[voor] == vorige_[voor]) ++voor;
        }
        const QStringView ingebracht = QStringView(tekst).mid(voor, n - voor - achter);
        QString nieuw = Toegelaten(ingebracht, soort_);
        if (limiet_ > 0) {
            // Up to the limit; a longer text the program put in may stay as
            // long, and only get shorter.
            const qsizetype ruimte = std::max<qsizetype>(limiet_, oud) - voor - achter;
            if (nieuw.size() > ruimte) nieuw.truncate(std::max<qsizetype>(ruimte, 0));
        }
        if (nieuw == ingebracht) return Aanvaard(tekst);
        // Qt takes the change back, and cuts its history there.
        kop_ = vorige_;
        box_->geweigerd_ = true;
        if (nieuw.isEmpty()) {
            box_->wachtend_.reset();
        } else {
            box_->wachtend_ = Invoerregel::Wachtend{vorige_, int(voor), int(oud - voor - achter), nieuw};
            // Outside the box's own events (an item of a menu of its own):
            // once Qt has taken the change back.
            if (box_->diepte_ == 0)
                QMetaObject::invokeMethod(box_, [box = box_] { box->Voer_Uit(true); }, Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    // `tekst` is the box's text now; where no step is left to redo, the
    // undo history ends with it.
    State Aanvaard(const QString& tekst) const
    {
        vorige_ = tekst;
        if (!box_->isRedoAvailable()) kop_ = tekst;
        return Acceptable;
    }

    Invoerregel* box_;
    Invoersoort soort_;
    int limiet_;
    mutable QString vorige_; // the box's text before the change
    mutable QString kop_;    // the text at the end of the undo history
};

Invoerregel::Invoerregel(QWidget* ouder) : QLineEdit(ouder)
{
    connect(this, &QLineEdit::textChanged, this, &Invoerregel::Herstel);
}

// Qt 6.4's line edit, redoing the removal of a selection whose cursor stood
// at its start (made leftwards), restores that command's selection fields,
// -1 to 1, where it should clear them: the next change would remove that
// "selection", taking a character from before the text, and go in one place
// off. And after a redo the next key would join the step it redid. Every
// undo and redo, by a key, the box's menu or the program's undo() and
// redo(), ends in the line edit's textChanged (also when the text stays the
// same), and passes the validator, which notes it: here, or where the box's
// signals were blocked at the start of its next event, before any other
// change can come, a selection that does not lie inside the text is dropped,
// the cursor staying where it is shown, and the next change starts a step of
// its own. (A stale selection in an empty text shows only once a character
// comes in: the same check drops it then, before the next change.)
void Invoerregel::Herstel()
{
    const int n = int(text().size());
    if (cursorPosition() > n) setCursorPosition(n); // which drops the selection too
    else if (hasSelectedText() && (selectionStart() < 0 || selectionEnd() > n)) deselect();
    if (std::exchange(herroepen_, false) && !hasSelectedText()) Sluit_Stap();
}

void Invoerregel::Sluit_Stap()
{
    // The line edit marks the step when its cursor moves.
    const int c = cursorPosition();
    if (text().isEmpty()) return;
    setCursorPosition(c > 0 ? c - 1 : c + 1);
    setCursorPosition(c);
}

void Invoerregel::Voer_Uit(bool apart)
{
    const std::optional<Wachtend> w = std::exchange(wachtend_, std::nullopt);
    if (!w || text() != w->voor) return;
    if (w->lengte > 0) setSelection(w->plek, w->lengte);
    else setCursorPosition(w->plek);
    ++diepte_;
    insert(w->tekst);
    --diepte_;
    wachtend_.reset(); // what the rule kept is kept whole: nothing waits
    // What comes next starts a step of its own, as after Qt's own paste.
    if (apart) Sluit_Stap();
}

void Invoerregel::Onthoud()
{
    const bool selectie = hasSelectedText();
    van_ = selectie ? selectionStart() : cursorPosition();
    tot_ = selectie ? selectionEnd() : cursorPosition();
}

bool Invoerregel::event(QEvent* e)
{
    if (diepte_ == 0) {
        Herstel();
        Onthoud();
    }
    ++diepte_;
    const bool gedaan = QLineEdit::event(e);
    --diepte_;
    if (diepte_ == 0 && wachtend_) Voer_Uit(!Getypt(e));
    return gedaan;
}

void Invoerregel::contextMenuEvent(QContextMenuEvent* e)
{
    // Qt's own menu; what an item of it brings in is judged before the menu
    // is gone.
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : menu->actions())
        connect(item, &QAction::triggered, this, [this] { Voer_Uit(true); });
    menu->popup(e->globalPos());
}

void Invoerregel::dragEnterEvent(QDragEnterEvent* e)
{
    if (Weigert(this, e)) return Geweigerd(e);
    QLineEdit::dragEnterEvent(e);
    Als_Kopie_Van_Elders(this, e);
}

void Invoerregel::dragMoveEvent(QDragMoveEvent* e)
{
    if (Weigert(this, e)) return Geweigerd(e);
    QLineEdit::dragMoveEvent(e);
    Als_Kopie_Van_Elders(this, e);
}

void Invoerregel::dropEvent(QDropEvent* e)
{
    if (Weigert(this, e)) return Geweigerd(e);
    if (e->dropAction() == Qt::MoveAction && !isReadOnly() && sleep_van_ < sleep_tot_ &&
        text() == sleep_voor_ && Eigen_Sleep_Van(this, this, e)) {
        // A move within the box: what it carries and the text between where
        // it was and where it is let go change places, as one change that one
        // Ctrl+Z takes back. It keeps every character it moves, also one the
        // rule refuses that the program put in.
        QDragLeaveEvent weg;
        QLineEdit::dragLeaveEvent(&weg); // no caret of the drop left
        const int naar = cursorPositionAt(e->position().toPoint());
        const QString tekst = text();
        const int n = sleep_tot_ - sleep_van_;
        const QString stuk = tekst.mid(sleep_van_, n);
        int van = sleep_van_, tot = sleep_tot_;
        QString nieuw;
        if (naar < sleep_van_) {
            van = naar;
            nieuw = stuk + tekst.mid(naar, sleep_van_ - naar);
        } else if (naar > sleep_tot_) {
            tot = naar;
            nieuw = tekst.mid(sleep_tot_, naar - sleep_tot_) + stuk;
        }
        if (!nieuw.isEmpty()) { // (let go on itself, nothing moves)
            setSelection(van, tot - van);
            verplaatst_ = true;
            insert(nieuw);
            verplaatst_ = false;
        }
        setSelection(naar < sleep_van_ ? naar : naar > sleep_tot_ ? naar - n : sleep_van_, n);
        sleep_voor_.clear();
        e->setDropAction(Qt::MoveAction);
        e->accept();
        return;
    }
    geweigerd_ = false;
    QLineEdit::dropEvent(e);
    // Nothing of the text kept: the source is told that nothing was done.
    if (geweigerd_ && !wachtend_) return Geweigerd(e);
    Als_Kopie_Van_Elders(this, e);
}

bool Invoerregel::Op_Selectie(QPoint plek) const
{
    if (!hasSelectedText() || echoMode() != Normal) return false;
    // The selection is drawn between its anchor and the cursor.
    const qreal a = inputMethodQuery(Qt::ImAnchorRectangle).toRectF().center().x();
    const qreal c = inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x();
    return plek.x() >= std::min(a, c) && plek.x() < std::max(a, c);
}

// Qt's line edit drags its selection only as a copy: the box starts the
// drag itself, offering a move.
void Invoerregel::mousePressEvent(QMouseEvent* e)
{
    druk_.reset();
    const QPoint plek = e->position().toPoint();
    const bool derde_klik = dubbel_.isValid() && !dubbel_.hasExpired(QApplication::doubleClickInterval()) &&
                            (plek - dubbel_plek_).manhattanLength() < QApplication::startDragDistance();
    if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier) && !derde_klik &&
        Op_Selectie(plek)) {
        druk_ = plek;
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void Invoerregel::mouseMoveEvent(QMouseEvent* e)
{
    if (druk_ && (e->buttons() & Qt::LeftButton)) {
        if ((e->position().toPoint() - *druk_).manhattanLength() > QApplication::startDragDistance()) {
            druk_.reset();
            Sleep();
        }
        e->accept();
        return;
    }
    druk_.reset();
    QLineEdit::mouseMoveEvent(e);
}

void Invoerregel::mouseReleaseEvent(QMouseEvent* e)
{
    if (druk_ && e->button() == Qt::LeftButton) {
        // A click on the selection, no drag: the cursor goes there.
        setCursorPosition(cursorPositionAt(*druk_));
        druk_.reset();
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Invoerregel::mouseDoubleClickEvent(QMouseEvent* e)
{
    dubbel_.start();
    dubbel_plek_ = e->position().toPoint();
    QLineEdit::mouseDoubleClickEvent(e);
}

void Invoerregel::Sleep()
{
    sleep_van_ = selectionStart();
    sleep_tot_ = selectionEnd();
    sleep_voor_ = text();
    auto* data = new QMimeData;
    data->setText(selectedText());
    QPointer<QDrag> sleep = new QDrag(this);
    sleep->setMimeData(data);
    const Qt::DropActions acties = isReadOnly() ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction;
    const Qt::DropAction actie =
        systeem().sleep ? systeem().sleep(*sleep, acties, Qt::MoveAction) : sleep->exec(acties, Qt::MoveAction);
    // Moved to another program: the text leaves the box.
    if (actie == Qt::MoveAction && sleep && sleep->target() != this && !isReadOnly() && text() == sleep_voor_) {
        setSelection(sleep_van_, sleep_tot_ - sleep_van_);
        del();
    }
}

void Zet_Invoer(Invoerregel* box, Invoersoort soort, int limiet)
{
    box->getal_ = soort == Invoersoort::Cijfers || soort == Invoersoort::Decimaal;
    box->setValidator(new Invoer_Validator(box, soort, limiet));
}

void Zet_Typlimiet(Invoerregel* box, int limiet) { Zet_Invoer(box, Invoersoort::Tekst, limiet); }

Invoerregel* Zet_Invoer(QComboBox* box, Invoersoort soort, int limiet)
{
    auto* regel = new Invoerregel(box);
    regel->setObjectName(box->lineEdit() ? box->lineEdit()->objectName() : QString());
    box->setLineEdit(regel);
    Zet_Invoer(regel, soort, limiet);
    return regel;
}

namespace {

class Geen_Typen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* toets = static_cast<QKeyEvent*>(event);
        switch (toets->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter: return false;
        default: break;
        }
        return !toets->text().isEmpty() && !(toets->modifiers() & Qt::ControlModifier);
    }
};

} // namespace

void Zet_Geen_Typen(QWidget* box) { box->installEventFilter(new Geen_Typen(box)); }

// ---- A box of several lines --------------------------------------------------

namespace {

// How much of a pasted text is composed and judged at a time, at least.
constexpr qsizetype Stuk = 4096;

// Where a piece of `tekst` from `begin` that holds at least `lengte`
// characters may end: before a character that composes with nothing before
// it (no accent or other mark, no vowel or final of a Hangul syllable, no
// half of a surrogate pair) and that ends no CR LF. Composing and judging
// such pieces one by one gives what composing and judging the whole gives.
qsizetype Stukeinde(QStringView tekst, qsizetype begin, qsizetype lengte)
{
    for (qsizetype i = begin + std::max<qsizetype>(lengte, 1); i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        const bool hangul = c.unicode() >= 0x1160 && c.unicode() <= 0x11FF;
        if (!c.isSurrogate() && !c.isMark() && c.combiningClass() == 0 && !hangul && tekst[i - 1] != u'\r') return i;
    }
    return tekst.size();
}

} // namespace

bool Tekstvlak::Neemt(QChar, bool) const { return true; }

int Tekstvlak::Telt(QChar) const { return 1; }

int Tekstvlak::Lengte_Van(QStringView tekst) const
{
    int n = 0;
    for (const QChar c : tekst) n += Telt(Is_Regeleinde(c) ? QChar(u'\n') : c);
    return n;
}

int Tekstvlak::Ruimte() const
{
    if (limiet_ <= 0) return INT_MAX;
    return limiet_ - (Lengte_Van(toPlainText()) - Lengte_Van(textCursor().selectedText()));
}

QString Tekstvlak::Passend(QStringView tekst, bool geplakt, int erbij) const
{
    const Vorm vorm = tabChangesFocus() ? Vorm::Vlak : Vorm::Vlak_Met_Tab;
    const int vrij = Ruimte();
    int ruimte = vrij == INT_MAX ? vrij : vrij + erbij;
    QString passend;
    for (qsizetype begin = 0; begin < tekst.size();) {
        // A piece at least as long as the room: it gives at most about as
        // many characters as it holds.
        const qsizetype eind = Stukeinde(tekst, begin, std::max<qsizetype>(Stuk, ruimte));
        const QString toegelaten = Houd(tekst.sliced(begin, eind - begin), Invoersoort::Tekst, vorm);
        if (passend.isEmpty()) passend.reserve(std::min<qsizetype>(toegelaten.size(), ruimte));
        for (const QChar c : toegelaten) {
            if (!Neemt(c, geplakt)) continue;
            const int lengte = Telt(c);
            if (lengte > ruimte) return passend;
            ruimte -= lengte;
            passend += c;
        }
        begin = eind;
    }
    return passend;
}

void Tekstvlak::keyPressEvent(QKeyEvent* e)
{
    // A key that reaches the box while a preedit shows (the input method
    // let it through) ends the composition where it stands, before it moves
    // the cursor or changes the text.
    Rond_Samenstelling_Af();
    // Enter, with any modifier, types one kind of line break; Tab a tab
    // where it does not move on.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool tab = e->key() == Qt::Key_Tab && !tabChangesFocus() && !(e->modifiers() & Qt::ControlModifier);
    const QString getypt = enter ? QStringLiteral("\n") : tab ? QStringLiteral("\t") : e->text();
    // Keys that bring no text (the arrows, Shift+Tab) pass as they are;
    // Ctrl+V comes back through insertFromMimeData. Every other key is
    // judged, also one whose text is only control characters (Backspace,
    // Ctrl with a letter, but also a tab or U+0001 that another platform, a
    // remote desktop or an injected event brings with Alt): Qt types a tab
    // and a text that begins with one.
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(e);
        Sluit_Stap();
        return;
    }
    if (getypt.isEmpty()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    const QString passend = Passend(getypt, false);
    if (enter || tab) {
        if (!passend.isEmpty()) textCursor().insertText(passend);
        ensureCursorVisible();
        e->accept();
        return;
    }
    if (passend == getypt) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    // Qt gets the key with what the rule keeps of its text: it types that
    // where it would have typed the key's text (with Ctrl only a format
    // character, with Ctrl+Alt any), and a shortcut stays one.
    QKeyEvent gekeurd(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                      e->nativeModifiers(), passend, e->isAutoRepeat(), quint16(e->count()), e->device());
    gekeurd.setTimestamp(e->timestamp());
    QPlainTextEdit::keyPressEvent(&gekeurd);
    // A key that brings a character, typed without Ctrl, is the box's,
    // whatever it kept: a character refused when typed, or one past the
    // limit. One that brings only control characters is what Qt makes of
    // the key without them (Escape still closes the dialog).
    const bool teken = std::any_of(getypt.begin(), getypt.end(),
                                   [](QChar c) { return c.category() != QChar::Other_Control; });
    e->setAccepted(gekeurd.isAccepted() || (teken && !(e->modifiers() & Qt::ControlModifier)));
}

int Tekstvlak::Vervangen(const QInputMethodEvent* e) const
{
    if (e->replacementLength() <= 0) return 0;
    // Qt takes the selection out first, then the range from the cursor.
    const QTextCursor c = textCursor();
    QString tekst = toPlainText();
    tekst.remove(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    const qsizetype van = std::clamp<qsizetype>(qsizetype(c.selectionStart()) + e->replacementStart(), 0, tekst.size());
    const qsizetype tot = std::clamp<qsizetype>(van + e->replacementLength(), van, tekst.size());
    return Lengte_Van(QStringView(tekst).sliced(van, tot - van));
}

void Tekstvlak::inputMethodEvent(QInputMethodEvent* e)
{
    Neem_In(e);
    // Where the preedit now shows: at the cursor.
    samenstelling_ = e->preeditString().isEmpty() ? QTextCursor() : textCursor();
    samenstelling_.clearSelection();
}

void Tekstvlak::Neem_In(QInputMethodEvent* e)
{
    if (e->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // What the commit replaces makes room for it; when nothing of it is
    // kept, nothing is replaced.
    const QString passend = Passend(e->commitString(), false, Vervangen(e));
    // Qt 6.4 clears and sets a preedit only on the cursor's line: one that
    // shows stays on its line when a commit breaks it, and the preedit of a
    // commit that ends a line goes on the line before, past its end. No
    // later event clears them there, and the text layout puts the cursor into
    // them and crashes. So the preedit that shows goes first, and the
    // preedit after a commit that ends a line comes where the cursor then is.
    if (passend.contains(u'\n')) Wis_Samenstelling();
    if (passend.endsWith(u'\n') && !e->preeditString().isEmpty()) {
        QInputMethodEvent commit;
        commit.setCommitString(passend, e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&commit);
        QInputMethodEvent voorlopig(e->preeditString(), e->attributes());
        QPlainTextEdit::inputMethodEvent(&voorlopig);
        return;
    }
    QInputMethodEvent gefilterd(e->preeditString(), e->attributes());
    if (!passend.isEmpty()) gefilterd.setCommitString(passend, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&gefilterd);
}

void Tekstvlak::Rond_Samenstelling_Af()
{
    if (samenstelling_.isNull()) return;
    // The input method commits what it composed (which comes back as its
    // commit, judged); what no input method took goes, as Qt's own click
    // ends it.
    if (hasFocus()) QGuiApplication::inputMethod()->commit();
    Wis_Samenstelling();
}

void Tekstvlak::Wis_Samenstelling()
{
    const QTextCursor plek = std::exchange(samenstelling_, QTextCursor());
    if (plek.isNull() || plek.block().layout()->preeditAreaText().isEmpty()) return;
    // Qt clears the preedit of the cursor's line, and takes a selection out
    // as it does so: it is cleared where it shows (the program may have
    // moved the cursor since), and the cursor and its selection stay.
    const QTextCursor cursor = textCursor();
    setTextCursor(plek);
    QInputMethodEvent leeg;
    QPlainTextEdit::inputMethodEvent(&leeg);
    setTextCursor(cursor);
}

void Tekstvlak::contextMenuEvent(QContextMenuEvent* e)
{
    Rond_Samenstelling_Af();
    // Qt's own menu; after each of its items the next change is a step of
    // its own.
    QMenu* menu = createStandardContextMenu(e->pos());
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : menu->actions()) connect(item, &QAction::triggered, this, [this] { Sluit_Stap(); });
    menu->popup(e->globalPos());
}

void Tekstvlak::Sluit_Stap() { document()->setModified(false); }

bool Tekstvlak::canInsertFromMimeData(const QMimeData* bron) const { return bron->hasText(); }

void Tekstvlak::insertFromMimeData(const QMimeData* bron)
{
    Rond_Samenstelling_Af();
    if (!bron->hasText()) return;
    const QString passend = Passend(bron->text(), true);
    if (!passend.isEmpty()) textCursor().insertText(passend);
    // Not inside a drop: Qt lays the lines out only once the drop's edit
    // block ends.
    if (valt_) return;
    ensureCursorVisible();
    Sluit_Stap();
}

bool Tekstvlak::Eigen_Sleep(const QDropEvent* e) const { return Eigen_Sleep_Van(this, viewport(), e); }

void Tekstvlak::dragEnterEvent(QDragEnterEvent* e)
{
    QPlainTextEdit::dragEnterEvent(e);
    if (!Eigen_Sleep(e) && e->isAccepted()) e->setDropAction(Qt::CopyAction);
}

void Tekstvlak::dragMoveEvent(QDragMoveEvent* e)
{
    QPlainTextEdit::dragMoveEvent(e);
    if (!Eigen_Sleep(e) && e->isAccepted()) e->setDropAction(Qt::CopyAction);
}

void Tekstvlak::dropEvent(QDropEvent* e)
{
    // Before the drop moves the cursor.
    Rond_Samenstelling_Af();
    // Qt's drop puts the text in inside an edit block, and lays the lines
    // out when it ends: the cursor is shown after that (Qt 6.4, asked
    // inside, crashes on a line that the text made wrap past the box's
    // bottom).
    const auto drop_van_qt = [this, e] {
        valt_ = true;
        QPlainTextEdit::dropEvent(e);
        valt_ = false;
        ensureCursorVisible();
        Sluit_Stap();
    };
    if (!Eigen_Sleep(e)) {
        // From elsewhere: a copy, whatever action it proposed.
        drop_van_qt();
        if (e->isAccepted()) e->setDropAction(Qt::CopyAction);
        return;
    }
    if (e->dropAction() != Qt::MoveAction || isReadOnly() || !textCursor().hasSelection() ||
        !canInsertFromMimeData(e->mimeData())) {
        drop_van_qt(); // a copy within the box (Ctrl held)
        return;
    }
    // A move within the box, as Qt makes one: the selection goes, and comes
    // in where it was let go, in one step of the undo history. It reorders
    // what the box holds, so it keeps all it moves: in a box that holds
    // more than its limit, and a character the rule refuses that the program
    // put in (a tab where Tab moves on, one outside the code page).
    QDragLeaveEvent weg;
    QPlainTextEdit::dragLeaveEvent(&weg); // no caret of the drop left
    QTextCursor bron = textCursor();
    QTextCursor doel = cursorForPosition(e->position().toPoint());
    const QString stuk = bron.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    doel.beginEditBlock();
    bron.removeSelectedText();
    doel.insertText(stuk);
    doel.endEditBlock();
    setTextCursor(doel);
    ensureCursorVisible();
    Sluit_Stap();
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

} // namespace dv::platform
