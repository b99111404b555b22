#include "features/hr/presentation/screens/employee/widgets/location_permission_dialog.h"

#include "core/theme/app_palette.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int bodyWidth = 420;
constexpr int illustrationHeight = 180;
const QString illustration = u"assets/illustrations/41_Location_GPS_Permission.webp"_s;

}  // namespace

QCoro::Task<void> showLocationPermissionDialog(QWidget* context) {
    auto* content = new QWidget;
    auto* notice = withKey(new AppEmptyView(u"شغل الموقع واسمح للتطبيق يستخدمه"_s,
                                            materialIcon(u"location_on"_s, [] { return AppPalette::blue600; })),
                           u"location-permission-notice"_s);
    notice->setIllustration(illustration, illustrationHeight);
    notice->setMessage(u"بعد ما تسمح، جرب تسجل الحضور تاني."_s);
    content->setMaximumWidth(bodyWidth);
    Column{notice}.attachTo(content);
    auto* ok = withKey(new AppButton(u"تمام"_s, {}, AppButtonVariant::primary), u"location-permission-ok"_s);
    ok->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    ok->setOnPressed([ok] { AppDialog::dismissHolding(ok); });

    AppDialogParts parts;
    parts.title = u"محتاجين إذن الموقع"_s;
    parts.subtitle = u"محتاجين موقع الموبايل عشان نسجل الحضور والانصراف صح."_s;
    parts.content = content;
    parts.actions = {ok};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"location_on"_s, [] { return AppPalette::blue600; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
