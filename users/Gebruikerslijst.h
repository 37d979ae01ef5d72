#pragma once
// Gebruikerslijst: the list of users in the profile and day dialog and in the
// day browser. Choosing a row (a click, or a key that moves to it) picks its
// user; the focus alone picks nobody. It keeps no current row when it gets
// the focus without one (`Keuzelijst`), where Qt would make the first row
// current and so pick the first user; the first Down, Up or Space picks the
// first user, and so does the first Return or Enter, also in a list of one
// user. Until then the focus mark stands round the inside of the list
// (`Focuslijst`).
//
// A key on the row the list stands on (Down or Up that cannot move on,
// Space, Return, Enter) hands that row to `Op_Rij`, as a click on it does, so
// that after the day dialog's new-user button the user still highlighted,
// also the only one, can be picked again; `Op_Rij` says whether it picked.

#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"

#include <QListWidget>

#include <functional>

class QKeyEvent;

namespace dv {

class Gebruikerslijst final : public platform::Keuzelijst<platform::Focuslijst<QListWidget>> {
public:
    explicit Gebruikerslijst(QWidget* ouder = nullptr);

    std::function<bool()> Op_Rij;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace dv
