// A backend answer as the REST client reads it: the body decoded in its character set, the readers of
// answer shapes, and for an error status the mapped error with the message a screen would show.
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_answer_decoder.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/map_laravel_error.h"
#include "core/utils/format_error.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/type_error.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <iterator>

using namespace tarvo;

namespace {

const QByteArray contentTypes[] = {"application/json", "application/json; charset=utf-8", "text/html; charset=ISO-8859-1",
                                   "application/json; charset=us-ascii", ""};
const int statuses[] = {200, 201, 204, 400, 401, 403, 404, 409, 422, 429, 500, 503};

void readRow(const Json& row) {
    fuzz::require(row.is_object(), "a listed row is an object");
    idField(row, "id");
    try {
        countField(row, "count");
    } catch (const TypeError&) {
    }
}

void readShapes(const Json& answer) {
    fuzz::require(answer.is_object(), "a decoded answer is an object");
    fuzz::require(objectOrWhole(answer).is_object(), "objectOrWhole of an object is an object");
    fuzz::require(objectOrEmpty(answer).is_object(), "objectOrEmpty is an object");
    for (const Json& row : objectList(answer)) readRow(row);
    for (const Json& row : profileRowsOf(answer)) readRow(row);
    readRow(objectOrWhole(answer));
}

void readError(const Json& answer, int status) {
    const BackendApiException error = mapLaravelError(answer, std::nullopt, status);
    fuzz::require(error.code() == u"http_%1"_s.arg(status), "the code names the status");
    fuzz::require(!error.message().isEmpty(), "an error always has a message");
    fuzz::require(QString::fromUtf8(error.what()) == error.toString(), "what() is the text form");
    friendlyErrorMessage(std::make_exception_ptr(error));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput input(data, size);
    const QByteArray& contentType = contentTypes[input.choice(std::size(contentTypes))];
    const int status = statuses[input.choice(std::size(statuses))];
    std::optional<Json> answer;
    try {
        answer = decodeAnswerJson(input.rest(), contentType);
    } catch (const FormatError&) {
        return 0;
    }
    if (!answer) return 0;
    readShapes(*answer);
    if (status >= 300) readError(*answer, status);
    return 0;
}
