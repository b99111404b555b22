/*
 * Shows one release as an outlined card that can be refilled. The constructor builds the widgets
 * without release data, setRelease stores a release and writes the parts that do not depend on the
 * language, and retranslateUi writes the rest from the stored copy. The delete button hands that
 * same copy to the callback given at construction.
 */
#include "features/platform/presentation/versions/app_version_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/box_painting.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/presentation/versions/app_version_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QFont>

namespace tarvo {

namespace {

constexpr int releaseRowIconSize = 16;

// The colours are passed as functions rather than values, so they can be asked for again when the
// theme changes.
TintedIconView* mutedIcon(const QString& name) {
    return new TintedIconView(materialIcon(name, [] { return AppColors::textSubOn(); }), releaseRowIconSize,
                              [] { return AppColors::textSubOn(); });
}

}  // namespace

AppVersionCard::AppVersionCard(std::function<void(const AppVersionModel&)> onDelete, QWidget* parent)
    : View(parent),
      onDelete_(std::move(onDelete)),
      platform_(withKey(new AppStatusChip, u"app-version-platform"_s)),
      variant_(new ThemedText(u"app-version-variant"_s, [] { return AppType::caption(); })),
      version_(new ThemedText(u"app-version-number"_s, [] {
          TextStyle style = AppType::cardTitle();
          style.fontWeight = QFont::Bold;
          return style;
      })),
      mandatory_(withKey(new AppStatusChip, u"app-version-mandatory"_s)),
      delete_(withKey(new AppIconButton(materialIcon(u"delete"_s, [] { return AppPalette::red500; }), QString(),
                                        [this] {
                                            // release_ is read at the time of the press, so a
                                            // refilled card reports the release it shows now. With
                                            // an empty callback the press does nothing.
                                            if (onDelete_) onDelete_(release_);
                                        },
                                        20, AppPalette::red500),
                      u"app-version-delete"_s)),
      created_(new ThemedText(u"app-version-created"_s, [] { return AppType::secondary(); })),
      address_(new ThemedText(u"app-version-address"_s, [] { return AppType::secondary().withColor(AppPalette::sky600); })) {
    platform_->setDense(true);
    mandatory_->setDense(true);
    // Icon and address are built into one widget, so setRelease can hide both together when there
    // is no address.
    link_ = withKey(Row{mutedIcon(u"link"_s), Flex{1, address_}}.spacing(AppSpace::s4).build(), u"app-version-link"_s);
    Column{Row{Align{Qt::AlignVCenter, platform_}, Flex{1, Column{variant_, version_}.spacing(AppSpace::s2)},
               Align{Qt::AlignVCenter, mandatory_}, Align{Qt::AlignVCenter, delete_}}
               .spacing(AppSpace::s12),
           Row{mutedIcon(u"calendar_today"_s), created_, Space{AppSpace::s16}, Flex{1, link_}}.spacing(AppSpace::s4)}
        .padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12))
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// A card may be given one release after another, so each part that depends on the release has to
// be set again here or in retranslateUi; a part left out would keep showing the previous one.
void AppVersionCard::setRelease(const AppVersionModel& release) {
    release_ = release;
    // The name carries the release id and therefore changes with each release: id "42" gives
    // "app-version-card-42".
    setObjectName(u"app-version-card-"_s + release_.id);
    platform_->setLabel(appPlatformChipText(release_.platform));
    platform_->setKind(appPlatformChipKind(release_.platform));
    version_->setText(appVersionLine(release_));
    // Only the colour kind is set here; the chip's wording depends on the language and is left to
    // retranslateUi.
    mandatory_->setKind(release_.isMandatory ? AppStatusKind::danger : AppStatusKind::success);
    created_->setText(release_.createdAt.toString(u"yyyy/MM/dd HH:mm"_s));
    // A missing address and an empty one are treated alike: the text is cleared and the link row
    // hidden.
    const QString address = release_.downloadUrl.value_or(QString());
    address_->setText(address);
    link_->setVisible(!address.isEmpty());
    retranslateUi();
}

// Reads only release_, so it can run for a language change without a new setRelease call.
// setRelease must store the release before calling it.
void AppVersionCard::retranslateUi() {
    variant_->setText(appVariantLabel(release_.appVariant));
    mandatory_->setLabel(release_.isMandatory ? trText(u"إجباري"_s, u"Mandatory"_s) : trText(u"اختياري"_s, u"Optional"_s));
    delete_->setToolTip(trText(u"حذف"_s, u"Delete"_s));
    // Names the release as well as the action, so that a screen reader can tell apart the delete
    // buttons of several cards, as in "Delete v1.4.0 · build 12".
    delete_->setAccessibleName(trText(u"حذف "_s, u"Delete "_s) + appVersionLine(release_));
    setAccessibleName(appPlatformChipText(release_.platform) + u" "_s + appVersionLine(release_));
}

void AppVersionCard::paintEvent(QPaintEvent*) { paintOutlinedCard(*this, AppRadius::rLarge); }

}  // namespace tarvo
