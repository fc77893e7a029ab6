// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture.h"

#include <QApplication>
#include <QAtomicInteger>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace lorvane::toolkit {

namespace {

// A picture drawn from its SVG file, parsed once. Qt's own SVG engine parses the file again to
// size it and for each size and look it draws, three times before a window's first frame; this
// draws the same pixels: the file rendered at the size asked, the other looks made by the style.
class SvgPicture final : public QIconEngine
{
public:
    explicit SvgPicture(const QString &fileName)
        : m_source(std::make_shared<Source>(fileName))
    { }

    QIconEngine *clone() const override { return new SvgPicture(*this); }
    bool isNull() override { return !m_source->renderer.isValid(); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (isNull())
            return {};
        QSize actual = m_source->renderer.defaultSize();
        actual.scale(size, Qt::KeepAspectRatio);
        return actual.isEmpty() ? QSize() : actual;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        const QString key = QStringLiteral("lorvane_picture_%1_%2x%3_%4")
                                .arg(m_source->serial)
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_source->renderer.render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(std::move(image));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap look
                = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !look.isNull())
                pixmap = look;
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    // Shared by copies of the icon; the serial keeps its pixmaps apart in Qt's cache.
    struct Source
    {
        explicit Source(const QString &fileName)
            : renderer(fileName)
        { }
        QSvgRenderer renderer;
        const int serial = nextSerial.fetchAndAddRelaxed(1);
        static inline QAtomicInteger<int> nextSerial;
    };
    std::shared_ptr<Source> m_source;
};

// The pictures for the whole run. Qt caches the pixmaps drawn from an icon under that icon's own
// key: a fresh icon for each new window would add fresh copies to the cache at each opening.
class Pictures : public QObject
{
public:
    using QObject::QObject;
    QHash<QString, QIcon> icons;
};

} // namespace

QIcon picture(const char *name)
{
    static QPointer<Pictures> pictures;
    if (!pictures)
        pictures = new Pictures(QCoreApplication::instance());
    QIcon &icon = pictures->icons[QLatin1String(name)];
    if (icon.isNull())
        icon = QIcon(new SvgPicture(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name))));
    return icon;
}

} // namespace lorvane::toolkit
