// Kestrune: Velmorrow. The program opens the title window first; nothing
// runs before its Load.
#include "frame/new_game.h"
#include "frame/title.h"
#include "runtime/application.h"

int main(int argc, char** argv) {
    return rt::runApplication(argc, argv, [] { frame::Title().show(); }, frame::everyWindow);
}
