/*
 * Lays out a placeholder page from a ScreenRequest: a title, the screen's name, the frame it is
 * drawn in, a notice and the route's arguments. The title is either watched for changes or taken
 * once, and retranslateUi puts it on screen. Outside the shell, a back button and the page's way
 * back share one action.
 */
#include "core/presentation/pending_page.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/router/screen_registration.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/page_frame/page_way_back.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

// The request is moved into request_, so the body reads the member and not the parameter. Its
// screen must be set, since the name is read without a check.
PendingPage::PendingPage(ScreenRequest request, QWidget* parent)
    : ConsumerView(parent), request_(std::move(request)), titleLabel_(plainLabel({}, u"pending_page_title"_s)) {
    setObjectName(u"pending_page"_s);
    const bool inShell = request_.frame == PageFrame::Shell;
    // Drawn without the shell, the page is a dead end without its own way back: back where the user came
    // from, else home.
    const auto goBack = [this] {
        // The router is looked up when the user goes back, not when the page is built; if there is
        // none, nothing happens.
        if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->popOr(landingRoute());
    };
    auto* back = withKey(new AppBackButton(goBack), u"pending_page_back"_s);
    back->setVisible(!inShell);
    if (!inShell) offerWayBack(this, goBack);
    Column{Align{Qt::AlignLeading, back},
           Stretch{},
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
    // A live title takes precedence over the fixed one, and each change is stored before the label
    // is rewritten.
    if (request_.title && request_.title->live) {
        watch(*request_.title->live, [this](const TitlePair& title) {
            title_ = title;
            retranslateUi();
        });
    } else if (request_.title) {
        title_ = request_.title->fixed;
    }
    // Needed for a fixed title and for none at all, as no watcher fills the label in those cases.
    retranslateUi();
}

void PendingPage::retranslateUi() {
    // The screen's name is the fallback and is not translated.
    titleLabel_->setText(title_ ? trText(title_->ar, title_->en) : request_.screen->name());
}

}  // namespace tarvo
