#include "Start.h"

#include "platform/ui/QtMeldingen.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

namespace dv {

int Start_Programma(QApplication& app)
{
    platform::installeerWidgetPlatform();
    // The main window with its start-up sequence comes with the shell; until
    // then an empty main window stands in.
    QMainWindow venster;
    venster.setObjectName(QStringLiteral("DV_Core"));
    venster.setWindowTitle(QStringLiteral("Dorvane FOOD"));
    venster.setCentralWidget(new QMdiArea(&venster));
    venster.resize(800, 600);
    venster.show();
    return app.exec();
}

} // namespace dv
