/*
 * Shows the command palette and acts on what the user picks. showAppCommandPalette opens a
 * CommandPalettePage and waits; the CommandPaletteView inside it turns each change of the query
 * into a new list of cards. A choice goes from the card or Enter through the view's finish to the
 * page, which hands it to the shared outcome. The waiting coroutine then goes on and opens the
 * scale dialog or navigates to the route.
 */
#include "shell/frame/command_palette.h"

#include "core/display/display_scale_dialog.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/dialogs/dialog_outcome.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "framework/routing/app_router.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"
#include "shell/frame/command_palette_page.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <memory>

namespace tarvo {

namespace {

// A minimum for the scrolling list, which also takes the height left over below the search row.
constexpr int paletteListHeight = 420;
constexpr int paletteCardRadius = 10;
constexpr int paletteIconSide = 22;

// A card rather than a tool button: a button cannot wrap, so a long description was cut short.
QWidget* paletteResultCard(const AppDestination& destination, bool english,
                           std::function<void(const AppDestination&)> choose) {
    // Created without a parent: the list's layout gives it one when showResults adds it.
    auto* card = new QFrame;
    card->setObjectName(u"command-palette-result-"_s + destination.route);
    const QString title = destination.labelFor(english);
    card->setAccessibleName(title);
    // The style sheet below selects on this property, so the border and background stay on the
    // card and are not inherited by the labels and icon inside it. It is set first because Qt does
    // not restyle a widget by itself when such a property changes later.
    card->setProperty("paletteCard", true);
    // Makes Qt repaint the frame when the pointer enters or leaves, which the `:hover` rule relies
    // on.
    card->setAttribute(Qt::WA_Hover);
    auto* name = new ThemedText(
        u"command-palette-result-title"_s, [] { return AppType::body(); }, 2);
    name->setText(title);
    auto* about = new ThemedText(
        u"command-palette-result-subtitle"_s, [] { return AppType::secondary(); }, 3);
    about->setText(destination.sectionFor(english) + u" • "_s + destination.descriptionFor(english));
    auto* icon = new TintedIconView(materialIcon(destination.icon, [] { return themeInForce().scheme.primary; }),
                                    paletteIconSide, [] { return themeInForce().scheme.primary; });
    Row{Align{Qt::AlignVCenter, icon}, Flex{1, Column{name, about}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s10)
        .padding(QMargins(AppSpace::s14, AppSpace::s10, AppSpace::s14, AppSpace::s10))
        .attachTo(card);
    const AppThemeData& theme = themeInForce();
    card->setStyleSheet(
        u"*[paletteCard=\"true\"] { border: 1px solid %1; border-radius: %2; background: %3; } "
        u"*[paletteCard=\"true\"]:hover { background: %4; }"_s.arg(cssColor(theme.divider), cssPx(paletteCardRadius),
                                                                   cssColor(theme.scheme.surface),
                                                                   cssColor(theme.scheme.primary, 0.10)));
    // The destination is copied into the handler, so a click does not depend on `shown_`, which is
    // replaced with each query.
    tapToOpen(card, [destination, choose = std::move(choose)] { choose(destination); });
    return card;
}

}  // namespace

CommandPaletteView::CommandPaletteView(std::optional<UserRole> role, bool english, const QString& initialQuery,
                                       QWidget* parent)
    : View(parent), role_(role), english_(english), search_(new QLineEdit), clear_(new QToolButton), results_(new QWidget) {
    setObjectName(u"command-palette"_s);
    search_->setObjectName(u"command-palette-search"_s);
    search_->setPlaceholderText(english_ ? u"Search screens, workflows, or AWB..."_s
                                         : u"ابحث عن شاشة أو مهمة أو بوليصة..."_s);
    search_->setAccessibleName(search_->placeholderText());
    // Set before textChanged is connected: showResults needs the layout of `results_`, which does
    // not exist yet at this point.
    search_->setText(initialQuery);
    clear_->setObjectName(u"command-palette-clear"_s);
    clear_->setText(u"✕"_s);
    const QString clearTip = trText(u"مسح البحث"_s, u"Clear search"_s);
    clear_->setToolTip(clearTip);
    clear_->setAccessibleName(clearTip);
    clear_->setAutoRaise(true);
    connect(clear_, &QToolButton::clicked, search_, &QLineEdit::clear);
    connect(search_, &QLineEdit::textChanged, this, [this] { showResults(); });
    // Enter takes the first entry of `shown_`, which is also the top card, and does nothing while
    // the empty message is shown.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (!shown_.isEmpty()) finish(shown_.first());
    });
    // The kit's back button, so its arrow points back along the reading direction.
    auto* back = withKey(new AppBackButton([this] { finish({}); }, bilingual(u"إغلاق"_s, u"Close"_s)),
                         u"command-palette-close"_s);

