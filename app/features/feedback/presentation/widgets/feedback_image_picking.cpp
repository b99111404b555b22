/*
 * Runs the choice of one image as a coroutine, from the check for a free place through the picker
 * and the validation to a pending attachment. Each way out other than success returns an empty
 * optional, so a caller only has to test for a value.
 */
#include "features/feedback/presentation/widgets/feedback_image_picking.h"

#include "core/localization/app_localization_context.h"
#include "core/services/image_picker.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace tarvo {

// The texts are taken by value because the coroutine goes on using them after it has been
// suspended, when a caller's temporary would be gone.
QCoro::Task<std::optional<PendingFeedbackAttachment>> pickFeedbackImage(QWidget* view, int held,
                                                                        FeedbackImagePickTexts texts) {
    if (held >= FeedbackAttachment::maximumPerSubmission) {
        AppSnackbars::warning(view, trText(texts.fullAr, texts.fullEn));
        co_return std::nullopt;
    }
    // The view can be destroyed while the picker is open. This guarded pointer turns null in that
    // case, and it is tested after the wait before the raw pointer is used for a snackbar.
    QPointer self(view);
    std::optional<PickedImage> picked;
    try {
        picked = co_await pickImage({.parent = view,
                                     .title = trText(u"اختار صورة"_s, u"Choose an image"_s),
                                     .readLimit = FeedbackAttachment::maximumBytes});
    } catch (...) {
        if (self)
            AppSnackbars::error(view, failureText(texts.failedAr, texts.failedEn, errorTextForm(std::current_exception())));
        co_return std::nullopt;
    }
    if (!self || !picked) co_return std::nullopt;
    // The type is what the bytes show: a renamed file cannot pass as an image it is not.
    if (const auto problem =
            FeedbackAttachment::validateAttachment(picked->fileName, picked->contentType, picked->sizeInBytes)) {
        AppSnackbars::error(view, *problem);
        co_return std::nullopt;
    }
    // The bytes are moved instead of copied, which is fine here because the picked image is not
    // used again.
    co_return PendingFeedbackAttachment{.fileName = picked->fileName,
                                        .bytes = std::move(picked->bytes),
                                        .contentType = picked->contentType};
}

}  // namespace tarvo
