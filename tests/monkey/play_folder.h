#pragma once
// The folder of its own that the random play saves in and loads from: a
// saved game in each scene, junk, a cut file, one too big, a pipe, a link
// to /dev/zero and a folder.

#include <QTemporaryDir>
#include <string>

namespace monkey {

class Pick;

class PlayFolder {
public:
    PlayFolder();
    bool isValid() const { return dir_.isValid(); }
    // A path in the folder: one of the files, a new name, one in a folder
    // that is not there, or the folder itself.
    std::string somePath(Pick& pick) const;
    // Whether `path` names a file in the folder (or in a folder in it),
    // with no way out of it.
    bool holds(const QString& path) const;

private:
    QTemporaryDir dir_;
};

}  // namespace monkey
