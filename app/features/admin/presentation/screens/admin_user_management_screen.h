#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/data/models/user_rows.h"
#include "features/auth/data/models/user_profile.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class QStackedWidget;
class QTabBar;

namespace tarvo {

class AppButton;
class LazyList;
class RebuiltRegion;

// What the users page opens for an account in place of its own dialogs (tests): for a new or an
// existing staff member or merchant, given the row (none for a new account).
struct UserManagementDialogs {
    std::function<void(QWidget* screen, std::optional<Json> row)> staff;
    std::function<void(QWidget* screen, std::optional<Json> row)> merchant;
};

// The users page ("/admin/users"): the company's accounts read once per opening (at most 500), staff and
// couriers on one tab and merchants on the other, each tab with its count, cards 50 to a page; the
// header's button adds a team member or a merchant as the tab says, and is disabled while an account is
// being written. Only the shared loading and error views show until the list is read. A page's cards stand
// on a lazy list, so only those in view are made.
class AdminUserManagementScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int cardsPerPage = 50;

    explicit AdminUserManagementScreen(UserManagementDialogs dialogs = {}, QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    // The cards of a tab's page, staff first.
    LazyList* cards(int tab) const { return cards_[tab]; }

protected:
    void retranslateUi() override;

private:
    void showRows(const QList<Json>& rows);
    void showTab(int index);
    void showPage(int tab, int page);
    void openDialog(int tab, std::optional<Json> row);
    std::optional<ShippingCompany> companyOf(const Json& row) const;

    UserManagementDialogs dialogs_;
    QTabBar* tabs_;
    QStackedWidget* bodies_;
    QWidget* empty_[2];
    LazyList* cards_[2];
    static QString rowKey(const Json& row);
    LazyListItems<Json> shown_[2]{LazyListItems<Json>(&rowKey), LazyListItems<Json>(&rowKey)};
    RebuiltRegion* pagers_[2];
    AppButton* add_;
    UserTabs rows_;
    int pages_[2] = {0, 0};
    QList<ShippingCompany> companies_;
    QList<Hub> hubs_;
    std::optional<UserProfile> profile_;
};

}  // namespace tarvo
