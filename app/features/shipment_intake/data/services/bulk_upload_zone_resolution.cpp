/*
 * Matches an upload row to a pricing zone by trying ever wider readings of its zone and city texts
 * and stopping at the first hit. Names are compared in the form normalizeLocation gives, on the
 * zone side as well as the row side. The Egyptian steps go from governorate tokens to a regional
 * group, and the group's name is then looked up as a zone name. The result's flags record which
 * step answered.
 */
#include "features/shipment_intake/data/services/bulk_upload_zone_resolution.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/egypt_location_tokens.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

namespace tarvo::bulkupload {

namespace {

// A missing key and a null value both give "", so callers need only one test for blank.
QString rowText(const Json& row, const char* key) {
    const auto value = row.find(key);
    return value == row.end() || value->is_null() ? QString() : jsonText(*value).trimmed();
}

// Zone order decides, not token order: the first zone whose name is among the tokens wins. The
// tokens must already be in normalizeLocation's form.
std::optional<Zone> zoneWithTokens(const QList<Zone>& zones, const QStringList& tokens) {
    for (const Zone& zone : zones)
        if (tokens.contains(normalizeLocation(zone.name))) return zone;
    return std::nullopt;
}

const QHash<QString, QString>& egyptPricingGroups() {
    static const QHash<QString, QString> groups = [] {
        // Names here must be written as normalizeLocation leaves them, without blanks and with
        // folded letters; any other spelling would never be found.
        const QList<std::pair<QString, QStringList>> table{
            {u"Cairo"_s, {u"القاهره"_s, u"cairo"_s}},
            {u"Giza"_s, {u"الجيزه"_s, u"giza"_s}},
            {u"Alexandria"_s, {u"الاسكندريه"_s, u"alexandria"_s}},
            {u"Delta"_s,
             {u"البحيره"_s, u"الدقهليه"_s, u"الساحلالشمالي"_s, u"الاسماعيليه"_s, u"السويس"_s, u"الشرقيه"_s,
              u"الغربيه"_s, u"القليوبيه"_s, u"المنوفيه"_s, u"بورسعيد"_s, u"دمياط"_s, u"كفرالشيخ"_s, u"مطروح"_s,
              u"مرسيمطروح"_s, u"شمالسيناء"_s, u"شمالسينا"_s, u"delta"_s}},
            {u"Upper Egypt"_s,
             {u"اسوان"_s, u"اسيوط"_s, u"الاقصر"_s, u"البحرالاحمر"_s, u"العينالسخنه"_s, u"الغردقه"_s, u"الفيوم"_s,
              u"المنيا"_s, u"الواديالجديد"_s, u"بنيسويف"_s, u"جنوبسيناء"_s, u"جنوبسينا"_s, u"سوهاج"_s, u"شرمالشيخ"_s,
              u"قنا"_s, u"upperegypt"_s, u"upper"_s}},
        };
        QHash<QString, QString> byName;
        for (const auto& [group, names] : table)
            for (const QString& name : names) byName.insert(name, group);
        return byName;
    }();
    return groups;
}

}  // namespace

QString normalizeLocation(const QString& text) {
    static const QRegularExpression gaps(u"[\\s_\\-]+"_s);
    QString folded = text.trimmed().toLower();
    for (QChar& c : folded) {
        if (c == u'أ' || c == u'إ' || c == u'آ')
            c = u'ا';
        else if (c == u'ة')
            c = u'ه';
        else if (c == u'ى')
            c = u'ي';
    }
    return folded.remove(gaps);
}

std::optional<QString> egyptPricingBucket(const QString& text) {
    const auto group = egyptPricingGroups().constFind(normalizeLocation(text));
    return group == egyptPricingGroups().cend() ? std::nullopt : std::optional(*group);
}

std::optional<Zone> findZoneByIdOrName(const QList<Zone>& zones, const QString& text) {
    const QString wanted = text.trimmed();
    // Without this, blank text would match a zone whose name normalises to nothing.
    if (wanted.isEmpty()) return std::nullopt;
    const QString wantedName = normalizeLocation(wanted);
    // Id and name are tested together per zone, so an earlier zone matching by name beats a later
    // one matching by id.
    for (const Zone& zone : zones)
        if (QString::number(zone.id) == wanted || normalizeLocation(zone.name) == wantedName) return zone;
    return std::nullopt;
}

UploadZoneResolution resolveUploadZone(const QList<Zone>& zones, const Json& row, bool egypt) {
    const QString zoneText = rowText(row, "zone_id");
    const QString cityText = rowText(row, "city");
    const QString zoneToken = normalizeLocation(zoneText);
    const bool unclear = zoneToken == u"غيرواضح" || zoneToken == u"unclear";
    // An "unclear" text is not looked up, so a zone that happens to bear that name is not taken as
    // the row's own.
    if (!unclear)
        if (auto zone = findZoneByIdOrName(zones, zoneText)) return {false, false, std::move(zone)};
    if (auto zone = findZoneByIdOrName(zones, cityText)) return {true, unclear, std::move(zone)};
    if (egypt) {
        // The city comes first, so its governorate wins when the two texts disagree.
        QStringList candidates{cityText};
        if (!unclear) candidates << zoneText;
        for (const QString& candidate : candidates) {
            const QStringList tokens = resolveEgyptGovernorateTokens(candidate);
            if (tokens.isEmpty()) continue;
            if (auto zone = zoneWithTokens(zones, tokens)) return {true, unclear, std::move(zone)};
        }
        // "أسوان" folds to "اسوان", whose group is "Upper Egypt", so a zone of that name is used.
        // The zone text may read "unclear" here, but the table has no such name and it yields no
        // group.
        for (const QString& candidate : {cityText, zoneText})
            if (const auto group = egyptPricingBucket(candidate))
                if (auto zone = findZoneByIdOrName(zones, *group)) return {true, unclear, std::move(zone)};
    }
    return {false, unclear, std::nullopt};
}

}  // namespace tarvo::bulkupload
