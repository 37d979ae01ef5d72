// Dorvane Food: the personal nutrition diary.

#include "Programma.h"

int main(int argc, char** argv) { return dv::Dorvane_Food(argc, argv); }
