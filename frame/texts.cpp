/*
 * Holds the long texts of the game, two as ready strings and the about text built on request.
 * AboutMessage joins fixed lines around one of two paragraphs of thanks, which share their closing
 * sentences.
 */
#include "frame/texts.h"

namespace frame::texts {

const std::string Story =
    "As a child you were beaten and abused and therefore are evil.  Well, that's what you tell the courts "
    "anyway.  The truth is that you were treated very nicely as a child, and you are evil simply because you "
    "feel like it.  At the age of eighteen you were chased right out of your own town, and ever since then you "
    "have gone from town to town causing mischief, not because you have to, but because you choose to, just as "
    "you have chosen to play this game.  And now you have come to the lovely little town of Vivadevizu.  So go "
    "on then, get out there and do all your evil stuff.";

const std::string Playing =
    "It's really pretty easy to play Kestrune.  Click Look so that the word Look stands in the Control box, "
    "and then click on whatever it is that you want to look at.  Hand and Talk work in just the same way.  To "
    "use an item, open the inventory, click Hand, and then click on the item, so that its name shows in the "
    "Control box.  Then click the thing on the screen that you want to use your item with, and just see what "
    "happens to it.";

namespace {

// The order of these constants matters: they are built from top to bottom, and kThanksTail copies
// this name while being built, as the two paragraphs below copy the tail.
const std::string kMaker = "Brackenfield Softworks";

// The closing sentences that both paragraphs of thanks share.
const std::string kThanksTail =
    "  Version 2.0 is on its way with another town or two for you to ruin.  Feel free to pass this game on to "
    "anybody you like, for free.  If you enjoyed it, please support " + kMaker +
    " by sending a few dollars and your e-mail address to:";

// The tail starts with two blanks of its own, so none is needed after the full stop.
const std::string kThanksAbout =
    "Thank you for playing Kestrune.  If you find any bugs, typos included, please e-mail them to me right away "
    "at bug@example.org." + kThanksTail;

const std::string kThanksLeaving = "So now it's over.  Thank you for playing Kestrune." + kThanksTail;

}  // namespace

std::string AboutMessage(AboutForm form, bool twoLineFeedsAtEnd) {
    const std::string lf = "\n";
    std::string text;
    text += "Kestrune: Velmorrow" + lf;
    text += "Version 1.01" + lf;
    text += "Copyright (c) 1999 " + kMaker + lf;
    text += "http://www.example.org/kestrune/" + lf + lf;
    // The parentheses matter: + binds tighter than ?:, so without them the two line feeds would
    // follow only the leaving paragraph.
    text += (form == AboutForm::About ? kThanksAbout : kThanksLeaving) + lf + lf;
    text += kMaker + lf;
    text += "P.O. Box 0000" + lf;
    text += "Exampleton, Nowhere State" + lf;
    text += "00000" + lf + lf;
    text += "Thank you very much!" + lf + lf;
    text += "Credits:" + lf;
    text += "Design and Programming: Tobias Quillfeather (tobias@example.org)" + lf;
    text += "Graphics: Mira Applewick (mira@example.org)";
    // Without these the text has 16 line feeds, making 13 written lines and 4 blank ones, and ends
    // right after the last credit; with them it has 18.
    if (twoLineFeedsAtEnd) text += lf + lf;
    return text;
}

}  // namespace frame::texts
