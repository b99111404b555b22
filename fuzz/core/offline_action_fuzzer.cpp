// A stored queue entry, and a caller's map turned into an action: what is stored of them reads back as
// itself, keeps its id, and once read asks for no further rewrite.
#include "core/models/pending_offline_action.h"
#include "core/services/offline_action_codec.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "fuzz_check.h"

using namespace tarvo;

namespace {

const QDateTime now(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);

StoredOfflineAction storedAndReadBack(const PendingOfflineAction& action) {
    action.shipmentId();
    action.trackingNumber();
    const StoredOfflineAction back = readStoredOfflineAction(storedOfflineActionText(action), now.addDays(1));
    fuzz::require(back.action.id == action.id, "a stored action keeps its id");
    fuzz::require(back.action.type != u"corrupted"_s || action.type == u"corrupted"_s,
                  "a stored action never reads back as corrupted");
    return back;
}

// An action as a first read leaves it: stored again, it reads back the same and needs no rewrite.
void requireSettled(const PendingOfflineAction& action) {
    const StoredOfflineAction back = storedAndReadBack(action);
    fuzz::require(!back.needsRewrite, "a settled action reads back without a rewrite");
    fuzz::require(storedOfflineActionText(back.action) == storedOfflineActionText(action),
                  "a settled action reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const StoredOfflineAction read = readStoredOfflineAction(QString::fromUtf8(bytes), now);
    requireSettled(read.action);
    requireSettled(read.action.copyWith(1, now, u"retry"_s));

    // A new action may be given what a first read adds (an idempotency key), then it is settled.
    const std::optional<Json> map = parseOutsideJson(bytes);
    if (!map || !map->is_object()) return 0;
    try {
        for (const std::optional<QString>& owner : {std::optional<QString>(), std::optional<QString>(u"u1"_s)})
            requireSettled(storedAndReadBack(newOfflineAction(*map, owner, now)).action);
    } catch (const TypeError&) {
    }
    return 0;
}
