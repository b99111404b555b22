#pragma once

#include "core/utils/json.h"
#include "features/branches/data/models/branch_membership.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One courier's open work at a branch.
struct CourierWorkloadSummary {
    qint64 activeRunsheets = 0;  // the branch's "created" or "active" runsheets of the courier
    qint64 activeCount = 0;      // shipments with the courier
    qint64 custodyCount = 0;     // shipments in the courier's custody

    friend bool operator==(const CourierWorkloadSummary&, const CourierWorkloadSummary&) = default;
};

// One courier membership of one branch, with the courier's profile.
struct BranchCourierItem {
    QString id;
    QString profileId;
    qint64 hubId = 0;
    QString fullName;
    std::optional<QString> phone;
    std::optional<QString> courierCode;
    std::optional<QString> vehicleType;
    bool isOnline = false;
    bool isProfileActive = true;
    std::optional<QDateTime> disabledAt;
    bool isMembershipActive = true;
    bool isPrimary = false;
    BranchAssignmentFunction assignmentFunction = BranchAssignmentFunction::operator_;
    QDateTime startedAt;
    std::optional<QDateTime> endedAt;
    std::optional<QString> reason;
    QDateTime createdAt;
    CourierWorkloadSummary workload;

    // From one membership row and its profile under "profiles" (an empty profile when that is no
    // object). A blank or missing name reads "مندوب غير معروف"; the profile id falls back to the
    // profile's "id", the courier code too; moments that do not read fall through to the next source
    // ("started_at", "created_at", then `readAt`). TypeError when "hub_id" is present but no number, or
    // a name, phone, courier code, vehicle type, reason or function is present but no text.
    static BranchCourierItem fromMembershipJson(const Json& row,
                                                const QDateTime& readAt = QDateTime::currentDateTime());

    // The membership is active, started by `now` and not ended by then (an end at `now` is over).
    bool isTemporallyActive(const QDateTime& now = QDateTime::currentDateTime()) const;
    bool isProfileOperationallyActive() const { return isProfileActive && !disabledAt; }
    // In force with an active profile, primary, and neither a helper nor a viewer by function.
    bool isPrimaryCourier(const QDateTime& now = QDateTime::currentDateTime()) const;
    // In force with an active profile, not primary, and a helper by function.
    bool isHelperCourier(const QDateTime& now = QDateTime::currentDateTime()) const;
    // What runsheet creation and dispatch offer: a primary courier or a helper.
    bool isOperationalActive(const QDateTime& now = QDateTime::currentDateTime()) const;

    friend bool operator==(const BranchCourierItem&, const BranchCourierItem&) = default;
};

}  // namespace tarvo
