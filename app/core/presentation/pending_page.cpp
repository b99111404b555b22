#include "core/presentation/pending_page.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/screen_registration.h"
#include "core/theme/app_space.h"
#include "framework/state/provider.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

PendingPage::PendingPage(ScreenRequest request, QWidget* parent)
    : ConsumerView(parent), request_(std::move(request)), titleLabel_(plainLabel({}, u"pending_page_title"_s)) {
    setObjectName(u"pending_page"_s);
    const bool inShell = request_.frame == PageFrame::Shell;
    Column{Stretch{},
           titleLabel_,
           plainLabel(request_.screen->name(), u"pending_page_screen"_s),
           bindText(plainLabel({}, u"pending_page_frame"_s), inShell ? u"داخل إطار التطبيق"_s : u"بدون إطار التطبيق"_s,
                    inShell ? u"Inside the application shell"_s : u"Without the application shell"_s),
           bindText(plainLabel({}, u"pending_page_notice"_s), u"هذه الصفحة قيد الإنشاء"_s,
                    u"This page is being built"_s),
           plainLabel(request_.arguments().join(u'\n'), u"pending_page_arguments"_s),
           Stretch{}}
        .padding(AppSpace::s24)
        .spacing(AppSpace::s8)
        .attachTo(this);
    if (request_.title && request_.title->live) {
        watch(*request_.title->live, [this](const TitlePair& title) {
            title_ = title;
            retranslateUi();
        });
    } else if (request_.title) {
        title_ = request_.title->fixed;
    }
    retranslateUi();
}

void PendingPage::retranslateUi() {
    titleLabel_->setText(title_ ? trText(title_->ar, title_->en) : request_.screen->name());
}

}  // namespace tarvo
