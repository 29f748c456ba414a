// The forms layer: loading on touch, showing, unloading from inside a
// handler, design state on every load, the Enter key and real message boxes.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <algorithm>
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

// Labels in the system's colours and in a colour of their own, each live and
// greyed.
class Colours : public rt::Form {
public:
    Colours() : rt::Form("Colours") {}
    rt::Label Plain{this, "Plain"};
    rt::Label PlainOff{this, "PlainOff"};
    rt::Label Red{this, "Red"};
    rt::Label RedOff{this, "RedOff"};

protected:
    rt::FormDesign design() const override {
        rt::FormDesign d;
        d.caption = "Colours";
        d.place = {1500, 1500, 3000, 1500};
        d.controls = {
            rt::label("Plain", "Live", {0, 0, 1500, 255}),
            rt::label("PlainOff", "Greyed", {0, 300, 1500, 255}).disabled(),
            rt::label("Red", "Live", {0, 600, 1500, 255}).foreColor(0xC00000).backColor(0xFFFFFF),
            rt::label("RedOff", "Greyed", {0, 900, 1500, 255}).foreColor(0xC00000).backColor(0xFFFFFF).disabled(),
        };
        return d;
    }
};

Colours& colours() {
    static Colours form;
    return form;
}

}  // namespace

class FormsLayer : public GameTest {};

// A disabled label shows its caption greyed: in the system's disabled text
// colour, or in a fixed grey where it has a text colour of its own.
TEST_F(FormsLayer, DisabledLabelsAreDrawnGreyWhateverTheirTextColour) {
    Colours& c = colours();
    c.show();
    const int systemGrey = qGray(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).rgb());
    EXPECT_GT(systemGrey, 96);
    EXPECT_LT(darkest(grab(c.Plain)), systemGrey);
    EXPECT_GE(darkest(grab(c.PlainOff)), systemGrey);
    EXPECT_LT(darkest(grab(c.Red)), 96);
    EXPECT_GE(darkest(grab(c.RedOff)), 96);
    auto reddest = [](const QImage& img) {
        int most = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                most = std::max(most, p.red() - p.green());
            }
        return most;
    };
    EXPECT_GT(reddest(grab(c.Red)), 100) << "live, in its own colour";
    EXPECT_LT(reddest(grab(c.RedOff)), 10) << "greyed, in no colour";
    // Greyed by the game later, and back: the colours follow.
    c.Red.setEnabled(false);
    c.PlainOff.setEnabled(true);
    EXPECT_GE(darkest(grab(c.Red)), 96);
    EXPECT_LT(darkest(grab(c.PlainOff)), systemGrey);
    // A greyed label still takes no click.
    int clicked = 0;
    c.RedOff.onClick([&] { ++clicked; });
    click(c.RedOff);
    EXPECT_EQ(clicked, 0);
}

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
