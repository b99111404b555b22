/*
 * Shows how the courier's device stands with the server: a banner for an offline copy, and below
 * it either a chip or a banner counting the queued actions. CourierSyncStatusSlot watches two
 * providers and gives each its own region, so a change in one does not rebuild the other. The
 * count, the syncing flag and a language change meet in showCount, which builds the lower part
 * anew from count_ and syncing_. The chip and banners therefore hold a fixed state and are
 * replaced when it changes.
 */
#include "features/courier/presentation/day/courier_sync_status.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_sync_texts.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

using color_space::withOpacity;

namespace {

// Base colour of the chip's fill and border, and of its text in the dark theme.
quint32 chipColour(bool syncing) { return syncing ? AppPalette::sky500 : AppPalette::emerald500; }

// In the light theme the text takes the 700 shade instead of the 500 one, to stand out from the
// pale tint behind it.
quint32 chipTextColour(bool syncing) {
    if (themeInForce().isDark()) return chipColour(syncing);
    return syncing ? AppPalette::sky700 : AppPalette::emerald700;
}

// Builds the banner for one count and one syncing state. onOpen is attached twice, to the list
// button and to the banner as a whole; onSync is used only when no pass runs.
QWidget* pendingBanner(int count, bool syncing, const std::function<void()>& onOpen, const std::function<void()>& onSync) {
    auto* title = courierText(u"courier-pending-banner-text"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
    }, 2);
    title->setText(courierPendingBannerText(count));
    auto* hint = bindText(courierText(u"courier-pending-banner-hint"_s,
                                      [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2),
                          bilingual(u"اضغط لمراجعة حالة المزامنة قبل إغلاق التطبيق"_s,
                                    u"Tap to review sync status before closing the app"_s));
    auto* open = withKey(new AppIconButton(materialIcon(u"list"_s, [] { return AppPalette::amber500; }), QString(), onOpen,
                                           22, AppPalette::amber500),
                         u"courier-pending-open"_s);
    bindToolTip(open, u"عرض العمليات المعلقة"_s, u"View pending actions"_s);
    // The spinner and the button take the same last place in the row, so during a pass there is no
    // button with which to start a second one.
    QWidget* sync;
    if (syncing) {
        sync = withKey(new ProgressSpinner(20, 2, AppPalette::amber500), u"courier-pending-syncing"_s);
    } else {
        auto* button = withKey(new AppIconButton(materialIcon(u"sync"_s, [] { return AppPalette::amber500; }), QString(),
                                                 onSync, 22, AppPalette::amber500),
                               u"courier-pending-sync"_s);
        bindToolTip(button, u"مزامنة الآن"_s, u"Sync now"_s);
        sync = button;
    }
    auto* content = Row{courierIcon(u"cloud_upload"_s, 22, [] { return AppPalette::amber500; }),
                        Flex{1, Column{title, hint}.spacing(AppSpace::s2)}, open, sync}
                        .spacing(AppSpace::s10)
                        .build();
    QWidget* banner = withKey(courierTintedBox(content, AppPalette::amber500, 0.12, 0.0, 0, QMargins(14, 8, 8, 8)),
                              u"courier-pending-banner"_s);
    tapToOpen(banner, onOpen);
    return banner;
}

QWidget* offlineCopyBanner(const QDateTime& savedAt) {
    auto* text = courierText(u"courier-offline-copy-text"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 700};
    }, 4);
    text->setText(courierOfflineCopyText(savedAt));
    auto* content = Row{Align{Qt::AlignTop, courierIcon(u"wifi_off"_s, 20, [] { return AppPalette::amber500; })},
                        Flex{1, text}}
                        .spacing(AppSpace::s10)
                        .build();
    return withKey(courierTintedBox(content, AppPalette::amber500, 0.12, 0.40, AppRadius::rMedium,
                                    QMargins(12, 10, 12, 10)),
                   u"courier-offline-copy-banner"_s);
}

}  // namespace

