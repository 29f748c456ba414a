#include "frame/saved_line.h"

#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace frame {

namespace {

// A name is stored between double quotes with nothing escaped, so a quote or
// a line break inside it could not be read back: those become a single quote
// and a blank in the file.
std::string storableName(std::string name) {
    for (char& c : name) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return name;
}

class FieldReader {
public:
    explicit FieldReader(std::string_view line) : s_(line) {}

    std::optional<int> quoted(std::string& out) {
        skipBlanks();
        if (atLineEnd()) return failure::EndsEarly;
        if (s_[pos_] != '"') return failure::NoNumber;
        const size_t close = s_.find('"', pos_ + 1);
        if (close == std::string_view::npos) return failure::EndsEarly;
        const std::string_view name = s_.substr(pos_ + 1, close - pos_ - 1);
        // The writer never puts one there, and it could not write it back.
        if (name.find('\r') != std::string_view::npos) return failure::NoNumber;
        out = std::string(name);
        pos_ = close + 1;
        return endOfField();
    }

    template <typename Int>
    std::optional<int> number(Int& out) {
        skipBlanks();
        if (atLineEnd()) return failure::EndsEarly;
        long long value = 0;
        const char* first = s_.data() + pos_;
        const char* last = s_.data() + s_.size();
        if (*first == '+') ++first;
        auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) return failure::TooLarge;
        if (ec != std::errc() || end == first) return failure::NoNumber;
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
            return failure::TooLarge;
        out = static_cast<Int>(value);
        pos_ = static_cast<size_t>(end - s_.data());
        return endOfField();
    }

private:
    bool atLineEnd() const { return pos_ >= s_.size() || s_[pos_] == '\r'; }
    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    std::optional<int> endOfField() {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
        else if (pos_ < s_.size() && s_[pos_] != '\r' && s_[pos_] != '\n') return failure::NoNumber;
        return std::nullopt;
    }
    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

std::string savedLine(const GameRecord& g) {
    std::ostringstream line;
    line.imbue(std::locale::classic());  // no digit grouping, whatever the desktop's
    line << '"' << storableName(g.PlayerName) << '"' << ',' << g.MayorTalked << ',' << g.WellPoison << ','
         << g.HasPoison << ',' << g.DiceState << ',' << g.DiceBought << ',' << g.BarPlot << ',' << g.CardState
         << ',' << g.Location << ',' << g.Money << ',' << g.Mischief << "\r\n";
    return line.str();
}

std::optional<ReadFailure> readSavedLine(std::string_view text, GameRecord& into) {
    const size_t lineFeed = text.find('\n');
    const std::string_view line = text.substr(0, lineFeed);
    std::string_view content = line;
    if (lineFeed != std::string_view::npos && content.ends_with('\r')) content.remove_suffix(1);
    // What the writer would refuse, the reader refuses too, so that every
    // game read can be saved again.
    if (content.size() + 2 > kLongestSavedLine) return ReadFailure{failure::LineTooLong};

    // A file cut anywhere before its line end, even right after a digit of
    // the last field, would otherwise load a wrong value.
    if (lineFeed == std::string_view::npos) return ReadFailure{failure::EndsEarly};

    GameRecord read = into;
    FieldReader in(line);
    std::optional<int> failed;
    auto field = [&](auto&& step) {
        if (!failed) failed = step();
    };
    field([&] { return in.quoted(read.PlayerName); });
    field([&] { return in.number(read.MayorTalked); });
    field([&] { return in.number(read.WellPoison); });
    field([&] { return in.number(read.HasPoison); });
    field([&] { return in.number(read.DiceState); });
    field([&] { return in.number(read.DiceBought); });
    field([&] { return in.number(read.BarPlot); });
    field([&] { return in.number(read.CardState); });
    field([&] { return in.number(read.Location); });
    field([&] { return in.number(read.Money); });
    field([&] { return in.number(read.Mischief); });
    if (failed) return ReadFailure{*failed};
    into = read;
    return std::nullopt;
}

}  // namespace frame
