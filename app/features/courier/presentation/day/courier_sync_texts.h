#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct PendingOfflineAction;
struct SyncResult;

// The texts of the courier's sync status, sync passes and queued actions, in the interface language.

// The workspace's message after a pass it was asked to report, and whether it reads as a failure.
struct CourierSyncMessage {
    QString text;
    bool isError = false;
    friend bool operator==(const CourierSyncMessage&, const CourierSyncMessage&) = default;
};
CourierSyncMessage courierDashboardSyncMessage(const SyncResult& result);
// The sync centre's message after sending one action or all of them.
CourierSyncMessage courierSyncCenterMessage(const SyncResult& result);

// The banner's line: the count followed by " Pending Offline Actions Saved on Device".
QString courierPendingBannerText(int count);
// The offline copy's line, with the copy's time of day.
QString courierOfflineCopyText(const QDateTime& savedAt);
// The sheet's subtitle: all sent, or how many are queued.
QString courierSyncCenterSubtitle(int listed);
// The note about actions of no account.
QString courierUnscopedActionsNote(int count);

// A queued action's title, by its type and the status in its payload.
QString courierActionLabel(const PendingOfflineAction& action);
// A Material icon name by the status in the payload.
QString courierActionIcon(const PendingOfflineAction& action);
// The shipment the action is about: its tracking number, else its id (the first eight characters,
// upper-cased, when longer), else "No Reference".
QString courierActionReference(const PendingOfflineAction& action);
// An id as the card shows it; none for an empty or missing id.
std::optional<QString> courierShortReference(const std::optional<QString>& id);
// "Shipment {reference} • {queued at}".
QString courierActionQueuedLine(const PendingOfflineAction& action);
// "Attempts: {n}" and, when known, " • Last attempt {time}"; empty before the first attempt.
QString courierActionAttemptsLine(const PendingOfflineAction& action);
// "yyyy/MM/dd – HH:mm" in local time.
QString courierActionTime(const QDateTime& time);

}  // namespace tarvo
