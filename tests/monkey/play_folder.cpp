/*
 * Builds a temporary folder of good, broken and awkward files, makes it the current folder, and
 * offers relative paths into it.
 */
#include "monkey/play_folder.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "monkey/pick.h"

namespace monkey {
namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

}  // namespace

// The first arg fills both %1 places, so scene 5 is saved as "Ann",1,2,1,1,1,1,0,5,300,1.
PlayFolder::PlayFolder() : before_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        dir_.remove();
        return;
    }
    const QString d = ".";
    QDir(d).mkdir("folder");
    // A saved game in each scene, some with the mischief nearly done.
    for (int scene = 1; scene <= 9; ++scene)
        writeFile(d + QString("/scene%1.kst").arg(scene),
                  QString("\"Ann\",%1,%2,%3,1,1,%1,%4,%5,%6,%7\r\n")
                      .arg(scene % 2)
                      .arg(scene % 3)
                      .arg(scene % 2 ? 1 : 0)
                      .arg(scene % 5)
                      .arg(scene)
                      .arg(scene * 60)
                      .arg(scene % 4)
                      .toUtf8());
    writeFile(d + "/junk.kst", "not a saved game at all");
    writeFile(d + "/cut.kst", "\"Ann\",0,0,1");
    // 1100 * 1024 is 1,126,400 bytes, a little over one mebibyte.
    writeFile(d + "/big.kst", QByteArray(1100 * 1024, 'x'));
    ::mkfifo((d + "/fifo").toLocal8Bit().constData(), 0600);
    QFile::link("/dev/zero", d + "/zero");
}

// Leaves the folder before dir_, destroyed after this body, removes it.
PlayFolder::~PlayFolder() { QDir::setCurrent(before_); }

std::string PlayFolder::somePath(Pick& pick) const {
    static const char* const names[] = {"scene1.kst", "scene2.kst", "scene3.kst", "scene4.kst", "scene5.kst",
                                        "scene6.kst", "scene7.kst", "scene8.kst", "scene9.kst", "junk.kst",
                                        "cut.kst",    "big.kst",    "fifo",       "zero",       "folder",
                                        "new.kst",    "new2.kst",   "gone/x.kst", ""};
    return pick.one(names);
}

bool PlayFolder::holds(const QString& path) const {
    // scene1.kst and gone/x.kst pass, and so does an empty path; /x, ../x and a/b/c each fail a
    // different test. A name such as a..b is refused too.
    return !path.startsWith('/') && !path.contains("..") && path.count('/') <= 1;
}

}  // namespace monkey
