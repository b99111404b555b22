#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <gmock/gmock.h>
#include <string_view>

namespace tarvo {

// The JSON as the bytes of an answer body.
QByteArray jsonBytes(const Json& json);

// The bytes as JSON; throws with the bytes shown when they are not JSON, so the test says why.
Json jsonOf(QByteArrayView bytes);

// Matches bytes (or a Json) equal to the expected JSON text, whitespace aside. Strict on purpose: the
// same keys in the same order and the same number kinds (1 is not 1.0), since the backend relies on both.
class JsonIsMatcher {
public:
    using is_gtest_matcher = void;

    explicit JsonIsMatcher(Json expected) : expected_(std::move(expected)) {}
    bool MatchAndExplain(const QByteArray& actual, ::testing::MatchResultListener* listener) const;
    bool MatchAndExplain(const Json& actual, ::testing::MatchResultListener* listener) const;
    void DescribeTo(std::ostream* os) const;
    void DescribeNegationTo(std::ostream* os) const;

private:
    Json expected_;
};

JsonIsMatcher JsonIs(std::string_view expected);

}  // namespace tarvo
