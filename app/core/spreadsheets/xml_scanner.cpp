/*
 * Brings an XML part to UTF-8 and then reads it as a stream of start, text and end tokens, without
 * building a tree. next() moves at_ forward over the text and keeps the names of open elements on
 * a stack, which checks the nesting and gives the depth that callers compare. Names, attributes
 * and characters are views into the text, and references are decoded only when a caller asks.
 * Later tokens replace attributes and characters, so a caller takes them before moving on.
 */
#include "core/spreadsheets/xml_scanner.h"

#include "core/spreadsheets/workbook_budget.h"
#include "core/spreadsheets/workbook_read_error.h"

#include <QtCore/QStringDecoder>

#include <cstring>

namespace tarvo {

namespace {

using Reason = WorkbookReadError::Reason;

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up count as name bytes, so names in other scripts pass without being decoded;
// digits, '-' and '.' cannot come first.
bool isXmlNameByte(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80) return true;
    return !first && ((u >= '0' && u <= '9') || u == '-' || u == '.');
}

bool isXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

void appendUtf8(char32_t code, QByteArray& into) {
    if (code < 0x80) {
        into.append(char(code));
    } else if (code < 0x800) {
        into.append(char(0xC0 | (code >> 6)));
        into.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        into.append(char(0xE0 | (code >> 12)));
        into.append(char(0x80 | ((code >> 6) & 0x3F)));
        into.append(char(0x80 | (code & 0x3F)));
    } else {
        into.append(char(0xF0 | (code >> 18)));
        into.append(char(0x80 | ((code >> 12) & 0x3F)));
        into.append(char(0x80 | ((code >> 6) & 0x3F)));
        into.append(char(0x80 | (code & 0x3F)));
    }
}

// The code point of a reference's name ("amp", "#38", "#x26"); 0 for one the reader does not take.
char32_t xmlReferencedCharacter(QByteArrayView name) {
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "amp") return U'&';
    if (name == "quot") return U'"';
    if (name == "apos") return U'\'';
    if (name.size() < 2 || name[0] != '#') return 0;
    const bool hex = name[1] == 'x';
    const QByteArrayView digits = name.sliced(hex ? 2 : 1);
    if (digits.isEmpty() || digits.size() > 8) return 0;
    char32_t code = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return 0;
        // For "#x26" this goes 2, then 2 * 16 + 6 = 38, the '&'. The range test after each digit
        // keeps code small enough that the next step cannot overflow.
        code = code * (hex ? 16 : 10) + char32_t(digit);
        if (code > 0x10FFFF) return 0;
    }
    return isXmlCharacter(code) ? code : 0;
}

QByteArrayView xmlDeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    const QByteArrayView declaration = QByteArrayView(bytes).first(end);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0) return {};
    // Steps over the word "encoding", eight bytes long, then to the opening quote; the value ends
    // at the next quote of the same kind.
    qsizetype at = key + 8;
    while (at < end && (isXmlSpace(declaration[at]) || declaration[at] == '=')) ++at;
    if (at >= end || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    const qsizetype close = declaration.indexOf(declaration[at], at + 1);
    return close < 0 ? QByteArrayView{} : declaration.sliced(at + 1, close - at - 1);
}

}  // namespace

QByteArray xmlPartAsUtf8(const QByteArray& partBytes, const QString& part) {
    const QByteArray bytes = partBytes.startsWith("\xEF\xBB\xBF") ? partBytes.sliced(3) : partBytes;
    // UTF-16 is recognised by its byte order mark or by the zero byte beside the first '<'. This
    // has to come before the declaration is looked at, because that search works on single-byte
    // text.
    std::optional<QStringConverter::Encoding> wide;
    if (bytes.startsWith("\xFF\xFE") || (bytes.size() > 1 && bytes[0] == '<' && bytes[1] == '\0'))
        wide = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF") || (bytes.size() > 1 && bytes[0] == '\0' && bytes[1] == '<'))
        wide = QStringConverter::Utf16BE;
    QStringDecoder decoder;
    if (wide) {
        decoder = QStringDecoder(*wide);
    } else {
        const QByteArray declared = xmlDeclaredEncoding(bytes).toByteArray().toLower();
        if (declared.isEmpty() || declared == "utf-8" || declared == "utf8") {
            if (!QByteArrayView(bytes).isValidUtf8())
                throw WorkbookReadError(Reason::damaged, part + u": its text is not valid UTF-8"_s);
            return bytes;
        }
        decoder = QStringDecoder(declared.constData());
        if (!decoder.isValid())
            throw WorkbookReadError(Reason::damaged, part + u": its text encoding is not one the reader knows"_s);
    }
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) throw WorkbookReadError(Reason::damaged, part + u": its text cannot be decoded"_s);
    // The declaration still names the old encoding, which has no effect, as the scanner passes
    // over it.
    return text.toUtf8();
}

