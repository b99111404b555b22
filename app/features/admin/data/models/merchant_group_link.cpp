/*
 * Reads merchants and their saved WhatsApp group links from loosely typed JSON, and holds the link
 * dialog's state until it can be saved. In MerchantGroupChoice, selecting a merchant discards the
 * previous choices and then loads that merchant's link, after which the group and statuses can be
 * changed. submit gives a draft or raises a flag, which stays up until the matching choice is made
 * again or another merchant is selected. The group list can be replaced at any time through
 * setGroups, so the chosen group is kept as an id and a name, not as a pointer.
 */
#include "features/admin/data/models/merchant_group_link.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

const QString defaultLinkName = u"جروب إشعارات التاجر"_s;

// The first present (not null) value of the keys, as text.
std::optional<QString> firstPresentLinkText(const Json& object, std::initializer_list<const char*> keys) {
    // Presence decides, not content: an empty "store_name" is returned as it is, and neither
    // "merchant_name" nor the caller's fallback replaces it.
    if (!object.is_object()) return std::nullopt;
    for (const char* key : keys)
        if (const Json* value = presentField(object, key)) return jsonText(*value);
    return std::nullopt;
}

}  // namespace

QString MerchantGroupLink::merchantName(const Json& link, const QString& fallback) {
    return firstPresentLinkText(link, {"store_name", "merchant_name"}).value_or(fallback);
}

QString MerchantGroupLink::groupName(const Json& link, const QString& fallback) {
    return firstPresentLinkText(link, {"group_name"}).value_or(fallback);
}

QString MerchantGroupLink::groupJid(const Json& link) { return firstPresentLinkText(link, {"group_jid"}).value_or(QString()); }

QStringList MerchantGroupLink::statuses(const Json& link) {
    QStringList codes;
    if (!link.is_object()) return codes;
    const Json* list = presentField(link, "notify_on_statuses");
    if (!list || !list->is_array()) return codes;
    for (const Json& entry : *list) {
        // Entries that are not strings are turned into text too, and repeated codes are kept.
        const QString code = jsonText(entry);
        if (!code.isEmpty()) codes << code;
    }
    return codes;
}

bool MerchantGroupLink::isActive(const Json& link) {
    return link.is_object() && isJsonTrue(presentField(link, "is_active"));
}

QString MerchantGroupLink::id(const Json& link) { return firstPresentLinkText(link, {"id"}).value_or(QString()); }

QString MerchantGroupLink::merchantId(const Json& link) {
    return firstPresentLinkText(link, {"merchant_id"}).value_or(QString());
}

QString merchantOptionId(const Json& merchant) { return firstPresentLinkText(merchant, {"id"}).value_or(QString()); }

QString merchantOptionText(const Json& merchant) {
    QString text = firstPresentLinkText(merchant, {"store_name", "full_name"}).value_or(trText(u"تاجر"_s, u"Merchant"_s));
    const QString phone = firstPresentLinkText(merchant, {"phone"}).value_or(QString()).trimmed();
    if (!phone.isEmpty()) text += u" · "_s + phone;
    return text;
}

const QStringList& defaultMerchantGroupStatuses() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QStringList codes{u"out_for_delivery"_s, u"delivered"_s, u"returned"_s,
                                   u"rescheduled"_s,      u"lost"_s,      u"damaged"_s};
    return codes;
}

MerchantGroupChoice::MerchantGroupChoice(QList<Json> merchants, QList<WaGroup> groups, QList<Json> links)
    : merchants_(std::move(merchants)),
      groups_(std::move(groups)),
      links_(std::move(links)),
      statuses_(defaultMerchantGroupStatuses()) {
    // A single merchant leaves nothing to choose, so it is selected at once with its link. With
    // none or several, merchantId_ stays empty and submit gives nothing until selectMerchant is
    // called.
    if (merchants_.size() == 1) {
        merchantId_ = merchantOptionId(merchants_.first());
        applyExistingLink(*merchantId_);
    }
}

