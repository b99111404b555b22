#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <optional>
#include <vector>

namespace tarvo {

class WorkbookBudget;

// The UTF-8 text of a workbook part: UTF-8 as it is (its byte-order mark dropped), UTF-16 or a declared
// encoding converted. Throws WorkbookReadError (damaged) for an encoding it does not know and for bytes
// that are not text of the part's encoding.
QByteArray xmlPartAsUtf8(const QByteArray& partBytes, const QString& part);

// A pull scanner over the UTF-8 text of one workbook part: far quicker than a general XML reader on the
// few elements a sheet is made of. It checks what reading relies on (tags nest and close, one root, names,
// attribute syntax, references) and refuses document types and every entity but the five predefined ones.
// Failures throw WorkbookReadError
// (damaged) naming the part; elements nested deeper than workbookXmlDepthLimit, or more than the budget
// holds, are refused as too large. The views it hands out point into the text, which must outlive the
// scanner.
class XmlScanner {
public:
    enum class Token { start, end, text, done };

    // Every start tag is spent from `budget`, when there is one.
    XmlScanner(QByteArrayView utf8, QString part, WorkbookBudget* budget = nullptr);

    Token next();

    // Of the current start or end tag: its name without a namespace prefix.
    QByteArrayView localName() const { return localName_; }
    // Of the current start tag: the value of the attribute of that qualified name as written (quotes
    // removed, references not decoded), or a null view when it has none.
    QByteArrayView rawAttribute(QByteArrayView qualifiedName) const;
    // The same value decoded.
    QString attributeText(QByteArrayView qualifiedName) const;
    // Of the current text token: its characters, references decoded, appended as UTF-8.
    void appendText(QByteArray& into) const;
    // After a start token: moves past its end tag.
    void skipElement();
    // Elements open around the current token; a start token counts itself, its end token no longer does.
    int depth() const { return int(open_.size()); }

    [[noreturn]] void fail(const char* what) const;

private:
    struct Attribute {
        QByteArrayView name;
        QByteArrayView value;
    };

    std::optional<Token> readMarkup();  // nothing for markup that makes no token
    Token readStartTag();
    Token readEndTag();
    void skipPast(QByteArrayView terminator, const char* what);
    QByteArrayView readName();
    void skipSpace();
    void appendDecoded(QByteArrayView raw, QByteArray& into) const;

    QByteArrayView text_;
    QString part_;
    WorkbookBudget* budget_;
    qsizetype at_ = 0;
    std::vector<QByteArrayView> open_;
    std::vector<Attribute> attributes_;
    QByteArrayView localName_;
    QByteArrayView characters_;
    bool charactersAreRaw_ = false;  // a CDATA section: no references inside
    bool closePending_ = false;      // an empty-element tag reports its end next
    bool rootSeen_ = false;
};

}  // namespace tarvo
