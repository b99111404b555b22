#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A stored file of a suggestion: its storage path in the bucket, or a full web address.
struct FeedbackAttachment {
    static constexpr qint64 maximumBytes = 5 * 1024 * 1024;
    // The most files one suggestion or bug report carries.
    static constexpr int maximumPerSubmission = 5;

    QString fileName = u"attachment"_s;
    QString filePath;
    QString mimeType = u"image/png"_s;

    static FeedbackAttachment fromJson(const Json& json);

    // Why the file cannot be sent, in the application's language, or none when it is acceptable: a blank
    // name, an empty file, more than 5 MB, or a type other than JPEG, PNG, WEBP or PDF, checked in
    // that order.
    static std::optional<QString> validateAttachment(const QString& fileName, const QString& contentType,
                                                     qint64 sizeInBytes);

    friend bool operator==(const FeedbackAttachment&, const FeedbackAttachment&) = default;
};

// A file the user picked that is not uploaded yet.
struct PendingFeedbackAttachment {
    QString fileName;
    QByteArray bytes;
    QString contentType;

    friend bool operator==(const PendingFeedbackAttachment&, const PendingFeedbackAttachment&) = default;
};

}  // namespace tarvo
