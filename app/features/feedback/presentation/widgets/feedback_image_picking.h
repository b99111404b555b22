#pragma once

#include "features/feedback/data/models/feedback_attachment.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The snackbar texts of one form's picking: its full list, and the prefix of a picker failure.
struct FeedbackImagePickTexts {
    QString fullAr;
    QString fullEn;
    QString failedAr;
    QString failedEn;
};

// One image for a feedback form that already holds `held` files: the picked file with the type its
// bytes show, or nothing. A full list, a file the attachment check refuses and a picker failure each
// end in their snackbar on `view`; a cancel says nothing. Only jpg, jpeg, png and webp are offered.
QCoro::Task<std::optional<PendingFeedbackAttachment>> pickFeedbackImage(QWidget* view, int held,
                                                                        FeedbackImagePickTexts texts);

}  // namespace tarvo
