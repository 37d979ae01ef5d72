// The main of the window test programs: the test main with a QApplication.
#define DV_TEST_GUI
#include "TestMain.cpp"