void MerchantGroupChoice::selectMerchant(const QString& merchantId) {
    merchantId_ = merchantId;
    groupMissing_ = false;
    noStatus_ = false;
    // Everything is reset before the link is looked up. applyExistingLink changes only what it
    // finds, so a merchant without a link would otherwise keep the previous merchant's group and
    // statuses.
    groupJid_.reset();
    groupName_.clear();
    statuses_ = defaultMerchantGroupStatuses();
    applyExistingLink(merchantId);
}

void MerchantGroupChoice::applyExistingLink(const QString& merchantId) {
    for (const Json& link : links_) {
        // The first link of the merchant wins, even when its group id is blank; later ones are not
        // looked at.
        if (MerchantGroupLink::merchantId(link) != merchantId) continue;
        const QString jid = MerchantGroupLink::groupJid(link).trimmed();
        if (!jid.isEmpty()) {
            groupJid_ = jid;
            groupName_ = MerchantGroupLink::groupName(link, QString()).trimmed();
            // The live subject takes precedence over the stored name, which may be outdated if the
            // group was renamed. The stored name remains when the group is not in the live list or
            // has a blank subject.
            if (const WaGroup* live = liveGroup(jid); live && !live->subjectOrDefault().trimmed().isEmpty())
                groupName_ = live->subjectOrDefault().trimmed();
        }
        const QStringList stored = MerchantGroupLink::statuses(link);
        // A link stored without statuses keeps the six defaults set beforehand.
        if (!stored.isEmpty()) statuses_ = stored;
        return;
    }
}

void MerchantGroupChoice::selectGroup(const std::optional<QString>& jid) {
    groupMissing_ = false;
    groupJid_ = jid;
    if (!jid) {
        groupName_.clear();
        return;
    }
    if (const WaGroup* live = liveGroup(*jid); live && !live->subjectOrDefault().trimmed().isEmpty())
        groupName_ = live->subjectOrDefault().trimmed();
}

void MerchantGroupChoice::setStatus(const QString& code, bool chosen) {
    noStatus_ = false;
    // Removing first keeps a code from appearing twice, and a code chosen again moves to the end:
    // choosing "lost" in {"lost", "returned"} gives {"returned", "lost"}.
    statuses_.removeAll(code);
    if (chosen) statuses_ << code;
}

std::optional<MerchantGroupDraft> MerchantGroupChoice::submit() {
    if (!merchantId_) return std::nullopt;
    // The checks stop at the first gap, so a missing group is flagged before missing statuses and
    // the two are not raised by the same call.
    if (!groupJid_ || groupJid_->trimmed().isEmpty()) {
        groupMissing_ = true;
        return std::nullopt;
    }
    if (statuses_.isEmpty()) {
        noStatus_ = true;
        return std::nullopt;
    }
    const QString name = groupName_.trimmed();
    // The group id is normalised only here; until then it stays as chosen, because liveGroup
    // compares it exactly with the listed ids.
    return MerchantGroupDraft{.merchantId = *merchantId_,
                              .groupJid = normalizeWhatsAppGroupJid(*groupJid_),
                              .groupName = name.isEmpty() ? defaultLinkName : name,
                              .statuses = statuses_};
}

std::optional<qint64> MerchantGroupChoice::chosenGroupMembers() const {
    if (!groupJid_) return std::nullopt;
    const WaGroup* live = liveGroup(*groupJid_);
    // A count of 0 is treated as unknown, so no member count is given for it.
    if (!live || live->participantsCount <= 0) return std::nullopt;
    return live->participantsCount;
}

// The pointer refers into groups_ and must not be kept across setGroups.
const WaGroup* MerchantGroupChoice::liveGroup(const QString& jid) const {
    for (const WaGroup& group : groups_)
        if (group.jid == jid) return &group;
    return nullptr;
}

}  // namespace tarvo
