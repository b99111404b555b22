/*
 * Stacks a header bar with an arrow above a body and shows or hides that body. A tap on the bar
 * goes through setExpanded, which switches the body and the arrow together, and then reaches the
 * listener.
 */
#include "core/widgets/page_frame/expandable_row.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int expandArrowSize = 24;

}  // namespace

ExpandableRow::ExpandableRow(const QString& key, QWidget* header, QWidget* body, std::function<quint32()> arrowColour,
                             QWidget* parent)
    : View(parent),
      arrowColour_(arrowColour ? std::move(arrowColour) : std::function<quint32()>([] { return AppColors::textSubOn(); })),
      body_(body) {
    setObjectName(key);
    arrow_ = new TintedIconView(materialIcon(u"expand_more"_s, arrowColour_), expandArrowSize, arrowColour_);
    auto* bar = withKey(Row{Flex{1, header}, arrow_}.spacing(AppSpace::s8).build(), key + u"-header"_s);
    // The listener runs last, so it finds the new state already in isExpanded.
    tapToOpen(bar, [this] {
        setExpanded(!expanded_);
        if (onToggled_) onToggled_(expanded_);
    });
    Column{bar, body_}.spacing(AppSpace::s8).attachTo(this);
    // Set directly, to match expanded_ starting as false; the arrow was already made with its
    // closed icon.
    body_->setVisible(false);
}

void ExpandableRow::setExpanded(bool expanded) {
    expanded_ = expanded;
    body_->setVisible(expanded);
    arrow_->setIcon(materialIcon(expanded ? u"expand_less"_s : u"expand_more"_s, arrowColour_));
}

}  // namespace tarvo
