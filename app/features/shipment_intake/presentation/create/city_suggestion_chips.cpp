/*
 * Offers areas as buttons under a city field, based on the typed text and the zone. Every change
 * of the text clears the old chips and builds new ones, and pressing a chip writes its area into
 * the field. The zone is asked for at each refresh and not stored.
 */
#include "features/shipment_intake/presentation/create/city_suggestion_chips.h"

#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/shipment_intake/data/services/city_suggestions.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr qsizetype cityChipsMost = 6;

}  // namespace

CitySuggestionChips::CitySuggestionChips(QLineEdit* field, std::function<std::optional<QString>()> zoneName,
                                         QWidget* parent)
    : View(parent), field_(field), zoneName_(std::move(zoneName)) {
    setObjectName(u"create-city-suggestions"_s);
    Column{chips_ = new RebuiltRegion}.attachTo(this);
    connect(field_, &QLineEdit::textChanged, this, [this] { refresh(); });
    refresh();
}

void CitySuggestionChips::refresh() {
    chips_->clear();
    const QString typed = field_->text().trimmed();
    QStringList areas = citySuggestions(typed, zoneName_());
    // An area that is already typed in full would be a chip that changes nothing.
    areas.removeAll(typed);
    std::vector<LayoutItem> chips;
    // first() must not be asked for more than the list holds: 4 areas give 4 chips, 9 give 6.
    for (const QString& area : areas.first(qMin(areas.size(), cityChipsMost))) {
        auto* chip = withKey(new AppButton(area, [this, area] {
            field_->setText(area);
            field_->setCursorPosition(area.size());
        }, AppButtonVariant::secondary), u"create-city-suggestion"_s);
        chip->setCompact(true);
        chip->setIcon(materialIcon(u"place"_s, {}));
        chips.push_back(chip);
    }
    // Hidden when nothing is left, so the empty row takes no space in the form.
    setVisible(!chips.empty());
    if (chips.empty()) return;
    auto* host = new QWidget;
    Wrap{std::move(chips)}.spacing(AppSpace::s6, AppSpace::s6).attachTo(host);
    chips_->setContent(host);
    host->show();  // at once, not on the next pass of the event loop, so the chips match the field
}

}  // namespace tarvo
