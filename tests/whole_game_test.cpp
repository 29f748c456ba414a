// The whole game, played through as a player would, from the title window
// to the goodbye box: every deed, both conversations that count, the shop,
// the dice table with the lent dice, and the way out of town.
#include "dialogues/dialogue_windows.h"
#include "dice/dice.h"
#include "frame/con.h"
#include "frame/inven.h"
#include "frame/player_name.h"
#include "frame/title.h"
#include "runtime/conversions.h"
#include "support/driver.h"
#include "town/alley.h"
#include "town/bar.h"
#include "town/city_screen.h"
#include "town/ending.h"
#include "town/mailbox.h"
#include "town/office.h"
#include "town/report_card.h"
#include "town/school.h"
#include "town/town_square.h"
#include "town/well.h"

using namespace drive;
using namespace frame;

class WholeGame : public GameTest {
protected:
    void TearDown() override {
        rt::setRandomSource({});
        GameTest::TearDown();
    }

    // Go, then a place name on the square; the arrival box is answered OK.
    void goTo(const rt::Label& placeName, rt::Form& scene) {
        ASSERT_TRUE(isOpen(town::VivadEvizu()));
        click(Con().Command5);
        click(placeName);
        ASSERT_TRUE(isOpen(scene)) << scene.name();
        settle();
    }
    void verb(const rt::Button& b) { click(b); }
    void hold(const rt::Label& item) {
        click(Con().Command2);
        click(item);
    }
    void say(dialogues::DialogueWindow& w, const rt::Label& choice) {
        click(choice);
        if (w.Command1.enabled()) click(w.Command1);
    }
    void bet(const std::string& amount, const std::string& guess) {
        dice::DiceForm& table = dice::Dice();
        table.Text1.setText("");
        table.Text2.setText("");
        type(table.Text1, amount);
        type(table.Text2, guess);
        click(table.Command1);
    }
};

TEST_F(WholeGame, FromTheTitleToTheGoodbye) {
    rt::setRandomSource([] { return 0.1; });  // the die itself would show 1
    auto& square = town::VivadEvizu();

    // A name, and the town.
    Title().show();
    click(Title().Command1);
    type(PlayerNamebo().Text1, "Mallory");
    pressEnter(PlayerNamebo());
    ASSERT_TRUE(isOpen(town::CityScreen()));
    click(town::CityScreen().Command1);
    ASSERT_TRUE(isOpen(square));
    EXPECT_EQ(GameState.Money, 25);
    click(Con().Command4);  // the inventory stays open from here on

    // The weighted dice from the shady man.
    goTo(square.Label5, town::Form4());
    verb(Con().Command3);
    click(town::Form4().Image2);
    auto& shop = dialogues::Form2();
    ASSERT_TRUE(isOpen(shop));
    say(shop, shop.Label3);
    say(shop, shop.Label4);
    say(shop, shop.Label4);
    EXPECT_EQ(GameState.Money, 15);
    EXPECT_EQ(GameState.DiceState, 1);
    EXPECT_TRUE(Inven().Label3.visible());
    click(shop.Command2);
    click(town::Form4().Command1);

    // The dice table: lend the dice, win every round up to 240, then the
    // other player is cleaned out.
    goTo(square.Label6, town::Form5());
    verb(Con().Command3);
    boxes.answers.push_back(rt::kYes);
    click(town::Form5().Picture3);
    ASSERT_TRUE(isOpen(dice::Dice()));
    hold(Inven().Label3);
    click(dice::Dice().Label1);
    EXPECT_EQ(GameState.DiceState, 2);
    for (int money : {30, 60, 120, 240}) {
        bet(std::to_string(GameState.Money), "6");
        EXPECT_EQ(controlBox(), "Wow!  You won!");
        EXPECT_EQ(GameState.Money, money);
    }
    bet("1", "6");
    EXPECT_FALSE(dice::Dice().loaded());
    EXPECT_TRUE(isOpen(town::Form5()));
    EXPECT_EQ(GameState.DiceState, 1);
    EXPECT_EQ(GameState.Money, 240);
    click(town::Form5().Command2);

    // The poison.
    goTo(square.Label5, town::Form4());
    verb(Con().Command3);
    click(town::Form4().Image2);
    say(shop, shop.Label3);
    say(shop, shop.Label4);
    say(shop, shop.Label3);
    EXPECT_EQ(GameState.Money, 140);
    EXPECT_EQ(GameState.HasPoison, 1);
    click(shop.Command2);
    click(town::Form4().Command1);

    // First deed: the well.
    goTo(square.Label2, town::Well());
    hold(Inven().Label2);
    click(town::Well().Picture1);
    EXPECT_EQ(lastBox().title, "Heh Heh");
    EXPECT_EQ(GameState.WellPoison, 2);
    EXPECT_EQ(GameState.Mischief, 1);
    click(town::Well().Command1);

    // The report card: taken, changed in the report card view.
    goTo(square.Label3, town::Form6());
    hold(town::Form6().Image2);
    hold(town::Form7().Image2);
    EXPECT_EQ(GameState.CardState, 1);
    click(town::Form7().Command1);
    click(town::Form6().Command1);
    click(Con().Command1);
    click(Inven().Label4);
    ASSERT_TRUE(isOpen(town::Form8()));
    hold(town::Form8().Label3);
    EXPECT_EQ(GameState.CardState, 2);
    EXPECT_EQ(Inven().Label4.caption(), "Changed Report Card");
    click(town::Form8().Command1);

    // Second deed: the changed card in the mailbox.
    goTo(square.Label7, town::Form9());
    hold(Inven().Label4);
    EXPECT_EQ(controlBox(), "Changed Report Card");
    click(town::Form9().Image1);
    EXPECT_EQ(GameState.CardState, 4);
    EXPECT_EQ(GameState.Mischief, 2);
    click(town::Form9().Command1);

    // The plans hinted at the bar table.
    goTo(square.Label6, town::Form5());
    verb(Con().Command3);
    click(town::Form5().Picture1);
    auto& table = dialogues::Form3();
    ASSERT_TRUE(isOpen(table));
    for (int i = 0; i < 4; ++i) say(table, table.Label3);
    EXPECT_EQ(GameState.BarPlot, 1);
    click(table.Command2);
    click(town::Form5().Command2);

    // The mayor, warned to the end, throws the player out.
    goTo(square.Label1, town::Office());
    verb(Con().Command3);
    click(town::Office().Picture2);
    auto& mayor = dialogues::TalkingToMayor();
    ASSERT_TRUE(isOpen(mayor));
    say(mayor, mayor.Label3);
    say(mayor, mayor.Label4);
    for (int i = 0; i < 3; ++i) say(mayor, mayor.Label3);
    EXPECT_EQ(GameState.MayorTalked, 1);
    click(mayor.Command2);

    // Talking to him again brings the outburst, which opens the way out.
    verb(Con().Command3);
    click(town::Office().Picture2);
    EXPECT_EQ(lastBox().title, "Talking to Mayor");
    EXPECT_EQ(lastBox().text.rfind("'Ha!  It's you!!' he shrieks.", 0), 0u);
    EXPECT_EQ(GameState.Mischief, 3);
    click(town::Office().Command1);
    click(square.Command1);
    settle();
    ASSERT_TRUE(isOpen(town::Form10()));
    EXPECT_FALSE(Con().loaded());

    click(town::Form10().Command1);
    EXPECT_EQ(lastBox().title, "About Kestrune, and Goodbye!");
    EXPECT_EQ(programEnds, std::vector<int>{0});
}
