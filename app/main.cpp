// Dorvane Food: the personal nutrition diary.

#include "shell/Start.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane Food"));
    return dv::Start_Programma(app);
}
