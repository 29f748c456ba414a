// The town square: its Load, the answers of the six place names and of the
// picture, the Go departures with their arrival boxes, and the way out.
#include <QCursor>
#include <array>
#include <set>

#include "frame/con.h"
#include "frame/game_state.h"
#include "frame/inven.h"
#include "runtime/fonts.h"
#include "runtime/pictures.h"
#include "support/driver.h"
#include "town/ending.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

namespace {

// The square's answers, one row per verb or held item; the columns are
// " Town Hall", "  Water Well", "School", "Alley", "Bar", "Mailbox of House"
// and the picture itself.
struct AnswerRowCase {
    // Keywords that share the same seven answers share a row: "Report Card" and "Changed Report
    // Card" do, so six rows cover seven keywords.
    std::vector<std::string> keywords;
    // The column order is shared with spots() and kPlaceNames: answer i belongs to spots()[i] and,
    // for i below 6, to kPlaceNames[i] too. A row with too few strings still compiles and leaves
    // its last answers empty, so a dropped text shows up as a failed comparison and not as a build
    // error.
    std::array<std::string, 7> answers;
};

// The "Look" row has to stay first, because the test of the click rectangles takes its expected
// texts from kAnswers[0]. Answers are compared as whole strings, double blanks and punctuation
// included.
const AnswerRowCase kAnswers[] = {
    {{"Look"},
     {
         "It is the town hall.  Inside is the mayor's office.",
         "It is the water well.  The water is supposed to be very fresh and good.",
         "It is the school of Vivadevizu.",
         "It is an alley way.  No one goes back there much, as there is no need.",
         "It's the town bar.",
         "It's the mailbox of a house.",
         "You are standing in the town square of Vivadevizu.  To look at something, click on the name.",
     }},
    {{"Hand"},
     {
         "It feels very nice.",
         "Um...go to it first, bud.",
         "It feels educational.",
         "So now you want to touch the alley way?  Hmmmm.",
         "You touch the bar.  It feels...hmm...you know, I don't know how it feels.",
         "It feels like it wants a letter.",
         "There's nothing here to touch.  If you want to touch a thing, click on the name.",
     }},
    {{"Talk"},
     {
         "You talk to it for a while, and tell it everything.  It seems very interested.",
         "Go to it!  (Stupid)",
         "You talk to it, and it corrects your english.",
         "You talk to the alley.  It tells you how lonely it gets, with no one ever going to it.  You "
         "don't feel sorry for it at all.",
         "You tell the bar all your problems.  It suggests you buy a drink to relieve your worries.",
         "'I want a letter,' it says.",
         "You say hi to the town, telling it how happy you are to be here to wreak mayhem.  If you want "
         "to talk to a thing (I don't see why you'd want to, but if you do) click on the name of it.",
     }},
    {{"Poison"},
     {
         "Can't do that.",
         "You can't reach it.",
         "You want to poison the school?  Oh, that's a stupid idea?  Never mind then.",
         "No, no, no!",
         "I'm afraid I can't let you do that.",
         "You can't poison mailboxes, no matter how hard you try.",
         "What do you want to poison?",
     }},
    {{"Weighted Dice"},
     {
         "Sorry, the weighted dice don't like the town hall.",
         "You just can't reach it.",
         "School is no place for gambling.  At least not this school.",
         "No, no, no, no!",
         "Not out here!",
         "Nope, sorry.",
         "Don't gamble out here.",
     }},
    {{"Report Card", "Changed Report Card"},
     {
         "What would be the point of that?  Aha!  Got you stumped!",
         "No, it would get all wet!",
         "Well, it's SUPPOSED to go in here....",
         "No, no, no, no, no!",
         "Why would the bar care!?",
         "You can't reach it.",
         "Not here!",
     }},
};

// The expected text of the Control box after "Leave Vivadevizu" is clicked with Mischief below 3.
const std::string kRefusal = "You want to leave!?  But you haven't caused all the mischief you can yet!  Stay!";

// Where each place name stands inside the picture, in pixels of the window's
// inner area: the picture begins 8 pixels above it.
struct PlaceName {
    // A pointer to member names the label without needing the form. This table is built before
    // main() runs, and so before there is a QApplication; a test binds the pointer to the live
    // form with square.*p.label.
    rt::Label town::VivadEvizuForm::*label;
    std::string caption;
    // QRect counts right() and bottom() as the last pixels inside, so {272, 104, 57, 17} covers x
    // 272 to 328 and y 104 to 120. Measured inside the picture widget, whose origin is at y = -8,
    // the same label stands at y = 112.
    QRect place;
    double points;
};

// The order is that of the first six answer columns. No two rectangles overlap or touch, so a
// click one pixel beside a name can be expected to reach the picture and not a neighbour.
const PlaceName kPlaceNames[] = {
    {&town::VivadEvizuForm::Label1, " Town Hall", {272, 104, 57, 17}, 6.75},
    {&town::VivadEvizuForm::Label2, "  Water Well", {272, 264, 73, 17}, 6.75},
    {&town::VivadEvizuForm::Label3, "School", {536, 264, 49, 17}, 8.25},
    {&town::VivadEvizuForm::Label5, "Alley", {48, 256, 41, 25}, 8.25},
    {&town::VivadEvizuForm::Label6, "Bar", {40, 304, 49, 25}, 8.25},
    {&town::VivadEvizuForm::Label7, "Mailbox of House", {448, 200, 65, 25}, 8.25},
};

}  // namespace

