/*
 * Matches the Control box text against a table's rows and builds those rows. The text is read and
 * written through Con(), so that caption is the single store of the held verb or item.
 */
#include "frame/control_box.h"

#include <algorithm>

#include "frame/con.h"

namespace frame {

std::string controlBox() { return Con().Label.caption(); }
void setControlBox(const std::string& text) { Con().Label.setCaption(text); }
void clearControlBox() { setControlBox(""); }
void showCon() { Con().show(); }

void AnswerTable::click() const {
    for (const AnswerRow& row : rows_) {
        // Read again for each row: if an action writes a later row's key, that row runs too in the
        // same click, unless the matched row ends it.
        const std::string box = controlBox();
        if (std::find(row.keys.begin(), row.keys.end(), box) == row.keys.end()) continue;
        row.act();
        if (row.plainAnswer && then_ == ThenCon::Shown) showCon();
        if (row.endsClick) return;
    }
}

AnswerRow say(std::vector<std::string> keys, std::string answer) {
    AnswerRow row{std::move(keys), [answer = std::move(answer)] { setControlBox(answer); }};
    // Rows made by on() leave this false, so the table's rule does not show Con after them.
    row.plainAnswer = true;
    return row;
}
AnswerRow say(const std::string& key, std::string answer) {
    return say(std::vector<std::string>{key}, std::move(answer));
}
AnswerRow on(std::vector<std::string> keys, std::function<void()> act) { return {std::move(keys), std::move(act)}; }
AnswerRow on(const std::string& key, std::function<void()> act) { return on(std::vector<std::string>{key}, std::move(act)); }
AnswerRow onThenEnd(const std::string& key, std::function<void()> act) {
    AnswerRow row = on(key, std::move(act));
    row.endsClick = true;
    return row;
}

}  // namespace frame
