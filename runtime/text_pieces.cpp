#include "runtime/text_pieces.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace rt::detail {
namespace {

bool isLineBreak(const QString& text, int i) {
    const QChar c = text[i];
    if (c == u'\r') return i + 1 == text.size() || text[i + 1] != u'\n';  // CR LF breaks once, after the LF
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Where one piece ends and the next begins, 0 and the length included, and
// where the pieces begin that are items of their own (words, sentences,
// lines) rather than what lies between them.
struct Edges {
    std::vector<int> all;
    std::vector<int> itemStarts;
};

Edges edgesOf(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = int(text.size());
    Edges e;
    e.all.push_back(0);
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
        e.itemStarts.push_back(0);
        for (int i = 0; i < length; ++i)
            if (isLineBreak(text, i)) {
                e.all.push_back(i + 1);
                e.itemStarts.push_back(i + 1);  // the end too, after a last break: an empty line
            }
    } else if (boundary != QAccessible::NoBoundary) {
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        const auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        QTextBoundaryFinder finder(type, text);
        // The finder answers -1 once it runs off the end; every step must
        // also move on, or the walk would never end.
        for (int at = int(finder.toNextBoundary()), last = 0; at > last && at <= length;
             last = at, at = int(finder.toNextBoundary())) {
            const auto reasons = finder.boundaryReasons();
            if (type == QTextBoundaryFinder::Grapheme || (reasons & itemEdge)) e.all.push_back(at);
            if (reasons & QTextBoundaryFinder::StartOfItem) e.itemStarts.push_back(at);
        }
        finder.toStart();
        if (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem) e.itemStarts.insert(e.itemStarts.begin(), 0);
    }
    if (e.all.back() != length) e.all.push_back(length);
    return e;
}

TextPiece piece(const QString& text, int start, int end) { return {text.mid(start, end - start), start, end}; }

TextPiece pieceAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, const Edges& e) {
    const int length = int(text.size());
    if (offset < length) {
        const auto next = std::upper_bound(e.all.begin(), e.all.end(), offset);
        return piece(text, *(next - 1), *next);
    }
    // At the end no character stands; a reader asks there for the word or
    // line it has just finished.
    if (boundary == QAccessible::CharBoundary) return piece(text, length, length);
    if (boundary == QAccessible::NoBoundary || e.itemStarts.empty()) return piece(text, 0, length);
    return piece(text, e.itemStarts.back(), length);
}

}  // namespace

TextPiece textPiece(const QString& text, int offset, int cursor, QAccessible::TextBoundaryType boundary,
                    Around which) {
    const int length = int(text.size());
    if (offset == -1) offset = length;
    if (offset == -2) offset = std::clamp(cursor, 0, length);
    if (offset < 0 || offset > length) return {};
    const Edges e = edgesOf(text, boundary);
    const TextPiece at = pieceAt(text, offset, boundary, e);
    switch (which) {
        case Around::At:
            return at;
        case Around::Before: {
            if (at.start == 0) return piece(text, 0, 0);
            const auto start = std::lower_bound(e.all.begin(), e.all.end(), at.start);
            return piece(text, *(start - 1), at.start);
        }
        case Around::After: {
            if (at.end == length) return piece(text, length, length);
            const auto end = std::upper_bound(e.all.begin(), e.all.end(), at.end);
            return piece(text, at.end, *end);
        }
    }
    return {};
}

}  // namespace rt::detail
