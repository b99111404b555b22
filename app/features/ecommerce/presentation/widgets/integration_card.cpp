/*
 * Builds the card of one linked store and runs its link test. The constructor lays out the fixed
 * parts from the store it is given, then fills the facts region and the last-pull line through the
 * same methods that refresh them later. A test runs as a coroutine: it raises testing_, awaits the
 * callback, stores a successful answer in lastTest_ and redraws the facts from it. busy_ comes
 * from the owner and testing_ from the card itself, and both reach the buttons through
 * enableButtons.
 */
#include "features/ecommerce/presentation/widgets/integration_card.h"

#include "core/theme/app_theme_data.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "features/ecommerce/presentation/widgets/ecommerce_view_parts.h"
#include "framework/async/launch.h"
#include "framework/async/outcome.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr int storeCardPadding = AppSpace::s16;

}  // namespace

// The button handlers read store_ at the moment of the click, and no method here changes it after
// construction, so a store that has changed needs a new card.
EcommerceIntegrationCard::EcommerceIntegrationCard(EcommerceIntegration store, Validate validate,
                                                   std::function<void(const EcommerceIntegration&)> onSync,
                                                   QWidget* parent)
    : View(parent),
      store_(std::move(store)),
      validate_(std::move(validate)),
      pullLine_(new ThemedText(u"store-card-pull"_s, [] { return ecommerceFactStyle(); }, 2)),
      facts_(withKey(new RebuiltRegion, u"store-card-facts"_s)),
      sync_(withKey(new AppButton(QString(), [this, onSync = std::move(onSync)] { onSync(store_); },
                                  AppButtonVariant::secondary),
                    u"store-card-sync"_s)) {
    setObjectName(u"store-card-"_s + store_.id);
    auto* name = new ThemedText(u"store-card-name"_s, [] { return AppType::cardTitle(); });
    name->setText(store_.storeName);
    auto* domain = new ThemedText(u"store-card-domain"_s, [] { return ecommerceFactStyle(); });
    domain->setText(store_.storeDomain);
    const bool failing = store_.isFailing();
    auto* chip = ecommerceMetricChip(u"store-card-status"_s, QString(),
                                     [failing] { return failing ? AppPalette::red500 : AppPalette::emerald500; });
    bindText(chip, &AppStatusChip::setLabel, failing ? u"خطأ"_s : u"نشط"_s, failing ? u"Error"_s : u"Active"_s);
    std::vector<LayoutItem> lines{
        Row{ecommerceProviderIcon(store_.provider), Flex{1, Column{name, domain}.spacing(AppSpace::s2)},
            Align{Qt::AlignTop, chip}}
            .spacing(AppSpace::s12),
        pullLine_};
    if (hasTest()) {
        test_ = withKey(new AppButton(QString(), [this] { launch(runValidation(), "Testing a store link"); },
                                      AppButtonVariant::secondary),
                        u"store-card-test"_s);
        bindText(test_, u"اختبر الربط"_s, u"Test the link"_s);
        test_->setIcon(materialIcon(u"shield"_s, [] { return themeInForce().scheme.primary; }));
        test_->setCompact(true);
        lines.emplace_back(facts_);
        lines.emplace_back(Row{test_, Stretch{}});
    }
    // Blank text counts as no error: two spaces add no line, while other text is shown as it came,
    // untrimmed.
    if (store_.lastError && !store_.lastError->trimmed().isEmpty()) {
        auto* error = new ThemedText(u"store-card-error"_s, [] { return AppType::caption().withColor(AppPalette::red500); }, 2);
        error->setText(*store_.lastError);
        lines.emplace_back(error);
    }
    bindText(sync_, u"اسحب الطلبات"_s, u"Pull the orders"_s);
    sync_->setIcon(materialIcon(u"sync"_s, [] { return themeInForce().scheme.primary; }));
    sync_->setCompact(true);
    // Cards of a row are equally tall: the room a shorter one gains stands above its pull button.
    lines.emplace_back(Stretch{});
    lines.emplace_back(Row{Stretch{}, sync_});
    auto* card = new AppSectionCard(Column{std::move(lines)}.spacing(AppSpace::s12).build());
    card->setContentPadding(QMargins(storeCardPadding, storeCardPadding, storeCardPadding, storeCardPadding));
    Column{card}.attachTo(this);
    // facts_ and pullLine_ are created without content, so both are filled once here, before any
    // test or language change.
    showFacts();
    retranslateUi();
}

// Gates both the test button and the facts. A provider added here also needs its own choice in
// showFacts, which sends all but Shopify to the WooCommerce lines.
bool EcommerceIntegrationCard::hasTest() const {
    return store_.provider == u"woocommerce"_s || store_.provider == u"shopify"_s;
}

// The line is computed from the pull time, so it is set again here rather than bound to a fixed
// pair of texts.
void EcommerceIntegrationCard::retranslateUi() { pullLine_->setText(lastPullText(store_.lastSyncAt)); }

void EcommerceIntegrationCard::setBusy(bool busy) {
    busy_ = busy;
    enableButtons();
}

// The pull button follows busy_ alone, the test button both flags. If the owner calls
// setBusy(false) while a test runs, pulling is enabled again but the test button stays off until
// runValidation ends.
void EcommerceIntegrationCard::enableButtons() {
    sync_->setEnabled(!busy_);
    if (test_) test_->setEnabled(!busy_ && !testing_);
}

// Replaces the whole content of the region. Before the first successful test lastTest_ is empty,
// and the line builders receive it in that state.
void EcommerceIntegrationCard::showFacts() {
    if (!hasTest()) return;
    const QList<StoreFactLine> lines =
        store_.provider == u"shopify"_s ? shopifyFactLines(store_.settings, lastTest_) : wooFactLines(lastTest_);
    std::vector<LayoutItem> shown;
    for (const StoreFactLine& line : lines) {
        const bool alarming = line.alarming;
        auto* text = new ThemedText(
            u"store-card-fact"_s,
            [alarming] { return alarming ? ecommerceFactStyle().withColor(AppPalette::red500) : ecommerceFactStyle(); },
            line.maxLines);
        text->setText(line.text);
        shown.emplace_back(text);
    }
    facts_->setContent(Column{std::move(shown)}.spacing(AppSpace::s2).build());
}

QCoro::Task<> EcommerceIntegrationCard::runValidation() {
    // A second call during a test, or a card without a callback, ends here with nothing changed.
    if (testing_ || !validate_) co_return;
    // The card may be destroyed while the answer is awaited, so this pointer is checked before a
    // member is touched again.
    const QPointer<EcommerceIntegrationCard> self(this);
    testing_ = true;
    enableButtons();
    auto outcome = co_await detail::awaitOutcome([this] { return validate_(store_); });
    if (!self) co_return;
    // A failed test says nothing and keeps the facts it had.
    if (!outcome.failed()) {
        lastTest_ = outcome.take();
        showFacts();
    }
    // Reached after success and failure alike; if a failed test skipped this, the test button
    // would stay disabled.
    testing_ = false;
    enableButtons();
}

}  // namespace tarvo
