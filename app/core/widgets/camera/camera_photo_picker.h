#pragma once

#include "framework/state/provider.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <qcoro/qcorotask.h>

class QImage;
class QWidget;

namespace tarvo {

// What a photo taken with the camera is asked to be.
struct CameraPhotoRequest {
    bool preferFrontCamera = true;
    int jpegQuality = 70;
    int maxWidth = 1600;
};

// The camera could not give a photo; the message is already in the interface language.
class CameraPhotoError : public std::runtime_error {
public:
    explicit CameraPhotoError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Takes one photo with the camera, the user looking at its live picture. The application's picker opens a
// dialog over `context`; tests put a fake in its place.
class CameraPhotoPicker {
public:
    virtual ~CameraPhotoPicker() = default;
    // The photo as JPEG bytes; none when the user backs out. Throws CameraPhotoError when the machine has
    // no camera or the camera fails.
    virtual QCoro::Task<std::optional<QByteArray>> takePhoto(QWidget* context, CameraPhotoRequest request) = 0;
};

// The application's camera picker.
extern const Provider<std::shared_ptr<CameraPhotoPicker>> cameraPhotoPickerProvider;

// The image scaled down to at most `maxWidth` pixels wide (never up) and written as JPEG at `quality`;
// empty when it cannot be written.
QByteArray compressCameraPhoto(const QImage& image, int maxWidth, int quality);

}  // namespace tarvo
