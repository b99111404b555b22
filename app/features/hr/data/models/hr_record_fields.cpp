/*
 * Applies one set of reading rules to the fields of the HR records. Each reader first looks the
 * key up with presentField, which gives a null pointer for an absent key, and passes the result to
 * a shared field converter. The key is passed along to the strict converters but not to the
 * tolerant ones.
 */
#include "features/hr/data/models/hr_record_fields.h"

#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

namespace tarvo {

double hrAmount(const Json& object, const char* key, double fallback) {
    return tolerantNumberField(presentField(object, key)).value_or(fallback);
}

std::optional<double> hrOptionalAmount(const Json& object, const char* key) {
    return tolerantNumberField(presentField(object, key));
}

// The fallback covers absence only; a value of the wrong kind throws before value_or is reached.
qint64 hrInteger(const Json& object, const char* key, qint64 fallback) {
    return optionalIntegerField(presentField(object, key), key).value_or(fallback);
}

bool hrFlag(const Json& object, const char* key, bool fallback) {
    return optionalBoolField(presentField(object, key), key).value_or(fallback);
}

std::optional<QString> hrText(const Json& object, const char* key) {
    return optionalTextField(presentField(object, key), key);
}

QString hrRequiredText(const Json& object, const char* key) { return requiredTextField(presentField(object, key), key); }

QDateTime hrRequiredDate(const Json& object, const char* key) {
    return requiredDateTimeField(presentField(object, key), key);
}

std::optional<QDateTime> hrDate(const Json& object, const char* key) {
    return optionalDateTimeField(presentField(object, key), key);
}

std::optional<QDateTime> hrLocalMoment(const Json& object, const char* key) {
    std::optional<QDateTime> moment = hrDate(object, key);
    // Changes the zone, not the moment: 08:00 UTC becomes 10:00 at UTC+2.
    if (moment) *moment = moment->toLocalTime();
    return moment;
}

// The pointer refers into the given object, so it must not be used after that object is gone.
const Json* hrNestedObject(const Json& object, const char* key) {
    const Json* value = presentField(object, key);
    if (value && !value->is_object())
        throw TypeError(u"\"%1\" must be an object"_s.arg(QString::fromLatin1(key)));
    return value;
}

// No zone conversion takes place, so 23:30 UTC on 5 March stays 5 March even where the local day
// is already the 6th.
QString hrDayText(const QDateTime& value) { return value.date().toString(u"yyyy-MM-dd"_s); }

}  // namespace tarvo
