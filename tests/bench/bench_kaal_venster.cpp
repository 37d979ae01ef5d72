// A bare Qt window, the measure of start-up: a Qt program of its own that
// shows an empty main window and ends at its first paint (bench_start runs
// it).

#include "tests/bench/Eerste_Verf.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    qAddPreRoutine(dv::bench::Let_Op_Eerste_Verf);
    QApplication app(argc, argv);
    QMainWindow venster;
    venster.show();
    return QApplication::exec();
}