    // An empty column, attached just to give `results_` its padded box layout; showResults fetches
    // that layout again and fills it.
    Column{}.padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s32))
        .spacing(AppSpace::s6)
        .attachTo(results_);
    auto* scroller = new AppPageBody(results_, AppPageBody::fullWidth);
    scroller->setMinimumHeight(paletteListHeight);
    Column{Row{back, Flex{1, search_}, clear_}.spacing(AppSpace::s8), Flex{1, scroller}}
        .spacing(AppSpace::s8)
        .attachTo(this);
    // The first fill, for the initial query; later ones come from textChanged.
    showResults();
}

void CommandPaletteView::setOnFinished(std::function<void(std::optional<AppDestination>)> onFinished) {
    onFinished_ = std::move(onFinished);
}

// An empty optional means closed without a choice. The view only reports and does not close
// anything: its owner does that in the handler.
void CommandPaletteView::finish(std::optional<AppDestination> chosen) {
    if (onFinished_) onFinished_(std::move(chosen));
}

QStringList CommandPaletteView::shownRoutes() const {
    QStringList routes;
    for (const AppDestination& d : shown_) routes << d.route;
    return routes;
}

// Rebuilds the whole list from the query. `shown_` is replaced in the same step as the cards, so
// that Enter, shownRoutes and the visible order agree.
void CommandPaletteView::showResults() {
    clear_->setVisible(!search_->text().isEmpty());
    shown_ = paletteResults(role_, search_->text());
    auto* list = static_cast<QBoxLayout*>(results_->layout());
    // The cast holds because the constructor attached a Column here. Emptying comes before any
    // adding, since the spacings, messages and final stretch of the last run would otherwise pile
    // up with the old cards.
    emptyLayout(list);
    for (const AppDestination& destination : shown_)
        list->addWidget(paletteResultCard(destination, english_, [this](const AppDestination& d) { finish(d); }));
    if (shown_.isEmpty()) {
        QLabel* title = plainLabel(english_ ? u"No matching screen for your role"_s : u"لا توجد شاشة مطابقة لصلاحياتك"_s,
                                   u"command-palette-empty"_s);
        title->setFont(TextStyle{.fontSize = 16, .fontWeight = 800}.toFont(title->font()));
        QLabel* hint = plainLabel(english_ ? u"Try keywords such as \"returns\", \"settlement\", or \"print\"."_s
                                           : u"جرب اسم المهمة مثل «مرتجعات»، «تسوية» أو «طباعة»."_s,
                                  u"command-palette-empty-hint"_s);
        hint->setWordWrap(true);
        hint->setForegroundRole(QPalette::PlaceholderText);
        for (QLabel* label : {title, hint}) label->setAlignment(Qt::AlignCenter);
        list->addSpacing(AppSpace::s32);
        list->addWidget(title);
        list->addSpacing(AppSpace::s6);
        list->addWidget(hint);
    }
    // Takes up the spare height, so a few cards stay at the top instead of spreading out. It has
    // to be added anew after each emptying.
    list->addStretch(1);
}

// The query is taken by value because the coroutine outlives the call's arguments once it waits.
// For the same reason the raw `context` is held in a QPointer, which turns null if that widget is
// destroyed meanwhile.
QCoro::Task<> showAppCommandPalette(QWidget* context, std::optional<UserRole> role, QString initialQuery) {
    QPointer<QWidget> opener(context);
    QWidget* window = context ? context->window() : nullptr;
    // The open page is a child of the window, so findChild finds it. A second request ends here
    // and its query is dropped.
    if (window && window->findChild<CommandPalettePage*>()) co_return;  // one palette at a time
    const bool english = AppLocaleRegistry::isEn();
    // Shared between this coroutine and the page's callback, so it lives as long as either still
    // needs it.
    auto outcome = std::make_shared<DialogOutcome>();
    // No pointer is kept: the page belongs to the window and deletes itself on closing. It calls
    // back even when destroyed without a choice, so the wait below ends in that case too.
    new CommandPalettePage(window, role, english, initialQuery,
                           [outcome](std::optional<AppDestination> chosen) {
                               // The value is stored as an AppDestination; the any_cast below must
                               // name exactly that type, or it yields null.
                               outcome->complete(chosen ? std::optional<std::any>(*chosen) : std::nullopt);
                           });
    co_await *outcome;
    // Without a choice, or when the opener has gone during the wait, nothing is opened.
    if (!outcome->value() || !opener) co_return;
    const auto* chosen = std::any_cast<AppDestination>(&*outcome->value());
    // This destination's route is a marker and not a page, so it has to be caught before the
    // router is asked to go there.
    if (chosen->route == displayScaleDestination) {
        co_await showDisplayScaleDialog(opener);
        co_return;
    }
    rootContainer().read(routerProvider)->go(chosen->route);
}

}  // namespace tarvo
