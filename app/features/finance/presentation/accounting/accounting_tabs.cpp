/*
 * Couples a tab bar to a stack of contents by index: the constructor adds both in the same order,
 * and the bar's signal selects the page.
 */
#include "features/finance/presentation/accounting/accounting_tabs.h"

#include "core/widgets/page_frame/theme_divider.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {
constexpr int accountingTabHeight = 48;
}  // namespace

AccountingTabs::AccountingTabs(const QString& key, QList<AccountingTab> tabs, QWidget* parent)
    : View(parent), bar_(withKey(new QTabBar, key + u"_bar"_s)), contents_(withKey(new QStackedWidget, key + u"_bodies"_s)) {
    setObjectName(key);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setDrawBase(false);
    bar_->setMinimumHeight(accountingTabHeight);
    for (AccountingTab& tab : tabs) {
        // Added without text; retranslateUi fills in the labels at the end of the constructor.
        bar_->addTab(QString());
        labels_ << std::move(tab.label);
        contents_->addWidget(tab.content);
    }
    // Connected after the tabs are in, when bar and stack both already stand at index 0.
    connect(bar_, &QTabBar::currentChanged, contents_, &QStackedWidget::setCurrentIndex);
    Column{new ThemeDivider, bar_, Flex{1, contents_}}.attachTo(this);
    retranslateUi();
}

void AccountingTabs::retranslateUi() {
    // Qt takes "&" in a tab text as a shortcut mark, hence the conversion.
    for (int i = 0; i < labels_.size(); ++i) bar_->setTabText(i, mnemonicFreeText(labels_[i]()));
}

}  // namespace tarvo