class TownSquare : public GameTest {
protected:
    // The base class sets up first, then the square is shown. Its Load has therefore run before a
    // test body starts: Con is open with "Go" visible, the Control box is empty and Location is
    // the square's.
    void SetUp() override {
        GameTest::SetUp();
        town::VivadEvizu().show();
    }
    // Bound when the fixture is constructed, before SetUp runs. Tests unload the form and show it
    // again through this reference, so it relies on town::VivadEvizu() naming the same object
    // throughout a test.
    town::VivadEvizuForm& square = town::VivadEvizu();

    // The seven hot spots in the order of the answer table's columns.
    std::array<rt::Control*, 7> spots() {
        // The pointers lead to members of the form, so one taken from the returned array stays
        // good after that temporary array is gone.
        return {&square.Label1, &square.Label2, &square.Label3, &square.Label5,
                &square.Label6, &square.Label7, &square.Picture3};
    }
    QRect placeOf(const rt::Control& c) {
        // mapTo adds up the offsets of the widgets in between and needs the inner area to be an
        // ancestor of the control. For " Town Hall", 112 inside the picture plus the picture's own
        // -8 gives 104, the value in the table.
        QWidget* w = widgetOf(c);
        return QRect(w->mapTo(innerAreaOf(square), QPoint(0, 0)), w->size());
    }
    // Con off the screen, so that a test sees whether a click brings it back.
    void hideCon() {
        // Hiding Con leaves it loaded, so its Control box can still be written and read. The
        // ASSERT ends just this helper: after a failure the calling test is marked as failed but
        // carries on.
        Con().setVisible(false);
        ASSERT_FALSE(isOpen(Con()));
    }
};

TEST_F(TownSquare, LoadBringsUpConWithGoAndAnEmptyBoxAndSetsLocationSeven) {
    EXPECT_TRUE(isOpen(square));
    EXPECT_TRUE(isOpen(Con())) << "the square is where Con first comes up";
    EXPECT_TRUE(Con().Command5.visible());
    EXPECT_EQ(controlBox(), "");
    EXPECT_EQ(GameState.Location, scene::TownSquare);

    // Again over a Con that was left with "Go" hidden, a verb in its box and
    // off the screen.
    square.unload();
    settle();
    // Each of these leftovers differs from what Load has to leave behind: "Go" hidden instead of
    // visible, "Look" instead of an empty box, the bar's Location instead of the square's, Con
    // hidden instead of open. The checks above could also pass on starting values; the ones below
    // need Load to do its work.
    Con().Command5.setVisible(false);
    setControlBox("Look");
    GameState.Location = scene::Bar;
    hideCon();
    square.show();
    EXPECT_TRUE(isOpen(square));
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_TRUE(Con().Command5.visible());
    EXPECT_EQ(controlBox(), "");
    EXPECT_EQ(GameState.Location, scene::TownSquare);
}

