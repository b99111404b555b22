#pragma once

#include <QtCore/QBuffer>
#include <QtGui/QColor>
#include <QtGui/QImage>

namespace tarvo {

// A PNG of one colour, as a server would send it.
inline QByteArray pngBytes(QColor colour, QSize size = QSize(256, 256)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace tarvo
