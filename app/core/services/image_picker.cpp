/*
 * Lets the user choose an image and reads it on another thread. The dialog gives a path, the
 * worker opens that file, reads it whole or just its start, and works out the type from the bytes
 * read. An unrecognised type is no error: the image comes back with an empty content type for the
 * caller to judge.
 */
#include "core/services/image_picker.h"

#include "framework/async/run_off_thread.h"
#include "framework/platform/file_selection_plugin.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <stdexcept>

namespace tarvo {

QString imageContentTypeOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF")) return u"image/jpeg"_s;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return u"image/png"_s;
    // A WebP file has "RIFF" at 0, a four-byte size, then "WEBP" at 8, hence the 12 bytes.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return u"image/webp"_s;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return u"image/gif"_s;
    return {};
}

QCoro::Task<std::optional<PickedImage>> pickImage(ImagePickRequest request) {
    QStringList patterns;
    for (const QString& extension : std::as_const(request.extensions)) patterns << u"*."_s + extension;
    FileDialogRequest dialog{.parent = request.parent,
                             .title = request.title,
                             .nameFilters = {u"Images ("_s + patterns.join(u' ') + u")"_s}};
    const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickOpenFile(std::move(dialog));
    if (!path) co_return std::nullopt;
    // Plain copies for the worker, which thus does not touch the request or its widget.
    const QString chosen = *path;
    const std::optional<qint64> limit = request.readLimit;
    co_return co_await runOffThread([chosen, limit] {
        QFile file(chosen);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the file could not be read: " + file.errorString().toStdString());
        PickedImage picked{.fileName = QFileInfo(chosen).fileName(), .sizeInBytes = file.size()};
        // A file too large to send is never held in memory whole.
        const bool whole = !limit || picked.sizeInBytes <= *limit;
        // Sixteen bytes are enough for imageContentTypeOf, whose longest check looks at 12.
        const QByteArray read = whole ? file.readAll() : file.read(16);
        // readAll does not throw or return a status, so without this check a partial read would
        // pass as the whole file.
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error("the file could not be read: " + file.errorString().toStdString());
        picked.contentType = imageContentTypeOf(read);
        if (whole) {
            picked.bytes = read;
            // The file may have changed since size() was taken, so the count of bytes read wins.
            picked.sizeInBytes = read.size();
        }
        return std::optional(std::move(picked));
    });
}

}  // namespace tarvo
