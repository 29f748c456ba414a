// The game as the player starts it (app/main.cpp), ended right after the
// title window's first paint.
#include "first_paint.h"
#include "frame/new_game.h"
#include "frame/title.h"
#include "runtime/application.h"

int main(int argc, char** argv) {
    return rt::runApplication(
        argc, argv,
        [] {
            bench::endAtFirstPaint();
            frame::Title().show();
        },
        frame::everyWindow);
}
