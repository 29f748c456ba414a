// The fuzzer's corpus of nasty lines, replayed in every test run: each must
// keep what the fuzzer checks (a failed read changes nothing; a line that
// reads, written and read again, is the same record).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/saved_line.h"
#include "fuzz/saved_line_check.h"

namespace fs = std::filesystem;

TEST(SavedLineCorpus, EveryLineKeepsWhatTheFuzzerChecks) {
    const fs::path corpus = KESTRUNE_FUZZ_CORPUS;
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    int replayed = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(fuzzcheck::savedLineFault(bytes.str()), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GE(replayed, 40);
}

// The corpus's lines read as the player's files would: the good ones load,
// the cut, short and overlong ones fail with their numbers.
TEST(SavedLineCorpus, TheNastyLinesFailWithTheirNumbers) {
    using namespace frame::failure;
    const std::pair<const char*, int> expected[] = {
        {"good", 0},           {"good-lf", 0},          {"good-then-more", 0},      {"blanks-and-tabs", 0},
        {"plus-and-zeros", 0}, {"cr-after-last", 0},    {"extremes-low", 0},        {"extremes-high", 0},
        {"name-with-nul", 0},  {"scene-9", 0},          {"cut-in-last-field", EndsEarly},
        {"cut-before-lf", EndsEarly},                   {"cut-after-minus", EndsEarly},
        {"cut-in-name", EndsEarly},                     {"empty", EndsEarly},
        {"lf-only", EndsEarly},                         {"ten-fields", EndsEarly},
        {"short-with-crlf", EndsEarly},                 {"empty-field", NoNumber},
        {"name-with-cr", NoNumber},                     {"name-unquoted", NoNumber},
        {"word-for-number", NoNumber},                  {"fraction", NoNumber},
        {"junk-after-last", NoNumber},                  {"plus-minus", 0},
        {"short-field-too-large", TooLarge},            {"money-too-large", TooLarge},
        {"money-too-small", TooLarge},                  {"beyond-64-bits", TooLarge},
    };
    for (const auto& [name, number] : expected) {
        std::ifstream in(fs::path(KESTRUNE_FUZZ_CORPUS) / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::stringstream bytes;
        bytes << in.rdbuf();
        frame::GameRecord record;
        const auto failed = frame::readSavedLine(bytes.str(), record);
        EXPECT_EQ(failed ? failed->number : 0, number) << name;
    }
}
