/*
 * Draws one bucket of finance work as a tappable card with a tinted count, a title, a subtitle and
 * a chevron. The bucket's critical flag sets the accent through tone(), and the constructor passes
 * that colour to the count mark. Everything is read from the bucket once, during construction, and
 * a tap goes to the bucket's route.
 */
#include "features/finance/presentation/shared/finance_bucket_tile.h"

#include "core/localization/app_locale_registry.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int countSquare = 42;
constexpr qreal countSquareRadius = 10;
// A tenth of the tone's opacity for the fill, so the figure drawn in the full tone stands out on
// it.
constexpr qreal countSquareTint = 0.1;
constexpr int chevronSize = 20;

// Square and figure take the same tone, so a critical bucket gets a red number on pale red and the
// others blue on pale blue.
QWidget* countMark(qint64 count, quint32 tone) {
    auto* square = withKey(new FilledBox([tone] {
                               return FilledBox::Look{.fill = color_space::withOpacity(tone, countSquareTint),
                                                      .radius = countSquareRadius};
                           }),
                           u"finance_bucket_count_box"_s);
    // The fixed size keeps the titles of stacked tiles in line, whether the count is 7 or 120.
    square->setFixedSize(countSquare, countSquare);
    auto* figure = new ThemedText(u"finance_bucket_count"_s,
                                  [tone] { return TarvoFonts::ui({.color = tone, .fontSize = 16, .fontWeight = 700}); });
    figure->setText(QString::number(count));
    figure->setHorizontalAlignment(Qt::AlignCenter);
    Column{Align{Qt::AlignCenter, figure}}.attachTo(square);
    return square;
}

}  // namespace

FinanceBucketTile::FinanceBucketTile(FinanceBucket bucket, QWidget* parent)
    : AppSectionCard(nullptr, parent), bucket_(std::move(bucket)) {
    setObjectName(u"finance_bucket_tile"_s);
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12));
    // tone() reads bucket_, which the initializer list has already filled; the parameter is moved
    // from by now.
    const quint32 accent = tone();
    const bool critical = bucket_.critical;
    // Only a critical bucket recolours its title. Others keep the card title's own colour and do
    // not take the blue accent.
    auto* title = new ThemedText(u"finance_bucket_title"_s, [critical] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        if (critical) style.color = FinanceTone::red;
        return style;
    });
    title->setText(bucket_.title);
    auto* subtitle = new ThemedText(u"finance_bucket_subtitle"_s, [] { return AppType::secondary(); }, 2);
    subtitle->setText(bucket_.subtitle);
    // The chevron points the way the text reads.
    chevron_ = AppLocaleRegistry::isEn() ? u"chevron_right"_s : u"chevron_left"_s;
    auto* forward = withKey(
        new TintedIconView(financeMutedIcon(chevron_), chevronSize, [] { return AppColors::textSubOn(); }),
        u"finance_bucket_chevron"_s);
    // The middle column takes the free width, which holds the count at one edge and the chevron at
    // the other.
    setChild(Row{countMark(bucket_.count, accent), Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)},
                 Align{Qt::AlignVCenter, forward}}
                 .spacing(AppSpace::s12)
                 .build());
    // The route is copied into the handler, so the tap does not read the tile's members.
    tapToOpen(this, [route = bucket_.route] { rootContainer().read(routerProvider)->go(route); });
}

quint32 FinanceBucketTile::tone() const { return bucket_.critical ? FinanceTone::red : FinanceTone::blue; }

}  // namespace tarvo