// The text, mark and colours are settled here from syncing and the current language, and there is
// no setter: a new state needs a new chip.
CourierSyncStatusChip::CourierSyncStatusChip(bool syncing, QWidget* parent) : View(parent), syncing_(syncing) {
    setObjectName(u"courier-sync-status-chip"_s);
    text_ = syncing ? trText(u"جاري المزامنة..."_s, u"Syncing..."_s) : trText(u"تم رفع كل التحديثات"_s, u"All updates uploaded"_s);
    QWidget* mark = syncing ? static_cast<QWidget*>(new ProgressSpinner(14, 2, AppPalette::sky500))
                            : courierIcon(u"cloud_done"_s, 16, [] { return AppPalette::emerald500; });
    auto* label = courierText(u"courier-sync-status-text"_s, [syncing] {
        return TarvoFonts::Options{.color = chipTextColour(syncing), .fontSize = 12, .fontWeight = 700};
    });
    label->setText(text_);
    Row{mark, label}.spacing(AppSpace::s6).padding(AppSpace::s10, AppSpace::s4).attachTo(this);
    // Screen readers hear the state as it changes.
    setAccessibleName(text_);
    setFocusPolicy(Qt::NoFocus);
    // Maximum keeps the chip from growing wider than its content when the row has room to spare.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void CourierSyncStatusChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    // A radius of half the height gives fully round ends: a chip 29 pixels high has a box of 28
    // and a radius of 14.
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(path, QColor::fromRgba(withOpacity(chipColour(syncing_), 0.10)));
    painter.setPen(QPen(QColor::fromRgba(withOpacity(chipColour(syncing_), 0.28)), 1));
    painter.drawPath(path);
}

// Both regions are created before the watches are set up, because the callbacks write into them.
CourierSyncStatusSlot::CourierSyncStatusSlot(std::function<void()> onOpen, std::function<void()> onSync, QWidget* parent)
    : ConsumerView(parent), onOpen_(std::move(onOpen)), onSync_(std::move(onSync)) {
    setObjectName(u"courier-sync-status-slot"_s);
    copy_ = new RebuiltRegion;
    count_region_ = new RebuiltRegion;
    Column{copy_, count_region_}.spacing(AppSpace::s8).attachTo(this);
    // A saved time means the list shown is the device's copy. Without one, null is passed in place
    // of a banner.
    watch(courierActiveServedFromProvider, [this](const std::optional<QDateTime>& savedAt) {
        copy_->setContent(savedAt ? offlineCopyBanner(*savedAt) : nullptr);
    });
    watch(pendingCourierActionsProvider, [this](const AsyncValue<int>& count) {
        // A reading without a value keeps the last known count, so the banner does not vanish
        // while the count is read again. Until the first value arrives count_ stays empty, which
        // differs from 0.
        if (count.hasValue()) count_ = count.value();
        showCount();
    });
}

void CourierSyncStatusSlot::setSyncing(bool syncing) {
    // Repeating the current state changes nothing, so a running spinner is not replaced by a new
    // one.
    if (syncing_ == syncing) return;
    syncing_ = syncing;
    showCount();
}

// Picks one of three contents. No count yet clears the region; a count of 0 shows the chip, which
// may still say "Syncing..."; a count of 3 shows the banner for 3 actions. It may run at any time
// after construction, since it depends only on the stored fields.
void CourierSyncStatusSlot::showCount() {
    if (!count_) return count_region_->clear();
    if (*count_ == 0)
        return count_region_->setContent(Row{new CourierSyncStatusChip(syncing_), Stretch{}}.build());
    // During a pass an empty function replaces onSync; pendingBanner shows the spinner then and
    // does not use it.
    count_region_->setContent(pendingBanner(*count_, syncing_, onOpen_, syncing_ ? std::function<void()>() : onSync_));
}

}  // namespace tarvo
