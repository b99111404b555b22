#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The body as text in the character set its Content-Type names: UTF-8, Latin-1 or ASCII; UTF-8 when
// it names none (or one we do not know). Throws FormatError, worded for the user, when the bytes are not
// valid in it.
QString decodeAnswerText(const QByteArray& body, const QByteArray& contentType);

// The body as a JSON object: {} for an empty body, an object unchanged, any other JSON value wrapped
// as {"data": value}. Nothing when the text is not JSON or nests deeper than outsideJsonDepthLimit;
// FormatError as decodeAnswerText.
std::optional<Json> decodeAnswerJson(const QByteArray& body, const QByteArray& contentType);

}  // namespace tarvo
