// What the player and the mayor say. Only the warning carried through to
// its end gets the player thrown out, which the mayor's outburst needs.
#include "dialogues/dialogue_windows.h"
#include "frame/game_state.h"

namespace dialogues {

using End = Script::End;

// Choice 3 carries the talk on at steps 1, 3 and 4, but at step 2 it is small talk that ends it,
// and choice 4 leads on instead. The way to the warning's end is therefore 3, 4, 3, 3, 3 for steps
// 1 to 5. Step 3 empties label 5 and steps 4 and 5 give it no text, so it stays empty and has no
// replies after step 2. Each pair of step and choice occurs once, so no row needs a condition.
const Script& TalkingToMayorForm::script() const {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The action at step 5 captures nothing and writes to the global record; a captured
    // form would tie the shared script to one window.
    static const Script s{
        "Hello, Mr. Mayor.",
        {
            offers(2, "Oh, I was just dropping in to say hi.", "I have some important news.", "Never mind.  Goodbye."),
            offers(3, "I have to warn you, your days as mayor are numbered.", "Um, never mind.  Goodbye.", ""),
            offers(4,
                   "I mean that there are those who would rather not see you as mayor, and they are prepared "
                   "to...shall we say...do away with you if necessary.",
                   "Heh heh!  I was just joking!  Goodbye!"),
            offers(5,
                   "Maybe, maybe not.  Anyway, I'm just here to warn you that you're up against some pretty tough "
                   "espionage, and that it would be wise to resign right now.",
                   "Forget it.  I was just joking.  See ya."),
        },
        {
            replies(1, 3, "'Oh.  Hello.  Who are you?'"),
            replies(2, 3,
                    "'Oh, okay, you happy citizen!  Glad to see you're...um...happy!  Well, I'm awfully busy right "
                    "now, so see you later!'",
                    End::Cleared),
            replies(2, 4, "He looks intrigued. 'Oh really?' he says. 'And what would that be?'"),
            replies(2, 5, "'Okay, glad you could drop by.  See you later.'", End::Cleared),
            replies(3, 3, "The Mayor's face lights up. 'Oh really?' he says. 'Please elaborate.'"),
            replies(3, 4, "'Oh!  Well, okay.  See you later!  Goodbye!'", End::Cleared),
            replies(4, 3,
                    "The Mayor frowns. 'Hmmm,' he says. 'And are you planning to aid whoever is planning to do "
                    "this?'"),
            replies(4, 4, "'Well, okay, you scurvy little person.'", End::Cleared),
            replies(5, 3,
                    "'Uh huh.  Whatever.  I'll have you know that I'm very good at espionage, and am known for "
                    "uncovering plots against me.  Now get out.'",
                    End::Cleared)
                .doingWithin([] { frame::GameState.MayorTalked = 1; }),
            replies(5, 4,
                    "'All right, whatever.  You don't scare me.  Goodbye.' He bends back down over his papers.'",
                    End::Cleared),
        },
    };
    return s;
}

}  // namespace dialogues
