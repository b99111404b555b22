/*
 * Turns a summary of demo requests into a row of fixed-width count cards inside a scroll area. The
 * cards are collected first, then laid out as one row, and the row's size hint sets the height of
 * the whole strip. The widget is a snapshot: it keeps no link to the summary, so new counts need a
 * new widget.
 */
#include "features/admin/presentation/demo_leads/demo_lead_pipeline_summary.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_stat_card.h"
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int statusCardWidth = 138;
constexpr int monthCardWidth = 156;

}  // namespace

QWidget* demoLeadPipelineSummary(const DemoLeadSummary& summary) {
    std::vector<LayoutItem> cards;
    for (DemoLeadStatus status : demoLeadStatuses) {
        auto* card = withKey(new AppStatCard(demoLeadStatusLabel(status), QString::number(summary.countOf(status)),
                                             demoLeadStatusColour(status)),
                             u"demo-leads-count-"_s + demoLeadStatusValue(status));
        card->setFixedWidth(statusCardWidth);
        cards.emplace_back(card);
    }
    auto* month = withKey(new AppStatCard(trText(u"طلبات هذا الشهر"_s, u"This Month"_s), QString::number(summary.thisMonth),
                                          AppPalette::moneyCardBlue),
                          u"demo-leads-this-month"_s);
    month->setFixedWidth(monthCardWidth);
    cards.emplace_back(month);
    // Takes up the spare width when the window is wider than the cards, so they stay together at
    // the leading edge.
    cards.emplace_back(Stretch{});
    QWidget* row = Row{std::move(cards)}.spacing(AppSpace::s12).build();
    auto* scroll = withKey(new QScrollArea, u"demo-leads-summary"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns on the row's background fill, so this has to come after it for
    // the page to show through.
    row->setAutoFillBackground(false);
    // The vertical scroll bar is off, so the height must fit the whole card; the extra space
    // leaves room for the horizontal bar.
    scroll->setFixedHeight(row->sizeHint().height() + AppSpace::s16);
    return scroll;
}

}  // namespace tarvo
