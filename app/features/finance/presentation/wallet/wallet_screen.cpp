/*
 * Shows the signed-in user's wallet and swaps the whole page when the profile's role calls for
 * another viewer. Three watches drive it: the balance and the transactions are stored in fields
 * and pushed to whichever widgets the current page has, and the profile picks the page through
 * showFor(). The staff page has its own balance card, while the merchant page puts a summary in
 * one tab and the invoices in the other. Both share transactionList(), and refreshing or retrying
 * invalidates providers, so new values come back by the same path.
 */
#include "features/finance/presentation/wallet/wallet_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "features/finance/presentation/invoices/merchant_invoice_list_screen.h"
#include "features/finance/presentation/shared/finance_kpi_bar.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/finance/presentation/wallet/merchant_money_summary.h"
#include "features/finance/presentation/wallet/transaction_tile.h"
#include "features/finance/presentation/wallet/withdrawal_dialog.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal walletBalanceSize = 30;
// Holds room for the loading, empty and error states of the list, which are shorter than a filled
// one.
constexpr int walletListMinimumHeight = 240;
constexpr int walletBalanceHeight = 132;

// Looks only at the held value, so an error or reload that still carries a profile keeps its
// viewer. With no profile the viewer is `other`, which means the staff page is shown until a
// merchant's profile arrives.
WalletViewer viewerOf(const AsyncValue<std::optional<UserProfile>>& profile) {
    if (!profile.hasValue() || !profile.value()) return WalletViewer::other;
    if (profile.value()->role == UserRole::courier) return WalletViewer::courier;
    if (profile.value()->role == UserRole::merchant) return WalletViewer::merchant;
    return WalletViewer::other;
}

QString balanceLabel(WalletViewer viewer) {
    return viewer == WalletViewer::courier ? trText(u"عهدة الكاش الحالية"_s, u"Current Cash Custody"_s)
                                           : languagePick(u"الرصيد المتاح"_s, u"Available Balance"_s);
}

QString walletMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// An error view titled for the wallet's own reads, with the friendly message and a retry.
AsyncErrorPage walletErrorPage(QString key, QString titleAr, QString titleEn, std::function<void()> retry,
                               bool compact = false) {
    // The view starts with an empty message; the second member of the returned pair fills it in
    // when a read fails.
    auto* view = withKey(new AppErrorView(QString(), std::move(retry)), key);
    view->setCompact(compact);  // inside the balance card, no illustration
    bindText(view, &AppErrorView::setTitle, titleAr, titleEn);
    return {view, [view](const QString& message) { view->setMessage(message); }};
}

}  // namespace

WalletScreen::WalletScreen(MerchantMoneyTab initialTab, QWidget* parent)
    : ConsumerView(parent), initialTab_(initialTab) {
    setObjectName(u"wallet_screen"_s);
    // Stays empty until the profile watch first calls showFor().
    region_ = new RebuiltRegion;
    Column{Flex{1, region_}}.attachTo(this);
    watch(walletBalanceProvider, [this](const AsyncValue<double>& balance) {
        balance_ = balance;
        // Figures exist only on the staff page and the summary only on the merchant page, so each
        // is tested before use. Before the first page is built both are null and the value is just
        // stored.
        if (figures_) figures_->refresh();
        if (summary_) summary_->setBalance(balance);
    });
    watch(transactionsProvider, [this](const AsyncValue<QList<FinancialTransaction>>& transactions) {
        transactions_ = transactions;
        if (figures_) figures_->refresh();
        showEntries();
    });
    // Comes after the other two watches, so whatever they have already delivered is in the fields
    // when the first page is built.
    watch(userProfileProvider,
          [this](const AsyncValue<std::optional<UserProfile>>& profile) { showFor(viewerOf(profile)); });
}

void WalletScreen::showFor(WalletViewer viewer) {
    // A profile update that leaves the viewer the same must not rebuild the page, which would lose
    // the open tab. An empty viewer_ equals no viewer, so the first call gets through.
    if (viewer_ == viewer) return;
    viewer_ = viewer;
    // These point into the page about to be replaced. They are cleared before the new page is
    // built, because staffPage() sets figures_ and merchantPage() sets summary_ and entries_;
    // clearing afterwards would wipe the new pointers.
    figures_ = nullptr;
    summary_ = nullptr;
    entries_ = nullptr;
    region_->setContent(viewer == WalletViewer::merchant ? merchantPage() : staffPage());
}

std::function<void()> WalletScreen::backAction() {
    const auto router = read(routerProvider);
    // An empty function tells the callers to leave out the back button. The question is asked when
    // the page is built, not when the button is pressed.
    if (!router || !router->canPop()) return {};
    return [router] { router->pop(); };
}

