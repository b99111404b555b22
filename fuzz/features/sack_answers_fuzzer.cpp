// The line-haul sacks' outside data: every sack answer of the backend reads without failing, keeps only
// what its rules keep, in its order; and a typed or pasted list of sack codes reads into distinct codes
// in their comparison form. The first byte picks the reader; the rest is the JSON (or the pasted text).
#include "core/utils/outside_json.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/data/models/sack_answers.h"
#include "features/sacks/data/models/sack_codes.h"
#include "features/sacks/data/models/sack_registration.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <QtCore/QSet>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readSack(const Sack& sack) {
    sack.place();
    sack.stage();
    // Holds for every sack, whatever its code, so an empty search text must not count as contained
    // in everything.
    fuzz::require(!sack.matches(QString()), "a blank text matches no sack");
    // A code that normalises to nothing is skipped, because it leaves no text to find the sack by.
    if (!normalizeSackCode(sack.code).isEmpty()) fuzz::require(sack.matches(sack.code), "a sack matches its own code");
}

// Compares neighbours with less-than only, so equal names pass in either order: a, b, b is
// accepted, while b, a fails. Lists of no or one element pass without a comparison.
template <typename T, typename Name>
void requireSorted(const QList<T>& choices, Name name) {
    for (qsizetype i = 1; i < choices.size(); ++i) fuzz::require(!(name(choices[i]) < name(choices[i - 1])), "sorted by name");
}

void readCodes(const QString& text) {
    const QStringList codes = parseSackCodes(text);
    // Each code is checked to be its own normalised form, so a plain string set is enough to catch
    // two spellings of one code.
    QSet<QString> seen;
    for (const QString& code : codes) {
        fuzz::require(!code.isEmpty(), "no code is empty");
        fuzz::require(normalizeSackCode(code) == code, "each code is in its comparison form");
        fuzz::require(!seen.contains(code), "each code comes once");
        seen.insert(code);
        for (QChar c : code) fuzz::require(!c.isSpace() && c != u',' && c != u';' && c != u'\u060C', "no separator inside");
    }
    // A newline counts as white space and so separates codes. Two codes joined by one must come
    // back as the same two, and an empty list must come back empty.
    fuzz::require(parseSackCodes(codes.join(u'\n')) == codes, "the codes read back as they are");
}

// Nothing here catches exceptions, so a reader that throws on odd JSON ends the run. Numbers 0 to
// 5 have their own case and 6 falls to the default; 7 is the pasted text and never arrives here.
void readAnswer(size_t reader, const Json& answer) {
    switch (reader) {
    case 0:
        for (const Sack& sack : sacksFromAnswer(answer)) readSack(sack);
        break;
    case 1:
        readSack(sackFromAnswer(answer));
        break;
    case 2:
        // The sacks are read as a plain field, which keeps a registration returned by value alive
        // through the loop.
        for (const Sack& sack : sackRegistrationFromAnswer(answer).sacks) readSack(sack);
        break;
    case 3:
        sackHandoverFromAnswer(answer);
        break;
    case 4: {
        const QList<SackGroupChoice> groups = sackGroupsFromAnswer(answer);
        for (const SackGroupChoice& group : groups) {
            fuzz::require(group.jid.endsWith(u"@g.us"), "only group chats");
            fuzz::require(!group.name.trimmed().isEmpty(), "every group is named");
        }
        requireSorted(groups, [](const SackGroupChoice& g) { return g.name; });
        break;
    }
    case 5: {
        // The limit passed here and the one checked below must change together.
        const QList<SackChoice> couriers = sackCouriersFromAnswer(answer, 50);
        fuzz::require(couriers.size() <= 50, "at most 50 couriers");
        for (const SackChoice& courier : couriers) fuzz::require(!courier.id.isEmpty(), "every courier has an id");
        requireSorted(couriers, [](const SackChoice& c) { return c.label; });
        break;
    }
    default: {
        const QList<SackChoice> companies = sackCompaniesFromAnswer(answer);
        for (const SackChoice& company : companies) fuzz::require(!company.id.isEmpty(), "every company has an id");
        requireSorted(companies, [](const SackChoice& c) { return c.label; });
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(8);
    if (reader == 7) {
        // Kept in a variable because both decodings read the same buffer. Halving the size drops
        // an odd last byte: 5 bytes give 2 UTF-16 units.
        const QByteArray rest = input.rest();
        readCodes(QString::fromUtf8(rest));
        // The same bytes as UTF-16, so lone surrogates come along too.
        readCodes(QString(reinterpret_cast<const QChar*>(rest.constData()), rest.size() / 2));
        return 0;
    }
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (answer) readAnswer(reader, *answer);
    return 0;
}
