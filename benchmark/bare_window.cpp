// The yardstick: a bare Qt Widgets window of the title window's size, one
// label and five buttons, ended right after its first paint.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::endAtFirstPaint();
    QWidget window;
    window.setWindowTitle("Bare");
    window.setFixedSize(540, 394);
    auto* label = new QLabel("Kestrune", &window);
    label->setGeometry(176, 24, 241, 65);
    const char* captions[] = {"&New Game", "&Load Game", "&Story", "&About", "E&xit"};
    for (int i = 0; i < 5; ++i) (new QPushButton(captions[i], &window))->setGeometry(24 + 96 * i, 344, 97, 33);
    window.show();
    return QApplication::exec();
}
