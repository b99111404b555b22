/*
 * Opens a camera through Qt Multimedia and runs it for a live preview and stills. The session ties
 * one camera to a still capture and a video sink; frames from the sink go to the preview widget,
 * which keeps the latest and repaints, while stills and errors go to the callbacks given to start.
 * Call start before capture, since it connects those callbacks and switches the camera on.
 */
#include "camera_module/camera_module.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtMultimedia/QCamera>
#include <QtMultimedia/QCameraDevice>
#include <QtMultimedia/QImageCapture>
#include <QtMultimedia/QMediaCaptureSession>
#include <QtMultimedia/QMediaDevices>
#include <QtMultimedia/QVideoFrame>
#include <QtMultimedia/QVideoSink>
#include <QtWidgets/QWidget>

namespace {

// The latest frame, scaled to fit and centred; a front camera's picture is mirrored, as a mirror shows it.
class CameraPreview : public QWidget {
public:
    CameraPreview(bool mirrored, QWidget* parent) : QWidget(parent), mirrored_(mirrored) {
        // paintEvent covers the whole widget, starting with black, so Qt need not clear the
        // background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void show(const QImage& frame) {
        // Only the preview is flipped; the still passed to the captured callback keeps the
        // orientation it arrives in.
        frame_ = mirrored_ ? frame.mirrored(true, false) : frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (frame_.isNull()) return;
        const QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
        // A 1280 by 720 frame in a 400 by 400 widget is fitted to 400 by 225 and drawn from y =
        // 87, leaving black bars above and below.
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame_);
    }

private:
    bool mirrored_;
    QImage frame_;
};

class QtCameraSession : public tarvo::CameraSession {
public:
    explicit QtCameraSession(const QCameraDevice& device)
        : mirrored_(device.position() == QCameraDevice::FrontFace), camera_(device) {
        session_.setCamera(&camera_);
        session_.setImageCapture(&still_);
        session_.setVideoSink(&sink_);
        still_.setFileFormat(QImageCapture::JPEG);
    }
    ~QtCameraSession() override { camera_.stop(); }

    QWidget* createPreview(QWidget* parent) override {
        auto* preview = new CameraPreview(mirrored_, parent);
        preview_ = preview;
        // With the preview as context object the connection ends when the widget is deleted, which
        // its parent may do before the session goes.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, preview, [this](const QVideoFrame& frame) {
            if (preview_) static_cast<CameraPreview*>(preview_.data())->show(frame.toImage());
        });
        return preview;
    }

    // Meant to be called once per session: a second call would add further connections, and each
    // still would be reported twice.
    void start(std::function<void(const QImage&)> captured, std::function<void()> failed) override {
        QObject::connect(&still_, &QImageCapture::imageCaptured, &still_,
                         [captured](int, const QImage& image) { captured(image); });
        // Both error handlers hold copies of this lambda, so the flag is shared through a pointer;
        // failed then runs once, even when the camera and the still capture both report errors.
        const auto fail = [failed, done = std::make_shared<bool>(false)] {
            if (std::exchange(*done, true)) return;
            failed();
        };
        QObject::connect(&camera_, &QCamera::errorOccurred, &camera_, [fail](QCamera::Error error, const QString&) {
            if (error != QCamera::NoError) fail();
        });
        QObject::connect(&still_, &QImageCapture::errorOccurred, &still_,
                         [fail](int, QImageCapture::Error error, const QString&) {
                             if (error != QImageCapture::NoError) fail();
                         });
        camera_.start();
    }

    void capture() override {
        // A request made before the capture is ready is dropped, and neither callback runs for it.
        if (still_.isReadyForCapture()) still_.capture();
    }

private:
    bool mirrored_;
    QCamera camera_;
    QImageCapture still_;
    QVideoSink sink_;
    // Declared after the camera, still capture and sink it refers to, so it is destroyed before
    // them.
    QMediaCaptureSession session_;
    QPointer<QWidget> preview_;
};

}  // namespace

extern "C" tarvo::CameraSession* tarvo_camera_open(bool preferFront) {
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty()) return nullptr;
    QCameraDevice chosen = QMediaDevices::defaultVideoInput();
    if (preferFront) {
        for (const QCameraDevice& camera : cameras) {
            // The first front camera in the list wins; without one the default camera stays
            // chosen.
            if (camera.position() != QCameraDevice::FrontFace) continue;
            chosen = camera;
            break;
        }
    }
    if (chosen.isNull()) chosen = cameras.first();
    return new QtCameraSession(chosen);
}
