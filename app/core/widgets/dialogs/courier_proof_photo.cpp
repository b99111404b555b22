/*
 * Lets the user choose an image file and turns it into a JPEG of bounded dimensions.
 * pickCourierProofPhoto() awaits the file dialog, then reads and compresses the file off the
 * calling thread. Compression reports any failure as empty bytes, which the picker turns into an
 * exception with a message for the user; a cancelled dialog gives an empty result instead.
 */
#include "core/widgets/dialogs/courier_proof_photo.h"

#include "core/localization/app_localization_context.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>

namespace tarvo {

namespace {

// Far above any phone photo; a bigger file is not read at all.
constexpr qint64 proofPhotoReadLimit = 64LL * 1024 * 1024;

}  // namespace

QByteArray compressCourierProofPhoto(const QByteArray& source) {
    QBuffer input;
    input.setData(source);
    QImageReader reader(&input);
    // Applies the orientation stored in the photo's metadata to the pixels; otherwise a photo
    // taken with the phone turned could come out sideways.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // Only shrinks, keeping the proportions: with a side of 1000, 4000 x 3000 becomes 1000 x 750,
    // while 800 x 600 stays as it is.
    if (image.width() > courierProofPhotoSide || image.height() > courierProofPhotoSide)
        image = image.scaled(courierProofPhotoSide, courierProofPhotoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer output(&bytes);
    output.open(QIODevice::WriteOnly);
    if (!image.save(&output, "JPEG", courierProofPhotoQuality)) return {};
    return bytes;
}

QCoro::Task<std::optional<CourierProofPhoto>> pickCourierProofPhoto(QWidget* context) {
    const QString unusable = trText(u"الصورة متجهزتش. اتأكد إن الكاميرا مسموح لها وجرب تاني."_s,
                                    u"Could not process image. Please check camera permissions and try again."_s);
    const QString tooLarge = trText(u"الصورة كبيرة (أكتر من 4 ميجا). اختار صورة أصغر."_s,
                                    u"Image exceeds 4 MB after compression. Please select a smaller image."_s);
    FileDialogRequest request;
    request.parent = context;
    request.title = trText(u"اختيار من معرض الصور"_s, u"Choose from Gallery"_s);
    request.nameFilters = {trText(u"الصور (*.jpg *.jpeg *.png *.webp *.heic)"_s, u"Images (*.jpg *.jpeg *.png *.webp *.heic)"_s)};
    std::optional<QString> path;
    try {
        path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(request));
    } catch (...) {
        // Any failure of the dialog reaches the caller as this one exception type.
        throw CourierProofPhotoException(unusable);
    }
    if (!path) co_return std::nullopt;
    const QByteArray bytes = co_await runOffThread([file = *path] {
        QFile source(file);
        // The size is checked before readAll(), so an oversized file never fills memory. It ends
        // as empty bytes, like a file that can't be opened or decoded.
        if (!source.open(QIODevice::ReadOnly) || source.size() > proofPhotoReadLimit) return QByteArray();
        return compressCourierProofPhoto(source.readAll());
    });
    if (bytes.isEmpty()) throw CourierProofPhotoException(unusable);
    // Measures the compressed bytes, so a source above the limit passes if its JPEG fits.
    if (!courierProofPhotoFits(bytes.size())) throw CourierProofPhotoException(tooLarge);
    co_return CourierProofPhoto{bytes, QFileInfo(*path).fileName()};
}

}  // namespace tarvo
