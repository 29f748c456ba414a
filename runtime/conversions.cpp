#include "runtime/conversions.h"

#include <QTime>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <sstream>

namespace rt {

std::optional<double> textToNumber(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    size_t end = text.find_last_not_of(" \t") + 1;
    const std::string s = text.substr(begin, end - begin);
    // Digits, one point, an exponent: no hexadecimal, "inf" or "nan".
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' ||
              c == 'E'))
            return std::nullopt;
    char* stop = nullptr;
    const double value = std::strtod(s.c_str(), &stop);
    if (stop != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string numberToText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::ostringstream out;
        out.precision(0);
        out << std::fixed << value;
        return out.str() == "-0" ? "0" : out.str();
    }
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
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
