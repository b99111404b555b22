/*
 * Plays the scripted camera answer: takePhoto records the request, waits while a gate is closed,
 * then returns the bytes, returns nullopt or throws.
 */
#include "support/camera/fake_camera_picker.h"

#include <qcoro/qcorosignal.h>

namespace tarvo {

namespace {

// Resumes once the gate opens.
class GateWait : public QObject {
    Q_OBJECT
signals:
    void opened();
};

}  // namespace

QCoro::Task<std::optional<QByteArray>> FakeCameraPicker::takePhoto(QWidget*, CameraPhotoRequest request) {
    requests_.append(request);
    if (gate_ && !gate_->isReleased()) {
        GateWait wait;
        gate_->whenReleased(&wait, [&wait] { emit wait.opened(); });
        co_await qCoro(&wait, &GateWait::opened);
    }
    // The answer is read after the wait, so a test can still change it while the request is held.
    switch (answer_) {
    case Answer::cancel:
        co_return std::nullopt;
    case Answer::failure:
        throw CameraPhotoError(message_);
    case Answer::photo:
        break;
    }
    co_return bytes_;
}

}  // namespace tarvo

#include "fake_camera_picker.moc"
