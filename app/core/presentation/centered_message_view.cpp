/*
 * Builds a page around one wrapped, centred label. Both texts are bound to the label through
 * bindText, so the class keeps no copy and has no retranslateUi of its own.
 */
#include "core/presentation/centered_message_view.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

CenteredMessageView::CenteredMessageView(const QString& ar, const QString& en, QWidget* parent) : View(parent) {
    QLabel* message = bindText(plainLabel({}, u"centered_message"_s), ar, en);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    Column{message}.padding(AppSpace::s24).attachTo(this);
}

}  // namespace tarvo
