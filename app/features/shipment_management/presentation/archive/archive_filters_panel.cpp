/*
 * Builds the archive's filter card and reports the user's choices through the callbacks it is
 * given. The search text goes out on each edit, the status as an optional in which nothing means
 * all statuses. shown_ remembers that status, so the box can be refilled in another language
 * without losing the choice. Where the code itself changes the search or the status box, it blocks
 * the signals first, so those changes are not reported as the user's.
 */
#include "features/shipment_management/presentation/archive/archive_filters_panel.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// The order here is the order of the entries in the status box, after "All Statuses".
const QList<ShipmentStatus>& ArchiveFiltersPanel::offeredStatuses() {
    static const QList<ShipmentStatus> statuses{ShipmentStatus::created, ShipmentStatus::inWarehouse,
                                                ShipmentStatus::outForDelivery, ShipmentStatus::delivered,
                                                ShipmentStatus::returnedToMerchant};
    return statuses;
}

ArchiveFiltersPanel::ArchiveFiltersPanel(Callbacks callbacks, QWidget* parent)
    : View(parent), callbacks_(std::move(callbacks)) {
    search_ = withKey(new QLineEdit, u"archive-search"_s);
    status_ = withKey(new QComboBox, u"archive-status"_s);
    auto* searchLabel = bindLabel(new QLabel, search_, u"بحث"_s, u"Search"_s);
    auto* statusLabel = bindLabel(new QLabel, status_, u"الحالة"_s, u"Status"_s);
    search_->addAction(themedGlyphIcon(AppGlyph::search, [] { return themeInForce().scheme.onSurfaceVariant; }),
                       QLineEdit::LeadingPosition);
    auto* clear = bindText(withKey(new AppButton(
                                       {},
                                       [this] {
                                           const QSignalBlocker quiet(search_);  // the reset clears the search
                                           search_->clear();
                                           // The status box is not touched here; its entry changes
                                           // when showStatus is called.
                                           callbacks_.clear();
                                       },
                                       AppButtonVariant::secondary),
                                   u"archive-clear-filters"_s),
                           u"مسح الفلاتر"_s, u"Clear Filters"_s);
    clear->setIcon(glyphIcon(AppGlyph::close));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { callbacks_.search(text); });
    // Connected while the box is still empty. It is filled by retranslateUi with signals blocked,
    // so building the panel reports no status.
    connect(status_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int value = status_->itemData(index).toInt();
        // The "All Statuses" entry carries -1 and the others their enum value, so this test needs
        // the enum values to be zero or above.
        shown_ = value < 0 ? std::nullopt : std::optional(ShipmentStatus(value));
        callbacks_.status(shown_);
    });
    auto* content = new QWidget;
    Column{Column{searchLabel, search_}.spacing(AppSpace::s4), Column{statusLabel, status_}.spacing(AppSpace::s4),
           clear}
        .spacing(AppSpace::s12)
        .attachTo(content);
    auto* card = withKey(new AppSectionCard(content), u"archive-filters"_s);
    bindText(card, &AppSectionCard::setTitle, u"فلترة الأرشيف"_s, u"Filter Archive"_s);
    Column{card}.attachTo(this);
    retranslateUi();
}

void ArchiveFiltersPanel::showStatus(std::optional<ShipmentStatus> status) {
    shown_ = status;
    const QSignalBlocker quiet(status_);  // shown from the archive's state: nothing to report
    // findData gives -1 for a status that is not offered, and max turns that into 0: the box shows
    // "All Statuses" while shown_ keeps the status.
    status_->setCurrentIndex(std::max(0, status_->findData(status ? int(*status) : -1)));
}

void ArchiveFiltersPanel::retranslateUi() {
    // Both clear and the first addItem change the current index. Unblocked, each would be reported
    // as a choice and would overwrite shown_ before the last line uses it to restore the
    // selection.
    const QSignalBlocker quiet(status_);
    status_->clear();
    status_->addItem(trText(u"كل الحالات"_s, u"All Statuses"_s), -1);
    for (const ShipmentStatus status : offeredStatuses())
        status_->addItem(ShipmentStatusLabel::forStatus(status), int(status));
    status_->setCurrentIndex(std::max(0, status_->findData(shown_ ? int(*shown_) : -1)));
}

}  // namespace tarvo
