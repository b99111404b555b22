/*
 * Turns the UTF-8 text of a workbook part into a tree of nodes that can be searched and changed,
 * and writes such a tree back as text. Parsing feeds the tokens of Qt's stream reader into a stack
 * of open elements and hangs each new node under the innermost one. The writer walks the finished
 * tree depth first and puts the saved declaration in front. Text, comments and instructions
 * outside the root element are not kept, so a round trip drops them. Parse failures come back in
 * the result as a message rather than as an exception.
 */
#include "core/spreadsheets/xml_tree.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

namespace tarvo {

XmlNode::~XmlNode() {
    if (children.empty()) return;
    // Each node taken off the pile hands its children to the pile first, so no destructor below this
    // one has children of its own left to take down.
    std::vector<XmlNode> pile = std::move(children);
    while (!pile.empty()) {
        // Taken out by value because the pushes below may reallocate the pile, which would leave a
        // reference into it dangling.
        XmlNode last = std::move(pile.back());
        pile.pop_back();
        for (XmlNode& child : last.children) pile.push_back(std::move(child));
        // What is left here are moved-from shells; clearing them lets the destructor of `last`
        // return at its first check instead of starting a pile of its own.
        last.children.clear();
    }
}

XmlNode XmlNode::element(const QString& name, QList<XmlAttribute> attributes) {
    XmlNode node;
    node.name = name;
    node.attributes = std::move(attributes);
    return node;
}

XmlNode XmlNode::textNode(const QString& text) {
    XmlNode node;
    node.kind = Kind::text;
    node.text = text;
    return node;
}

QString XmlNode::localName() const {
    // Cuts at the first colon: "x14:cfRule" gives "cfRule", and a name without a prefix comes back
    // whole.
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// Compares the full written name, so "id" does not find "r:id". An attribute with an empty value
// gives an empty string, which differs from nothing.
std::optional<QString> XmlNode::attribute(const QString& attributeName) const {
    for (const XmlAttribute& attribute : attributes)
        if (attribute.name == attributeName) return attribute.value;
    return std::nullopt;
}

void XmlNode::setAttribute(const QString& attributeName, const QString& value) {
    for (XmlAttribute& attribute : attributes) {
        if (attribute.name != attributeName) continue;
        attribute.value = value;
        return;
    }
    attributes.append({attributeName, value});
}

// The pointer leads into `children`, so adding or removing children of this node can invalidate
// it. Only direct children are searched, and their prefix is ignored.
XmlNode* XmlNode::firstChild(const QString& wanted) {
    for (XmlNode& child : children)
        if (child.isElement() && child.localName() == wanted) return &child;
    return nullptr;
}

bool XmlNode::hasChildElement() const {
    for (const XmlNode& child : children)
        if (child.isElement()) return true;
    return false;
}

void XmlNode::removeChildren(const QString& wanted) {
    removeChildren([&](const XmlNode& child) { return child.isElement() && child.localName() == wanted; });
}

void XmlNode::removeChildren(const std::function<bool(const XmlNode&)>& doomed) { std::erase_if(children, doomed); }

void XmlNode::forEachElement(const std::function<void(XmlNode&)>& visit) {
    if (!isElement()) return;
    visit(*this);
    // The children are walked after the visit, so `visit` may change the children of the node it
    // was given, but not the child list of a node above it, which is still being iterated. The
    // recursion goes one call deeper per level.
    for (XmlNode& child : children) child.forEachElement(visit);
}

XmlParseResult parseXmlDocument(const QByteArray& utf8, const XmlTreeLimits& limits) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(utf8);
    if (decoder.hasError()) return {std::nullopt, u"the text is not valid UTF-8"_s};

    XmlDocument document;
    // The tree has no node for the declaration, so it is cut from the text as written. In <?xml
    // version="1.0"?> the closing mark is at index 19, and the first 21 characters are kept.
    if (text.startsWith(u"<?xml"_s)) {
        const qsizetype end = text.indexOf(u"?>"_s);
        if (end > 0) document.declaration = text.left(end + 2);
    }
    QXmlStreamReader reader(text);
    // Names and namespace declarations stay as written, declarations among the attributes in their place.
    reader.setNamespaceProcessing(false);
    // The path from the root to the innermost open element. Adding a child may reallocate its
    // parent's vector and move the earlier siblings, but those are closed by then, so no pointer
    // held here goes stale.
    std::vector<XmlNode*> open;
    bool haveRoot = false;
    qint64 nodes = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Tested before the element is opened: with a limit of 256, the 257th nested element is
        // refused.
        if (token == QXmlStreamReader::StartElement && open.size() >= size_t(limits.maxDepth))
            return {std::nullopt, u"elements nest deeper than %1 levels"_s.arg(limits.maxDepth), true};
        // The count rises only for tokens that can become nodes, thanks to the short-circuit; end
        // tags and attributes are free. Comments and instructions outside the root count although
        // they are not stored.
        if ((token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Characters ||
             token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction) &&
            ++nodes > limits.maxNodes)
            return {std::nullopt, u"it holds more than %1 nodes"_s.arg(limits.maxNodes), true};
        switch (token) {
        case QXmlStreamReader::DTD:
            return {std::nullopt, u"document type declarations are not accepted"_s};
        case QXmlStreamReader::EntityReference:
            return {std::nullopt, u"entity references are not accepted"_s};
        case QXmlStreamReader::StartElement: {
            XmlNode element = XmlNode::element(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element.attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            if (open.empty()) {
                document.root = std::move(element);
                haveRoot = true;
                open.push_back(&document.root);
            } else {
                open.back()->children.push_back(std::move(element));
                open.push_back(&open.back()->children.back());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // CDATA sections arrive as characters too, so they become plain text nodes and are
            // escaped, not wrapped, when written. White space between elements is kept as text,
            // which preserves the layout.
            if (!open.empty()) open.back()->children.push_back(XmlNode::textNode(reader.text().toString()));
            break;
        case QXmlStreamReader::Comment:
            if (!open.empty()) {
                XmlNode comment;
                comment.kind = XmlNode::Kind::comment;
                comment.text = reader.text().toString();
                open.back()->children.push_back(std::move(comment));
            }
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!open.empty()) {
                XmlNode instruction;
                instruction.kind = XmlNode::Kind::processingInstruction;
                instruction.name = reader.processingInstructionTarget().toString();
                instruction.text = reader.processingInstructionData().toString();
                open.back()->children.push_back(std::move(instruction));
            }
            break;
        default:
            break;
        }
    }
    // Tested before the reader's error, so text that breaks before its first element reports an
    // empty document. An error after the root discards the partly built tree.
    if (!haveRoot) return {std::nullopt, u"Empty XML document"_s};
    if (reader.hasError()) return {std::nullopt, reader.errorString()};
    return {std::move(document), {}};
}

namespace {

void writeXmlNode(QXmlStreamWriter& writer, const XmlNode& node) {
    switch (node.kind) {
    case XmlNode::Kind::text:
        writer.writeCharacters(node.text);
        return;
    case XmlNode::Kind::comment:
        writer.writeComment(node.text);
        return;
    case XmlNode::Kind::processingInstruction:
        writer.writeProcessingInstruction(node.name, node.text);
        return;
    case XmlNode::Kind::element:
        break;
    }
    writer.writeStartElement(node.name);
    for (const XmlAttribute& attribute : node.attributes) writer.writeAttribute(attribute.name, attribute.value);
    for (const XmlNode& child : node.children) writeXmlNode(writer, child);
    writer.writeEndElement();
}

}  // namespace

QByteArray serializeXmlDocument(const XmlDocument& document) {
    QByteArray body;
    QXmlStreamWriter writer(&body);
    // Added line breaks and indents would become text nodes at the next parse.
    writer.setAutoFormatting(false);
    writeXmlNode(writer, document.root);
    // The writer is never asked to start a document, so it adds no declaration of its own next to
    // the saved one.
    QByteArray bytes = document.declaration.toUtf8();
    if (!bytes.isEmpty()) bytes += '\n';
    return bytes + body;
}

}  // namespace tarvo
