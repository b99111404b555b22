/*
 * Compares JSON by parsing both sides and comparing their dumped text, which drops whitespace from
 * the input. Bytes under test that fail to parse become an explained mismatch, while a bad
 * expected text throws out of JsonIs.
 */
#include "support/json_assertions.h"

#include <stdexcept>

namespace tarvo {

Json jsonOf(QByteArrayView bytes) {
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // The matcher catches std::runtime_error, which the library's parse_error is not, so
        // without this conversion the exception would escape it.
        throw std::runtime_error(std::string(error.what()) + " in: " + bytes.toByteArray().toStdString());
    }
}

bool JsonIsMatcher::MatchAndExplain(const QByteArray& actual, ::testing::MatchResultListener* listener) const {
    try {
        return MatchAndExplain(jsonOf(actual), listener);
    } catch (const std::runtime_error& error) {
        *listener << "which is not JSON: " << error.what();
        return false;
    }
}

bool JsonIsMatcher::MatchAndExplain(const Json& actual, ::testing::MatchResultListener* listener) const {
    const std::string dumped = actual.dump();
    // Text equality tells number kinds apart: `1` and `1.0` dump differently.
    if (dumped == expected_.dump()) return true;
    *listener << "which is " << dumped;
    return false;
}

void JsonIsMatcher::DescribeTo(std::ostream* os) const { *os << "is the JSON " << expected_.dump(); }

void JsonIsMatcher::DescribeNegationTo(std::ostream* os) const { *os << "is not the JSON " << expected_.dump(); }

JsonIsMatcher JsonIs(std::string_view expected) {
    return JsonIsMatcher(jsonOf(QByteArrayView(expected.data(), qsizetype(expected.size()))));
}

QByteArray jsonBytes(const Json& json) { return QByteArray::fromStdString(json.dump()); }

}  // namespace tarvo
