#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>
#include <optional>

namespace tarvo {

// The pipeline of a demo request, in its order.
enum class DemoLeadStatus { newLead, contacted, demoScheduled, pilot, won, lost };

inline constexpr std::array<DemoLeadStatus, 6> demoLeadStatuses{DemoLeadStatus::newLead,       DemoLeadStatus::contacted,
                                                                DemoLeadStatus::demoScheduled, DemoLeadStatus::pilot,
                                                                DemoLeadStatus::won,           DemoLeadStatus::lost};

// The backend's word: "new", "contacted", "demo_scheduled", "pilot", "won", "lost".
QString demoLeadStatusValue(DemoLeadStatus status);
// The status whose word is exactly the text; any other text, or none, is new.
DemoLeadStatus demoLeadStatusFromValue(const std::optional<QString>& text);
// In the interface language in force.
QString demoLeadStatusLabel(DemoLeadStatus status);

// One company that asked for a demonstration or signed up by itself. Texts are strict: a present,
// non-null value of another JSON kind (a number of couriers, say) throws TypeError, and "id" must be a
// text. Dates never fail: anything that is not a readable ISO 8601 text is none (the creation time
// `now`); they are kept in local time.
struct DemoLead {
    QString id;
    QString companyName;
    QString whatsappPhone;
    QString governorate;
    QString monthlyShipments;
    QString couriersCount;
    std::optional<QString> branchesCount;
    std::optional<QString> notes;
    DemoLeadStatus status = DemoLeadStatus::newLead;
    QString source;
    std::optional<QString> internalNotes;
    std::optional<QDateTime> lastContactedAt;
    std::optional<QDateTime> followUpAt;
    QDateTime createdAt;

    static DemoLead fromMap(const Json& object, const QDateTime& now);

    // "signup", or "signup:" and a detail.
    bool isSignup() const;
    // Where the lead came from, in the interface language in force.
    QString sourceLabel() const;
    // The click-to-chat address of the lead's number.
    QString whatsappLink() const;

    friend bool operator==(const DemoLead&, const DemoLead&) = default;
};

// Leads per status (each of the six, 0 included) and the leads created in the current local month.
struct DemoLeadSummary {
    std::array<int, 6> counts{};
    int thisMonth = 0;

    int countOf(DemoLeadStatus status) const { return counts[std::size_t(status)]; }
    static DemoLeadSummary of(const QList<DemoLead>& leads, const QDateTime& now);
    friend bool operator==(const DemoLeadSummary&, const DemoLeadSummary&) = default;
};

}  // namespace tarvo
