#include "core/presentation/pending_page.h"

#include "core/localization/app_localization_context.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

PendingPage::PendingPage(ScreenRequest request, QWidget* parent)
    : View(parent),
      request_(std::move(request)),
      title_(plainLabel({}, u"pending_page_title"_s)),
      frame_(plainLabel({}, u"pending_page_frame"_s)),
      notice_(plainLabel({}, u"pending_page_notice"_s)) {
    setObjectName(u"pending_page"_s);
    auto* screen = plainLabel(screenName(request_.screen), u"pending_page_screen"_s);
    auto* arguments = plainLabel(request_.arguments.describe().join(u'\n'), u"pending_page_arguments"_s);
    Column{Stretch{}, title_, screen, frame_, notice_, arguments, Stretch{}}.padding(24).spacing(8).attachTo(this);
    retranslateUi();
}

void PendingPage::retranslateUi() {
    title_->setText(request_.title ? trText(request_.title->ar, request_.title->en) : screenName(request_.screen));
    frame_->setText(request_.frame == PageFrame::Shell ? trText("داخل إطار التطبيق", "Inside the application shell")
                                                       : trText("بدون إطار التطبيق", "Without the application shell"));
    notice_->setText(trText("هذه الصفحة قيد الإنشاء", "This page is being built"));
}

}  // namespace tarvo
