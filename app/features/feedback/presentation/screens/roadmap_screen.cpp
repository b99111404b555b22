/*
 * Draws the roadmap as three figures above one column for each stage, or an error view or a
 * loading ring in their place. A watch stores each state of roadmapProvider and redraws the
 * content region; content() picks the view and hands a finished roadmap to columns(). A resize
 * redraws from the stored state only when the window passes the compact limit. order_ is rewritten
 * with each drawing, so columnOrder() matches what is on screen.
 */
#include "features/feedback/presentation/screens/roadmap_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_width_class.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/roadmap/roadmap_column.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int roadmapSpinnerSide = 32;

QWidget* loadingRing(const QString& key) {
    auto* spinner = withKey(new ProgressSpinner(roadmapSpinnerSide, 3, FeedbackChip::accentBlue), key);
    return Center{spinner}.padding(0, AppSpace::s48).build();
}

}  // namespace

RoadmapScreen::RoadmapScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"roadmap_screen"_s);
    auto* header = new AppPageHeader;
    header->setIcon(materialIcon(u"map"_s, [] { return FeedbackChip::accentBlue; }));
    bindText(header, &AppPageHeader::setTitle, u"خطة التطوير"_s, u"Product Roadmap"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"تابع الميزات والتحسينات اللي فريق ترفو بيشتغل عليها، حسب اقتراحاتكم وأصوات الشركات."_s,
             u"Track approved features and enhancements prioritized by company feedback and community votes."_s);
    // Only marks the roadmap as out of date; the new states reach the screen through the watch
    // below, as with the retry button and the refresh key.
    auto* refresh = withKey(new AppButton(QString(), [this] { container().invalidate(roadmapProvider); },
                                          AppButtonVariant::secondary),
                            u"roadmap_refresh"_s);
    bindText(refresh, u"تحديث الخطة"_s, u"Refresh Roadmap"_s);
    refresh->setIcon(materialIcon(u"refresh"_s, [] { return AppColors::textOn(); }));
    auto* suggest = withKey(new AppButton(QString(), [this] { read(routerProvider)->go(newSuggestionRoute()); },
                                          AppButtonVariant::primary),
                            u"roadmap_suggest"_s);
    bindText(suggest, u"اقترح ميزة جديدة"_s, u"Suggest a Feature"_s);
    suggest->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
    header->setActions({refresh, suggest});

    content_ = withKey(new RebuiltRegion, u"roadmap_content"_s);
    body_ = withKey(new AppPageBody(Column{header, content_, Space{AppSpace::s24}, Stretch{}}.spacing(AppSpace::s16).build()),
                    u"roadmap_body"_s);
    Column{new FeedbackNavBar(roadmapRoute()), Flex{1, body_}}.attachTo(this);

    // Keeps the whole state, loading and error included, so that a resize can draw again without
    // another read. It has to follow the creation of content_, which the drawing writes to.
    watch(roadmapProvider, [this](const AsyncValue<FeedbackRoadmap>& roadmap) {
        roadmap_ = roadmap;
        drawContent();
    });
    releaseFeedbackReadWith(this, container(), roadmapProvider);
    onRefreshKey(this, [this] { container().invalidate(roadmapProvider); });
}

void RoadmapScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = feedbackPagePadding(*this);
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
    const bool compact = AppBreakpointsX(*this).isCompact();
    // compact_ starts empty, so the first resize counts as a change and draws. After that,
    // dragging the window rebuilds the columns only when the answer flips, not at each step of the
    // drag.
    if (compact_ != compact) {
        compact_ = compact;
        drawContent();
    }
}

void RoadmapScreen::drawContent() { content_->setDrawn([this] { return content(); }); }

// Checks the states in order: a settled failure, then loading, then the roadmap. A failure whose
// retry is running falls through to the ring.
QWidget* RoadmapScreen::content() {
    if (roadmap_.hasError() && !roadmap_.isLoading()) {
        order_.clear();
        return new AppErrorState(trText(u"مش قادرين نحمل خطة التطوير"_s, u"Failed to load product roadmap"_s),
                                 errorTextForm(roadmap_.error()), [this] { container().invalidate(roadmapProvider); });
    }
    // A reload shows the ring even when an earlier roadmap is still held, so old columns are never
    // on screen while a new answer is awaited. The order is emptied because no column is drawn.
    if (!roadmap_.hasValue() || roadmap_.isLoading()) {
        order_.clear();
        return loadingRing(u"roadmap_loading"_s);
    }
    const FeedbackRoadmap& roadmap = roadmap_.value();
    // The figures are the sizes of the same lists the columns are built from, so they agree with
    // them: four planned suggestions give a 4 here and four in that column's list.
    auto* strip = new FeedbackKpiStrip(
        {{trText(u"في الخطة"_s, u"Planned"_s), QString::number(roadmap.planned.size()),
          trText(u"اتوافق عليها ومتجدولة"_s, u"Approved & scheduled"_s),
          materialIcon(u"event_note"_s, [] { return plannedStage().colour; }), plannedStage().colour},
         {trText(u"بنشتغل عليها دلوقتي"_s, u"In Progress"_s), QString::number(roadmap.inProgress.size()),
          trText(u"الفريق شغال عليها دلوقتي"_s, u"Actively in engineering"_s),
          materialIcon(u"engineering"_s, [] { return inProgressStage().colour; }), inProgressStage().colour},
         {trText(u"اتنفذت ونزلت"_s, u"Completed & Shipped"_s), QString::number(roadmap.completed.size()),
          trText(u"بقت موجودة في ترفو"_s, u"Live on Tarvo platform"_s),
          materialIcon(u"check_circle"_s, [] { return completedStage().colour; }), completedStage().colour}});
    strip->setObjectName(u"roadmap_kpis"_s);
    return Column{strip, columns(roadmap)}.spacing(AppSpace::s16).build();
}

// Builds the columns in the order for the current width and records their keys in the same pass.
// The list is emptied first, or the keys would pile up with each redraw.
QWidget* RoadmapScreen::columns(const FeedbackRoadmap& roadmap) {
    const bool compact = AppBreakpointsX(*this).isCompact();
    const auto open = [this](const QString& id) { read(routerProvider)->push(suggestionDetailRoute(id)); };
    std::vector<LayoutItem> items;
    order_.clear();
    for (const RoadmapStageMeta* stage : roadmapStageOrder(compact)) {
        // Stages are told apart by address, so roadmapStageOrder has to give pointers to the very
        // objects that plannedStage() and inProgressStage() return. A copy with equal fields would
        // match neither test and receive the completed list.
        const QList<FeedbackSuggestion>& list = stage == &plannedStage()      ? roadmap.planned
                                                : stage == &inProgressStage() ? roadmap.inProgress
                                                                              : roadmap.completed;
        order_.append(stage->key);
        QWidget* column = roadmapColumn(*stage, list, open);
        if (compact)
            items.emplace_back(column);
        else {
            // Equal widths whatever the cards ask for.
            column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            // Equal flex shares the width, and the top alignment keeps a short column at its own
            // height instead of stretching it to the tallest one.
            items.emplace_back(Flex{1, Align{Qt::AlignTop, column}});
        }
    }
    if (compact) return Column{std::move(items)}.spacing(AppSpace::s12).build();
    return Row{std::move(items)}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
