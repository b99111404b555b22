#include "core/router/route_not_found_screen.h"

#include "core/localization/app_localization_context.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace tarvo {

RouteNotFoundScreen::RouteNotFoundScreen(QString path, std::function<void()> goHome, QWidget* parent)
    : View(parent),
      path_(path.trimmed().isEmpty() ? u"/"_s : std::move(path)),
      title_(plainLabel({}, u"route_not_found_title"_s)),
      message_(plainLabel({}, u"route_not_found_message"_s)),
      home_(withKey(new QPushButton, u"route_not_found_home"_s)) {
    setObjectName(u"route_not_found"_s);
    for (QLabel* label : {title_, message_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    connect(home_, &QPushButton::clicked, this, [goHome = std::move(goHome)] {
        if (goHome) goHome();
    });
    Column{Stretch{}, title_, message_, Align{Qt::AlignHCenter, home_}, Stretch{}}.spacing(12).padding(24).attachTo(this);
    retranslateUi();
}

void RouteNotFoundScreen::retranslateUi() {
    title_->setText(trText(u"الصفحة غير موجودة"_s, u"Page Not Found"_s));
    message_->setText(trText(u"الرابط %1 غير موجود أو تم نقله."_s.arg(path_),
                             u"The route %1 does not exist or has been moved."_s.arg(path_)));
    home_->setText(trText(u"العودة للرئيسية"_s, u"Back to Home"_s));
}

}  // namespace tarvo
