/*
 * Shows one page of the complaint queue, with its loading, empty and error states and a pager. The
 * key given at construction names the page to read: the view watches the provider for that key,
 * and each page that arrives is turned into cards inside a redrawable region. Moving to another
 * page only reports the wanted number through the actions, and this list never changes its own
 * key. On destruction the watching view has to go before the provider is released.
 */
#include "features/admin/presentation/complaints/complaint_queue_list.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/complaints/complaint_card.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

// "finished" only picks the texts and icon of the empty state; which complaints are read depends
// on the key alone, so the two must agree.
ComplaintQueueList::ComplaintQueueList(ComplaintQueueKey key, bool finished, Actions actions, QWidget* parent)
    : ConsumerView(parent), key_(std::move(key)), actions_(std::move(actions)),
      rows_(withKey(new RebuiltRegion, u"complaint-queue-rows"_s)) {
    setObjectName(u"complaint-queue-list"_s);
    // The stretch under the rows takes the spare height, so a short list stays at the top instead
    // of spreading out.
    auto* body = withKey(new AppPageBody(Column{rows_, Stretch{}}.build()), u"complaint-queue-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    const bool searching = key_.search.has_value();
    // The page is captured by value in the draw function, because the region may call it again
    // after show has returned.
    auto* view = new AsyncValueView(
        complaintQueueProvider(key_), body,
        {.show = [this](const ComplaintQueuePage& page) { rows_->setDrawn([this, page] { return pageView(page); }); },
         .isEmpty = [](const ComplaintQueuePage& page) { return page.rows.isEmpty(); },
         .empty = {.title = finished ? bilingual(u"مفيش تذاكر مغلقة"_s, u"No resolved tickets"_s)
                                     : bilingual(u"مفيش تذاكر مفتوحة دلوقتي"_s, u"No open tickets"_s),
                   .message = searching ? bilingual(u"مفيش نتايج للبحث ده"_s, u"No tickets match your current search query"_s)
                                        : bilingual(u"مفيش شكاوى هنا دلوقتي"_s, u"No tickets in this queue right now"_s),
                   .icon = materialIcon(finished ? u"check_circle"_s : u"inbox"_s, [] { return AppColors::textSubOn(); })},
         .loading = bilingual(u"جاري تحميل الشكاوى"_s, u"Loading support tickets..."_s),
         .errorTitle = bilingual(u"مقدرناش نحمل الشكاوى"_s, u"Failed to load tickets"_s)},
        nullptr, container());
    view->emptyView()->setIllustration(searching ? u"assets/illustrations/17_No_Search_Results.webp"_s
                                                 : u"assets/illustrations/28_No_Complaints_or_Support_Tickets.webp"_s);
    state_ = withKey(view, u"complaint-queue-state"_s);
    Column{state_}.attachTo(this);
    // Refreshing invalidates this key's provider, so the same page is read again through the view
    // that already watches it.
    onRefreshKey(this, [this] { container().invalidate(complaintQueueProvider(key_)); });
}

// Qt would delete the child view only in the base destructor, after this body and thus after the
// release, which is why it is deleted by hand here. A deleted child leaves its parent's list, so
// it is not deleted twice.
ComplaintQueueList::~ComplaintQueueList() {
    // What watches the page goes first, so the page is no longer watched and is read again next time.
    delete state_;
    container().release(complaintQueueProvider(key_));
}

// Creates new cards and a new pager on each call, and every card gets its own copy of the open
// action.
QWidget* ComplaintQueueList::pageView(const ComplaintQueuePage& page) const {
    std::vector<LayoutItem> items;
    for (const ComplaintQueueItem& item : page.rows) items.emplace_back(new ComplaintCard(item, actions_.open));
    // Depends on the total and not on the rows of this page, so a queue that fits on one page
    // still shows its pager.
    if (page.total > 0) {
        const int number = key_.page;
        // Copied, along with the page number, so that the pager's handlers hold what they need and
        // do not reach back into this list.
        const std::function<void(int)> setPage = actions_.setPage;
        auto* pager = withKey(new AppPager({.page = number,
                                            .pageSize = int(page.limit),
                                            .total = int(page.total),
                                            .hasMore = page.hasMore},
                                           [setPage, number] {
                                               // Pages count from 0: on page 0 going back does
                                               // nothing, and from page 2 it asks for page 1. An
                                               // unset action is skipped.
                                               if (number > 0 && setPage) setPage(number - 1);
                                           },
                                           [setPage, number, more = page.hasMore] {
                                               // Going forward relies on the page's own hasMore and
                                               // not on arithmetic with the total, so on the last
                                               // page the handler does nothing.
                                               if (more && setPage) setPage(number + 1);
                                           }),
                              u"complaint-queue-pager"_s);
        items.emplace_back(pager);
    }
    return Column{std::move(items)}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
