#pragma once

#include "framework/view/view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QStackedWidget;
class QTabBar;

namespace tarvo {

// The merchant's money page's two tabs, in their order.
enum class MerchantMoneyTab { wallet, invoices };

// Exactly "invoices" (trimmed, any letter case) opens the invoices tab; anything else, none included,
// the wallet tab.
MerchantMoneyTab merchantMoneyTabFromQuery(const std::optional<QString>& text);

// The merchant's "My Money": the header, a tab bar (balance and payouts, invoices) with a refresh
// button, and the two tab bodies, each built once and kept while the other is shown. Only the tab bar
// and the wallet tab's open-invoices action change the tab.
class MerchantMoneyView : public View {
    Q_OBJECT
public:
    struct Parts {
        // Builds the first tab's content, given the action that opens the invoices tab.
        std::function<QWidget*(std::function<void()> openInvoices)> walletTab;
        QWidget* invoices = nullptr;
        MerchantMoneyTab initialTab = MerchantMoneyTab::wallet;
        std::function<void()> onBack;  // the header's way back, when there is one
        std::function<void()> onRefresh;
    };

    explicit MerchantMoneyView(Parts parts, QWidget* parent = nullptr);

    MerchantMoneyTab currentTab() const;
    void openInvoices();

protected:
    void retranslateUi() override;

private:
    QTabBar* tabs_;
    QStackedWidget* bodies_;
};

}  // namespace tarvo
