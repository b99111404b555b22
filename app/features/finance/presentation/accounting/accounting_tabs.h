#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QList>

class QStackedWidget;
class QTabBar;

namespace tarvo {

// One tab of an accounting page: its label and its content, made once.
struct AccountingTab {
    TextSource label;
    QWidget* content;
};

// The tabs of the accounting pages under a divider: a bar over every tab's content, of which the
// selected one shows. Every content lives as long as the page, so a tab keeps what it holds (a chosen
// period, a scroll) while another is shown. Tabs change only through the bar, at once.
class AccountingTabs : public View {
    Q_OBJECT
public:
    AccountingTabs(const QString& key, QList<AccountingTab> tabs, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    QList<TextSource> labels_;
    QTabBar* bar_;
    QStackedWidget* contents_;
};

}  // namespace tarvo
