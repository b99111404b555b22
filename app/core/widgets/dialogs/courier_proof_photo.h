#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>
#include <stdexcept>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// One compressed proof photo and the name of the file it came from.
struct CourierProofPhoto {
    QByteArray bytes;
    QString fileName;
};

// A photo that cannot be used; the message is already in the interface language.
class CourierProofPhotoException : public std::runtime_error {
public:
    explicit CourierProofPhotoException(QString message)
        : std::runtime_error(message.toStdString()), message_(std::move(message)) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Proof photos travel with the record (and wait in the offline queue), so they are kept small.
constexpr qint64 courierProofPhotoLimit = 4'194'304;
constexpr int courierProofPhotoSide = 1600;
constexpr int courierProofPhotoQuality = 72;

// Whether a compressed photo of that many bytes may go with a record: up to 4,194,304, inclusive.
constexpr bool courierProofPhotoFits(qint64 bytes) { return bytes <= courierProofPhotoLimit; }

// The image scaled down to fit 1600 by 1600 and written as JPEG at quality 72; empty when the bytes are
// no image.
QByteArray compressCourierProofPhoto(const QByteArray& source);

// Lets the courier choose one photo; none when the courier backs out. Throws CourierProofPhotoException
// when it cannot be read or is still above the size limit after compression.
QCoro::Task<std::optional<CourierProofPhoto>> pickCourierProofPhoto(QWidget* context);

}  // namespace tarvo
