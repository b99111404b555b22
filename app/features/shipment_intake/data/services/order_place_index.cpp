/*
 * Finds the place named in a text by looking up its word phrases in an index of governorates,
 * areas and short forms. The index is built on first use, and its keys are names split by
 * orderWords and joined by single blanks, the form in which phrases are built from the text. A
 * search first looks for a governorate in the whole text, then uses it to accept, reject or settle
 * the areas it meets. A governorate alone is the answer only when no area qualifies.
 */
#include "features/shipment_intake/data/services/order_place_index.h"

#include "core/utils/egypt_governorates.h"
#include "features/shipment_intake/data/services/order_text_folding.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>

namespace tarvo {

namespace {

using OrderPlaceIndex = QHash<QString, QList<OrderPlace>>;

// Short forms people write for places the tables spell out.
struct OrderPlaceAlias {
    // Goes through orderWords like every other name, so it meets the text in the same form.
    const char16_t* key;
    // Must be spelled exactly as in the governorate table, since the search compares it with the
    // governorate found in the text.
    const char16_t* governorate;
    const char16_t* area;  // nullptr: the governorate itself
};
constexpr OrderPlaceAlias orderPlaceAliases[] = {
    {u"اكتوبر", u"الجيزة", u"6 أكتوبر"},
    {u"السادس من اكتوبر", u"الجيزة", u"6 أكتوبر"},
    {u"زايد", u"الجيزة", u"الشيخ زايد"},
    {u"التجمع", u"القاهرة", u"التجمع الخامس"},
    {u"الرحاب", u"القاهرة", u"القاهرة الجديدة"},
    {u"الزمالك", u"القاهرة", u"الزمالك"},
    {u"جاردن سيتي", u"القاهرة", u"جاردن سيتي"},
    {u"المنيل", u"القاهرة", u"المنيل"},
    {u"اسكندريه", u"الإسكندرية", nullptr},
};

void addOrderPlace(OrderPlaceIndex& index, const QString& name, const OrderPlace& place) {
    const QString key = orderWords(name).join(u' ');
    if (key.isEmpty()) return;
    QList<OrderPlace>& entries = index[key];
    // Repeats are dropped because the search counts entries: the same area stored twice would look
    // like a name shared by two places.
    if (!entries.contains(place)) entries.append(place);
}

// "الجيزة" is also written "جيزة": one long word with the article gives its bare form too.
void addOrderPlaceWithoutArticle(OrderPlaceIndex& index, const QString& name, const OrderPlace& place) {
    const QStringList words = orderWords(name);
    // More than five letters including the article leaves at least four: "الجيزة" gives a bare
    // form, while "الصف" is kept only as it stands.
    if (words.size() == 1 && words[0].startsWith(u"ال"_s) && words[0].size() > 5)
        addOrderPlace(index, words[0].mid(2), place);
}

OrderPlaceIndex buildOrderPlaceIndex() {
    OrderPlaceIndex index;
    for (const EgyptGovernorate& governorate : egyptGovernorates()) {
        // An entry without an area stands for the governorate itself; both searches tell the two
        // kinds apart by this.
        const OrderPlace itself{governorate.nameAr, std::nullopt};
        addOrderPlace(index, governorate.nameAr, itself);
        addOrderPlace(index, u"محافظة "_s + governorate.nameAr, itself);
        addOrderPlaceWithoutArticle(index, governorate.nameAr, itself);
        if (!governorate.nameEn.isEmpty()) addOrderPlace(index, governorate.nameEn, itself);
        for (const QString& area : governorate.areasAr) {
            const OrderPlace place{governorate.nameAr, area};
            addOrderPlace(index, area, place);
            addOrderPlaceWithoutArticle(index, area, place);
        }
    }
    for (const OrderPlaceAlias& alias : orderPlaceAliases) {
        const OrderPlace place{QString::fromUtf16(alias.governorate),
                               alias.area ? std::optional(QString::fromUtf16(alias.area)) : std::nullopt};
        addOrderPlace(index, QString::fromUtf16(alias.key), place);
    }
    return index;
}

const OrderPlaceIndex& orderPlaceIndex() {
    static const OrderPlaceIndex index = buildOrderPlaceIndex();
    return index;
}

const QSet<QString>& ambiguousOrderPlaceWords() {
    // Written as orderWords leaves them, since they are compared with finished keys. They are
    // barred only as one-word phrases and still count inside longer ones.
    static const QSet<QString> words{u"شرق"_s,   u"غرب"_s,    u"وسط"_s,     u"الوسط"_s,   u"الساحل"_s, u"السلام"_s,
                                     u"النهضه"_s, u"الصف"_s,   u"بدر"_s,     u"الجمرك"_s,  u"المنتزه"_s, u"الرمل"_s,
                                     u"الزيتون"_s, u"الخليفه"_s, u"العبور"_s, u"الخصوص"_s, u"الواحات"_s, u"المدينه"_s};
    return words;
}

// The first word of every place name: a phrase that starts with any other word names no place, so it is
// never built, and a long text costs one set look-up per word rather than a phrase per word and length.
const QSet<QString>& orderPlaceFirstWords() {
    static const QSet<QString> words = [] {
        QSet<QString> first;
        const OrderPlaceIndex& index = orderPlaceIndex();
        for (auto it = index.cbegin(); it != index.cend(); ++it) first.insert(it.key().section(u' ', 0, 0));
        return first;
    }();
    return words;
}

// Needs a length of at least 1 and start + length within the list; the callers' loop bounds see to
// both.
QString orderPhrase(const QStringList& words, qsizetype start, qsizetype length) {
    QString phrase = words[start];
    for (qsizetype at = start + 1; at < start + length; ++at) phrase.append(u' ').append(words[at]);
    return phrase;
}

// The one governorate that a phrase of up to three words names.
std::optional<QString> orderGovernorateIn(const QStringList& words) {
    const OrderPlaceIndex& index = orderPlaceIndex();
    const QSet<QString>& firstWords = orderPlaceFirstWords();
    // Three words leave room for "محافظة" before a name of two words, as in "محافظة كفر الشيخ".
    for (qsizetype n = 3; n >= 1; --n) {
        for (qsizetype i = 0; i + n <= words.size(); ++i) {
            if (!firstWords.contains(words[i])) continue;
            const auto found = index.constFind(orderPhrase(words, i, n));
            if (found == index.cend()) continue;
            std::optional<QString> governorate;
            int governorates = 0;
            for (const OrderPlace& place : *found) {
                if (place.area) continue;
                ++governorates;
                governorate = place.governorate;
            }
            // A phrase that names only areas, or more than one governorate, settles nothing, and
            // the search moves on to the next phrase.
            if (governorates == 1) return governorate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<OrderPlace> findOrderPlace(const QString& text) { return findOrderPlaceIn(orderWords(text)); }

std::optional<OrderPlace> findOrderPlaceIn(const QStringList& words) {
    if (words.isEmpty()) return std::nullopt;
    const OrderPlaceIndex& index = orderPlaceIndex();
    // Taken from the whole text beforehand, so a governorate written after an area can still
    // settle it.
    const std::optional<QString> governorate = orderGovernorateIn(words);
    const QSet<QString>& firstWords = orderPlaceFirstWords();
    std::optional<OrderPlace> fallback;
    for (qsizetype n = 4; n >= 1; --n) {
        for (qsizetype i = 0; i + n <= words.size(); ++i) {
            if (!firstWords.contains(words[i])) continue;
            const QString key = orderPhrase(words, i, n);
            const auto found = index.constFind(key);
            if (found == index.cend() || (n == 1 && ambiguousOrderPlaceWords().contains(key))) continue;
            QList<OrderPlace> areas;
            for (const OrderPlace& place : *found)
                if (place.area) areas.append(place);
            if (areas.size() == 1) {
                // An area that contradicts the named governorate is passed over: with "الجيزة" as
                // the governorate, an area of "القاهرة" does not count.
                if (!governorate || *governorate == areas[0].governorate) return areas[0];
            } else if (areas.size() > 1) {
                QList<OrderPlace> settled;
                for (const OrderPlace& place : areas)
                    if (governorate && place.governorate == *governorate) settled.append(place);
                // Without a named governorate nothing is settled, and a shared area name is
                // skipped rather than guessed.
                if (settled.size() == 1) return settled[0];
            } else if (found->size() == 1 && !fallback) {
                // Held back rather than returned, because a shorter phrase may still name an area:
                // in "محافظة القاهرة الزمالك" the governorate is met first, yet "الزمالك" is the
                // answer. The first one found is kept, which is the longest and then the leftmost.
                fallback = found->front();
            }
        }
    }
    return fallback;
}

}  // namespace tarvo
