#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

namespace tarvo {

class AppButton;
class LazyList;
class ThemedText;

// One pending join request: name, phone, e-mail and request time, with approve (enabled only with hubs;
// "تحميل الفروع..." while they load) and reject. Bound to a request by setRequest.
class CourierJoinRequestCard : public View {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const Json& request, AppButton* button)> approve;
        std::function<void(const Json& request, AppButton* button)> reject;
    };
    explicit CourierJoinRequestCard(Actions actions, QWidget* parent = nullptr);

    void setRequest(const Json& request, bool hubsLoading, bool hasHubs);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Actions actions_;
    Json request_;
    ThemedText* name_;
    ThemedText* phone_;
    ThemedText* email_;
    ThemedText* time_;
    AppButton* approve_;
    AppButton* reject_;
};

// The block of pending courier join requests at the top of the courier page, absent when none is
// pending; approving asks for the courier's branch, rejecting for a reason, and each button is busy
// while its own request runs. A success reloads the join requests and the couriers.
class CourierJoinRequestsSection : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierJoinRequestsSection(QWidget* parent = nullptr);

    // The whole join request list; only the pending ones show.
    void setRequests(const QList<Json>& requests);
    LazyList* list() const { return list_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> approve(Json request, AppButton* button);
    QCoro::Task<> reject(Json request, AppButton* button);

    LazyListItems<Json> pending_;
    QList<Hub> hubs_;
    bool hubsLoading_ = true;
    ThemedText* title_;
    LazyList* list_;
};

}  // namespace tarvo
