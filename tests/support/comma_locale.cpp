/*
 * Builds a German locale in a temporary folder and switches the whole process to it and back.
 * prepare has to succeed first, since enter points LOCPATH at the folder it made. enter saves
 * three environment variables in file-level state, and leave restores them from there, so the two
 * must be called in pairs and cannot be nested.
 */
#include "support/comma_locale.h"

#include <unistd.h>

#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale>
#include <optional>
#include <stdexcept>

namespace drive {

namespace fs = std::filesystem;

namespace {

const char* const kName = "de_DE.UTF-8";

// The locale's folder, removed when the test program ends.
struct Folder {
    // Stays empty until the temporary folder exists, so that nothing is removed if making it
    // failed.
    fs::path path;
    ~Folder() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

fs::path& folder() {
    static Folder f;
    return f.path;
}

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // For "/usr/bin:/bin" the pieces start at 0 and 9, and the next start, 14, is past the size of
    // 13 and ends the loop.
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((fs::path(dirs.substr(start, end - start)) / tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string CommaDecimalDesktop::prepare(bool& missingTool) {
    missingTool = false;
    // The work runs on the first call only; later calls get the same outcome, and missingTool is
    // worked out from it each time.
    static const std::string outcome = []() -> std::string {
        if (!onPath("localedef")) return "localedef is not installed";
        char pattern[] = "/tmp/kestrune-locales-XXXXXX";
        if (!::mkdtemp(pattern)) return "no temporary folder for the locale";
        folder() = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder() / kName).string() + "' >/dev/null 2>&1";
        const int code = std::system(command.c_str());
        // Success is judged by whether the locale is there, and the exit code only goes into the
        // message.
        if (!fs::exists(folder() / kName))
            return "localedef could not make " + std::string(kName) + " (exit " + std::to_string(code) +
                   "); is the locales package installed?";
        return "";
    }();
    missingTool = outcome == "localedef is not installed";
    return outcome;
}

namespace {
const char* const kVariables[] = {"LOCPATH", "LC_ALL", "LANG"};
// An empty optional marks a variable that was not set, so that leave unsets it instead of leaving
// it blank.
std::optional<std::string> saved[3];
}  // namespace

std::string CommaDecimalDesktop::enter() {
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(kVariables[i]);
        saved[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    ::setenv("LOCPATH", folder().c_str(), 1);
    ::setenv("LC_ALL", kName, 1);
    ::setenv("LANG", kName, 1);
    // What QCoreApplication does with the desktop's settings at start-up.
    if (!std::setlocale(LC_ALL, "")) return std::string("setlocale refuses ") + kName;
    if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) return "the locale has no decimal comma";
    try {
        std::locale::global(std::locale(kName));
    } catch (const std::exception& e) {
        return std::string("no C++ locale ") + kName + ": " + e.what();
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return "";
}

void CommaDecimalDesktop::leave() {
    QLocale::setDefault(QLocale::c());
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(kVariables[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(kVariables[i]);
    }
}

}  // namespace drive
