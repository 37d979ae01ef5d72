#pragma once
// Daglijst: the list of a user's saved days in the day browser and in the
// export dialog. Its first columns (the row's place, the path, the file name)
// are data for the actions and never shown, so the focus mark spans the
// whole row. Without a current row the list keeps none when it gets the
// focus (Qt would make the first row current, unseen and unchosen, and the
// first Down would then choose the second day): the first Up, Down or Space
// chooses the first day, also in a list of one day (`Keuzelijst`). Until then
// the focus mark stands round the inside of the list (`Focuslijst`).

#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"

#include <QTreeWidget>

namespace dv {

class Daglijst final : public platform::Keuzelijst<platform::Focuslijst<QTreeWidget>> {
    Q_OBJECT
public:
    explicit Daglijst(QWidget* ouder = nullptr);
};

} // namespace dv
