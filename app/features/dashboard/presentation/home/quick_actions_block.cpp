/*
 * Shows the quick action tiles of a role under a fixed heading and sizes them by the width of the
 * whole window, not of the block. The heading is built once from bilingual sources, while the
 * tiles live in a region whose content `rebuild` replaces. A language switch always rebuilds them;
 * a resize does so only when the tile size or spacing would change.
 */
#include "features/dashboard/presentation/home/quick_actions_block.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/home/dashboard_section_title.h"
#include "features/dashboard/presentation/home/quick_actions.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

constexpr int actionTileIconBox = 44;
constexpr int actionTileIconSize = 24;

QWidget* quickActionTile(const DashboardAction& action, const QSizeF& size) {
    const quint32 accent = dashboardAccent(action.icon);
    // Border and surface colours are read inside the callback, at each paint, so a repaint after a
    // theme change picks up the new ones.
    auto* tile = new PaintedArea([](QPainter& p, const QRectF& box) {
        p.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
        p.setBrush(QColor::fromRgba(AppColors::cardSurface()));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rLarge, AppRadius::rLarge);
    });
    // Named by route and not by label, so the name stays the same in both languages.
    tile->setObjectName(u"quick-action-"_s + action.route);
    // `toSize` rounds to whole pixels: at a window width of 429 the computed 185.5 becomes 186.
    tile->setFixedSize(size.toSize());
    const QString icon = action.icon;
    auto* mark = new PaintedArea(
        [icon, accent](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(accent, 0.14)));
            p.drawRoundedRect(box, AppRadius::rMedium, AppRadius::rMedium);
            // Centres the icon in its tinted square: 24 inside 44 leaves 10 on each side.
            const QSizeF side(actionTileIconSize, actionTileIconSize);
            materialIcon(icon, [accent] { return accent; })
                .paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(actionTileIconBox, actionTileIconBox));
    auto* label = new ThemedText(u"quick-action-label"_s, [] { return AppType::cardTitle(); }, 2);
    label->setText(action.label);
    Row{Align{Qt::AlignVCenter, mark}, Flex{1, Align{Qt::AlignVCenter, label}}}.spacing(AppSpace::s12).padding(AppSpace::s14).attachTo(tile);
    tile->setAccessibleName(action.label);
    tapToOpen(tile, [route = action.route] { rootContainer().read(routerProvider)->push(route); });
    return tile;
}

}  // namespace

QuickActionsBlock::QuickActionsBlock(std::optional<UserRole> role, bool seller, QWidget* parent)
    : View(parent), role_(role), seller_(seller), content_(new RebuiltRegion) {
    setObjectName(u"quick-actions"_s);
    Column{dashboardSectionTitle(u"quick-actions-heading"_s, bilingual(u"إجراءات سريعة"_s, u"Quick Actions"_s),
                                 AppPalette::blue600,
                                 bilingual(u"اختصارات شغلك اليومي"_s, u"Shortcuts for your daily work"_s)),
           content_}
        .spacing(AppSpace::s16)
        .attachTo(this);
    rebuild();
}

void QuickActionsBlock::retranslateUi() { rebuild(); }

// Compares the results for the old and new widths instead of the widths themselves. Going from 800
// to 1200 changes nothing and keeps the tiles, while going from 800 to 400 gives 171 by 92 and
// spacing 10, so they are rebuilt. On the early return the older width stays stored, which does no
// harm because it yields the same size and spacing.
void QuickActionsBlock::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const int screen = window()->width();
    if (quickActionTileSize(screen) == quickActionTileSize(screenWidth_) &&
        quickActionSpacing(screen) == quickActionSpacing(screenWidth_))
        return;
    screenWidth_ = screen;
    rebuild();
}

void QuickActionsBlock::rebuild() {
    const QList<DashboardAction> actions = quickActionsFor(role_, seller_);
    // A stored width of 0 means that no resize has been recorded yet, as in the constructor's
    // call, so the window is asked directly.
    const QSizeF size = quickActionTileSize(screenWidth_ > 0 ? screenWidth_ : window()->width());
    std::vector<LayoutItem> tiles;
    for (const DashboardAction& action : actions) tiles.emplace_back(quickActionTile(action, size));
    content_->setContent(
        withKey(Wrap{std::move(tiles)}.spacing(quickActionSpacing(screenWidth_)).build(), u"quick-action-tiles"_s));
}

}  // namespace tarvo
