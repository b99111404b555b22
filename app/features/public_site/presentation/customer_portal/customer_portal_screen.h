#pragma once

#include "framework/state/consumer_view.h"

class QStackedWidget;
class QTabBar;

namespace tarvo {

// The public self-service page of a shipment's recipient at "/customer": tracking, a delivery request
// and a delivery rating on three tabs. Only the tab bar (or the tracking view's help actions) changes
// the tab, without animation; each tab is built when first shown and keeps what was typed until the
// portal closes.
class CustomerPortalScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int trackTab = 0;
    static constexpr int requestTab = 1;
    static constexpr int ratingTab = 2;

    explicit CustomerPortalScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    void showTab(int index);
    // The page of a tab, none before it was first shown.
    QWidget* tabPage(int index) const;

protected:
    void retranslateUi() override;

private:
    void rebuildBar();
    QWidget* buildTab(int index);

    QWidget* barHost_;
    QWidget* bar_ = nullptr;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QList<QWidget*> built_;
};

}  // namespace tarvo
