/*
 * Checks a saved line in two directions and reports the first broken promise as text. The bytes
 * are first read as a file, and a record that comes out must survive being written and read again.
 * If that holds, the same bytes fill a record directly, which reaches field values and names that
 * a parsed file might seldom give, and its line must read back. Both directions share no state, so
 * a fault depends on the bytes alone.
 */
#include "fuzz/saved_line_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "frame/saved_line.h"

namespace fuzzcheck {

using frame::GameRecord;

namespace {

bool isFailureNumber(int n) {
    using namespace frame::failure;
    return n == EndsEarly || n == NoNumber || n == TooLarge || n == LineTooLong;
}

// The bytes read as a file.
std::string readingFault(std::string_view bytes) {
    // The fields are filled in beforehand so that a partly stored read shows up as a difference.
    const GameRecord before{"Kept", 9, 1, 0, 2, 1, 0, 1, 3, 6, 2, -1};
    GameRecord record = before;
    if (const auto failed = frame::readSavedLine(bytes, record)) {
        if (!(record == before)) return "a failed read changed the record";
        if (!isFailureNumber(failed->number)) return "a failed read says " + std::to_string(failed->number);
        return "";
    }
    if (record.FileMode != before.FileMode) return "a read wrote FileMode";
    const std::string line = frame::savedLine(record);
    if (line.size() > frame::kLongestSavedLine) return "a line that reads is too long to write again";
    // Reading leaves FileMode alone, so it is copied by hand; otherwise the comparison below could
    // fail on a field that the line does not carry.
    GameRecord again;
    again.FileMode = record.FileMode;
    if (const auto failed = frame::readSavedLine(line, again))
        return "the line written again does not read: " + std::to_string(failed->number);
    if (!(again == record)) return "the line written again reads as another record";
    if (frame::savedLine(again) != line) return "the record read again writes another line";
    return "";
}

// The bytes as a record to write: the numbers from the first 22, the name
// from the rest.
std::string writingFault(std::string_view bytes) {
    GameRecord record;
    // Copies up to the field's size and drops those bytes. Short input leaves zeros: with 5 bytes,
    // Money takes 4, MayorTalked gets one byte and the rest are 0.
    auto take = [&](auto& field) {
        std::remove_reference_t<decltype(field)> value{};
        const size_t n = std::min(sizeof value, bytes.size());
        std::memcpy(&value, bytes.data(), n);
        bytes.remove_prefix(n);
        field = value;
    };
    take(record.Money);
    for (std::int16_t* f : {&record.MayorTalked, &record.WellPoison, &record.HasPoison, &record.DiceState,
                            &record.DiceBought, &record.BarPlot, &record.CardState, &record.Location,
                            &record.Mischief})
        take(*f);
    record.PlayerName = std::string(bytes);
    const std::string line = frame::savedLine(record);
    GameRecord read;
    if (const auto failed = frame::readSavedLine(line, read)) {
        // A long name may push the line past the limit, and then only LineTooLong is accepted.
        if (line.size() > frame::kLongestSavedLine && failed->number == frame::failure::LineTooLong) return "";
        return "a written line does not read: " + std::to_string(failed->number);
    }
    // Only a quote or a line break in the name may read back otherwise.
    const std::string& name = record.PlayerName;
    // Equal lengths are settled first, so the loop can index both names.
    if (read.PlayerName.size() != name.size()) return "the name reads back with another length";
    for (size_t i = 0; i < name.size(); ++i)
        if (read.PlayerName[i] != name[i] && name[i] != '"' && name[i] != '\r' && name[i] != '\n')
            return "the name reads back otherwise at byte " + std::to_string(i);
    // With the names made equal, the comparison below is about the other fields.
    read.PlayerName = record.PlayerName;
    if (!(read == record)) return "a number reads back otherwise";
    return "";
}

}  // namespace

std::string savedLineFault(std::string_view bytes) {
    std::string fault = readingFault(bytes);
    if (fault.empty()) fault = writingFault(bytes);
    return fault;
}

}  // namespace fuzzcheck
