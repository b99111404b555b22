#include "core/router/route_not_found_screen.h"

#include "core/localization/app_localization_context.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace tarvo {

RouteNotFoundScreen::RouteNotFoundScreen(QString path, std::function<void()> goHome, QWidget* parent)
    : View(parent),
      path_(path.trimmed().isEmpty() ? QStringLiteral("/") : std::move(path)),
      title_(plainLabel({}, QStringLiteral("route_not_found_title"))),
      message_(plainLabel({}, QStringLiteral("route_not_found_message"))),
      home_(withKey(new QPushButton, QStringLiteral("route_not_found_home"))) {
    setObjectName(QStringLiteral("route_not_found"));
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
    title_->setText(trText(QStringLiteral("الصفحة غير موجودة"), QStringLiteral("Page Not Found")));
    message_->setText(trText(QStringLiteral("الرابط %1 غير موجود أو تم نقله.").arg(path_),
                             QStringLiteral("The route %1 does not exist or has been moved.").arg(path_)));
    home_->setText(trText(QStringLiteral("العودة للرئيسية"), QStringLiteral("Back to Home")));
}

}  // namespace tarvo
