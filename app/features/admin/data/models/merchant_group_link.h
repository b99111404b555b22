#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/whatsapp_gateway_answer.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// A saved link of one merchant to a WhatsApp group, as the backend lists it.
struct MerchantGroupLink {
    // "store_name", else "merchant_name", else `fallback`.
    static QString merchantName(const Json& link, const QString& fallback);
    // "group_name", else `fallback`.
    static QString groupName(const Json& link, const QString& fallback);
    // "group_jid" as text, empty when missing.
    static QString groupJid(const Json& link);
    // The texts of "notify_on_statuses" in their order, empty ones dropped; none when it is no list.
    static QStringList statuses(const Json& link);
    // Only the JSON boolean true is on.
    static bool isActive(const Json& link);
    static QString id(const Json& link);
    static QString merchantId(const Json& link);
};

// A merchant as the link dialog offers it: "id" as text; "store_name", else "full_name", else "تاجر",
// then " · " and the phone when it is not blank.
QString merchantOptionId(const Json& merchant);
QString merchantOptionText(const Json& merchant);

// The six statuses a new link posts.
const QStringList& defaultMerchantGroupStatuses();

// What the link dialog saves: the merchant, the normalised group id, the name and the statuses in the
// order they were chosen.
struct MerchantGroupDraft {
    QString merchantId;
    QString groupJid;
    QString groupName;
    QStringList statuses;
    friend bool operator==(const MerchantGroupDraft&, const MerchantGroupDraft&) = default;
};

// The choices of the link dialog and their rules. A merchant's existing link fills the group and the
// statuses; a live group's subject names the group.
class MerchantGroupChoice {
public:
    MerchantGroupChoice(QList<Json> merchants, QList<WaGroup> groups, QList<Json> links);

    void selectMerchant(const QString& merchantId);
    // None clears the group and its name.
    void selectGroup(const std::optional<QString>& jid);
    void setStatus(const QString& code, bool chosen);
    void setGroups(QList<WaGroup> groups) { groups_ = std::move(groups); }

    // The draft, or nothing with the flag of what is missing set (nothing at all without a merchant).
    std::optional<MerchantGroupDraft> submit();

    const std::optional<QString>& merchantId() const { return merchantId_; }
    const std::optional<QString>& groupJid() const { return groupJid_; }
    const QString& groupName() const { return groupName_; }
    const QStringList& statuses() const { return statuses_; }
    bool groupMissing() const { return groupMissing_; }
    bool noStatus() const { return noStatus_; }
    const QList<WaGroup>& groups() const { return groups_; }
    // The participant count of the chosen live group when it is above 0.
    std::optional<qint64> chosenGroupMembers() const;

private:
    void applyExistingLink(const QString& merchantId);
    const WaGroup* liveGroup(const QString& jid) const;

    QList<Json> merchants_;
    QList<WaGroup> groups_;
    QList<Json> links_;
    std::optional<QString> merchantId_;
    std::optional<QString> groupJid_;
    QString groupName_;
    QStringList statuses_;
    bool groupMissing_ = false;
    bool noStatus_ = false;
};

}  // namespace tarvo
