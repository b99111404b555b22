#pragma once

#include "core/widgets/camera/camera_photo_picker.h"
#include "support/reply_gate.h"

#include <QtCore/QList>

namespace tarvo {

// A camera that answers as scripted: the photo's bytes, a cancel, or a CameraPhotoError; a gate holds the
// answer until the test releases it. It keeps every request it was asked.
class FakeCameraPicker : public CameraPhotoPicker {
public:
    enum class Answer { photo, cancel, failure };

    QCoro::Task<std::optional<QByteArray>> takePhoto(QWidget* context, CameraPhotoRequest request) override;

    void answerWithPhoto(QByteArray bytes) {
        answer_ = Answer::photo;
        bytes_ = std::move(bytes);
    }
    void answerWithCancel() { answer_ = Answer::cancel; }
    void answerWithFailure(QString message) {
        answer_ = Answer::failure;
        message_ = std::move(message);
    }
    // The next answers wait until the gate is released.
    void holdBy(ReplyGate gate) { gate_ = std::move(gate); }

    const QList<CameraPhotoRequest>& requests() const { return requests_; }

private:
    Answer answer_ = Answer::photo;
    QByteArray bytes_ = "jpeg-bytes";
    QString message_;
    std::optional<ReplyGate> gate_;
    QList<CameraPhotoRequest> requests_;
};

}  // namespace tarvo
