// The feedback answers of the backend: a board page, a suggestion or bug report detail, the roadmap, a
// release, a category, the counts, a bug report's stored context and a board address's query. The
// tolerant readers never fail; the detail readers fail only with a TypeError; a record reads the same
// twice; cleaning keeps only short, allowed, lower-case keys; a query's filter survives its round trip.
// The first byte picks the reader; the rest is the JSON. Every input is also typed as an attached file's
// bytes, which name a known image type or none.
#include "core/services/image_picker.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/changelog_entry.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/technical_context_collector.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

const QDateTime readAt(QDate(2026, 3, 2), QTime(10, 0));

void cleanContext(const Json& value) {
    const TechnicalContext context = TechnicalContextCollector::sanitize(value);
    for (const auto& [key, text] : context) {
        fuzz::require(key == key.trimmed().toLower(), "a kept key is trimmed and lower-case");
        fuzz::require(!text.isEmpty() && text.size() <= 300, "a kept value is short and not empty");
    }
    fuzz::require(TechnicalContextCollector::sanitize(context) == context, "cleaning twice changes nothing");
}

void roundTripQuery(const Json& value) {
    QMap<QString, QString> query;
    for (const auto& [key, text] : value.items()) query.insert(QString::fromStdString(key), QString::fromStdString(text.is_string() ? text.get<std::string>() : text.dump()));
    const FeedbackFilterState filter = FeedbackFilterState::fromQueryParameters(query);
    fuzz::require(filter.page >= 1 && filter.page <= FeedbackFilterState::maximumPage, "the page stays in range");
    QMap<QString, QString> again;
    for (const auto& [key, text] : filter.toQueryParameters()) again.insert(key, text);
    const FeedbackFilterState back = FeedbackFilterState::fromQueryParameters(again);
    fuzz::require(back.toQueryParameters() == filter.toQueryParameters(), "a query survives its round trip");
}

void typeAttachmentBytes(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString type = imageContentTypeOf(bytes);
    fuzz::require(type.isEmpty() || type == u"image/jpeg"_s || type == u"image/png"_s || type == u"image/webp"_s ||
                      type == u"image/gif"_s,
                  "a known type or none");
    if (type == u"image/webp"_s) fuzz::require(bytes.size() >= 12 && bytes.mid(8, 4) == "WEBP", "a WebP says so");
    if (type == u"image/jpeg"_s) fuzz::require(bytes.size() >= 3 && uchar(bytes[0]) == 0xFF, "a JPEG starts so");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    typeAttachmentBytes(data, size);
    FuzzInput input(data, size);
    const size_t reader = input.choice(8);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value || !value->is_object()) return 0;
    try {
        switch (reader) {
        case 0: {
            const SuggestionsPageResult page = FeedbackRepository::readSuggestionsPage(*value, 3, readAt);
            fuzz::require(page == FeedbackRepository::readSuggestionsPage(*value, 3, readAt), "a page reads the same twice");
            break;
        }
        case 1:
            fuzz::require(FeedbackRepository::readSuggestionDetail(*value, readAt) ==
                              FeedbackRepository::readSuggestionDetail(*value, readAt),
                          "a detail reads the same twice");
            break;
        case 2:
            FeedbackRepository::readBugReportDetail(*value, readAt);
            break;
        case 3:
            FeedbackRepository::readRoadmap(*value, readAt);
            break;
        case 4:
            fuzz::require(ChangelogEntry::fromJson(*value, readAt) == ChangelogEntry::fromJson(*value, readAt),
                          "a release reads the same twice");
            break;
        case 5:
            FeedbackCategory::fromJson(*value);
            FeedbackAdminKpis::fromJson(*value);
            break;
        case 6:
            cleanContext(*value);
            break;
        default:
            roundTripQuery(*value);
            break;
        }
    } catch (const TypeError&) {
        fuzz::require(reader == 1 || reader == 2, "only the detail readers refuse an answer");
    }
    return 0;
}
