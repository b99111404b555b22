/*
 * Reads list totals and branch targets out of decoded answers by JSON kind, so a number written as
 * text is passed over instead of converted; the target reader relies on the number comparison here
 * to match hub ids.
 */
#include "features/branches/data/models/branch_page_reading.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

bool isJsonNumberEqualTo(const Json* value, qint64 expected) {
    if (!value) return false;
    // A negative `expected` is ruled out before the cast, because -1 as unsigned would become
    // 18446744073709551615 and could equal a real unsigned value.
    if (value->is_number_unsigned()) return expected >= 0 && value->get<std::uint64_t>() == std::uint64_t(expected);
    if (value->is_number_integer()) return value->get<qint64>() == expected;
    // A float matches on its value: 7.0 equals 7, while 7.5 does not.
    return value->is_number_float() && value->get<double>() == double(expected);
}

std::optional<qint64> branchMetaTotal(const Json& answer) {
    const Json* meta = objectField(answer, "meta");
    const Json* total = meta ? presentField(*meta, "total") : nullptr;
    if (!total || !total->is_number()) return std::nullopt;
    try {
        return optionalTruncatedField(total, "total");
    } catch (...) {
        return std::nullopt;  // a number out of range is no total
    }
}

QStringList branchDispatchTargetIds(const QList<Json>& targets, qint64 hubId) {
    QStringList ids;
    for (const Json& target : targets) {
        const Json* type = presentField(target, "target_type");
        if (type && type->is_string() && type->get<QString>() == u"branch" &&
            isJsonNumberEqualTo(presentField(target, "hub_id"), hubId))
            ids << idField(target, "id");
    }
    return ids;
}

}  // namespace tarvo
