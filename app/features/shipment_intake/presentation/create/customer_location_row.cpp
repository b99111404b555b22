/*
 * Shows whether the create form has a map point and lets the user ask for one or clear it. point_
 * is the single piece of state: the detail text, the clear button and the painted icon all follow
 * from it. setPoint() stores a new value and retranslateUi() brings the three in line, so a
 * language change and a new point take the same path. The row opens no map itself; the pick button
 * only calls onPick.
 */
#include "features/shipment_intake/presentation/create/customer_location_row.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr qreal locationRowRadius = 12;
constexpr int locationRowIconSize = 24;
constexpr qreal locationRowTint = 0.12;

}  // namespace

CustomerLocationRow::CustomerLocationRow(std::function<void()> onPick, QWidget* parent)
    : View(parent),
      icon_(new PaintedArea(
          [this](QPainter& p, const QRectF& box) {
              // point_ is read at paint time, so the tile turns from blue to green at the next
              // repaint without being rebuilt.
              const quint32 accent = point_ ? AppPalette::emerald500 : AppPalette::sky500;
              QColor tint = QColor::fromRgba(accent);
              tint.setAlphaF(locationRowTint);
              // Without this the painter's current pen would draw an outline round the tinted
              // tile.
              p.setPen(Qt::NoPen);
              p.setBrush(tint);
              p.drawRoundedRect(box, locationRowRadius, locationRowRadius);
              const QIcon icon = materialIcon(point_ ? u"location_on"_s : u"add_location"_s, [accent] { return accent; });
              const QSizeF side(locationRowIconSize, locationRowIconSize);
              // Centres the icon by stepping back half its side from the middle: in a 44 by 44 box
              // the centre is 22, so the icon runs from 10 to 34 both ways.
              icon.paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
          },
          QSize(iconTile, iconTile))),
      detail_(new ThemedText(u"create-location-detail"_s, [] { return AppType::secondary(); }, 2)),
      clear_(withKey(new AppIconButton(AppGlyph::close, {}, [this] { setPoint(std::nullopt); }, 20, AppPalette::red500),
                     u"create-location-clear"_s)) {
    setObjectName(u"create-location-row"_s);
    // A press only asks for a point. Whoever supplies onPick has to bring the answer back through
    // setPoint().
    auto* pick = withKey(new AppIconButton(materialIcon(u"map"_s, [] { return AppColors::textSubOn(); }), {},
                                           std::move(onPick)),
                         u"create-location-pick"_s);
    bindToolTip(pick, u"اختيار الموقع"_s, u"Pick Location"_s);
    bindToolTip(clear_, u"مسح الموقع"_s, u"Clear Location"_s);
    auto* title = bindText(new ThemedText(u"create-location-heading"_s, [] { return AppType::cardTitle(); }),
                           &ThemedText::setText, u"موقع العميل على الخريطة"_s, u"Customer Map Location"_s);
    auto* box = new FilledBox(
        [] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), locationRowRadius}; });
    Row{icon_, Flex{1, Column{title, detail_}.spacing(AppSpace::s2)}, pick, clear_}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(box);
    Column{box}.attachTo(this);
    // Fills in the empty state; it needs detail_, clear_ and icon_, so it cannot run earlier.
    retranslateUi();
}

// The clear button comes here with nullopt. No signal or callback reports the change, so the owner
// has to read point() when it needs the value.
void CustomerLocationRow::setPoint(std::optional<GeoPoint> point) {
    point_ = point;
    retranslateUi();
}

// The detail text is either coordinates or a hint, so it is set by hand here and not bound once
// like the title.
void CustomerLocationRow::retranslateUi() {
    detail_->setText(point_ ? coordinatesText(*point_)
                            : trText(u"اختياري، لكنه يساعد في توجيه المندوب لنقطة التسليم بدقة."_s,
                                     u"Optional, improves last-mile routing precision on the map."_s));
    clear_->setVisible(point_.has_value());
    // The painting callable sees the new point_ only when it runs, so a repaint has to be
    // requested.
    icon_->update();
}

}  // namespace tarvo
