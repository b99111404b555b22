/*
 * Shows a small dialog that explains why the location is needed and asks the user to allow it. It
 * neither requests the permission nor repeats the attendance action; the user confirms and tries
 * again. The notice and the OK button are built first, then handed over in AppDialogParts, and the
 * coroutine waits until the dialog's run has finished.
 */
#include "features/hr/presentation/screens/employee/widgets/location_permission_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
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

// The task carries no result, so a caller that awaits it learns that the dialog is over but not
// whether the location was allowed.
QCoro::Task<void> showLocationPermissionDialog(QWidget* context) {
    auto* content = new QWidget;
    auto* notice = withKey(new AppEmptyView(QString(), materialIcon(u"location_on"_s, [] { return AppPalette::blue600; })),
                           u"location-permission-notice"_s);
    notice->setIllustration(illustration, illustrationHeight);
    // The notice is given both wordings through bindText, while the dialog's title and subtitle
    // below are picked by trText as the dialog is put together.
    bindText(notice, &AppEmptyView::setTitle, u"شغل الموقع واسمح للتطبيق يستخدمه"_s,
             u"Turn location on and allow the app to use it"_s);
    bindText(notice, &AppEmptyView::setMessage, u"بعد ما تسمح، جرب تسجل الحضور تاني."_s,
             u"Once it is allowed, try recording your attendance again."_s);
    content->setMaximumWidth(bodyWidth);
    Column{notice}.attachTo(content);
    auto* ok = bindText(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"location-permission-ok"_s),
                        u"تمام"_s, u"OK"_s);
    ok->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    // The button passes itself because the handler has no other handle on the dialog, which does
    // not exist yet at this point.
    ok->setOnPressed([ok] { AppDialog::dismissHolding(ok); });

    AppDialogParts parts;
    parts.title = trText(u"محتاجين إذن الموقع"_s, u"Location Permission Needed"_s);
    parts.subtitle = trText(u"محتاجين موقع الموبايل عشان نسجل الحضور والانصراف صح."_s,
                            u"We need the device's location to record check-in and check-out correctly."_s);
    parts.content = content;
    parts.actions = {ok};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"location_on"_s, [] { return AppPalette::blue600; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
