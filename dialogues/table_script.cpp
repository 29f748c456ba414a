// The guy at the bar table: the player talks as if they were plotting
// together, loud enough for the bartender to hear.
#include "dialogues/dialogue_windows.h"
#include "frame/game_state.h"

namespace dialogues {

using End = Script::End;

// Choice 3 leads from step 1 through to step 4, and choice 4 takes leave from step 2 on. The
// offers name no label 5 because this window has no third choice. BarPlot is set by choice 3 at
// step 4, after the end steps, so leaving at step 2 or 3 records nothing. That reply and the
// farewell at step 2 end with Kept, the other two farewells with Cleared.
const Script& Form3Form::script() const {
    // One copy serves every call; its single action reaches the game through the global record,
    // not through the window.
    static const Script s{
        "Hello.  Mind if I join you?",
        {
            offers(2, "So...what do you think of our mayor?", "Oh...I have to go...goodbye."),
            offers(3, "Good--keep talking like that...we don't want them to get on to us....",
                   "Well, be seeing you.  Bye."),
            offers(4,
                   "That's the way...seems like the walls have ears sometimes, eh?  Well, listen.  I'll meet you later "
                   "and we'll talk about our...plans.  Goodbye.",
                   "Never mind, I was just joking.  Goodbye!"),
        },
        {
            replies(1, 3, "'Certainly, good sir.  Sit down!  Have a drink!'"),
            replies(2, 3, "'I think he's a very good mayor, and I like him!'"),
            replies(2, 4, "'Oh, okay.  Goodbye friend!' He says in a cheerful voice.  You scowl at him.", End::Kept),
            replies(3, 3,
                    "'What?  What are you talking about?  I don't know what you're talking about.' You notice the "
                    "bar tender paying attention to your conversation. You smile."),
            replies(3, 4, "'Um...well, okay...goodbye.'", End::Cleared),
            replies(4, 3,
                    "'Our plans?  What?  I find you very confusing, sir.  Is this a joke?  I just don't get it!  "
                    "Oh, you're leaving?  Um...goodbye.'",
                    End::Kept)
                .doingAfter([] { frame::GameState.BarPlot = 1; }),
            replies(4, 4, "'Oh...ha ha...um, okay.  Goodbye.'", End::Cleared),
        },
    };
    return s;
}

}  // namespace dialogues
