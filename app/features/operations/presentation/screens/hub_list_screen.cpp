/*
 * Lays out the branches page: a header over a scrolling list of cards, with a floating button to
 * add a branch. An AsyncValueView on hubsProvider switches between the loading text, the empty
 * state and the list, and hands each list of hubs to showHubs to be turned into cards. The refresh
 * shortcut invalidates that same provider. The floating button and the button of the empty state
 * both launch addHub, which only runs the dialog and does not touch the cards itself.
 */
#include "features/operations/presentation/screens/hub_list_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_floating_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/operations/presentation/providers/hub_providers.h"
#include "features/operations/presentation/widgets/create_hub_dialog.h"
#include "features/operations/presentation/widgets/hub_card.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

// A text of the page that reads the same in both languages.
TextSource arabicText(QString text) {
    // The function owns its text, so it can be called long after the argument is gone.
    return [text = std::move(text)] { return text; };
}

}  // namespace

HubListScreen::HubListScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"hub-list-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الفروع"_s, u"Branches"_s);
    header->setIcon(materialIcon(u"warehouse"_s, [] { return themeInForce().scheme.primary; }));

    // This widget holds nothing but the cards, so emptying its layout leaves the stretch and the
    // padding around it in place.
    auto* list = withKey(new QWidget, u"hub-list-cards"_s);
    cards_ = new QVBoxLayout(list);
    cards_->setContentsMargins(0, 0, 0, 0);
    cards_->setSpacing(AppSpace::s8);
    auto* scroll = new QScrollArea;
    // Lets the column follow the width of the viewport instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Room below the last card for the floating button.
    scroll->setWidget(Column{list, Stretch{}}
                          .padding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16,
                                            AppFloatingButton::diameter + AppSpace::s32))
                          .build());

    const auto showHubs = [this](const QList<Hub>& hubs) {
        // The cards are rebuilt from the whole list each time; without emptying first, a reload
        // would add every hub a second time.
        emptyLayout(cards_);
        for (const Hub& hub : hubs) cards_->addWidget(new HubCard(hub));
    };
    auto* content = withKey(new QWidget, u"hub-list-content"_s);
    Column{new AsyncValueView(hubsProvider, scroll,
                              {.show = showHubs,
                               .isEmpty = [](const QList<Hub>& hubs) { return hubs.isEmpty(); },
                               .empty = {.title = bilingual(u"لسه مفيش فروع"_s, u"No branches configured yet"_s),
                                         .message = arabicText(u"ضيف أول فرع للشركة"_s),
                                         .icon = materialIcon(u"warehouse"_s, [] { return AppColors::textSubOn(); }),
                                         .actionLabel = arabicText(u"إضافة فرع"_s),
                                         .action = [this] { launch(addHub(), "Adding a branch"); }},
                               .loading = arabicText(u"جاري تحميل الفروع..."_s)},
                              nullptr, container())}
        .attachTo(content);
    // The parent is content, not the scrolled column, so the button stays put while the cards
    // move. It is made after content has been filled because Qt stacks a later sibling above the
    // earlier ones.
    withKey(new AppFloatingButton(glyphIcon(AppGlyph::plus), u"إضافة فرع"_s,
                                  [this] { launch(addHub(), "Adding a branch"); }, content),
            u"hub-list-add"_s);
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // Works only while the focus is in this screen or one of its children, so it does not compete
    // with the same key on another page.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { container().invalidate(hubsProvider); });
    Column{header, Flex{1, content}}.attachTo(this);
}

// The presses launch this without waiting for it; it finishes when the dialog's task does.
QCoro::Task<> HubListScreen::addHub() { co_await showCreateHubDialog(this, container()); }

}  // namespace tarvo
