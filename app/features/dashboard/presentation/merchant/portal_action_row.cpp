/*
 * Lays out one tappable line from an icon tile, two texts and a chevron, and provides that chevron
 * for use elsewhere too. The row hands its sources and its tap handler on and keeps no state of
 * its own. The chevron looks after itself by choosing its icon again when the layout direction
 * changes.
 */
#include "features/dashboard/presentation/merchant/portal_action_row.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/portal_icon_tile.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>

namespace tarvo {

namespace {

// In pixels: a 20 icon centred in a 38 tile leaves 9 on each side.
constexpr int rowTileSide = 38;
constexpr int rowTileIconSize = 20;
constexpr int rowChevronSize = 18;

// Picks between two icons instead of mirroring one, so it must watch the layout direction itself.
class Chevron : public TintedIconView {
public:
    // Starts with an empty icon, which follow() replaces at once; without that call nothing would
    // show until the direction first changed.
    explicit Chevron(int size) : TintedIconView(QIcon(), size, [] { return AppColors::textSubOn(); }) { follow(); }

protected:
    // Qt sends this event when the widget's direction changes, also when it is inherited from a
    // parent. Each event still goes on to the base class, whose own handling must not be lost.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange) follow();
        TintedIconView::changeEvent(event);
    }

private:
    // "On" is to the left in a right-to-left layout such as Arabic, so that direction takes
    // chevron_left.
    void follow() {
        const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
        setIcon(materialIcon(rightToLeft ? u"chevron_left"_s : u"chevron_right"_s, {}));
    }
};

}  // namespace

// The widget has no parent yet; the caller must place it in a layout or otherwise own it.
QWidget* forwardChevron(int size) { return new Chevron(size); }

PortalActionRow::PortalActionRow(const QIcon& icon, quint32 colour, TextSource title, TextSource subtitle,
                                 std::function<void()> onTap, QWidget* parent)
    : View(parent) {
    auto* titleText = bindText(new ThemedText(u"portal-row-title"_s,
                                              [] {
                                                  // Starts from the theme's body style and changes the
                                                  // weight alone, so size and the rest follow the
                                                  // theme.
                                                  TextStyle style = AppType::body();
                                                  style.fontWeight = 700;
                                                  return style;
                                              },
                                              2),
                               std::move(title));
    auto* subtitleText =
        bindText(new ThemedText(u"portal-row-subtitle"_s, [] { return AppType::secondary(); }, 2), std::move(subtitle));
    // The texts take the width left between the tile and the chevron, which keeps the chevron at
    // the far edge however short the title is.
    Row{portalIconTile(icon, colour, rowTileSide, rowTileIconSize),
        Flex{1, Column{titleText, subtitleText}.spacing(AppSpace::s2)}, forwardChevron(rowChevronSize)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s4, AppSpace::s8)
        .attachTo(this);
    tapToOpen(this, std::move(onTap));
}

}  // namespace tarvo
