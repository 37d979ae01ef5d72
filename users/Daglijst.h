#pragma once
// Daglijst: the list of a user's saved days in the day browser and in the
// export dialog. Its first columns (the row's place, the path, the file name)
// are data for the actions and never shown, so the focus mark spans the
// whole row. Without a current row the list keeps none when it gets the
// focus (Qt would make the first row current, unseen and unchosen, and the
// first Down would then choose the second day): the first Up, Down or Space
// chooses the first day, also in a list of one day (`Keuzelijst`). Until then
// the focus mark stands round the inside of the list (`Focuslijst`). Its rows
// are Dagrij (below).

#include "platform/ui/Focuslijst.h"
#include "platform/ui/Keuzelijst.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVariant>

#include <array>

namespace dv {

class Daglijst final : public platform::Keuzelijst<platform::Focuslijst<QTreeWidget>> {
    Q_OBJECT
public:
    explicit Daglijst(QWidget* ouder = nullptr);
};

// A row of a day list. A list of ten or a hundred years holds thousands of
// rows, and a row of Qt's own keeps every value of every column in tables
// of its own (a text in a table of the displayed values, an alignment in a
// table of that column's roles), each grown as the cells are set: most of
// the memory of a long list, and every page of it is new to the process. A
// Dagrij keeps the texts and text alignments set before it joins a list in
// itself, and answers for them as Qt's row would; any other value, and any
// value set once it stands in a list, goes to Qt's own tables (so that the
// list hears of the change), and that value holds from then on.
class Dagrij final : public QTreeWidgetItem {
public:
    static constexpr int Soort = QTreeWidgetItem::UserType + 2;
    static constexpr int Kolommen = 8;

    Dagrij() : QTreeWidgetItem(Soort) {}

    QVariant data(int kolom, int rol) const override;
    void setData(int kolom, int rol, const QVariant& waarde) override;

    // Before the row joins a list: the text of column `kolom` is the path of
    // the day file `naam` of the current day folder (Dagpad), made when it is
    // asked for. The rows share the folder's text and the name's: a path of
    // each of thousands of days would be most of a row.
    void Zet_Dagpad(int kolom, const QString& naam);

private:
    std::array<QString, Kolommen> teksten_;
    QString map_;                // the folder of the column with a path
    std::array<quint16, Kolommen> uitlijning_{};
    quint16 met_tekst_ = 0;      // the columns whose text is in teksten_
    quint16 met_uitlijning_ = 0; // the columns whose alignment is in uitlijning_
    quint16 met_pad_ = 0;        // the column whose text is map_ and the name in teksten_
};

// The path of the day file `naam` of the current day folder (`Dag_Map` and
// the name), in a text of just its size: joined with "+" its room would be
// rounded up to the next power of two.
QString Dagpad(const QString& naam);

} // namespace dv
