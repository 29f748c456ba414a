#pragma once
// Files at a path the player types. Such a path may name anything: a pipe
// that nobody writes to, a device that never ends, a folder. Only regular
// files (or links to them) are read or written, and nothing here can block
// on what the path names or read without bound.

#include <cstddef>
#include <string>

namespace rt {

// Replaces the whole content of the file at `path`, or makes the file: the
// text goes into a new file beside it, is synced, and takes the old file's
// place only when all of it is written. On any failure the old file stays as
// it was and the new one is gone. A link is followed and its target
// replaced. False when nothing could be written: an empty path, a missing or
// unwritable folder, a path that names no regular file, a full disk.
bool replaceFile(const std::string& path, const std::string& text);

// The start of a file, read up to its first line feed.
struct FileStart {
    enum class Status {
        Read,        // `text` holds the file up to and with its first line feed, or all of it if it has none
        Unreadable,  // no such file, no regular file, or no right to read it
        TooLong,     // `cap` bytes came without a line feed
    };
    Status status = Status::Unreadable;
    std::string text;
};
FileStart readUpToLineEnd(const std::string& path, std::size_t cap);

}  // namespace rt
