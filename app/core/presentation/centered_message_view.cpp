#include "core/presentation/centered_message_view.h"

#include "core/localization/app_localization_context.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

CenteredMessageView::CenteredMessageView(TitlePair message, QWidget* parent)
    : View(parent), message_(std::move(message)), label_(plainLabel({}, u"centered_message"_s)) {
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    Column{label_}.padding(24).attachTo(this);
    retranslateUi();
}

void CenteredMessageView::retranslateUi() { label_->setText(trText(message_.ar, message_.en)); }

}  // namespace tarvo
