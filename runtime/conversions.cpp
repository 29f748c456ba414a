#include "runtime/conversions.h"

#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>

namespace rt {

namespace {

// Whether a number that from_chars finds out of range is too small for a
// double rather than too large: its first significant digit lies left or
// right of the point, after the exponent. `s` is digits with at most one
// point, then an exponent; no sign.
bool tooSmallForADouble(std::string_view s) {
    const size_t e = s.find_first_of("eE");
    const std::string_view digits = s.substr(0, e);
    long long exponent = 0;  // held far below overflow: any value this large is out of range anyway
    if (e != std::string_view::npos) {
        std::string_view x = s.substr(e + 1);
        const bool negative = !x.empty() && x.front() == '-';
        if (!x.empty() && (x.front() == '-' || x.front() == '+')) x.remove_prefix(1);
        for (char c : x) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return true;  // all zeros: never out of range
    // The place of the first significant digit: 0 for the units, -1 for tenths.
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return place + exponent < 0;
}

}  // namespace

// Read with from_chars, which knows no locale: a point is the decimal
// separator on every desktop.
std::optional<double> textToNumber(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    size_t end = text.find_last_not_of(" \t") + 1;
    std::string_view s(text.data() + begin, end - begin);
    // Digits, one point, an exponent: no hexadecimal, "inf" or "nan".
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return std::nullopt;
    // One plus sign may lead, as for minus; from_chars takes only the minus.
    if (s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) return std::nullopt;
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (stop != s.data() + s.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is no number.
        const bool negative = s.front() == '-';
        if (!tooSmallForADouble(negative ? s.substr(1) : s)) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Written with to_chars, which knows no locale either.
std::string numberToText(double value) {
    char buffer[64];
    std::to_chars_result written;
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    else
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, written.ptr);
    return text == "-0" ? "0" : text;
}

std::optional<std::int32_t> toInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default mode: halves go to the even neighbour
    if (rounded < std::numeric_limits<std::int32_t>::min() || rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

namespace {
std::mt19937& generator() {
    static std::mt19937 g(12345u);
    return g;
}
std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}
}  // namespace

// The timer reading keeps its fraction of a second, so that two rolls within
// one second do not come out the same.
void randomize() { generator().seed(static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay())); }

double rnd() {
    if (source()) return source()();
    return generator()() / 4294967296.0;  // 32 random bits: always below 1
}

void setRandomSource(std::function<double()> s) { source() = std::move(s); }

}  // namespace rt
