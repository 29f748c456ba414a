#include "frame/saved_games.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "frame/con.h"
#include "frame/new_game.h"
#include "runtime/message_box.h"
#include "town/bar.h"
#include "town/alley.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"
#include "dice/dice.h"

namespace frame {

namespace {

// Failure numbers shown at the bottom of the error box.
constexpr int kNothingChosen = 0;
constexpr int kCannotWrite = 75;
constexpr int kCannotRead = 53;
constexpr int kEndsEarly = 62;
constexpr int kNotANumber = 13;
constexpr int kTooLarge = 6;

const std::string kErrorText =
    "Something went wrong.  You may have entered an invalid path, or something else.  The fact is there are so "
    "many things that could have gone wrong that I can't list them all here.  I recommend that you just try "
    "again.  If you don't know what went wrong, please copy down the number at the bottom of this box and e-mail "
    "it to me (bug@example.org).";

void showError(int number) { rt::msgBox(kErrorText + "\n\n" + std::to_string(number), rt::kExclamation, "Error"); }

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
    explicit FieldReader(const std::string& line) : s_(line) {}

    std::optional<int> quoted(std::string& out) {
        skipBlanks();
        if (pos_ >= s_.size()) return kEndsEarly;
        if (s_[pos_] != '"') return kNotANumber;
        const size_t close = s_.find('"', pos_ + 1);
        if (close == std::string::npos) return kEndsEarly;
        out = s_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        return endOfField();
    }

    template <typename Int>
    std::optional<int> number(Int& out) {
        skipBlanks();
        if (pos_ >= s_.size()) return kEndsEarly;
        long long value = 0;
        const char* first = s_.data() + pos_;
        const char* last = s_.data() + s_.size();
        if (*first == '+') ++first;
        auto [end, ec] = std::from_chars(first, last, value);
        if (ec == std::errc::result_out_of_range) return kTooLarge;
        if (ec != std::errc() || end == first) return kNotANumber;
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return kTooLarge;
        out = static_cast<Int>(value);
        pos_ = static_cast<size_t>(end - s_.data());
        return endOfField();
    }

private:
    void skipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    std::optional<int> endOfField() {
        skipBlanks();
        if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
        else if (pos_ < s_.size() && s_[pos_] != '\r' && s_[pos_] != '\n') return kNotANumber;
        return std::nullopt;
    }
    const std::string& s_;
    size_t pos_ = 0;
};

// Opens the scene that Location names, each test reading it anew.
void reopenScene() {
    if (GameState.Location == scene::DiceTable) {
        town::Form5().show();
        dice::Dice().show();
    }
    if (GameState.Location == scene::Alley) town::Form4().show();
    if (GameState.Location == scene::Bar) town::Form5().show();
    if (GameState.Location == scene::SchoolRoom) town::Form6().show();
    if (GameState.Location == scene::TeachersDesk) {
        town::Form6().show();
        town::Form7().show();
    }
    if (GameState.Location == scene::MayorsOffice) town::Office().show();
    if (GameState.Location == scene::TownSquare) town::VivadEvizu().show();
    if (GameState.Location == scene::Well) town::Well().show();
    if (GameState.Location == scene::Mailbox) town::Form9().show();
}

}  // namespace

std::string savedLine(const GameRecord& g) {
    std::ostringstream line;
    line << '"' << storableName(g.PlayerName) << '"' << ',' << g.MayorTalked << ',' << g.WellPoison << ','
         << g.HasPoison << ',' << g.DiceState << ',' << g.DiceBought << ',' << g.BarPlot << ',' << g.CardState
         << ',' << g.Location << ',' << g.Money << ',' << g.Mischief << "\r\n";
    return line.str();
}

std::optional<ReadFailure> readSavedLine(const std::string& text, GameRecord& into) {
    const std::string line = text.substr(0, text.find('\n'));
    FieldReader in(line);
    std::optional<int> failed;
    auto read = [&](auto&& step) {
        if (!failed) failed = step();
    };
    read([&] { return in.quoted(into.PlayerName); });
    read([&] { return in.number(into.MayorTalked); });
    read([&] { return in.number(into.WellPoison); });
    read([&] { return in.number(into.HasPoison); });
    read([&] { return in.number(into.DiceState); });
    read([&] { return in.number(into.DiceBought); });
    read([&] { return in.number(into.BarPlot); });
    read([&] { return in.number(into.CardState); });
    read([&] { return in.number(into.Location); });
    read([&] { return in.number(into.Money); });
    read([&] { return in.number(into.Mischief); });
    if (failed) return ReadFailure{*failed};
    return std::nullopt;
}

rt::FormDesign Form1Form::design() const {
    rt::FormDesign d;
    d.caption = "";
    d.border = rt::Border::Sizable;
    d.controlBox = true;
    d.minButton = true;
    d.maxButton = true;
    d.place = {2640, 2565, 3885, 2085};
    d.controls = {
        rt::label("Label1", "", {0, 120, 3855, 615}),
        rt::textBox("Text1", {0, 960, 3855, 285}),
        rt::button("Command1", "&OK", {600, 1440, 1215, 495}).defaultButton(),
        rt::button("Command2", "&Cancel", {2040, 1440, 1215, 495}),
    };
    return d;
}

Form1Form::Form1Form() : rt::Form("Form1") {
    Command1.onClick([this] { ok(); });
    Command2.onClick([this] { unload(); });
}

void Form1Form::onLoad() {
    if (GameState.FileMode == 1) {
        setCaption("Saving Your Game");
        Label1.setCaption("Type in the path and the file name that you want to save it in.  The name must end in "
                          ".kst.  For example: c:\\games\\mygame.kst");
    }
    if (GameState.FileMode == 2) {
        setCaption("Loading your game");
        Label1.setCaption("Type in the path that your game is in.  For instance, if you saved it in c:\\games and "
                          "called it mygame.kst you would type: c:\\games\\mygame.kst");
    }
}

void Form1Form::ok() {
    const std::string path = Text1.text();  // as typed
    if (GameState.FileMode == 1) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!path.empty() && file) file << savedLine(GameState);
        if (path.empty() || !file || !(file.flush())) {
            showError(kCannotWrite);
            return;
        }
        file.close();
        unload();
        return;
    }
    if (GameState.FileMode == 2) {
        std::ifstream file(path, std::ios::binary);
        std::string line;
        if (path.empty() || !file || !std::getline(file, line)) {
            showError(path.empty() || !file ? kCannotRead : kEndsEarly);
            return;
        }
        file.close();
        // A file that fails half way leaves the game as it was.
        GameRecord loaded = GameState;
        if (auto failure = readSavedLine(line, loaded)) {
            showError(failure->number);
            return;
        }
        GameState = loaded;
        closeGameWindows();
        reopenScene();
        showCon();
        unload();
        return;
    }
    showError(kNothingChosen);
}

Form1Form& Form1() {
    static Form1Form form;
    return form;
}

void askToSave() {
    GameState.FileMode = 1;
    Form1().show();
}

void askToLoad() {
    GameState.FileMode = 2;
    Form1().show();
}

}  // namespace frame
