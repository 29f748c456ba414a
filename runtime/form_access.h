#pragma once
// The widgets behind a form, for the forms layer itself and for tests that
// drive the game as a player does. Game code never includes this.

#include <memory>
#include <string>

#include "runtime/design.h"

class QAction;
class QWidget;

namespace rt {

class Form;

struct FormAccess {
    static QWidget* window(Form& f);   // nullptr while not loaded
    static QWidget* client(Form& f);   // the inner area
    static QWidget* widget(Form& f, const std::string& control);
    static QAction* action(Form& f, const std::string& menuItem);
    static void pressEnter(Form& f);   // what the Enter key does in the window
    static FormDesign design(const Form& f);
    // A window built from the form's design as loading builds it, but not
    // the form's own and never shown: drawing it off the screen prepares
    // what the first opening of the form's window would wait for.
    static std::unique_ptr<QWidget> windowAhead(const Form& f);
};

}  // namespace rt
