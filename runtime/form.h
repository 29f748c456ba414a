#pragma once
// Forms: process-wide windows that load from their design table.
//
// - Touching a control of a form that is not loaded loads the form hidden
//   first and runs its OnLoad.
// - Show loads if needed, makes the window visible and brings it forward;
//   showing a loaded form runs no OnLoad again.
// - Unload of a form that is not loaded does nothing. A form may be unloaded
//   from inside one of its own handlers: its window goes at once, its widgets
//   are freed only once the handler has returned, and the handler runs on.
// - Members of a form object (its variables) outlive an unload; every load
//   starts its controls from the design.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/design.h"

namespace rt {

class Form;

// A handle on a control by name. It holds no widget: every use looks the
// control up in its form, loading the form first if need be.
class Control {
public:
    Control(Form* form, std::string name);

    std::string caption() const;
    void setCaption(const std::string& text);
    std::string text() const { return caption(); }   // text boxes
    void setText(const std::string& t) { setCaption(t); }
    bool visible() const;
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);

    // What a click on the control does. Set once, in the form's constructor.
    void onClick(std::function<void()> handler);

    const std::string& name() const { return name_; }
    Form& form() const { return *form_; }

private:
    Form* form_;
    std::string name_;
};

using Label = Control;
using Button = Control;
using TextBox = Control;
using PictureBox = Control;
using Image = Control;
using MenuItem = Control;
using MediaClip = Control;

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    void load();
    void show();
    void unload();
    bool loaded() const;
    bool visible();
    void setVisible(bool on);
    std::string caption();
    void setCaption(const std::string& text);

    // What a click on the window's own background does.
    void onBackgroundClick(std::function<void()> handler);

    // Every form object in the program, in the order they were made.
    static const std::vector<Form*>& all();

protected:
    virtual FormDesign design() const = 0;
    virtual void onLoad() {}

private:
    friend class Control;
    friend struct FormAccess;
    std::string name_;

public:
    struct Impl;  // the loaded window and the handlers, behind the layer

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
