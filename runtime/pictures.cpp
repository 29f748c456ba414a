#include "runtime/pictures.h"

#include <QDomDocument>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

namespace rt {
namespace {

// Leaves out every optional layer ("opt-..." ids) that the picture does not show.
void dropHiddenLayers(QDomElement e, const std::vector<std::string>& show) {
    for (QDomElement child = e.firstChildElement(); !child.isNull();) {
        QDomElement next = child.nextSiblingElement();
        const std::string id = child.attribute("id").toStdString();
        const bool optional = id.rfind("opt-", 0) == 0;
        if (optional && std::find(show.begin(), show.end(), id) == show.end())
            e.removeChild(child);
        else
            dropHiddenLayers(child, show);
        child = next;
    }
}

QImage render(const Picture& p, double scale = 1.0) {
    QFile file(QString::fromStdString(p.svg));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDomDocument doc;
    if (!doc.setContent(&file)) return {};
    dropHiddenLayers(doc.documentElement(), p.show);

    QSvgRenderer renderer(doc.toByteArray());
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize() * scale;
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!p.crop) return whole;
    const Rect& c = *p.crop;
    return whole.copy(QRectF(c.left * scale, c.top * scale, c.width * scale, c.height * scale).toRect());
}

std::string keyOf(const Picture& p) {
    std::string key = p.svg;
    for (const auto& s : p.show) key.append("|").append(s);
    if (p.crop) {
        for (int v : {p.crop->left, p.crop->top, p.crop->width, p.crop->height}) key.append("@").append(std::to_string(v));
    }
    return key;
}

}  // namespace

QImage imageFor(const Picture& p) {
    static std::map<std::string, QImage> cache;
    if (p.empty()) return {};
    const std::string key = keyOf(p);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, render(p)).first;
    return it->second;
}

QImage imageFor(const Picture& p, double scale) { return p.empty() ? QImage() : render(p, scale); }

QPixmap pixmapFor(const Picture& p) {
    const QImage img = imageFor(p);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}

}  // namespace rt
