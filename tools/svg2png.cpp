// svg2png IN.svg OUT.png [--show opt-a,opt-b] [--crop x,y,w,h] [--scale s]
// Draws a picture exactly as the game does, so artwork and its cut-outs can
// be checked by eye while they are made.
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <iostream>

#include "runtime/pictures.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cerr << "usage: svg2png IN.svg OUT.png [--show ids] [--crop x,y,w,h] [--scale s]\n";
        return 2;
    }
    rt::Picture p = rt::svg(args[1].toStdString());
    double scale = 1.0;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        if (args[i] == "--show") {
            for (const QString& id : args[i + 1].split(',')) p.show.push_back(id.toStdString());
        } else if (args[i] == "--crop") {
            const QStringList v = args[i + 1].split(',');
            if (v.size() == 4) p.crop = rt::Rect{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()};
        } else if (args[i] == "--scale") {
            scale = args[i + 1].toDouble();
        }
    }
    const QImage img = rt::imageFor(p, scale);
    if (img.isNull()) {
        std::cerr << "could not draw " << args[1].toStdString() << "\n";
        return 1;
    }
    return img.save(args[2]) ? 0 : 1;
}
