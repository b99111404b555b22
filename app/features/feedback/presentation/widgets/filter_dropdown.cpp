/*
 * Builds a captioned combo box that is wired up entirely in its constructor: the entries go in
 * with their values as item data, the current value is matched against that data, and the change
 * handler is connected last. From then on a user's choice goes from the item data straight to the
 * caller's callback, and the widget keeps no copy of the value.
 */
#include "features/feedback/presentation/widgets/filter_dropdown.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>

namespace tarvo {

FilterDropdown::FilterDropdown(const QString& key, const QString& caption, const QList<Entry>& entries,
                               const QVariant& current, std::function<void(const QVariant&)> onChange, QWidget* parent)
    : FilledBox([] { return Look{.fill = AppColors::cardSurface(), .border = AppColors::borderColor(), .radius = AppRadius::rSmall}; },
                parent) {
    setObjectName(key);
    auto* label = new ThemedText(key + u"_caption"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    label->setText(caption + u": "_s);
    box_ = new QComboBox;
    box_->setObjectName(key + u"_box"_s);
    box_->setAccessibleName(caption);
    box_->setFixedWidth(boxWidth);
    box_->setFrame(false);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const Entry& entry : entries) box_->addItem(entry.label, entry.value);
    // A value no entry carries (a module the list does not know) selects none.
    int index = -1;
    // An invalid current value equals an entry's invalid value, so it selects an "all" entry. The
    // loop runs to the end, so of two entries with equal values the later one is selected.
    for (int i = 0; i < box_->count(); ++i)
        if (box_->itemData(i) == current) index = i;
    box_->setCurrentIndex(index);
    // activated is emitted for user choices only, so setting the index from code does not call
    // onChange; picking the entry already shown calls it again.
    connect(box_, &QComboBox::activated, this, [this, onChange = std::move(onChange)](int chosen) {
        if (onChange) onChange(box_->itemData(chosen));
    });
    Row{label, box_}.spacing(AppSpace::s4).padding(QMargins(AppSpace::s10, AppSpace::s2, AppSpace::s6, AppSpace::s2)).attachTo(this);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void FilterDropdown::setBoxWidth(int width) { box_->setFixedWidth(width); }

}  // namespace tarvo
