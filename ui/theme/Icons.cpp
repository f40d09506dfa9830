/*
 * Makes icon URLs and answers them by drawing the SVG in the colour that the URL carries. Url and
 * requestImage must agree on the form of the id, and create must register the provider under the
 * same "icon" that the URLs name.
 */
#include "ui/theme/Icons.h"

#include <QFile>
#include <QPainter>
#include <QQuickImageProvider>
#include <QSvgRenderer>

namespace {

/// Serves "image://icon/<name>/<aarrggbb>".
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QFile file(":/assets/icons/" + id.section('/', 0, 0) + ".svg");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QColor color("#" + id.section('/', 1));
        // color.name() is #rrggbb without alpha, so alpha is applied as the painter's opacity:
        // 80ff0000 draws in #ff0000 at about 0.5.
        QSvgRenderer drawing(file.readAll().replace("currentColor", color.name().toLatin1()));

        *size = requestedSize.isEmpty() ? drawing.defaultSize() : requestedSize;
        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, which would show around the lines.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setOpacity(color.alphaF());
        drawing.render(&painter);
        return image;
    }
};

} // namespace

Icons* Icons::create(QQmlEngine* engine, QJSEngine*) {
    // The engine takes ownership of the provider.
    engine->addImageProvider("icon", new IconProvider);
    return new Icons;
}

// mid(1) drops the "#", which would begin a URL's fragment; requestImage puts it back.
QUrl Icons::Url(const QString& name, const QColor& color) const {
    return name.isEmpty() ? QUrl() : QUrl("image://icon/" + name + "/" + color.name(QColor::HexArgb).mid(1));
}
