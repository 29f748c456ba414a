#include "runtime/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "runtime/blocking.h"

namespace rt {
namespace {

// Not owned: the object set here must outlive its use.
MessageBoxes*& scripted() {
    static MessageBoxes* boxes = nullptr;
    return boxes;
}

int showOnScreen(const std::string& text, int style, const std::string& title) {
    // The box belongs to no window, so that no unload can free it while it
    // waits; it only sits over the window that was active.
    QWidget* over = QApplication::activeWindow();
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    switch (style & 0x70) {
        case 16: box.setIcon(QMessageBox::Critical); break;
        case 32: box.setIcon(QMessageBox::Question); break;
        case 48: box.setIcon(QMessageBox::Warning); break;
        case 64: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    if (over && over->windowHandle()) {
        box.winId();  // makes the box's native window, to set its transient parent
        box.windowHandle()->setTransientParent(over->windowHandle());
    }
    const detail::BoxOpen up(&box);
    if ((style & 0x7) == 4) {
        QPushButton* yes = box.addButton(QMessageBox::Yes);
        QPushButton* no = box.addButton(QMessageBox::No);
        box.setDefaultButton((style & 0x300) == 256 ? no : yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? kYes : kNo;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    return kOk;
}

}  // namespace

void setMessageBoxes(MessageBoxes* boxes) { scripted() = boxes; }

int msgBox(const std::string& text, int style, const std::string& title) {
    if (scripted()) {
        const detail::BoxOpen up;
        return scripted()->show(text, style, title);
    }
    return showOnScreen(text, style, title);
}

}  // namespace rt
