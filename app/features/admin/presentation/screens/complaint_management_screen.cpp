/*
 * Shows one page of the complaint queue at a time, chosen by three things: the current tab, the
 * page number and the submitted search. Each change updates its part of that state and then calls
 * showQueue, which deletes the list shown and builds another for the new key. The list calls back
 * to change the page or to open a complaint, so it holds no navigation of its own.
 */
#include "features/admin/presentation/screens/complaint_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/admin/presentation/complaints/complaint_queue_list.h"
#include "core/router/router_provider.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// Each tab asks for two statuses at once, joined by a comma as the queue key carries them. Work in
// progress counts as open, and a resolved complaint counts as finished before it is closed.
const QString openStatuses = u"open,in_progress"_s;
const QString finishedStatuses = u"resolved,closed"_s;

}  // namespace

ComplaintManagementScreen::ComplaintManagementScreen(QWidget* parent)
    : ConsumerView(parent), tabs_(withKey(new QTabBar, u"complaints-tabs"_s)), pages_(new QVBoxLayout) {
    setObjectName(u"complaint-management-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"التذاكر والشكاوى"_s, u"Support & Claims"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"الشكاوى المفتوحة والمقفولة، وتقدر تدور على أي شكوى."_s,
             u"Open and closed tickets, with search."_s);
    header->setIcon(materialIcon(u"support_agent"_s, [] { return themeInForce().scheme.primary; }));
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              trText(u"تحديث الشكاوى"_s, u"Refresh Tickets"_s),
                                              [this] { container().invalidate(complaintQueueProvider); }),
                            u"complaints-refresh"_s);
    bindToolTip(refresh, u"تحديث الشكاوى"_s, u"Refresh Tickets"_s);
    header->setActions({refresh});

    filter_ = withKey(new AppFilterBar({.searchHint = trText(u"بحث في الشكاوى..."_s, u"Search support tickets..."_s),
                                        .onSearchSubmitted = [this](const QString& text) { onSearch(text); }}),
                      u"complaints-filter"_s);
    // The hint passed above is text in the language of that moment; binding it here makes it
    // follow a later change.
    bindText(filter_->searchField(), u"بحث في الشكاوى..."_s, u"Search support tickets..."_s);

    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    // Both tabs are added before currentChanged is connected, because adding the first one already
    // emits it and would build a list too early. The first list comes from the showQueue call at
    // the end, with tab 0, the open one, current.
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    auto* strip = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), 0, 0}; });
    Column{tabs_}.padding(QMargins(AppSpace::s16, AppSpace::s4, AppSpace::s16, 0)).attachTo(strip);
    pages_->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget;
    pages->setLayout(pages_);
    Column{header, Column{filter_, strip}.spacing(AppSpace::s12).padding(AppSpace::s16, AppSpace::s8), Flex{1, pages}}
        .attachTo(this);
    // The tab bar alone changes the tab, and a tab tap goes back to the first page.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
        page_ = 0;
        showQueue();
    });
    showQueue();
    retranslateUi();
}

void ComplaintManagementScreen::onSearch(const QString& text) {
    // As typed: an empty field is no search.
    search_ = text.isEmpty() ? std::nullopt : std::optional(text);
    // The old page number may not exist in the new result: at 25 a page, a search with 30 hits has
    // pages 0 and 1, so staying on page 3 would show nothing.
    page_ = 0;
    showQueue();
}

// Keeps the tab and the search. The number is taken as given, with no check against the length of
// the queue.
void ComplaintManagementScreen::setPage(int page) {
    page_ = page;
    showQueue();
}

// Callers set page_ and search_ first, since the key is made from them here. A fresh screen gives
// page 0, no search and "open,in_progress"; the second tab changes just the statuses and the flag
// passed to the list.
void ComplaintManagementScreen::showQueue() {
    const bool finished = tabs_->currentIndex() == finishedTab;
    const ComplaintQueueKey key{page_, search_, finished ? finishedStatuses : openStatuses};
    // The list left goes at once with what it watched, so its page is dropped before the next is read.
    delete list_;
    // The new list replaces the pointer just deleted, so list_ never stays dangling; on the first
    // call it was null, and deleting null does nothing. The layout then gives the list its parent.
    list_ = new ComplaintQueueList(key, finished,
                                   {.setPage = [this](int page) { setPage(page); },
                                    .open = [this](const QString& id) { read(routerProvider)->push(complaintDetailRoute(id)); }});
    pages_->addWidget(list_);
}

// Only the tab titles need this, as the header, hint and tooltip are bound. The positions rely on
// the order in which the tabs were added.
void ComplaintManagementScreen::retranslateUi() {
    tabs_->setTabText(openTab, mnemonicFreeText(trText(u"تذاكر مفتوحة"_s, u"Open Tickets"_s)));
    tabs_->setTabText(finishedTab, mnemonicFreeText(trText(u"تذاكر مغلقة"_s, u"Resolved Tickets"_s)));
}

}  // namespace tarvo
