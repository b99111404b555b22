// The users page's readers of backend answers: the accounts of the list answer, their tabs, state, role,
// card lines and pickup hub; a merchant's default rule and its price texts; the commission entries. No
// answer fails them. The first byte picks the reader; the rest is the JSON answer.
#include "core/utils/outside_json.h"
#include "features/admin/data/models/user_rows.h"
#include "features/admin/data/repositories/user_accounts_repository.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/admin/presentation/users/merchant_form_rules.h"
#include "features/admin/presentation/users/user_card.h"
#include "features/admin/presentation/users/user_role_style.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readAccounts(const Json& answer) {
    const QList<Json> rows = userRowsOf(answer);
    const UserTabs tabs = splitUserTabs(rows);
    fuzz::require(tabs.staff.size() + tabs.merchants.size() == rows.size(), "every account is on one tab");
    const QList<Hub> hubs{{.id = 1, .name = u"Nasr"_s, .city = u"Cairo"_s}};
    for (const Json& row : rows) {
        fuzz::require(row.is_object(), "only objects are accounts");
        isDisabledAccount(row);
        userRoleStyle(accountRoleOf(row));
        fuzz::require(!userAvatarLetter(userCardName(row)).isEmpty(), "an avatar shows a letter");
        fuzz::require(!userPickupHubName(row, hubs).isEmpty(), "a pickup hub is named");
        offeredSalesAgents({row}, u"c1"_s);
        salesAgentLabel(row);
    }
}

void readRules(const Json& answer) {
    QList<Json> rules;
    if (answer.is_array())
        for (const Json& rule : answer) rules << rule;
    if (const std::optional<Json> rule = pickDefaultRule(rules)) {
        for (const char* key : {"base_cost_override", "return_fee", "included_weight_kg", "cod_fee_percent"})
            priceFieldText(*rule, key, u"0"_s);
    }
    commissionEntriesOf(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    if (reader == 0)
        readAccounts(*answer);
    else
        readRules(*answer);
    return 0;
}
