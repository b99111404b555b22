#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tarvo {

struct XmlAttribute {
    QString name;  // as written, prefix included ("xmlns:x14", "r:id")
    QString value;
    friend bool operator==(const XmlAttribute&, const XmlAttribute&) = default;
};

// One node of a small XML tree that keeps what a part says in the order it says it: attributes and
// namespace declarations in their written order, names with their prefixes, text, comments and
// processing instructions.
struct XmlNode {
    enum class Kind { element, text, comment, processingInstruction };

    XmlNode() = default;
    // Takes its children down one at a time, so a deep tree never runs the stack out.
    ~XmlNode();
    XmlNode(XmlNode&&) noexcept = default;
    XmlNode& operator=(XmlNode&&) noexcept = default;
    XmlNode(const XmlNode&) = default;
    XmlNode& operator=(const XmlNode&) = default;

    Kind kind = Kind::element;
    QString name;  // element's qualified name, or the processing instruction's target
    QList<XmlAttribute> attributes;
    std::vector<XmlNode> children;
    QString text;  // text, comment or processing-instruction data

    static XmlNode element(const QString& name, QList<XmlAttribute> attributes = {});
    static XmlNode textNode(const QString& text);

    bool isElement() const { return kind == Kind::element; }
    // The name without its prefix.
    QString localName() const;
    std::optional<QString> attribute(const QString& name) const;
    // Replaces the value in place, or appends the attribute when it is new.
    void setAttribute(const QString& name, const QString& value);
    // The first child element of that local name.
    XmlNode* firstChild(const QString& localName);
    bool hasChildElement() const;
    // Removes the child elements of that local name.
    void removeChildren(const QString& localName);
    void removeChildren(const std::function<bool(const XmlNode&)>& doomed);
    // Calls `visit` on this element and every element below it, parents first.
    void forEachElement(const std::function<void(XmlNode&)>& visit);
};

// A parsed part: its XML declaration as written (empty when it has none) and its root element.
struct XmlDocument {
    QString declaration;
    XmlNode root;
};

// How large a tree the parser builds before it gives up.
struct XmlTreeLimits {
    int maxDepth = 256;                // elements open at once
    qint64 maxNodes = std::numeric_limits<qint64>::max();
};

// Parses a part. Refuses text that is not UTF-8, a document type declaration (and so every entity
// beyond the five predefined ones), a document without a root element, and one that nests deeper or
// holds more nodes than the limits allow (`overLimit`); the message says why.
struct XmlParseResult {
    std::optional<XmlDocument> document;
    QString error;
    bool overLimit = false;
};
XmlParseResult parseXmlDocument(const QByteArray& utf8, const XmlTreeLimits& limits = {});

// The document as UTF-8 text, its declaration first.
QByteArray serializeXmlDocument(const XmlDocument& document);

}  // namespace tarvo
