/*
 * Shows the company setup steps as a checklist with a progress bar, and marks the first unfinished
 * step as the one to do next. The constructor builds the fixed part, meaning texts, hide button
 * and bar, and then `layOutSteps` fills a region with the tiles. A resize calls `layOutSteps`
 * again only when the layout switches between one and two columns. Opening a step and hiding the
 * list are left to the callbacks passed in. Progress is computed once from the given steps, so
 * changed steps need a new view.
 */
#include "features/dashboard/presentation/home/setup_checklist_view.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int stepMarkerSize = 24;
constexpr int checklistIconSize = 22;
constexpr int progressHeight = 6;
constexpr int tileGap = 10;
constexpr qreal nextStepTint = 0.07;

// Called from inside the paint and colour callbacks, not stored by them, so the shade follows the
// theme in force at each paint.
quint32 checklistAccent() { return themeInForce().isDark() ? AppPalette::blue500 : AppPalette::blue600; }

QWidget* stepMarker(int number, bool done, bool next) {
    return new PaintedArea(
        [number, done, next](QPainter& p, const QRectF& box) {
            const quint32 accent = checklistAccent();
            // Done wins over the other two looks and returns early, so a finished step shows a
            // check mark and no number. Of the rest, the next step gets a filled circle with a
            // white number, and later ones only an outline.
            if (done) {
                materialIcon(u"check_circle"_s, [] { return AppPalette::emerald500; }).paint(&p, box.toRect());
                return;
            }
            p.setPen(QPen(QColor::fromRgba(next ? accent : AppColors::borderColor()), 1.5));
            p.setBrush(next ? QBrush(QColor::fromRgba(accent)) : QBrush(Qt::NoBrush));
            p.drawEllipse(box.adjusted(1, 1, -1, -1));
            p.setPen(QColor::fromRgba(next ? AppPalette::white : AppColors::textSubOn()));
            p.setFont(AppType::label().toFont());
            p.drawText(box, Qt::AlignCenter, QString::number(number));
        },
        QSize(stepMarkerSize, stepMarkerSize));
}

