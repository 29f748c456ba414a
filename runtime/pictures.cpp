#include "runtime/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <list>
#include <map>

namespace rt {
namespace {

std::vector<std::string> shownLayers(const Picture& p) {
    std::vector<std::string> show = p.show;
    std::sort(show.begin(), show.end());
    show.erase(std::unique(show.begin(), show.end()), show.end());
    return show;
}

// The drawing without the optional layers ("opt-..." ids) that the picture
// does not show; an optional group's content goes with it.
QByteArray withoutHiddenLayers(QIODevice& svg, const std::vector<std::string>& show) {
    QByteArray out;
    QXmlStreamReader in(&svg);
    QXmlStreamWriter writer(&out);
    int skipping = 0;  // depth inside a group left out
    while (!in.atEnd()) {
        in.readNext();
        if (in.hasError()) return {};
        if (skipping > 0) {
            if (in.isStartElement()) ++skipping;
            if (in.isEndElement()) --skipping;
            continue;
        }
        if (in.isStartElement()) {
            const std::string id = in.attributes().value("id").toString().toStdString();
            if (id.rfind("opt-", 0) == 0 && std::find(show.begin(), show.end(), id) == show.end()) {
                skipping = 1;
                continue;
            }
        }
        writer.writeCurrentToken(in);
    }
    return out;
}

QRect scaled(const Rect& crop, double ratio) {
    return QRectF(crop.left * ratio, crop.top * ratio, crop.width * ratio, crop.height * ratio).toRect();
}

// The whole drawing (`p` has no crop) with its layers, at `ratio`: the
// build's raster where there is one for that ratio, else drawn from the SVG.
QImage wholeAt(const Picture& p, double ratio) {
    if (ratio == 1.0 || ratio == 2.0) {
        const QResource raster(rasterName(p, int(ratio)));
        if (raster.isValid()) {
            QImage img = rasterImage(raster.uncompressedData());
            if (!img.isNull()) return img;
        }
    }
    return drawSvg(p, ratio);
}

QPixmap wholePixmap(const Picture& p, double ratio) {
    if (ratio > 1.0 && ratio < 2.0) {
        const QImage twice = wholeAt(p, 2.0);
        const QSize size = (QSizeF(twice.size()) * (ratio / 2.0)).toSize();
        return QPixmap::fromImage(twice.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return QPixmap::fromImage(wholeAt(p, ratio));
}

// Pictures made so far, the most recently used first, up to a budget of
// pixel memory. A window holds its own pictures while it is loaded (they
// share their pixels with the cache), so the budget bounds only what is kept
// for windows opened later.
class PictureCache {
public:
    static constexpr qint64 kBudgetBytes = 24LL << 20;  // every picture at one pixel to a unit

    const QPixmap* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }
    bool fits(qint64 bytes) const { return bytes_ + bytes <= kBudgetBytes; }
    void put(const std::string& key, const QPixmap& pm) {
        entries_.emplace_front(key, pm);
        index_[key] = entries_.begin();
        bytes_ += bytesOf(pm);
        while (bytes_ > kBudgetBytes && entries_.size() > 1) {
            bytes_ -= bytesOf(entries_.back().second);
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }

private:
    static qint64 bytesOf(const QPixmap& pm) { return qint64(pm.width()) * pm.height() * 4; }
    std::list<std::pair<std::string, QPixmap>> entries_;
    std::map<std::string, std::list<std::pair<std::string, QPixmap>>::iterator> index_;
    qint64 bytes_ = 0;
};

PictureCache& cache() {
    static PictureCache c;
    return c;
}

std::string keyOf(const Picture& p, double ratio) {
    std::string key = p.svg;
    for (const auto& s : shownLayers(p)) key.append("|").append(s);
    if (p.crop) {
        for (int v : {p.crop->left, p.crop->top, p.crop->width, p.crop->height}) key.append("@").append(std::to_string(v));
    }
    return key.append("x").append(std::to_string(ratio));
}

// The ratio that the pictures are drawn at: the screens' highest. Between one
// and two the double raster is scaled down once, smoothly; above two the SVG
// is drawn at that ratio.
double screenRatio() {
    const double r = qApp ? qApp->devicePixelRatio() : 1.0;
    return r > 0 ? r : 1.0;
}

}  // namespace

QString rasterName(const Picture& p, int ratio) {
    QString name = ":/pictures/" + QFileInfo(QString::fromStdString(p.svg)).completeBaseName();
    for (const std::string& id : shownLayers(p)) name += "+" + QString::fromStdString(id);
    return name + (ratio == 2 ? "@2x.pixels" : ".pixels");
}

namespace {
constexpr char kMagic[4] = {'K', 'P', 'I', 'X'};
constexpr int kHeader = 16;
}  // namespace

QByteArray rasterBytes(const QImage& source) {
    const QImage img = source.format() == QImage::Format_RGB32 ? source
                                                                : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray out(kMagic, 4);
    for (quint32 v : {quint32(img.width()), quint32(img.height()), quint32(img.format())}) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    }
    for (int y = 0; y < img.height(); ++y) out.append(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4);
    return out;
}

QImage rasterImage(const QByteArray& bytes) {
    if (bytes.size() < kHeader || !bytes.startsWith(QByteArray(kMagic, 4))) return {};
    auto field = [&](int i) { return qFromLittleEndian<quint32>(bytes.constData() + 4 + 4 * i); };
    const quint32 width = field(0), height = field(1), format = field(2);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    if (bytes.size() != kHeader + qsizetype(width) * height * 4) return {};
    // The image keeps the unpacked bytes and uses them as they are.
    auto* kept = new QByteArray(bytes);
    return QImage(reinterpret_cast<const uchar*>(kept->constData() + kHeader), int(width), int(height), int(width) * 4,
                  QImage::Format(format), [](void* b) { delete static_cast<QByteArray*>(b); }, kept);
}

QImage drawSvg(const Picture& p, double scale) {
    if (p.empty()) return {};
    QFile file(QString::fromStdString(p.svg));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray svg = withoutHiddenLayers(file, shownLayers(p));
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize() * scale;
    QImage whole(size, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return p.crop ? whole.copy(scaled(*p.crop, scale)) : whole;
}

QPixmap pixmapFor(const Picture& p, double ratio) {
    if (p.empty()) return {};
    const std::string key = keyOf(p, ratio);
    if (const QPixmap* kept = cache().find(key)) return *kept;

    QPixmap made;
    if (p.crop) {
        // Cut from the whole picture with the same layers: the one its own
        // window already shows, or else one decoded for the cut alone.
        Picture whole = p;
        whole.crop.reset();
        const QPixmap* kept = cache().find(keyOf(whole, ratio));
        made = (kept ? *kept : wholePixmap(whole, ratio)).copy(scaled(*p.crop, ratio));
    } else {
        made = wholePixmap(p, ratio);
    }
    if (made.isNull()) return {};
    made.setDevicePixelRatio(ratio);
    cache().put(key, made);
    return made;
}

QPixmap pixmapFor(const Picture& p) { return pixmapFor(p, screenRatio()); }

void pixmapAhead(const Picture& p) {
    if (p.empty()) return;
    const double ratio = screenRatio();
    if (cache().find(keyOf(p, ratio))) return;
    // Its size, from the build's raster at one to one.
    qint64 bytes = p.crop ? qint64(p.crop->width) * p.crop->height * 4 : QResource(rasterName(p, 1)).uncompressedSize() - kHeader;
    if (bytes <= 0 || !cache().fits(qint64(bytes * ratio * ratio))) return;
    pixmapFor(p, ratio);
}

QIcon iconFor(const Picture& p) {
    QIcon icon;
    for (double ratio : {1.0, 2.0}) icon.addPixmap(pixmapFor(p, ratio));
    return icon;
}

QImage imageFor(const Picture& p) {
    QImage img = pixmapFor(p, 1.0).toImage();
    img.setDevicePixelRatio(1.0);
    return img;
}

}  // namespace rt
