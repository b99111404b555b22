/*
 * Decoding runs in two steps: the charset in the Content-Type picks how the body's bytes become
 * text, and that text, re-encoded as UTF-8, goes to the outside-JSON parser. Bytes that do not fit
 * the charset throw, while text the parser rejects comes back as an empty optional, so a caller
 * has two kinds of failure to handle.
 */
#include "core/network/laravel/laravel_answer_decoder.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"

#include <QtCore/QByteArrayList>
#include <QtCore/QStringDecoder>
#include <algorithm>

namespace tarvo {

namespace {

enum class Charset { utf8, latin1, ascii };

// Starts at part 1 because part 0 is the media type. The first charset parameter wins: text/html;
// Charset="UTF-8" gives utf-8, and a header without one gives an empty name.
QByteArray charsetParameter(const QByteArray& contentType) {
    const QByteArrayList parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray parameter = parts[i].trimmed();
        if (!parameter.toLower().startsWith("charset=")) continue;
        QByteArray value = parameter.mid(8).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return {};
}

// Worded for the user like an answer that is not JSON: a screen may show the error's text as it is.
FormatError unreadableAnswer() { return FormatError(BackendApiException::invalidResponse(200, std::nullopt).message()); }

Charset charsetOf(const QByteArray& contentType) {
    static const QByteArrayList latin1Names{"iso-8859-1", "iso_8859-1", "latin1", "latin-1", "l1", "cp819", "ibm819"};
    static const QByteArrayList asciiNames{"us-ascii", "ascii", "ansi_x3.4-1968", "iso646-us"};
    const QByteArray name = charsetParameter(contentType);
    if (latin1Names.contains(name)) return Charset::latin1;
    if (asciiNames.contains(name)) return Charset::ascii;
    return Charset::utf8;
}

}  // namespace

QString decodeAnswerText(const QByteArray& body, const QByteArray& contentType) {
    switch (charsetOf(contentType)) {
    case Charset::latin1: return QString::fromLatin1(body);
    case Charset::ascii:
        // Latin-1 decoding accepts every byte, so bytes above 0x7F have to be refused before it or
        // they would turn into letters unnoticed.
        if (std::any_of(body.begin(), body.end(), [](char byte) { return uchar(byte) > 0x7F; }))
            throw unreadableAnswer();
        return QString::fromLatin1(body);
    case Charset::utf8: break;
    }
    // Stateless, so a sequence cut off at the end counts as invalid too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(body);
    if (decoder.hasError()) throw unreadableAnswer();
    return text;
}

std::optional<Json> decodeAnswerJson(const QByteArray& body, const QByteArray& contentType) {
    const QString text = decodeAnswerText(body, contentType);
    // An empty text is not valid JSON, so it is answered before the parser sees it.
    if (text.isEmpty()) return Json::object();
    std::optional<Json> value = parseOutsideJson(text.toUtf8());
    if (!value || value->is_object()) return value;
    Json wrapped = Json::object();
    wrapped["data"] = std::move(*value);
    return wrapped;
}

}  // namespace tarvo