QWidget* WalletScreen::staffPage() {
    // The optional is read without a test, so a page may only be built from showFor(), which sets
    // viewer_ first.
    const WalletViewer viewer = *viewer_;
    auto* header = withKey(new AppPageHeader, u"wallet_header"_s);
    bindText(header, &AppPageHeader::setTitle, [] { return languagePick(u"محفظتي"_s, u"My Wallet"_s); });
    bindText(header, &AppPageHeader::setSubtitle,
             viewer == WalletViewer::courier
                 ? bilingual(u"الفلوس اللي معاك"_s, u"The cash you are holding"_s)
                 : bilingual(u"فلوسك اللي ليك، واطلب تحويلها"_s, u"Your balance, and request a payout"_s));
    header->setIcon(materialIcon(u"account_balance_wallet"_s, [] { return themeInForce().scheme.primary; }));
    if (std::function<void()> back = backAction()) header->setBack(std::move(back), u"wallet_back"_s);
    header->setActions({bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {},
                                                              [this] {
                                                                  container().invalidate(walletBalanceProvider);
                                                                  container().invalidate(transactionsProvider);
                                                              }),
                                            u"wallet_refresh"_s),
                                    bilingual(u"تحديث المحفظة"_s, u"Refresh Wallet"_s))});

    // The item function reads balance_ and transactions_ each time it runs, so the watches need
    // only store the new value and call refresh().
    figures_ = withKey(new FinanceKpiBar([this, viewer] {
                           // The error is tested first, so a failed read shows a dash even if an
                           // older balance is still held. Otherwise a missing balance shows an
                           // ellipsis, and a present one the formatted amount.
                           const QString balance = balance_.hasError()    ? u"—"_s
                                                   : !balance_.hasValue() ? u"…"_s
                                                                          : walletMoney(balance_.value());
                           // Unlike the balance, the count has one placeholder: both loading and
                           // failure show the ellipsis.
                           const bool listed = transactions_.hasValue() && !transactions_.hasError();
                           return QList<AppKpiItem>{
                               {balanceLabel(viewer), balance, financeToneIcon(u"account_balance_wallet"_s, FinanceTone::blue),
                                FinanceTone::blue},
                               {trText(u"سجل الحركات المالية"_s, u"Transaction Ledger"_s),
                                listed ? QString::number(transactions_.value().size()) : u"…"_s,
                                financeToneIcon(u"receipt_long"_s, FinanceTone::slate), FinanceTone::slate}};
                       }),
                       u"wallet_figures"_s);

    // The card's content region: the show function below fills it again for each balance that
    // arrives, while the surrounding view handles loading and errors.
    auto* amount = new RebuiltRegion;
    auto* balanceView = new AsyncValueView(
        walletBalanceProvider, amount,
        {.show =
             [amount, viewer](const double& balance) {
                 auto* label = bindText(new ThemedText(u"wallet_balance_label"_s, [] { return AppType::caption(); }),
                                        [viewer] { return balanceLabel(viewer); });
                 auto* value = new ThemedText(u"wallet_balance_amount"_s, [] {
                     TextStyle style = AppType::pageTitle();
                     style.fontSize = walletBalanceSize;
                     style.fontWeight = 900;
                     return style;
                 });
                 // The amount is captured by value and formatted inside the bound function, so the
                 // text can be written again without a new balance.
                 bindText(value, [balance] { return walletMoney(balance); });
                 amount->setContent(Column{label, value, Stretch{}}.spacing(AppSpace::s4).build());
             },
         .loading = bilingual(u"جاري تحميل الرصيد"_s, u"Loading wallet balance"_s),
         .errorPage = walletErrorPage(u"wallet_balance_error"_s, u"مقدرناش نحمل الرصيد"_s,
                                      u"Unable to load wallet balance"_s,
                                      [this] { container().invalidate(walletBalanceProvider); }, true)},
        nullptr, container());
    // At least as tall as the balance, so loading does not make the card jump; the error view, with its
    // message and retry, takes the height it needs.
    balanceView->setMinimumHeight(walletBalanceHeight);
    auto* balanceCard = withKey(new AppSectionCard(balanceView), u"wallet_balance_card"_s);

    // The trailing stretch takes the leftover height, which keeps the figures, card and list at
    // the top of a tall window.
    auto* body = withKey(new AppPageBody(Column{figures_, balanceCard, transactionList(), Stretch{}}
                                             .spacing(AppSpace::s16)
                                             .build()),
                         u"wallet_body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return Column{header, Flex{1, body}}.build();
}

