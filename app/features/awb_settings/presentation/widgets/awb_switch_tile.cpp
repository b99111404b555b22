/*
 * Makes a tile of a check box and a smaller note, with a frame that shows the box's state. The
 * check box is the only place where that state lives: the look function reads it on each call, and
 * a toggle merely asks for a repaint.
 */
#include "features/awb_settings/presentation/widgets/awb_switch_tile.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr qreal switchTileRadius = 12;
constexpr double switchTileTintOpacity = 0.08;
constexpr double switchTileBorderOpacity = 0.3;

}  // namespace

AwbSwitchTile::AwbSwitchTile(const QString& key, TextSource title, TextSource subtitle, QWidget* parent)
    : FilledBox(
          [this] {
              const quint32 primary = themeInForce().scheme.primary;
              // Off, the fill is 0 and the border falls back to the outline colour of the theme.
              const bool on = toggle_ && toggle_->isChecked();
              return Look{
                  .fill = on ? color_space::withOpacity(primary, switchTileTintOpacity) : 0u,
                  .border = on ? color_space::withOpacity(primary, switchTileBorderOpacity) : themeInForce().scheme.outlineVariant,
                  .radius = switchTileRadius};
          },
          parent),
      toggle_(withKey(new QCheckBox, key + u"-switch"_s)) {
    setObjectName(key);
    bindText(toggle_, std::move(title));
    auto* note = bindText(new QLabel, std::move(subtitle));
    note->setWordWrap(true);
    QFont small = note->font();
    // A 10 pt font becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    // The look depends on the check box, which is a child widget, so the tile itself must be told
    // to paint again.
    connect(toggle_, &QCheckBox::toggled, this, [this] { update(); });
    Column{toggle_, note}.spacing(AppSpace::s4).padding(AppSpace::s12).attachTo(this);
}

}  // namespace tarvo
