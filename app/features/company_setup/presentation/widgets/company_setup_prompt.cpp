/*
 * Builds the card and decides from two providers, the user profile and the company's set-up state,
 * whether it shows. Both watchers and the constructor lead to refresh(), which reads the two
 * values afresh, sets the visibility, rewrites the texts and may schedule the wizard to open. The
 * start button and that scheduled opening push the same route. A flag shared by every card in the
 * process keeps the automatic opening from repeating.
 */
#include "features/company_setup/presentation/widgets/company_setup_prompt.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/router/page_routes.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_setup/presentation/providers/company_setup_providers.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_setup/presentation/providers/company_setup_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>

namespace tarvo {

namespace {

constexpr int promptMarkSize = 32;
constexpr int promptTitleSize = 16;
constexpr int promptTitleWeight = 800;
constexpr double promptFillOpacity = 0.08;
constexpr double promptBorderOpacity = 0.30;

// Kept outside the class so that a card built again later, when the page is rebuilt for example,
// still sees that the opening was already used up.
bool setupPromptAutoOpened = false;

void openSetupOnTop(const std::shared_ptr<AppRouter>& router) { router->push(setupRoute()); }

}  // namespace

// The title and message are created without text; the refresh() that ends the constructor fills
// them in if the card is to show.
CompanySetupPrompt::CompanySetupPrompt(QMargins padding, QWidget* parent)
    : ConsumerView(parent),
      title_(new ThemedText(u"company-setup-prompt-title"_s,
                            [] {
                                // The style is computed in a function rather than stored, starting
                                // from the card title style and replacing just its size and
                                // weight.
                                TextStyle style = AppType::cardTitle();
                                style.fontSize = promptTitleSize;
                                style.fontWeight = promptTitleWeight;
                                return style;
                            },
                            2)),
      message_(new ThemedText(u"company-setup-prompt-message"_s, [] { return AppType::secondary(); }, 3)) {
    // The router is read at the moment of the click, not when the button is built. The caption
    // starts empty because bindText below supplies it in both languages, which is why
    // retranslateUi() does not touch the button.
    auto* start = withKey(new AppButton(QString(), [this] { openSetupOnTop(read(routerProvider)); },
                                        AppButtonVariant::primary),
                          u"company-setup-prompt-start"_s);
    start->setCompact(true);
    start->setIcon(glyphIcon(AppGlyph::arrowBack, true));
    bindText(start, u"ابدأ"_s, u"Start"_s);
    auto* frame = withKey(new FilledBox([] {
        return FilledBox::Look{color_space::withOpacity(AppPalette::blue600, promptFillOpacity),
                               color_space::withOpacity(AppPalette::blue600, promptBorderOpacity), AppRadius::rLarge};
    }),
                          u"company-setup-prompt"_s);
    auto* mark = new TintedIconView(glyphIcon(AppGlyph::sparkles), promptMarkSize, [] { return AppPalette::blue600; });
    Row{mark, Flex{1, Column{title_, message_}.spacing(AppSpace::s4)}, start}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(frame);
    // The outer padding belongs to this widget and not to the parent's layout, so it disappears
    // together with the card when the card is hidden.
    Column{frame}.padding(padding).attachTo(this);

    // The delivered value is ignored in both watchers: visibility depends on the two providers
    // together, so either change has to re-evaluate both.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { refresh(); });
    watch(companySetupStateProvider, [this](const AsyncValue<CompanySetupState>&) { refresh(); });
    refresh();
}

bool CompanySetupPrompt::autoOpened() { return setupPromptAutoOpened; }

void CompanySetupPrompt::forgetAutoOpenForTests() { setupPromptAutoOpened = false; }

// Works out the whole state from the providers each time, so it can be called repeatedly and in
// any order of arrival. While either value is loading or failed the card is hidden.
void CompanySetupPrompt::refresh() {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    const AsyncValue<CompanySetupState>& state = read(companySetupStateProvider);
    // The order of the tests matters: value() is touched after hasValue(), and the inner optional
    // is tested before its role is read. A profile that loaded as empty therefore gives false
    // instead of dereferencing nothing.
    const bool admin = !profile.isLoading() && !profile.hasError() && profile.hasValue() && profile.value() &&
                       profile.value()->role == UserRole::admin;
    const bool pending = admin && !state.isLoading() && !state.hasError() && state.hasValue() &&
                         !state.value().setupCompletedAt && state.value().canEdit;
    setVisible(pending);
    // Leaving here keeps the one automatic opening unspent while the card is hidden, and
    // guarantees that state holds a value for the lines below.
    if (!pending) return;
    retranslateUi();
    // With 0 shipments and the flag clear the code goes on to schedule the wizard; with 1
    // shipment, or on a second refresh, it stops here and the card just stays visible.
    if (state.value().shipmentCount != 0 || setupPromptAutoOpened) return;
    // Set before the timer fires, so two refreshes in the same pass of the event loop schedule one
    // opening, not two.
    setupPromptAutoOpened = true;
    // A zero timer runs once control is back in the event loop, so no page is pushed from inside
    // the constructor or a provider callback. Passing this as context drops the call if the card
    // is destroyed first, and isVisible() also requires the card's ancestors to be shown by then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) openSetupOnTop(read(routerProvider));
    });
}

// Also called by refresh(), because the wording depends on the kind of business as well as on the
// language.
void CompanySetupPrompt::retranslateUi() {
    const bool seller = BusinessTerms::isSeller();
    title_->setText(seller ? trText(u"ظبط متجرك في دقيقة"_s, u"Set up your store in a minute"_s)
                           : trText(u"ظبط شركتك في دقيقتين"_s, u"Set up your company in two minutes"_s));
    message_->setText(
        seller ? trText(u"سؤالين بس: شكل متجرك، وشركات الشحن اللي بتشتغل معاها."_s,
                        u"Just two questions: your store look and the carriers you work with."_s)
               : trText(u"خمس أسئلة بسيطة: الأسعار، والمناديب، وواتساب، واللي يظهر لعملائك."_s,
                        u"Five simple questions: prices, couriers, WhatsApp and what your customers see."_s));
}

}  // namespace tarvo