// Builds one tile in one of three states: done, next, or still to come. `next` is expected only
// for a step that is not done, and `expanded` has no effect on a done step. The callbacks hold
// their own copies of `open` and the route, so they do not depend on the references passed in.
QWidget* stepTile(const CompanySetupStep& step, int number, bool next, bool expanded, bool isEn,
                  const std::function<void(const QString&)>& open) {
    const bool done = step.done;
    auto* tile = withKey(new PaintedArea([next](QPainter& p, const QRectF& box) {
        const quint32 accent = checklistAccent();
        p.setPen(QPen(QColor::fromRgba(next ? color_space::withOpacity(accent, 0.5) : AppColors::borderColor()), 1));
        p.setBrush(next ? QBrush(QColor::fromRgba(color_space::withOpacity(accent, nextStepTint))) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }),
                         u"setup-step-%1"_s.arg(number));
    const QString icon = step.icon;
    auto* mark = new PaintedArea(
        [icon, done](QPainter& p, const QRectF& box) {
            materialIcon(icon, [done] { return done ? AppColors::textSubOn() : checklistAccent(); }).paint(&p, box.toRect());
        },
        QSize(checklistIconSize, checklistIconSize));
    auto* title = new ThemedText(u"setup-step-title"_s, [done] {
        return done ? AppType::body().withColor(AppColors::textSubOn()) : AppType::cardTitle();
    });
    title->setText(step.title);
    std::vector<LayoutItem> texts{title};
    // Finished steps drop their description. The next step may use four lines for it, the others
    // two.
    if (!done && expanded) {
        auto* description = new ThemedText(u"setup-step-description"_s, [] { return AppType::secondary(); }, next ? 4 : 2);
        description->setText(step.description);
        texts.emplace_back(description);
    }
    // One of the three branches below sets this, so the row further down gets a widget in each
    // state.
    QWidget* trailing = nullptr;
    if (done) {
        auto* doneText = new ThemedText(u"setup-step-done"_s, [] { return AppType::label().withColor(AppPalette::emerald500); });
        doneText->setText(isEn ? u"Done"_s : u"تم"_s);
        trailing = doneText;
    } else if (next) {
        auto* start = withKey(new AppButton(isEn ? u"Start"_s : u"ابدأ"_s, [open, route = step.route] { open(route); },
                                            AppButtonVariant::primary),
                              u"setup-step-start"_s);
        start->setCompact(true);
        trailing = start;
    } else {
        // The arrow points in the reading direction: right in English, left in Arabic.
        const QString chevron = isEn ? u"chevron_right"_s : u"chevron_left"_s;
        trailing = new PaintedArea(
            [chevron](QPainter& p, const QRectF& box) {
                materialIcon(chevron, [] { return AppColors::textSubOn(); }).paint(&p, box.toRect());
            },
            QSize(checklistIconSize, checklistIconSize));
    }
    Row{Align{Qt::AlignVCenter, stepMarker(number, done, next)}, Align{Qt::AlignVCenter, mark},
        Flex{1, Column{std::move(texts)}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, trailing}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(tile);
    tile->setAccessibleName(step.title);
    // The whole tile opens the step, including the next one, whose Start button leads to the same
    // route. A finished tile gets no tap handler.
    if (!done) tapToOpen(tile, [open, route = step.route] { open(route); });
    return tile;
}

}  // namespace

// The members are filled first because `layOutSteps` at the end reads `steps_` and `open_` and
// puts its result into `tiles_`. `onHide` is handed to the close button, and the view does not
// hide itself.
SetupChecklistView::SetupChecklistView(QList<CompanySetupStep> steps, bool seller, std::function<void()> onHide,
                                       std::function<void(const QString&)> open, QWidget* parent)
    : View(parent), steps_(std::move(steps)), open_(std::move(open)), tiles_(new RebuiltRegion) {
    setObjectName(u"setup-checklist-view"_s);
    const bool isEn = AppLocaleRegistry::isEn();
    auto* title = new ThemedText(u"setup-checklist-title"_s, [] { return AppType::sectionTitle(); }, 2);
    title->setText(seller ? (isEn ? u"Set up your store"_s : u"جهز متجرك"_s)
                          : (isEn ? u"Set up your company"_s : u"جهز شركتك للتشغيل"_s));
    auto* subtitle = new ThemedText(u"setup-checklist-subtitle"_s, [] { return AppType::secondary(); }, 3);
    subtitle->setText(seller ? (isEn ? u"Finish these steps to start handing your orders to carriers"_s
                                     : u"كمل الخطوات دي وتبدأ تسلم أوردراتك لشركات الشحن"_s)
                             : (isEn ? u"Complete these steps to start receiving and dispatching shipments"_s
                                     : u"كمل الخطوات دي وابدأ تستقبل الشحنات وتوزعها"_s));
    auto* hide = withKey(new AppIconButton(AppGlyph::close, isEn ? u"Hide checklist"_s : u"إخفاء القائمة"_s, std::move(onHide)),
                         u"setup-checklist-dismiss"_s);
    const qsizetype done = std::count_if(steps_.begin(), steps_.end(), [](const CompanySetupStep& step) { return step.done; });
    // The empty case is handled apart, as 0 / 0 would not give a usable share. With 3 of 8 steps
    // done the share is 0.375.
    const double filled = steps_.isEmpty() ? 0 : double(done) / double(steps_.size());
    // Paints the full track and then the finished share over it. On a bar 200 wide, a share of
    // 0.375 is 75 wide; in Arabic it is moved to the right end, covering 125 to 200, so that it
    // grows from the right. The radius of half the height gives round ends.
    auto* bar = new PaintedArea([filled, rightToLeft = !isEn](QPainter& p, const QRectF& box) {
        const qreal radius = box.height() / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(AppColors::borderColor()));
        p.drawRoundedRect(box, radius, radius);
        QRectF part = box;
        part.setWidth(box.width() * filled);
        if (rightToLeft) part.moveRight(box.right());
        p.setBrush(QColor::fromRgba(AppPalette::emerald500));
        if (filled > 0) p.drawRoundedRect(part, radius, radius);
    });
    bar->setFixedHeight(progressHeight);
    auto* progress = new ThemedText(u"setup-checklist-progress"_s, [] { return AppType::label(); });
    progress->setText(isEn ? u"%1 of %2 steps done"_s.arg(done).arg(steps_.size())
                           : u"%1 من %2 خطوات مكتملة"_s.arg(done).arg(steps_.size()));
    Column{Row{Flex{1, Column{title, subtitle}.spacing(AppSpace::s4)}, Align{Qt::AlignTop, hide}}.spacing(AppSpace::s12),
           Row{Flex{1, Align{Qt::AlignVCenter, bar}}, progress}.spacing(AppSpace::s12), tiles_}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s20)
        .attachTo(this);
    layOutSteps();
}

// Most resizes leave the column count as it was and return early; the tiles are made again only
// when the width crosses `twoColumnsFrom`. Within one layout, the tile width callback in
// `layOutSteps` fits the tiles to the space.
void SetupChecklistView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    const bool twoColumns = event->size().width() >= twoColumnsFrom;
    if (twoColumns == twoColumns_) return;
    twoColumns_ = twoColumns;
    layOutSteps();
}

void SetupChecklistView::layOutSteps() {
    const bool isEn = AppLocaleRegistry::isEn();
    // The first step not done, even if later ones are finished. When all are done this is `end()`,
    // which no index in the loop matches, so no tile is highlighted.
    const auto next = std::find_if(steps_.begin(), steps_.end(), [](const CompanySetupStep& step) { return !step.done; });
    std::vector<LayoutItem> tiles;
    for (qsizetype at = 0; at < steps_.size(); ++at) {
        const bool isNext = steps_.begin() + at == next;
        // In two columns each unfinished tile shows its description; in one column only the next
        // step does, which keeps the list short.
        tiles.emplace_back(stepTile(steps_[at], int(at) + 1, isNext, twoColumns_ || isNext, isEn, open_));
    }
    // Copied so that the width callback does not need the view. With 610 available, two columns
    // give (610 - 10) / 2 = 300 each; an odd remainder is dropped, so the pair still fits.
    const bool two = twoColumns_;
    tiles_->setContent(withKey(Wrap{std::move(tiles)}
                                   .spacing(tileGap)
                                   .tileWidth([two](int available) { return two ? (available - tileGap) / 2 : available; })
                                   .build(),
                               u"setup-checklist-steps"_s));
}

void SetupChecklistView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(checklistAccent()), 1.2));
    p.setBrush(QColor::fromRgba(AppColors::cardSurface()));
    // The inset of 0.6 is half the pen width of 1.2, which keeps the frame inside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.6, 0.6, -0.6, -0.6), AppRadius::rLarge, AppRadius::rLarge);
}

}  // namespace tarvo