TEST_F(TownSquare, WindowAndPlaceNamesAsDesigned) {
    EXPECT_EQ(windowOf(square)->windowTitle().toStdString(), "Vivadevizu");
    EXPECT_EQ(innerAreaOf(square)->size(), QSize(638, 358));
    EXPECT_EQ(windowOf(square)->geometry().topLeft(), QPoint(1, 64));
    // The picture starts 8 pixels above the inner area and runs past its
    // right and bottom edges.
    EXPECT_EQ(widgetOf(square.Picture3)->geometry(), QRect(0, -8, 649, 369));
    EXPECT_EQ(square.Command1.caption(), "Leave Vivadevizu");
    EXPECT_EQ(placeOf(square.Command1), QRect(256, 336, 145, 17));
    for (const PlaceName& p : kPlaceNames) {
        const rt::Label& label = square.*p.label;
        EXPECT_EQ(label.caption(), p.caption) << "leading blanks kept";
        EXPECT_EQ(widgetOf(label)->parentWidget(), widgetOf(square.Picture3)) << p.caption << " lies in the picture";
        EXPECT_EQ(widgetOf(label)->cursor().shape(), Qt::UpArrowCursor) << p.caption;
        // The expected font goes through rt::qfont with the table's point size, and its pixel size
        // is compared. families() gives the names that were asked for, so the result does not hang
        // on which fonts the machine has installed.
        const QFont want = rt::qfont({"Copperplate Gothic Bold", p.points, true});
        EXPECT_EQ(widgetOf(label)->font().pixelSize(), want.pixelSize()) << p.caption;
        EXPECT_EQ(widgetOf(label)->font().families(), want.families()) << p.caption;
        EXPECT_TRUE(widgetOf(label)->font().bold());
    }
    // A child widget without a cursor of its own takes its parent's. If the picture had the arrow
    // too, the checks in the loop would not show that the labels set it themselves.
    EXPECT_NE(widgetOf(square.Picture3)->cursor().shape(), Qt::UpArrowCursor);
}

