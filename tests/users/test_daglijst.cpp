// A row of a day list (Dagrij) keeps its texts and alignments itself, yet
// answers for every column and role as Qt's own row would, and a change once
// it stands in a list reaches the list.

#include "users/Daglijst.h"
#include "core/Variabelen.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dv {
namespace {

// The same values set on a Dagrij and on Qt's own row.
void Vul(QTreeWidgetItem& rij)
{
    rij.setText(0, QStringLiteral("0"));
    rij.setText(3, QStringLiteral("12-03-07"));
    rij.setText(7, QStringLiteral("2000"));
    rij.setText(6, QString());
    rij.setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    rij.setTextAlignment(6, Qt::Alignment());
    rij.setData(4, Qt::DisplayRole, 5);                     // a value that is no text
    rij.setData(5, Qt::TextAlignmentRole, int(Qt::AlignRight)); // an alignment as a number
    rij.setData(2, Qt::ToolTipRole, QStringLiteral("tip"));
    rij.setText(8, QStringLiteral("past its columns"));
    rij.setText(1, QStringLiteral("first"));
    rij.setData(1, Qt::EditRole, QStringLiteral("then"));  // the same value as the text
}

TEST(Dagrij, AnswersEveryColumnAndRoleAsQtsOwnRow)
{
    Dagrij dag;
    QTreeWidgetItem qt;
    Vul(dag);
    Vul(qt);
    for (int k = -1; k < 10; ++k)
        for (int rol : {Qt::DisplayRole, Qt::EditRole, Qt::TextAlignmentRole, Qt::ToolTipRole, Qt::FontRole}) {
            EXPECT_EQ(dag.data(k, rol), qt.data(k, rol)) << "column " << k << ", role " << rol;
            EXPECT_EQ(dag.data(k, rol).metaType(), qt.data(k, rol).metaType()) << "column " << k << ", role " << rol;
        }
    EXPECT_EQ(dag.text(1), u"then");
    EXPECT_EQ(dag.textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(dag.type(), Dagrij::Soort);
}

TEST(Dagrij, AChangeInAListReachesTheList)
{
    QTreeWidget lijst;
    lijst.setColumnCount(Dagrij::Kolommen);
    auto* dag = new Dagrij;
    dag->setText(3, QStringLiteral("12-03-07"));
    dag->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    lijst.addTopLevelItem(dag);
    const QModelIndex cel = lijst.model()->index(0, 3);
    EXPECT_EQ(cel.data().toString(), u"12-03-07");
    EXPECT_EQ(cel.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

    QSignalSpy gewijzigd(lijst.model(), &QAbstractItemModel::dataChanged);
    dag->setText(3, QStringLiteral("13-03-07"));
    dag->setTextAlignment(3, Qt::AlignLeft);
    EXPECT_EQ(gewijzigd.count(), 2);
    EXPECT_EQ(cel.data().toString(), u"13-03-07");
    EXPECT_EQ(dag->text(3), u"13-03-07");
    EXPECT_EQ(cel.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
}

// A row's path column gives the folder and the name, also in a list, from
// the folder it was given in (a later day folder does not move it); a text
// set over it holds, and a path given in a list reaches the list.
TEST(Dagrij, ThePathOfADayIsTheFolderAndTheName)
{
    const QString map = Dag_Map;
    const QString anna = QStringLiteral("/home/anna/Dorvane Food/My Users/Anna/");
    Dag_Map = anna;
    const QString naam = QStringLiteral("2007031208001.dvf");
    EXPECT_EQ(Dagpad(naam), anna + naam);

    QTreeWidget lijst;
    lijst.setColumnCount(3);
    auto* dag = new Dagrij;
    dag->Zet_Dagpad(2, naam);
    dag->Zet_Dagpad(1, naam);
    EXPECT_EQ(dag->text(2), anna + naam);
    dag->setText(2, naam);
    EXPECT_EQ(dag->text(1), anna + naam);
    lijst.addTopLevelItem(dag);
    Dag_Map = QStringLiteral("/home/ben/");
    EXPECT_EQ(lijst.model()->index(0, 1).data().toString(), anna + naam);
    EXPECT_EQ(dag->text(2), naam);

    QSignalSpy gewijzigd(lijst.model(), &QAbstractItemModel::dataChanged);
    dag->Zet_Dagpad(1, naam);
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(dag->text(1), QStringLiteral("/home/ben/") + naam);
    dag->setText(1, QStringLiteral("elders"));
    EXPECT_EQ(lijst.model()->index(0, 1).data().toString(), u"elders");
    Dag_Map = map;
}

} // namespace
} // namespace dv
