// The forms layer: loading on touch, showing, unloading from inside a
// handler, design state on every load, the Enter key and real message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "runtime/message_box.h"
#include "support/driver.h"

using namespace drive;

namespace {

// A small window of the kind the game's forms are made of.
class Sample : public rt::Form {
public:
    Sample() : rt::Form("Sample") {
        Close.onClick([this] {
            unload();
            afterUnload = Note.caption();  // touching a control loads the form anew
            ++clicks;
        });
        Other.onClick([this] { ++clicks; });
    }
    rt::Label Note{this, "Note"};
    rt::Button Close{this, "Close"};
    rt::Button Other{this, "Other"};
    rt::TextBox Field{this, "Field"};
    int loads = 0;
    int clicks = 0;  // a form-level variable
    std::string afterUnload;

protected:
    rt::FormDesign design() const override {
        rt::FormDesign d;
        d.caption = "Sample";
        d.place = {1500, 1500, 3000, 1500};
        d.controls = {
            rt::label("Note", "design", {0, 0, 1500, 255}),
            rt::textBox("Field", {0, 300, 1500, 255}),
            rt::button("Other", "Other", {0, 600, 900, 300}),
            rt::button("Close", "Close", {1200, 600, 900, 300}).defaultButton(),
        };
        return d;
    }
    void onLoad() override { ++loads; }
};

Sample& sample() {
    static Sample form;
    return form;
}

}  // namespace

class FormsLayer : public GameTest {};

TEST_F(FormsLayer, TouchingAControlLoadsTheFormHiddenOnce) {
    Sample& s = sample();
    s.loads = 0;
    EXPECT_FALSE(s.loaded());
    EXPECT_EQ(s.Note.caption(), "design");
    EXPECT_TRUE(s.loaded());
    EXPECT_FALSE(isOpen(s));
    EXPECT_EQ(s.loads, 1);
    s.show();
    s.show();
    EXPECT_TRUE(isOpen(s));
    EXPECT_EQ(s.loads, 1) << "showing a loaded form runs no Load again";
}

TEST_F(FormsLayer, EveryLoadStartsFromTheDesignButVariablesStay) {
    Sample& s = sample();
    s.clicks = 5;
    s.show();
    s.Note.setCaption("changed");
    s.Other.setVisible(false);
    s.unload();
    s.unload();  // not loaded: nothing happens
    EXPECT_FALSE(s.loaded());
    s.show();
    EXPECT_EQ(s.Note.caption(), "design");
    EXPECT_TRUE(s.Other.visible());
    EXPECT_EQ(s.clicks, 5);
}

TEST_F(FormsLayer, AHandlerCanUnloadItsOwnFormAndRunOn) {
    Sample& s = sample();
    s.clicks = 0;
    s.show();
    s.Note.setCaption("changed");
    click(s.Close);
    EXPECT_EQ(s.clicks, 1) << "the handler ran to its end";
    EXPECT_EQ(s.afterUnload, "design") << "after the unload a touch loads the design state";
    EXPECT_TRUE(s.loaded());
    EXPECT_FALSE(isOpen(s));
    settle();
    EXPECT_EQ(s.Note.caption(), "design");
}

TEST_F(FormsLayer, NoOpenWindowDoesNotEndTheProgram) {
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    sample().show();
    sample().unload();
    settle();
    EXPECT_TRUE(openWindows().empty());
    EXPECT_TRUE(programEnds.empty());
}

TEST_F(FormsLayer, EnterPressesTheFocusedButtonElseTheDefault) {
    Sample& s = sample();
    s.show();
    s.clicks = 0;
    widgetOf(s.Other)->setFocus();
    pressEnter(s);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_TRUE(isOpen(s)) << "Other, not the default Close, was pressed";
    type(s.Field, "abc");
    pressEnter(s);
    EXPECT_FALSE(isOpen(s)) << "from the text box, Enter presses the default button";
}

TEST_F(FormsLayer, ControlsArePlacedInPixelsOfTwips) {
    sample().show();
    EXPECT_EQ(innerAreaOf(sample())->size(), QSize(200, 100));
    EXPECT_EQ(widgetOf(sample().Close)->geometry(), QRect(80, 40, 60, 20));
    EXPECT_EQ(rt::px(2750), 183);
    EXPECT_EQ(rt::px(-120), -8);
}

// The real boxes on screen: a question has Yes and No with No the default,
// and Yes answers 6.
TEST_F(FormsLayer, RealQuestionBoxDefaultsToNoAndYesAnswersSix) {
    rt::setMessageBoxes(nullptr);
    auto answerWith = [](QMessageBox::StandardButton which, bool* defaultWasNo) {
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            *defaultWasNo = box->defaultButton() == box->button(QMessageBox::No);
            box->button(which)->click();
        });
    };
    bool defaultWasNo = false;
    answerWith(QMessageBox::Yes, &defaultWasNo);
    EXPECT_EQ(rt::msgBox("Play?", rt::kQuestion, "Talking to guy"), rt::kYes);
    EXPECT_TRUE(defaultWasNo);
    answerWith(QMessageBox::No, &defaultWasNo);
    EXPECT_EQ(rt::msgBox("Play?", rt::kQuestion, "Talking to guy"), rt::kNo);
}
