/*
 * Passes the command line to OwlMain, adding the window program when YARVO_WINDOW is defined.
 */
#include "app/entry.h"

#ifdef YARVO_WINDOW
#include "qt/qt_program.h"
#endif

int main(int argc, char** argv) {
#ifdef YARVO_WINDOW
    return OwlMain(argc, argv, RunYarvoProgram);
#else
    return OwlMain(argc, argv);
#endif
}
