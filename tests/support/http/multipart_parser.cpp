/*
 * Takes a multipart body apart by walking from delimiter to delimiter and handing the bytes
 * between them to parsePart, which separates header fields from content at the first blank line.
 * The boundary, part name and file name are all read by the same parameter reader, which respects
 * quotes and backslash escapes. A body that is cut short yields the parts that were closed before
 * the cut.
 */
#include "support/http/multipart_parser.h"

namespace tarvo {

namespace {

// Splits `a; b="x;y"; c=z` on the semicolons that are outside quotes.
QList<QByteArray> splitParameters(QByteArrayView value) {
    QList<QByteArray> pieces;
    QByteArray current;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Copies an escaped character together with its backslash, so `\"` does not end the quoted
        // stretch; unquote() drops the backslash later.
        if (quoted && c == '\\' && i + 1 < value.size()) {
            current += c;
            current += value[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            pieces.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece has no semicolon after it. This also means the result holds at least one
    // piece, even for an empty value.
    pieces.append(current.trimmed());
    return pieces;
}

QByteArray unquote(QByteArray value) {
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"')) return value;
    QByteArray plain;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        // The bound keeps the closing quote out of an escape: `"a\"b"` becomes `a"b`, while a
        // backslash right before the closing quote stays as it is.
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        plain += value[i];
    }
    return plain;
}

// A parameter of a header value such as `form-data; name="photo"`, unquoted; null when absent.
QByteArray headerParameter(QByteArrayView headerValue, QByteArrayView name) {
    const QList<QByteArray> pieces = splitParameters(headerValue);
    // Piece 0 is the value itself, such as `form-data`, not a parameter.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qsizetype equals = pieces[i].indexOf('=');
        if (equals > 0 && pieces[i].left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return unquote(pieces[i].mid(equals + 1).trimmed());
    }
    return {};
}

MultipartPart parsePart(const QByteArray& raw) {
    MultipartPart part;
    qsizetype bodyStart = 0;
    if (!raw.startsWith("\r\n")) {  // a part may have no header fields at all
        const qsizetype headEnd = raw.indexOf("\r\n\r\n");
        const QByteArray head = headEnd < 0 ? raw : raw.left(headEnd);
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray field = line.trimmed();
            const qsizetype colon = field.indexOf(':');
            if (colon > 0) part.headers.add(field.left(colon).trimmed(), field.mid(colon + 1).trimmed());
        }
        // Without a blank line the whole part was read as header fields, so the body is empty.
        bodyStart = headEnd < 0 ? raw.size() : headEnd + 4;
    } else {
        bodyStart = 2;
    }
    part.body = raw.mid(bodyStart);
    const QByteArray disposition = part.headers.value("Content-Disposition");
    part.name = QString::fromUtf8(headerParameter(disposition, "name"));
    part.fileName = QString::fromUtf8(headerParameter(disposition, "filename"));
    part.contentType = part.headers.value("Content-Type");
    return part;
}

}  // namespace

QList<MultipartPart> parseMultipart(QByteArrayView contentType, const QByteArray& body) {
    if (!contentType.trimmed().toByteArray().toLower().startsWith("multipart/")) return {};
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty()) return {};

    const QByteArray delimiter = "--" + boundary;
    // A delimiter counts only at the very start or after a line end, so the same bytes inside a
    // preamble line do not match.
    qsizetype pos = body.startsWith(delimiter) ? 0 : body.indexOf("\r\n" + delimiter);
    if (pos < 0) return {};
    if (pos > 0) pos += 2;

    QList<MultipartPart> parts;
    for (;;) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--") break;  // the closing delimiter
        const qsizetype lineEnd = body.indexOf("\r\n", pos);  // skips transport padding
        if (lineEnd < 0) break;
        const qsizetype partStart = lineEnd + 2;
        // Starts at the line end that closes the delimiter line, since that one may also introduce
        // the next delimiter. In `--b\r\n--b--` the match lies before partStart, and no part is
        // added.
        const qsizetype next = body.indexOf("\r\n" + delimiter, partStart - 2);
        if (next < 0) break;
        if (next >= partStart) parts.append(parsePart(body.mid(partStart, next - partStart)));
        // Steps over the line end, so the loop again begins on the delimiter's dashes.
        pos = next + 2;
    }
    return parts;
}

}  // namespace tarvo