QWidget* WalletScreen::merchantPage() {
    // openInvoices is left empty here because the action belongs to MerchantMoneyView, which
    // passes it to the walletTab function below. The payout action launches a coroutine, since a
    // button's callback cannot wait for the dialog.
    MerchantMoneySummary::Actions actions{
        .requestPayout = [this](double balance) { launch(requestPayout(balance), "Requesting a payout"); },
        .retryBalance = [this] { container().invalidate(walletBalanceProvider); },
        .openInvoices = {},
        .openShipments = [this] {
            // Opens the shipments list narrowed to the three statuses named here.
            read(routerProvider)->go(shipmentsInStatusesRoute({u"processing"_s, u"out_for_delivery"_s, u"rescheduled"_s}));
        }};
    // The walletTab function runs inside the MerchantMoneyView constructor, so summary_ and
    // entries_ are set by the time this method returns. It is mutable because it completes its own
    // copy of the actions.
    MerchantMoneyView::Parts parts{
        .walletTab =
            [this, actions](std::function<void()> openInvoices) mutable {
                // Must be filled in before the summary is created, as the summary is given the
                // actions at that point.
                actions.openInvoices = std::move(openInvoices);
                summary_ = new MerchantMoneySummary(actions);
                // The balance may have arrived before this summary existed, and the watch would
                // not send it again, so the stored state is handed over now. showEntries() does
                // the same for the count.
                summary_->setBalance(balance_);
                entries_ = new RebuiltRegion;
                showEntries();
                auto* title = bindText(new ThemedText(u"wallet_ledger_title"_s, [] { return AppType::sectionTitle(); }),
                                       u"سجل الحركات المالية"_s, u"Transaction Ledger"_s);
                auto* tab = withKey(new AppPageBody(Column{summary_, Row{title, Stretch{}, entries_}.spacing(AppSpace::s8),
                                                           transactionList(), Stretch{}}
                                                        .spacing(AppSpace::s16)
                                                        .build()),
                                    u"merchant-money-wallet-tab"_s);
                tab->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
                return static_cast<QWidget*>(tab);
            },
        .invoices = new MerchantInvoiceListScreen({.merchantView = true, .embedded = true}),
        .initialTab = initialTab_,
        .onBack = backAction(),
        .onRefresh = [this] { refreshMerchant(); }};
    // Ownership of the view passes to the region that showFor() puts it in.
    return new MerchantMoneyView(std::move(parts));
}

void WalletScreen::showEntries() {
    // The staff page has no entries region, yet the transactions watch calls this for both pages.
    if (!entries_) return;
    // While loading or after an error the chip is removed, so an old count never stands beside a
    // list that is not shown.
    if (!transactions_.hasValue() || transactions_.hasError()) return entries_->clear();
    auto* chip = withKey(new AppStatusChip, u"wallet_entries_chip"_s);
    chip->setDense(true);
    // The count is copied into the label's function, so the text does not depend on transactions_
    // later; a new list brings a new chip.
    bindText(chip, &AppStatusChip::setLabel, [count = transactions_.value().size()] {
        return trText(u"عدد الحركات: "_s, u"Entries: "_s) + QString::number(count);
    });
    entries_->setContent(chip);
}

// Goes further than the staff refresh, which renews only the balance and the transactions: this
// page also shows the invoices, and its refresh button serves both tabs.
void WalletScreen::refreshMerchant() {
    container().invalidate(walletBalanceProvider);
    container().invalidate(transactionsProvider);
    container().invalidate(merchantPortalHomeDataProvider);
    container().invalidate(merchantInvoicesPageProvider);
}

QWidget* WalletScreen::transactionList() {
    // Copied out of viewer_ because the functions below run later and must keep the viewer this
    // list was built for.
    const WalletViewer viewer = *viewer_;
    auto* rows = new RebuiltRegion;
    auto* list = new AsyncValueView(
        transactionsProvider, rows,
        {.show =
             [rows, viewer](const QList<FinancialTransaction>& transactions) {
                 // Each delivered list rebuilds all the rows, in the order the provider gave them.
                 std::vector<LayoutItem> tiles;
                 for (const FinancialTransaction& transaction : transactions) {
                     // One answer drives the arrow, the colour and the sign, so they cannot
                     // disagree. A merchantPayout of 1250 is green with "+" for the merchant, but
                     // red with "-" for any other viewer.
                     const bool positive = walletTransactionIsPositive(transaction.type, viewer);
                     tiles.emplace_back(new TransactionTile(
                         [type = transaction.type, viewer] { return walletTransactionTypeText(type, viewer); },
                         walletTransactionDate(transaction.createdAt), walletSignedAmount(transaction.amount, positive),
                         positive, transaction.status));
                 }
                 // Takes the height the rows leave over, so a short list stays at the top and is
                 // not spread out.
                 tiles.emplace_back(Stretch{});
                 rows->setContent(Column{std::move(tiles)}.spacing(AppSpace::s8).build());
             },
         .isEmpty = [](const QList<FinancialTransaction>& transactions) { return transactions.isEmpty(); },
         .empty = {.title = [] {
                       return languagePick(u"مفيش حركات مالية لسه"_s, u"No financial transactions recorded yet"_s);
                   },
                   .icon = financeMutedIcon(u"receipt"_s)},
         .loading = bilingual(u"جاري تحميل الحركات"_s, u"Loading transactions"_s),
         .errorPage = walletErrorPage(u"wallet_transactions_error"_s, u"مقدرناش نحمل الحركات"_s,
                                      u"Unable to load transactions"_s,
                                      [this] { container().invalidate(transactionsProvider); })},
        nullptr, container());
    // Applied to the outer view, so the minimum holds whichever state it shows.
    list->setMinimumHeight(walletListMinimumHeight);
    return withKey(list, u"wallet_transactions"_s);
}

QCoro::Task<> WalletScreen::requestPayout(double balance) {
    // The dialog reports a success itself, so its answer is not needed here. This screen serves as
    // the dialog's context, and its container is where the request's controller is read.
    co_await showWithdrawalDialog(this, balance, container());
}

}  // namespace tarvo
