#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <optional>

class QLabel;

namespace tarvo {

class AppTimeline;
class ThemedText;

// The found shipment on the public tracking page: the carrier, the status hero with the journey, and,
// once the recipient's last four phone digits are given, the delivery details and the history; the
// destination map when the shipment has both coordinates; the help actions for its status.
class TrackedShipmentView : public ConsumerView {
    Q_OBJECT
public:
    // `digits` are the submitted phone digits (ASCII); exactly four verify the visitor.
    // With `switchPortalTab`, the change and rating help actions show the customer portal's tab 1 or 2
    // instead of pushing the portal.
    TrackedShipmentView(Shipment shipment, QString digits, std::function<void()> focusDigits,
                        std::function<void(int)> switchPortalTab = {}, QWidget* parent = nullptr);

    // "yyyy-MM-dd HH:mm" in local time and ASCII digits, kept left to right inside any text.
    static QString formatDateTime(const QDateTime& time);
    // The latest readable time ("created_at", else "at") of the history entries; none without one.
    static std::optional<QDateTime> lastUpdate(const QList<Json>& history);

protected:
    void retranslateUi() override;

private:
    QWidget* buildCompanyLogo();
    QWidget* buildCompanyHeader();
    QWidget* buildHero();
    QWidget* buildRecipientDetails();
    QWidget* buildMap();
    QWidget* buildHistoryCard();
    QWidget* buildHelpActions();
    void showHistory(const AsyncValue<QList<Json>>& history);
    void refreshHero();
    void openSupport(const QUrl& address);

    Shipment shipment_;
    QString digits_;
    std::function<void(int)> switchPortalTab_;
    bool verified_;
    std::optional<QDateTime> lastUpdate_;
    ThemedText* heroTitle_ = nullptr;
    ThemedText* heroSubtitle_ = nullptr;
    QLabel* destinationPill_ = nullptr;
    QLabel* updatePill_ = nullptr;
    QWidget* historyLoading_ = nullptr;
    QLabel* historyMessage_ = nullptr;
    AppTimeline* timeline_ = nullptr;
    QList<Json> history_;
};

}  // namespace tarvo
