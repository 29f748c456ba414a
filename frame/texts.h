#pragma once
// The long texts of the game frame.

#include <string>

namespace frame::texts {

extern const std::string Story;
extern const std::string Playing;

enum class AboutForm { About, Leaving };

// The about and credits text, thirteen lines joined by line feeds. The exit
// and the leaving form end it with two line feeds more.
std::string AboutMessage(AboutForm form, bool twoLineFeedsAtEnd);

}  // namespace frame::texts
