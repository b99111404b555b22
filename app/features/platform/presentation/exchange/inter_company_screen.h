#pragma once

#include "core/utils/json.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;
class QStackedWidget;
class QTabBar;

namespace tarvo {

class AppButton;
class AppEmptyView;
class LazyList;
class ThemedText;

// The signed-in company's partnerships with other carriers of the platform and the shipments they hand
// each other: three tabs (partnerships with the carriers still available, outgoing and incoming transfers)
// with their counts and the number of incoming transfers still pending, and a button that sends a
// transfer to an active partner. Lists load one after another when the page opens and after every
// successful action; a failure keeps what was not yet replaced and says so in a snackbar.
class InterCompanyScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit InterCompanyScreen(QWidget* parent = nullptr);

    bool isLoading() const { return loads_ > 0; }
    QTabBar* tabs() const { return tabs_; }
    QLabel* pendingBadge() const { return badge_; }

    QCoro::Task<> loadData();
    QCoro::Task<> requestPartnership(Json company);
    QCoro::Task<> acceptAgreement(Json agreement, AppButton* button);
    QCoro::Task<> acceptTransfer(Json transfer, AppButton* button);
    QCoro::Task<> rejectTransfer(Json transfer, AppButton* button);
    QCoro::Task<> sendTransfer();

protected:
    void retranslateUi() override;

private:
    std::optional<UserProfile> signedInProfile() const;
    QString companyId() const;
    QWidget* buildPartnershipsTab();
    QWidget* buildTransfersTab(bool incoming);
    void showLists();
    void showLoading();
    void reload();

    int loads_ = 0;
    QList<Json> directory_;
    LazyListItems<Json> carriers_;
    LazyListItems<Json> agreements_;
    LazyListItems<Json> outgoing_;
    LazyListItems<Json> incoming_;
    QTabBar* tabs_;
    QLabel* badge_;
    QStackedWidget* body_;
    QStackedWidget* pages_;
    LazyList* carriersList_;
    QWidget* noCarriers_;
    LazyList* agreementsList_;
    AppEmptyView* noAgreements_;
    LazyList* outgoingList_;
    AppEmptyView* noOutgoing_;
    LazyList* incomingList_;
    AppEmptyView* noIncoming_;
    AppButton* send_;
};

}  // namespace tarvo
