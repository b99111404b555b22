/*
 * Lays out the merchant's money page and keeps its tab bar and body stack in step. The caller
 * hands over the invoices widget and a function that builds the wallet tab, and that function runs
 * during construction. From then on the tab bar's index is the one record of the open tab: the
 * stack follows its change signal, and currentTab() and openInvoices() go through it.
 */
#include "features/finance/presentation/wallet/merchant_money_view.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {
constexpr int moneyTabHeight = 48;
}  // namespace

MerchantMoneyTab merchantMoneyTabFromQuery(const std::optional<QString>& text) {
    return text && text->trimmed().toLower() == u"invoices" ? MerchantMoneyTab::invoices : MerchantMoneyTab::wallet;
}

MerchantMoneyView::MerchantMoneyView(Parts parts, QWidget* parent) : View(parent) {
    setObjectName(u"merchant_money_view"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"فلوسي"_s, u"My Money"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"رصيدك وطلبات التحويل وفواتيرك في مكان واحد."_s,
             u"Your balance, payout requests and invoices in one place."_s);
    header->setIcon(materialIcon(u"account_balance_wallet"_s, [] { return themeInForce().scheme.primary; }));
    if (parts.onBack) header->setBack(parts.onBack, u"wallet_back"_s);

    // Tabs are added without text, since retranslateUi() writes their titles. Index 0 is the
    // wallet and 1 the invoices, and the stack's bodies, openInvoices() and currentTab() depend on
    // that order.
    tabs_ = withKey(new QTabBar, u"merchant-money-tabs"_s);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    tabs_->setMinimumHeight(moneyTabHeight);
    auto* refresh = bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, parts.onRefresh), u"merchant-money-refresh"_s),
                                u"تحديث"_s, u"Refresh"_s);

    bodies_ = withKey(new QStackedWidget, u"merchant-money-bodies"_s);
    // The callback is only handed over here; calling it later moves the tab bar, which moves the
    // stack.
    bodies_->addWidget(parts.walletTab([this] { openInvoices(); }));
    bodies_->addWidget(parts.invoices);
    connect(tabs_, &QTabBar::currentChanged, bodies_, &QStackedWidget::setCurrentIndex);
    tabs_->setCurrentIndex(parts.initialTab == MerchantMoneyTab::invoices ? 1 : 0);
    // QTabBar emits nothing when the index does not change, as when the wallet tab is already at
    // 0, so the stack is set once by hand.
    bodies_->setCurrentIndex(tabs_->currentIndex());

    Column{header, Row{tabs_, Stretch{}, Align{Qt::AlignVCenter, refresh}}.spacing(AppSpace::s8), new ThemeDivider,
           Flex{1, bodies_}}
        .attachTo(this);
    // Must come after both tabs exist, because setTabText ignores an index that is not there.
    retranslateUi();
}

MerchantMoneyTab MerchantMoneyView::currentTab() const {
    return tabs_->currentIndex() == 1 ? MerchantMoneyTab::invoices : MerchantMoneyTab::wallet;
}

void MerchantMoneyView::openInvoices() { tabs_->setCurrentIndex(1); }

void MerchantMoneyView::retranslateUi() {
    // Passed through mnemonicFreeText because QTabBar reads a single "&" as a shortcut mark, and
    // this title contains one.
    tabs_->setTabText(0, mnemonicFreeText(trText(u"الرصيد والتحويلات"_s, u"Balance & payouts"_s)));
    tabs_->setTabText(1, mnemonicFreeText(trText(u"الفواتير"_s, u"Invoices"_s)));
}

}  // namespace tarvo
