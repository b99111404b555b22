/*
 * Reads attachment records and checks a picked file, returning the first reason to refuse it or
 * none.
 */
#include "features/feedback/data/models/feedback_attachment.h"

#include "core/localization/app_localization_context.h"
#include "features/feedback/data/models/feedback_record_fields.h"

namespace tarvo {

FeedbackAttachment FeedbackAttachment::fromJson(const Json& json) {
    return {.fileName = feedbackText(json, "file_name", u"attachment"_s),
            .filePath = feedbackText(json, "file_path"),
            .mimeType = feedbackText(json, "mime_type", u"image/png"_s)};
}

std::optional<QString> FeedbackAttachment::validateAttachment(const QString& fileName, const QString& contentType,
                                                              qint64 sizeInBytes) {
    if (fileName.trimmed().isEmpty()) return trText(u"اسم الملف مش مظبوط."_s, u"Invalid file name."_s);
    if (sizeInBytes < 1) return trText(u"الملف فاضي."_s, u"Attached file is empty."_s);
    // The limit itself passes: 5 * 1024 * 1024 = 5242880 bytes is accepted and 5242881 is refused.
    if (sizeInBytes > maximumBytes)
        return trText(u"الملف أكبر من 5 ميجا."_s, u"File size exceeds the maximum limit (5 MB)."_s);
    static const QStringList allowed{u"image/jpeg"_s, u"image/png"_s, u"image/webp"_s, u"application/pdf"_s};
    // The list is in lower case, so the type is lowered first and "IMAGE/PNG" passes. The whole
    // string must match, so a type followed by parameters, as in "image/png; name=a", is refused.
    if (!allowed.contains(contentType.toLower()))
        return trText(u"نوع الملف ده مش مقبول. ارفع صور (JPG أو PNG أو WEBP) أو PDF بس."_s,
                      u"Unsupported file type. Allowed formats: JPG, PNG, WEBP images and PDF files."_s);
    return std::nullopt;
}

}  // namespace tarvo
