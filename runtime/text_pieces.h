#pragma once
// The pieces of a text box's text that a screen reader asks for: the
// character, word, sentence or line at an offset, or the one before or
// after it. Every answer is found in a bounded walk over the text.

#include <QAccessible>
#include <QString>

namespace rt::detail {

struct TextPiece {
    QString text;
    int start = -1;  // -1 and -1: the offset lies outside the text
    int end = -1;
};

enum class Around { At, Before, After };

// `offset` counts in UTF-16 units from the start; -1 means the end of the
// text and -2 the cursor, which stands at `cursor`.
//
// A word is a run of letters or figures, and the blanks and signs between
// two words are a piece of their own, so that inside a word its reading is
// the word itself. At the end of the text, where no character stands, the
// word (or sentence, or line) is the last one, up to the end. A sentence
// takes the blanks after it; a line ends after its line break.
TextPiece textPiece(const QString& text, int offset, int cursor, QAccessible::TextBoundaryType boundary,
                    Around which);

}  // namespace rt::detail
