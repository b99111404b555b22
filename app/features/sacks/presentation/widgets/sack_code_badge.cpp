/*
 * Shows a code centred in a filled box. The text is kept only in the inner text widget, which
 * setCode() writes and code() reads back. Fill and text style are passed as functions that look up
 * the theme in force on each call, not as fixed colours.
 */
#include "features/sacks/presentation/widgets/sack_code_badge.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int badgeMinimumWidth = 64;
constexpr qreal badgeRadius = 8;
constexpr qreal badgeCodeSize = 15;

TextStyle badgeCodeStyle() {
    return TextStyle{.color = themeInForce().scheme.onPrimaryContainer, .fontSize = badgeCodeSize, .fontWeight = 900};
}

}  // namespace

SackCodeBadge::SackCodeBadge(QWidget* parent)
    : FilledBox([] { return Look{.fill = themeInForce().scheme.primaryContainer, .radius = badgeRadius}; }, parent),
      code_(new ThemedText(u"sack-code"_s, &badgeCodeStyle)) {
    setMinimumWidth(badgeMinimumWidth);
    // The badge may grow wider than its size hint but not narrower, and its height stays at the
    // hint.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    code_->setHorizontalAlignment(Qt::AlignHCenter);
    code_->setLayoutDirection(Qt::LeftToRight);
    Center{code_}.padding(AppSpace::s8, AppSpace::s6).attachTo(this);
}

void SackCodeBadge::setCode(const QString& code) { code_->setText(code); }

QString SackCodeBadge::code() const { return code_->text(); }

}  // namespace tarvo
