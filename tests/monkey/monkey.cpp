// Random play: `monkey SEED ACTIONS` plays the game with random input by
// every path a player or a screen reader has to it (random_play.h).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "monkey/random_play.h"
#include "monkey/trail.h"
#include "runtime/application.h"
#include "support/quiet.h"

int main(int argc, char** argv) {
    // A line at a time, so that a log sent to a file survives a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ::testing::InitGoogleTest(&argc, argv);  // takes the --gtest flags out
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SEED ACTIONS\n", argv[0]);
        return 2;
    }
    monkey::settings.seed = std::strtoull(argv[1], nullptr, 10);
    monkey::settings.actions = std::strtol(argv[2], nullptr, 10);
    monkey::setTrailSeed(monkey::settings.seed);
    monkey::writeTrailOnCrash();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    drive::quietOffscreenNotes();
    rt::setUpApplication(argc, argv);
    return RUN_ALL_TESTS();
}
