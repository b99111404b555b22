#pragma once

#include <QtGui/QImage>
#include <functional>

class QWidget;

namespace tarvo {

// A live camera as the camera module opens it (camera_module/camera_module.h): its picture in a widget
// and one still at a time. Header-only, so the module shares it without linking the application.
class CameraSession {
public:
    virtual ~CameraSession() = default;

    // The live picture, filling its box; owned by `parent`.
    virtual QWidget* createPreview(QWidget* parent) = 0;
    // Starts the picture. `captured` gets each still taken; `failed` is called once when the camera
    // cannot be used (no permission, taken by another program, unplugged).
    virtual void start(std::function<void(const QImage&)> captured, std::function<void()> failed) = 0;
    // Takes one still, handed to `captured`.
    virtual void capture() = 0;
};

}  // namespace tarvo
