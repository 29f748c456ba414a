// svg2png IN.svg OUT.png [--show opt-a,opt-b] [--crop x,y,w,h] [--scale s]
// Draws a picture exactly as the game draws it from its SVG, so that artwork
// and its cut-outs can be checked by eye while they are made. Given an OUT
// ending in ".pixels", it writes the game's own raster instead, as the build
// does for every drawing. A picture without any transparent pixel is kept
// without an alpha channel, which the game then draws without blending.
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>
#include <cstdlib>
#include <iostream>

#include "runtime/pictures.h"

namespace {

bool opaque(const QImage& img) {
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Run by the build for every picture: where the build runs there may be
    // no session, and that is no news.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (!msg.startsWith("QStandardPaths:")) std::cerr << msg.toStdString() << "\n";
        if (type == QtFatalMsg) std::abort();
    });
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "usage: svg2png IN.svg OUT.png|OUT.pixels [--show ids] [--crop x,y,w,h] [--scale s]\n";
        return 2;
    }
    rt::Picture p = rt::svg(args[1].toStdString());
    double scale = 1.0;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--show") {
            for (const QString& id : args[i + 1].split(',', Qt::SkipEmptyParts)) p.show.push_back(id.toStdString());
        } else if (args[i] == "--crop") {
            const QStringList v = args[i + 1].split(',');
            if (v.size() == 4) p.crop = rt::Rect{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()};
        } else if (args[i] == "--scale") {
            scale = args[i + 1].toDouble();
        }
    }
    QImage img = rt::drawSvg(p, scale);
    if (img.isNull()) {
        std::cerr << "could not draw " << args[1].toStdString() << "\n";
        return 1;
    }
    if (opaque(img)) img = img.convertToFormat(QImage::Format_RGB32);
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly)) return 1;
    const bool written = args[2].endsWith(".pixels") ? out.write(rt::rasterBytes(img)) > 0 : img.save(&out, "PNG");
    return written && out.commit() ? 0 : 1;
}