// Every answer of every hot spot, each written into the Control box and then
// shown with Con; an answer is no keyword, so a second click changes nothing.
TEST_F(TownSquare, EveryPlaceNameAndThePictureAnswerEveryVerbAndItem) {
    for (const AnswerRowCase& row : kAnswers) {
        for (const std::string& keyword : row.keywords) {
            for (size_t i = 0; i < 7; ++i) {
                const rt::Control& spot = *spots()[i];
                // Con has to be hidden again for each spot, because the click before brought it
                // up. Otherwise the check that this click shows Con would pass whatever the click
                // did.
                hideCon();
                setControlBox(keyword);
                click(spot);
                EXPECT_EQ(controlBox(), row.answers[i]) << keyword << " on " << spot.name();
                EXPECT_TRUE(isOpen(Con())) << keyword << " on " << spot.name() << " shows Con";
                EXPECT_TRUE(isOpen(square));
                click(spot);
                EXPECT_EQ(controlBox(), row.answers[i]) << "an answer is no keyword";
            }
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(GameState.Location, scene::TownSquare);
}

TEST_F(TownSquare, GoOnThePictureAwayFromThePlaceNamesOnlyAnswers) {
    click(Con().Command5);
    EXPECT_EQ(controlBox(), "Go");
    hideCon();
    // The point (20, 20) is clear of the place names, whose rectangles start no further left than
    // x = 40 and no higher than y = 104. The click lands on the bare picture, where "Go" has an
    // answer but leads nowhere.
    clickAt(square, 20, 20);
    EXPECT_EQ(controlBox(), "You're already in Vivadevizu.  Click on the name of a place to go there.");
    EXPECT_TRUE(isOpen(Con()));
    EXPECT_TRUE(isOpen(square));
    EXPECT_TRUE(Con().Command5.visible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TownSquare, TextsThatAreNoKeywordChangeNothing) {
    // Near misses of real keywords: wrong case ("look", "HAND", "Report card"), a blank after or
    // before "Go", the empty box, and one of the square's own answers. They pin the match to the
    // whole text, case and blanks included; trimming or folding the case would make some of them
    // act.
    for (const std::string text : {"", "look", "Go ", " Go", "HAND", "Report card", "It's the town bar."}) {
        for (rt::Control* spot : spots()) {
            hideCon();
            setControlBox(text);
            click(*spot);
            EXPECT_EQ(controlBox(), text) << spot->name();
            EXPECT_FALSE(isOpen(Con())) << "no answer, no Con: " << spot->name();
            EXPECT_TRUE(isOpen(square));
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// "Go" on a place name: the "Go" button goes, the square closes, the box
// empties, the arrival box comes up, and only after it the scene.
TEST_F(TownSquare, GoOnAPlaceNameLeavesForItsScene) {
    struct Departure {
        rt::Label town::VivadEvizuForm::*label;
        // A pointer to the common base lets six different form classes stand in one table; the
        // loop needs no more of them than loaded(), isOpen() and unload().
        rt::Form* scene;
        std::string text, title;
    };
    const Departure departures[] = {
        {&town::VivadEvizuForm::Label1, &town::Office(),
         "You walk into the Town Hall.  You are immediately greeted by a person who appears to be the secretary.  "
         "'May I see the mayor?' you ask. 'Certainly,' the person says.  You are guided to the mayor's office.",
         "In the Town Hall"},
        {&town::VivadEvizuForm::Label2, &town::Well(),
         "You walk up to the well.  You hear the nice, soft gurgle of water at the bottom.  This is the well that all "
         "the townspeople drink from.",
         "The Water Well"},
        {&town::VivadEvizuForm::Label3, &town::Form6(),
         "You enter the school.  There are childrens' desks and a teacher's desk.", " "},
        {&town::VivadEvizuForm::Label5, &town::Form4(),
         "You walk into the alley, and notice a shadowy looking man standing off to the side.", "The Alley"},
        {&town::VivadEvizuForm::Label6, &town::Form5(),
         "You walk into the bar, and a friendly, cheerful sight greets you.  You are disgusted.", "The Bar"},
        {&town::VivadEvizuForm::Label7, &town::Form9(), "You walk up to the mailbox.", "The Mailbox"},
    };
    for (const Departure& d : departures) {
        SCOPED_TRACE(d.title);
        // The first round finds the square open from SetUp, later ones find it unloaded by the
        // departure before. Showing it runs Load again, which brings back the "Go" button that the
        // departure hid on the surviving Con; the click on Command5 below depends on that.
        if (!square.loaded()) square.show();
        boxes.shown.clear();
        click(Con().Command5);
        ASSERT_EQ(controlBox(), "Go");
        // The flags start false, so the combined check further down also fails if the hook never
        // runs.
        bool squareGone = false, goHidden = false, boxEmpty = false, sceneNotYet = false;
        // The hook runs inside click(), while the arrival box is up and the departure is half
        // done, which is the one moment when the order of its steps can be seen. It captures this
        // round's locals by reference and is therefore cleared right after the click, before they
        // go out of scope.
        boxes.whileShown = [&](const Box&) {
            squareGone = !square.loaded();
            goHidden = !Con().Command5.visible();
            boxEmpty = controlBox().empty();
            sceneNotYet = !d.scene->loaded();
        };
        click(square.*d.label);
        boxes.whileShown = nullptr;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(lastBox().text, d.text);
        EXPECT_EQ(lastBox().title, d.title);
        EXPECT_EQ(lastBox().style, 64);
        EXPECT_TRUE(squareGone && goHidden && boxEmpty && sceneNotYet)
            << "while the arrival box shows: square gone " << squareGone << ", Go hidden " << goHidden
            << ", box empty " << boxEmpty << ", scene not yet open " << sceneNotYet;
        EXPECT_TRUE(isOpen(*d.scene));
        EXPECT_FALSE(square.loaded());
        EXPECT_FALSE(Con().Command5.visible()) << "the scenes do not offer Go";
        EXPECT_EQ(controlBox(), "");
        // Back for the next one, as a scene's way back would.
        for (rt::Form* f : rt::Form::all())
            if (f != &Con()) f->unload();
        settle();
    }
}

TEST_F(TownSquare, HeldItemsOnThePlaceNamesOnlyAnswer) {
    // The record is filled in before Command4 opens the inventory, because the inventory's Load
    // decides from it which items are visible. With CardState at 2 the card puts "Changed Report
    // Card" into the box.
    GameState.HasPoison = 1;
    GameState.CardState = 2;
    click(Con().Command4);
    click(Con().Command2);
    click(Inven().Label2);
    ASSERT_EQ(controlBox(), "Poison");
    click(square.Label2);
    EXPECT_EQ(controlBox(), "You can't reach it.");
    // At the well itself the same keyword sets WellPoison to 2 and HasPoison to 0. From the square
    // neither may change.
    EXPECT_EQ(GameState.WellPoison, 0);
    EXPECT_EQ(GameState.HasPoison, 1);
    EXPECT_TRUE(Inven().Label2.visible()) << "the poison is still carried";

    click(Con().Command2);
    click(Inven().Label4);
    ASSERT_EQ(controlBox(), "Changed Report Card");
    click(square.Label7);
    EXPECT_EQ(controlBox(), "You can't reach it.");
    EXPECT_EQ(GameState.CardState, 2);
    EXPECT_EQ(GameState.Mischief, 0);
    EXPECT_TRUE(Inven().Label4.visible());
    EXPECT_TRUE(isOpen(square));
}

// A place name takes clicks over its whole rectangle, its blank parts too;
// just beside it the click goes to the picture.
TEST_F(TownSquare, ClicksReachAPlaceNameOverItsWholeRectangleAndThePictureElsewhere) {
    const std::string lookAtSquare =
        "You are standing in the town square of Vivadevizu.  To look at something, click on the name.";
    // Six rounds, one per place name; the seventh answer column is the picture. The position is
    // asserted first because the clicks below are computed from the table and not from the widget.
    for (size_t i = 0; i < 6; ++i) {
        const PlaceName& p = kPlaceNames[i];
        ASSERT_EQ(placeOf(square.*p.label), p.place) << p.caption;
        const QRect r = p.place;
        // For " Town Hall" these are (272, 104), (328, 120), (300, 112) and (328, 104): three
        // corners, which are the outermost pixels still inside, and the middle.
        const QPoint inside[] = {r.topLeft(), r.bottomRight(), r.center(), {r.right(), r.top()}};
        for (const QPoint& at : inside) {
            // The answer replaces the keyword in the box, so "Look" has to be written again before
            // every click.
            setControlBox("Look");
            clickAt(square, at.x(), at.y());
            EXPECT_EQ(controlBox(), kAnswers[0].answers[i]) << p.caption << " at " << at.x() << "," << at.y();
        }
        // One pixel outside on the left, on the right and below. For " Town Hall" that is (271,
        // 112), (329, 112) and (300, 121).
        const QPoint beside[] = {{r.left() - 1, r.center().y()}, {r.right() + 1, r.center().y()},
                                 {r.center().x(), r.bottom() + 1}};
        for (const QPoint& at : beside) {
            setControlBox("Look");
            clickAt(square, at.x(), at.y());
            EXPECT_EQ(controlBox(), lookAtSquare) << "beside " << p.caption << " at " << at.x() << "," << at.y();
        }
    }
    // The first two points are the opposite corner pixels of the 638 by 358 inner area, which the
    // overhanging picture still covers. The other two lie above " Town Hall" and in the gap
    // between "Bar" and "  Water Well".
    for (const QPoint at : {QPoint(0, 0), QPoint(637, 357), QPoint(319, 60), QPoint(200, 300)}) {
        setControlBox("Look");
        clickAt(square, at.x(), at.y());
        EXPECT_EQ(controlBox(), lookAtSquare) << at.x() << "," << at.y();
    }
}

// Drawn offscreen: the place names lie at their places on the picture and
// only their text is drawn, the picture showing through the rest.
TEST_F(TownSquare, RendersThePictureWithThePlaceNamesOnIt) {
    // In Format_RGB32 the alpha byte is always 0xff, so two pixel values differ just when their
    // colours do.
    const QImage shot = grab(square).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.size(), QSize(638, 358));
    std::vector<QRect> names;
    for (const PlaceName& p : kPlaceNames) {
        EXPECT_EQ(placeOf(square.*p.label), p.place) << p.caption;
        EXPECT_TRUE(widgetOf(square.*p.label)->isVisible());
        names.push_back(p.place);
    }
    // The second grab differs from the first in nothing but the hidden labels, so a pixel that
    // changed between the two was drawn by a label. They are made visible again straight
    // afterwards.
    for (const PlaceName& p : kPlaceNames) (square.*p.label).setVisible(false);
    const QImage bare = grab(square).convertToFormat(QImage::Format_RGB32);
    for (const PlaceName& p : kPlaceNames) (square.*p.label).setVisible(true);

    auto inAName = [&](int x, int y) {
        for (const QRect& r : names)
            if (r.contains(x, y)) return true;
        return false;
    };
    int changedOutside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!inAName(x, y) && shot.pixel(x, y) != bare.pixel(x, y)) ++changedOutside;
    EXPECT_EQ(changedOutside, 0) << "the names draw nothing outside their rectangles";
    for (const PlaceName& p : kPlaceNames) {
        int changed = 0;
        for (int y = p.place.top(); y <= p.place.bottom(); ++y)
            for (int x = p.place.left(); x <= p.place.right(); ++x)
                if (shot.pixel(x, y) != bare.pixel(x, y)) ++changed;
        // For " Town Hall" the area is 57 * 17 = 969 pixels, so fewer than 484 may change.
        // Lettering stays below that, while a label that filled its rectangle with a plain
        // background would be expected to go over it.
        const int area = p.place.width() * p.place.height();
        EXPECT_GT(changed, 0) << p.caption << " draws its text";
        EXPECT_LT(changed, area / 2) << p.caption << " lets the picture show through";
    }

    // The picture is drawn from its own top-left corner, 8 pixels above the
    // inner area: the window shows it from its ninth row on.
    const QImage picture = rt::imageFor(rt::svg(":/assets/town_square.svg"));
    // Without a decoded image there is nothing to compare with, and the check is passed over.
    // Otherwise (5, 5) in the window must match (5, 13) in the picture, and (630, 350) must match
    // (630, 358), still within its 369 rows. The grab without labels is used, so no lettering can
    // get in the way.
    if (!picture.isNull()) {
        const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
        for (const QPoint at : {QPoint(5, 5), QPoint(600, 30), QPoint(150, 180), QPoint(630, 350)})
            EXPECT_EQ(bare.pixel(at), drawn.pixel(at.x(), at.y() + 8)) << at.x() << "," << at.y();
    }
}

// ---- "Leave Vivadevizu" ----

TEST_F(TownSquare, LeaveRefusesWhileTheMischiefIsNotDone) {
    // From the lowest 16-bit value up to 2, the last count below the one that opens the ending.
    // The negative ones show that the count is compared as a signed number.
    for (const std::int16_t mischief : {std::int16_t(-32768), std::int16_t(-1), std::int16_t(0), std::int16_t(1),
                                        std::int16_t(2)}) {
        GameState.Mischief = mischief;
        setControlBox("Look");
        hideCon();
        click(square.Command1);
        EXPECT_EQ(controlBox(), kRefusal) << mischief;
        EXPECT_TRUE(isOpen(Con())) << mischief;
        EXPECT_TRUE(isOpen(square)) << mischief;
        EXPECT_TRUE(Con().Command5.visible());
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(GameState.Location, scene::TownSquare);
}

TEST_F(TownSquare, LeaveAtThreeClosesTheSquareAndConAndOpensTheEnding) {
    GameState.Mischief = 3;
    // Command4 opens the inventory, so that there is a window besides the square and Con to be
    // left alone by the ending.
    click(Con().Command4);
    setControlBox("Look");
    click(square.Command1);
    settle();
    EXPECT_FALSE(square.loaded());
    EXPECT_FALSE(Con().loaded());
    EXPECT_TRUE(isOpen(town::Form10()));
    EXPECT_TRUE(isOpen(Inven())) << "other windows stay open";
    EXPECT_EQ(GameState.Mischief, 3);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TownSquare, LeaveAboveThreeDoesNothingAtAll) {
    // The ending hangs on a count of exactly 3: at 2 the button refuses, at 3 it leaves, and from
    // 4 on it neither writes the refusal nor closes a window.
    for (const std::int16_t mischief : {std::int16_t(4), std::int16_t(5), std::int16_t(32767)}) {
        GameState.Mischief = mischief;
        setControlBox("Talk");
        hideCon();
        click(square.Command1);
        EXPECT_EQ(controlBox(), "Talk") << mischief;
        EXPECT_FALSE(isOpen(Con())) << mischief;
        // Con is hidden but still loaded, which tells this case from leaving at 3, where Con is
        // unloaded.
        EXPECT_TRUE(Con().loaded());
        EXPECT_TRUE(isOpen(square));
        EXPECT_EQ(GameState.Mischief, mischief);
    }
    EXPECT_TRUE(boxes.shown.empty());
}
