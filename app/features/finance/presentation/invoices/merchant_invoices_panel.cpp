/*
 * Lists one merchant's settlement statements as cards with export and payout actions. The provider
 * is not keyed by merchant, so the panel filters the loaded statements by merchant id before
 * drawing them. Drawing the cards fills releases_ with their payout buttons, and the wallet
 * controller's loading state, kept in walletBusy_, switches those buttons off and on. Exports and
 * payouts run as launched coroutines, each with its own copy of the statement.
 */
#include "features/finance/presentation/invoices/merchant_invoices_panel.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/printing/download_file.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/invoices/invoice_export_step.h"
#include "features/finance/presentation/invoices/release_payout_dialog.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

// Apart from its title, the panel's texts are Arabic in both languages.
namespace tarvo {

namespace {

constexpr int statementListMinimumHeight = 200;

QString statementText(const Json& statement, const char* key) {
    return FinanceFields(statement).text(key);
}

// The button starts without a handler because its handler needs the button itself; the caller sets
// one once it holds the pointer.
AppButton* outlined(const QString& key, const QString& label) {
    auto* button = withKey(new AppButton(label, nullptr, AppButtonVariant::secondary), key);
    button->setCompact(true);
    return button;
}

}  // namespace

// The later stage is tested first, so a released statement counts as released even if no
// confirmation was recorded. With neither date set it is still waiting for the merchant.
StatementPayoutState statementPayoutState(const Json& statement) {
    const FinanceFields fields(statement);
    if (fields.isSet("payout_released_at")) return StatementPayoutState::released;
    if (fields.isSet("merchant_confirmed_at")) return StatementPayoutState::confirmed;
    return StatementPayoutState::awaitingConfirmation;
}

MerchantInvoicesPanel::MerchantInvoicesPanel(QString merchantId, QWidget* parent)
    : ConsumerView(parent), merchantId_(std::move(merchantId)) {
    setObjectName(u"merchant_invoices_panel"_s);
    statements_ = new RebuiltRegion;
    // The error view is made once and handed over together with a setter for its message, so a
    // later failure changes the text instead of building a new view. Its action invalidates the
    // provider, which leads to a new read.
    auto* errorView = withKey(new AppErrorView(QString(), [this] { container().invalidate(merchantInvoicesProvider); }),
                              u"merchant_statements_error"_s);
    bindText(errorView, &AppErrorView::setTitle, u"مقدرناش نحمل شيتات التحصيل"_s,
             u"We could not load the collection statements"_s);
    auto* list = new AsyncValueView(
        merchantInvoicesProvider, statements_,
        {.show =
             [this](const QList<Json>& invoices) {
                 // Only this merchant's statements are kept, in the order in which the provider
                 // lists them.
                 QList<Json> own;
                 for (const Json& invoice : invoices)
                     if (statementText(invoice, "merchant_id") == merchantId_) own << invoice;
                 // The button list is emptied before the cards are cleared, so that
                 // setReleasesEnabled cannot reach buttons that went with them.
                 if (own.isEmpty()) {
                     releases_.clear();
                     return statements_->clear();
                 }
                 // The builder holds its own copy of the filtered list and so does not depend on
                 // the callback's argument. It empties releases_ first, because statementCard
                 // appends to it and buttons from an earlier drawing must not remain there.
                 statements_->setDrawn([this, own] {
                     releases_.clear();
                     std::vector<LayoutItem> cards;
                     for (const Json& invoice : own) cards.emplace_back(statementCard(invoice));
                     // A card can be built while a wallet action is running; without this call its
                     // new button would not follow the busy state until the next change.
                     setReleasesEnabled(!walletBusy_);
                     cards.emplace_back(Stretch{});
                     return Column{std::move(cards)}.spacing(AppSpace::s8).build();
                 });
             },
         .isEmpty =
             [this](const QList<Json>& invoices) {
                 // Applies the same test as the drawing above. If the provider returns five
                 // statements and all belong to other merchants, the placeholder appears instead
                 // of a blank area.
                 return std::none_of(invoices.begin(), invoices.end(), [this](const Json& invoice) {
                     return statementText(invoice, "merchant_id") == merchantId_;
                 });
             },
         .empty = {.title = bilingual(u"مفيش شيتات تحصيل للتاجر ده"_s, u"No collection statements for this merchant"_s),
                   .icon = financeMutedIcon(u"receipt"_s)},
         .loading = bilingual(u"جاري تحميل شيتات التحصيل"_s, u"Loading collection statements"_s),
         .errorPage = {errorView, [errorView](const QString& message) { errorView->setMessage(message); }}},
        nullptr, container());
    list->setMinimumHeight(statementListMinimumHeight);
    auto* card = new AppSectionCard(list);
    bindText(card, &AppSectionCard::setTitle, u"شيتات تحصيل التاجر"_s, u"Merchant Settlement Statements"_s);
    Column{card}.attachTo(this);
    // The busy state is stored as well as applied, because cards drawn later need it too. It comes
    // from the shared wallet controller, so an action started elsewhere through it also blocks the
    // buttons here.
    watch(walletControllerProvider, [this](const WalletController::State& state) {
        walletBusy_ = state.isLoading();
        setReleasesEnabled(!walletBusy_);
    });
}

// Requires releases_ to hold only buttons of the cards now drawn; the drawing code keeps that true
// by clearing the list before each build.
void MerchantInvoicesPanel::setReleasesEnabled(bool enabled) {
    for (AppButton* button : releases_) button->setEnabled(enabled);
}

// Builds one card and, for an unreleased statement, adds its payout button to releases_, so it
// should run only from the drawing code that resets that list. The id is part of the card's and
// the buttons' keys, which keeps them apart between statements.
QWidget* MerchantInvoicesPanel::statementCard(const Json& statement) {
    const QString id = statementText(statement, "id");
    const QString number = statementText(statement, "invoice_number");
    auto* title = new ThemedText(u"merchant_statement_title"_s, [] { return AppType::cardTitle(); });
    // A statement without an invoice number is titled by its id, so the heading does not stay
    // blank.
    title->setText(number.isEmpty() ? id : number);
    auto* period = new ThemedText(u"merchant_statement_period"_s, [] { return AppType::secondary(); });
    period->setText(statementText(statement, "period_start") + u" - "_s + statementText(statement, "period_end"));
    // The amount is read once as a number, while its formatting is bound, so it can be written
    // anew in the language in force.
    const double net = FinanceFields(statement).amount("net_payout");
    auto* amount = bindText(new ThemedText(u"merchant_statement_net"_s,
                                           [] {
                                               TextStyle style = AppType::body();
                                               style.fontWeight = 700;
                                               return style;
                                           }),
                            [net] { return AppCurrency::format(net, {.isEn = AppLocaleRegistry::isEn()}); });

    const StatementPayoutState state = statementPayoutState(statement);
    auto* chip = withKey(new AppStatusChip, u"merchant_statement_state"_s);
    chip->setDense(true);
    // Confirmed and unconfirmed statements share amber, since both are still unpaid; only the
    // label tells them apart.
    chip->setColor(state == StatementPayoutState::released ? FinanceTone::green : FinanceTone::amber);
    chip->setLabel(state == StatementPayoutState::released ? trText(u"اتصرف"_s, u"Paid"_s)
                   : state == StatementPayoutState::confirmed
                       ? trText(u"التاجر أكد، وجاهز للصرف"_s, u"Merchant confirmed, ready for payout"_s)
                       : trText(u"مستني تأكيد التاجر"_s, u"Waiting for the merchant to confirm"_s));
    AppButton* pdf = outlined(u"merchant_statement_pdf_"_s + id, u"PDF"_s);
    AppButton* excel = outlined(u"merchant_statement_excel_"_s + id, u"Excel"_s);
    // The statement is captured by copy because the reference ends with this call, while a press
    // comes later. The button is passed along so that the export step knows which one started it.
    pdf->setOnPressed([this, statement, pdf] {
        launch(exportMerchantInvoice(this, container(), statement, InvoiceExportFormat::pdf, pdf), "Exporting a statement");
    });
    excel->setOnPressed([this, statement, excel] {
        launch(exportMerchantInvoice(this, container(), statement, InvoiceExportFormat::excel, excel),
               "Exporting a statement");
    });
    std::vector<LayoutItem> actions{chip, pdf, excel};
    // Every unreleased statement gets the button, whether or not the merchant has confirmed; a
    // released one offers only the exports.
    if (state != StatementPayoutState::released) {
        auto* release =
            withKey(new AppButton(trText(u"اصرف المبلغ"_s, u"Pay Out"_s), nullptr, AppButtonVariant::primary),
                    u"merchant_statement_release_"_s + id);
        release->setCompact(true);
        release->setOnPressed([this, statement] { launch(releasePayout(statement), "Releasing a statement payout"); });
        // Registering the button here is what makes it follow the wallet's busy state.
        releases_ << release;
        actions.emplace_back(release);
    }
    auto* card = withKey(new AppSectionCard, u"merchant_statement_"_s + id);
    card->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    card->setChild(Row{Flex{1, Column{title, period, Space{AppSpace::s8}, Wrap{std::move(actions)}.spacing(AppSpace::s8)}
                                   .spacing(AppSpace::s2)},
                       Align{Qt::AlignTop, amount}}
                       .spacing(AppSpace::s12)
                       .build());
    return card;
}

// The statement is taken by value, so the coroutine keeps its own copy while the dialog is open,
// even if the cards are redrawn meanwhile.
QCoro::Task<> MerchantInvoicesPanel::releasePayout(Json statement) {
    QPointer self(this);
    const std::optional<QString> transactionId =
        co_await showReleasePayoutDialog(this, statementText(statement, "id"), container());
    // The message needs both a panel that still exists and a transaction id; when the dialog
    // returns no id, nothing is shown.
    if (self && transactionId)
        AppSnackbars::success(
            this, trText(u"المبلغ اتصرف. رقم الحركة: "_s, u"Amount paid out. Transaction number: "_s) + *transactionId);
}

}  // namespace tarvo
