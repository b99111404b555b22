#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// One image file the user picked: its bare name, its bytes, the type its bytes show and its size. A file
// past the request's read limit is not read: its bytes stay empty.
struct PickedImage {
    QString fileName;
    QByteArray bytes;
    QString contentType;
    qint64 sizeInBytes = 0;
};

struct ImagePickRequest {
    QWidget* parent = nullptr;
    QString title;
    // Lower-case extensions the dialog offers, without dots.
    QStringList extensions{u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s};
    // The largest file read whole; a larger one is only measured and typed.
    std::optional<qint64> readLimit;
};

// "image/jpeg", "image/png", "image/webp" or "image/gif" by the file's first bytes, whatever its name
// says; empty for anything else.
QString imageContentTypeOf(const QByteArray& bytes);

// Opens the platform's file dialog for one image; the file is read and its type taken off the UI thread.
// Nothing when the user cancels; a file that cannot be read throws std::runtime_error with the reason.
QCoro::Task<std::optional<PickedImage>> pickImage(ImagePickRequest request);

}  // namespace tarvo
