#pragma once
// Modal message boxes. The style numbers are the sum of a button set
// (0 OK, 4 Yes and No), an icon (32 question, 48 exclamation, 64
// information) and a default (256: the second button).

#include <functional>
#include <string>

namespace rt {

constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;

constexpr int kInformation = 64;   // information, OK
constexpr int kExclamation = 48;   // exclamation, OK
constexpr int kQuestion = 292;     // question, Yes and No, No the default

// Shows the box, modal to the whole game, and waits for the answer.
int msgBox(const std::string& text, int style, const std::string& title);

// What shows the boxes. Tests put a script of answers in its place.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};
void setMessageBoxes(MessageBoxes* boxes);  // nullptr: real boxes on screen

}  // namespace rt