// Holds only a view of the text, so the caller keeps the bytes alive as long as the scanner. The
// budget may be null, and then elements are not counted.
XmlScanner::XmlScanner(QByteArrayView utf8, QString part, WorkbookBudget* budget)
    : text_(utf8), part_(std::move(part)), budget_(budget) {}

void XmlScanner::fail(const char* what) const {
    throw WorkbookReadError(Reason::damaged, part_ + u": "_s + QString::fromLatin1(what));
}

XmlScanner::Token XmlScanner::next() {
    // A self-closed element gives a start and then, on this call, an end, so callers treat it like
    // one with an empty body. It stays on the stack in between, which keeps the depth right.
    if (closePending_) {
        closePending_ = false;
        open_.pop_back();
        return Token::end;
    }
    while (true) {
        if (at_ >= text_.size()) {
            // Throwing here lets loops that wait for an end token run without their own test for
            // the end of the text.
            if (!open_.empty()) fail("ends before its elements are closed");
            if (!rootSeen_) fail("holds no element");
            return Token::done;
        }
        if (text_[at_] != '<') {
            const void* found = std::memchr(text_.data() + at_, '<', size_t(text_.size() - at_));
            const qsizetype end = found ? static_cast<const char*>(found) - text_.data() : text_.size();
            characters_ = text_.sliced(at_, end - at_);
            at_ = end;
            if (!open_.empty()) {
                charactersAreRaw_ = false;
                return Token::text;
            }
            for (const char c : characters_)
                if (!isXmlSpace(c)) fail("has text outside its root element");
            continue;
        }
        if (const std::optional<Token> token = readMarkup()) return *token;
    }
}

// Nothing is returned for instructions and comments, and next() goes on. Comments and character
// sections are tested before the general "<!", which would otherwise refuse them.
std::optional<XmlScanner::Token> XmlScanner::readMarkup() {
    const QByteArrayView rest = text_.sliced(at_);
    if (rest.startsWith("<?")) {
        skipPast("?>", "has a processing instruction that does not end");
        return std::nullopt;
    }
    if (rest.startsWith("<!--")) {
        skipPast("-->", "has a comment that does not end");
        return std::nullopt;
    }
    if (rest.startsWith("<![CDATA[")) {
        if (open_.empty()) fail("has text outside its root element");
        const qsizetype start = at_ + 9;
        skipPast("]]>", "has a character section that does not end");
        // skipPast has left at_ behind the three bytes of the terminator, so they are taken off
        // again; 9 above is the length of the opening.
        characters_ = text_.sliced(start, at_ - 3 - start);
        charactersAreRaw_ = true;
        return Token::text;
    }
    if (rest.startsWith("<!DOCTYPE")) fail("document type declarations are not accepted");
    if (rest.startsWith("<!")) fail("has markup the reader does not take");
    return rest.startsWith("</") ? readEndTag() : readStartTag();
}

void XmlScanner::skipPast(QByteArrayView terminator, const char* what) {
    // The search starts after two bytes, so the '?' of "<?>" cannot serve as its own end.
    const qsizetype found = text_.indexOf(terminator, at_ + 2);
    if (found < 0) fail(what);
    at_ = found + terminator.size();
}

void XmlScanner::skipSpace() {
    while (at_ < text_.size() && isXmlSpace(text_[at_])) ++at_;
}

QByteArrayView XmlScanner::readName() {
    const qsizetype start = at_;
    while (at_ < text_.size() && isXmlNameByte(text_[at_], at_ == start)) ++at_;
    if (at_ == start) fail("has a tag or attribute without a readable name");
    return text_.sliced(start, at_ - start);
}

