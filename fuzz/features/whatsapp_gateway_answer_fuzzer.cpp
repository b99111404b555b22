// A WhatsApp gateway answer as the settings page reads it: the session's status, QR, phone and pairing
// code, the live groups, the stored bot session, the merchant group links with the link dialog's
// choices over them, and the direct message provider's settings and test answer.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/admin/data/models/direct_message_settings.h"
#include "features/admin/data/models/merchant_group_link.h"
#include "features/admin/data/models/whatsapp_gateway_answer.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;

namespace {

// Takes the list under "data" when the answer is an object with that key, else the answer itself.
// Anything that is not a list gives no rows, and entries that are not objects are dropped:
// {"data":[{},3,{}]} gives two rows.
QList<Json> objectRows(const Json& answer) {
    QList<Json> rows;
    const Json& list = answer.is_object() && answer.contains("data") ? answer["data"] : answer;
    if (list.is_array())
        for (const Json& row : list)
            if (row.is_object()) rows << row;
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    // Taken before rest(), which returns whatever is left. The value is 0 to 3 and serves below to
    // pick both a row and a group.
    const size_t pick = input.choice(4);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;

    const QString status = WhatsAppGatewayAnswer::extractStatus(*answer, u"loading"_s);
    fuzz::require(!status.isEmpty() && status == status.trimmed(), "a status is a trimmed word");
    // One rule for the three optional texts: absent passes, but a text that is present must be
    // trimmed and not empty.
    for (const auto& read : {WhatsAppGatewayAnswer::extractQr(*answer), WhatsAppGatewayAnswer::extractPhone(*answer),
                             WhatsAppGatewayAnswer::extractPairingCode(*answer)})
        fuzz::require(!read || (!read->isEmpty() && *read == read->trimmed()), "a read text is trimmed and not blank");
    WhatsAppGatewayAnswer::extractHasQr(*answer);
    if (const auto phone = WhatsAppGatewayAnswer::extractPhone(*answer)) {
        const QString digits = normalizePairingPhone(*phone);
        // Compared with '0' to '9' because QChar::isDigit would also accept digits of other
        // scripts, such as Arabic-Indic ones. An empty result passes.
        for (const QChar c : digits) fuzz::require(c >= u'0' && c <= u'9', "a pairing number is ASCII digits");
    }

    // Declared outside the try, so after a refusal the list is empty and the choice below still
    // runs, without groups.
    QList<WaGroup> groups;
    try {
        groups = readLiveGroups(*answer);
    } catch (const TypeError&) {
    }
    try {
        readStoredBotSession(*answer);
    } catch (const TypeError&) {
    }

    const QList<Json> rows = objectRows(*answer);
    for (const Json& link : rows) {
        MerchantGroupLink::merchantName(link, u"تاجر"_s);
        MerchantGroupLink::groupName(link, u"جروب واتساب"_s);
        MerchantGroupLink::statuses(link);
        MerchantGroupLink::isActive(link);
        const QString jid = normalizeWhatsAppGroupJid(MerchantGroupLink::groupJid(link));
        fuzz::require(!jid.contains(u' '), "a normalised group id holds no space");
        merchantOptionText(link);
    }
    // The same rows stand in for both row lists the choice takes.
    MerchantGroupChoice choice(rows, groups, rows);
    // The empty test keeps the modulo from dividing by zero. With a pick of 3 and two rows, 3 % 2
    // chooses the second.
    if (!rows.isEmpty()) choice.selectMerchant(merchantOptionId(rows[pick % rows.size()]));
    if (!groups.isEmpty()) choice.selectGroup(groups[pick % groups.size()].jid);
    choice.chosenGroupMembers();
    // No draft is a valid outcome; only a draft that is given must be complete.
    if (const std::optional<MerchantGroupDraft> draft = choice.submit()) {
        fuzz::require(!draft->statuses.isEmpty() && !draft->groupJid.isEmpty(), "a draft has a group and statuses");
        fuzz::require(!draft->groupName.trimmed().isEmpty(), "a draft names its group");
    }

    // Outside any try, so an exception thrown here ends the run instead of counting as a refusal.
    const DirectMessageSettings settings = DirectMessageSettings::fromJson(*answer);
    fuzz::require(settings.accessToken.isEmpty(), "a stored token is never read back");
    settings.saveBody(u"co-1"_s);
    CloudTestResult::fromJson(*answer).shownText();
    return 0;
}
