/*
 * Provides the dialog picker behind the abstract picker type, and turns a still into JPEG bytes in
 * memory.
 */
#include "core/widgets/camera/camera_photo_picker.h"

#include "core/widgets/camera/camera_photo_dialog.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace tarvo {

const Provider<std::shared_ptr<CameraPhotoPicker>> cameraPhotoPickerProvider(
    [](Ref&) -> std::shared_ptr<CameraPhotoPicker> { return std::make_shared<CameraPhotoDialogPicker>(); });

QByteArray compressCameraPhoto(const QImage& image, int maxWidth, int quality) {
    if (image.isNull()) return {};
    const QImage scaled =
        image.width() > maxWidth ? image.scaledToWidth(maxWidth, Qt::SmoothTransformation) : image;
    QByteArray bytes;
    QBuffer output(&bytes);
    output.open(QIODevice::WriteOnly);
    if (!scaled.save(&output, "JPEG", quality)) return {};
    return bytes;
}

}  // namespace tarvo
