#pragma once
// The folder of its own that the random play saves in and loads from: a
// saved game in each scene, junk, a cut file, one too big, a pipe, a link
// to /dev/zero and a folder. It is the current folder while the play
// runs, and its paths are relative to it: a path the game shows is the
// same from run to run, and so is every width measured of it.

#include <QTemporaryDir>
#include <string>

namespace monkey {

class Pick;

class PlayFolder {
public:
    PlayFolder();
    ~PlayFolder();
    bool isValid() const { return dir_.isValid(); }
    // A path in the folder: one of the files, a new name, one in a folder
    // that is not there, or none.
    std::string somePath(Pick& pick) const;
    // Whether `path` names a file in the folder (or in a folder in it),
    // with no way out of it.
    bool holds(const QString& path) const;

private:
    QTemporaryDir dir_;
    QString before_;  // the current folder before
};

}  // namespace monkey