XmlScanner::Token XmlScanner::readStartTag() {
    ++at_;
    const QByteArrayView name = readName();
    if (open_.empty() && rootSeen_) fail("has more than one root element");
    // Tested before the name is pushed, so the stack never grows past the limit.
    if (open_.size() >= size_t(workbookXmlDepthLimit))
        throw WorkbookReadError(Reason::tooLarge, part_ + u": its elements nest too deep"_s);
    if (budget_) budget_->spendElement();
    attributes_.clear();
    while (true) {
        // If skipSpace has not moved and the tag does not end here, two parts of the tag touch, as
        // in a="1"b="2".
        const qsizetype before = at_;
        skipSpace();
        if (at_ >= text_.size()) fail("ends inside a tag");
        const char c = text_[at_];
        if (c == '>') {
            ++at_;
            break;
        }
        if (c == '/') {
            if (at_ + 1 >= text_.size() || text_[at_ + 1] != '>') fail("has a tag it cannot read");
            at_ += 2;
            closePending_ = true;
            break;
        }
        if (at_ == before) fail("has attributes without space between them");
        const QByteArrayView attribute = readName();
        skipSpace();
        if (at_ >= text_.size() || text_[at_] != '=') fail("has an attribute without a value");
        ++at_;
        skipSpace();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) fail("has an unquoted attribute");
        const qsizetype close = text_.indexOf(text_[at_], at_ + 1);
        if (close < 0) fail("ends inside an attribute");
        const QByteArrayView value = text_.sliced(at_ + 1, close - at_ - 1);
        if (value.contains('<')) fail("has an attribute holding '<'");
        attributes_.push_back({attribute, value});
        at_ = close + 1;
    }
    const qsizetype colon = name.lastIndexOf(':');
    // The prefix is cut off, so "x:row" is matched as "row"; the stack keeps the full name, which
    // the end tag has to repeat.
    localName_ = colon < 0 ? name : name.sliced(colon + 1);
    open_.push_back(name);
    rootSeen_ = true;
    return Token::start;
}

XmlScanner::Token XmlScanner::readEndTag() {
    at_ += 2;
    const QByteArrayView name = readName();
    skipSpace();
    if (at_ >= text_.size() || text_[at_] != '>') fail("has an end tag it cannot read");
    ++at_;
    if (open_.empty() || open_.back() != name) fail("closes an element it did not open");
    // Popped before the token is returned, so at an end token the depth is already that of the
    // parent.
    open_.pop_back();
    const qsizetype colon = name.lastIndexOf(':');
    localName_ = colon < 0 ? name : name.sliced(colon + 1);
    return Token::end;
}

// Must be called right after a start token. Elements of the same name inside do not end it early,
// since the depth decides.
void XmlScanner::skipElement() {
    const int outside = depth() - 1;
    while (true)
        if (next() == Token::end && depth() == outside) return;
}

// The name is compared with its prefix. An absent attribute and an empty one both give an empty
// view.
QByteArrayView XmlScanner::rawAttribute(QByteArrayView qualifiedName) const {
    for (const Attribute& attribute : attributes_)
        if (attribute.name == qualifiedName) return attribute.value;
    return {};
}

QString XmlScanner::attributeText(QByteArrayView qualifiedName) const {
    QByteArray decoded;
    appendDecoded(rawAttribute(qualifiedName), decoded);
    return QString::fromUtf8(decoded);
}

void XmlScanner::appendText(QByteArray& into) const {
    if (charactersAreRaw_)
        into.append(characters_);
    else
        appendDecoded(characters_, into);
}

// References decoded, and line ends read as XML reads them: "\r\n" and a lone "\r" become "\n".
void XmlScanner::appendDecoded(QByteArrayView raw, QByteArray& into) const {
    if (!raw.contains('&') && !raw.contains('\r')) {
        into.append(raw);
        return;
    }
    for (qsizetype at = 0; at < raw.size(); ++at) {
        const char c = raw[at];
        if (c == '\r') {
            into.append('\n');
            if (at + 1 < raw.size() && raw[at + 1] == '\n') ++at;
        } else if (c == '&') {
            // For "&amp;lt;" the name is "amp" and at moves to the first ';', so the result is
            // "&lt;" and is not decoded a second time. A missing ';' is refused like an unknown
            // name.
            const qsizetype end = raw.indexOf(';', at + 1);
            const char32_t code = end < 0 ? 0 : xmlReferencedCharacter(raw.sliced(at + 1, end - at - 1));
            if (code == 0) fail("uses an entity the reader does not take");
            appendUtf8(code, into);
            at = end;
        } else {
            into.append(c);
        }
    }
}

}  // namespace tarvo
