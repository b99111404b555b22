/*
 * Offers the other active branches and remembers the chosen one by its id. The watch on
 * hubsProvider replaces the content of region_ for each state of the list, so the drop-down is a
 * new widget after every update. chosen_ outlives those widgets and is what the dialogs read
 * through chosen().
 */
#include "features/branches/presentation/couriers/other_branch_picker.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QProgressBar>

namespace tarvo {

OtherBranchPicker::OtherBranchPicker(qint64 currentBranchId, QString hint, QString noneText, QWidget* parent)
    : ConsumerView(parent),
      currentBranchId_(currentBranchId),
      hint_(std::move(hint)),
      noneText_(std::move(noneText)),
      region_(new RebuiltRegion) {
    setObjectName(u"other-branch-picker"_s);
    Column{region_}.attachTo(this);
    // The list as the process holds it; the dialogs never reload it.
    watch(hubsProvider, [this](const AsyncValue<QList<Hub>>& hubs) {
        // The error is tested before the value, so a failure shows even if an earlier list is
        // still held. Failure and loading leave chosen_ alone, so the choice can be restored when
        // a list arrives.
        if (hubs.hasError()) {
            region_->setContent(styledText(u"other-branch-picker-error"_s,
                                           u"الفروع ماتحملتش: "_s + friendlyErrorMessage(hubs.error()),
                                           [] { return AppType::secondary().withColor(AppPalette::red500); }, 3));
            return;
        }
        if (!hubs.hasValue()) {
            auto* bar = withKey(new QProgressBar, u"other-branch-picker-loading"_s);
            // A range of 0 to 0 makes Qt draw a busy bar without a percentage.
            bar->setRange(0, 0);
            bar->setTextVisible(false);
            bar->setFixedHeight(4);
            region_->setContent(bar);
            return;
        }
        QList<Hub> choices;
        for (const Hub& hub : hubs.value())
            if (hub.id != currentBranchId_ && hub.isActive) choices << hub;
        if (choices.isEmpty()) {
            // With nothing to choose, an earlier choice must not stay readable through chosen().
            chosen_.reset();
            region_->setContent(styledText(u"other-branch-picker-none"_s, noneText_,
                                           [] { return AppType::secondary().withColor(AppPalette::slate500); }));
            return;
        }
        auto* box = withKey(new QComboBox, u"other-branch-picker-choices"_s);
        box->setPlaceholderText(hint_);
        box->setAccessibleName(hint_);
        for (const Hub& hub : choices) box->addItem(hub.name, hub.id);
        // findData gives -1 for an id that is gone, and -1 shows the placeholder. With branches 4,
        // 7 and 9 and 7 chosen, index 1 is restored; if 7 has since become inactive, the next line
        // drops the choice.
        box->setCurrentIndex(chosen_ ? box->findData(*chosen_) : -1);
        if (box->currentIndex() < 0) chosen_.reset();
        // Connected after the index is restored, so filling the box does not write to chosen_.
        connect(box, &QComboBox::currentIndexChanged, this, [this, box](int index) {
            chosen_ = index < 0 ? std::nullopt : std::optional<qint64>(box->itemData(index).toLongLong());
        });
        region_->setContent(box);
    });
}

}  // namespace tarvo
