/*
 * Checks that a camera photo is encoded as JPEG, narrowed to the given width with its proportions
 * kept, never enlarged, and smaller in bytes at a lower quality.
 */
#include "core/widgets/camera/camera_photo_picker.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

using namespace tarvo;

namespace {

// With no file name to go by, the reader detects the format from the bytes themselves; it also
// opens the buffer.
QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format(), "jpeg");
    return reader.read();
}

}  // namespace

TEST(CameraPhotoPicker, APhotoIsWrittenAsJpegAtMost1600Wide) {
    const struct {
        QSize taken;
        // Only the width is limited: 3200 by 2400 halves, a 1600 tall portrait stays, and 1601 by
        // 10 keeps height 10 because 9.99 rounds up.
        QSize written;
    } cases[] = {{{3200, 2400}, {1600, 1200}}, {{1200, 1600}, {1200, 1600}}, {{1601, 10}, {1600, 10}}};
    for (const auto& c : cases) {
        QImage photo(c.taken, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        const QByteArray bytes = compressCameraPhoto(photo, 1600, 70);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(decoded(bytes).size(), c.written);
    }
    // A null image gives empty bytes rather than a broken file.
    EXPECT_TRUE(compressCameraPhoto(QImage(), 1600, 70).isEmpty());

    // A flat colour compresses well at any quality; this pattern changes from pixel to pixel, so
    // quality shows in the size.
    QImage busy(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < busy.height(); ++y)
        for (int x = 0; x < busy.width(); ++x) busy.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    EXPECT_LT(compressCameraPhoto(busy, 1600, 70).size(), compressCameraPhoto(busy, 1600, 100).size());
}
