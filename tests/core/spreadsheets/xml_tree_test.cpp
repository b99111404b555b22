/*
 * Parses XML parts into a tree of XmlNode, writes trees back, and checks what the parser refuses.
 * A refusal is a returned XmlParseResult without a document, with an error text and, when a size
 * limit was the cause, overLimit set. The round trip goes from bytes to tree to bytes and then to
 * a second tree, so both directions are covered. The last test also builds a very deep tree by
 * hand to exercise its destruction.
 */
#include "core/spreadsheets/xml_tree.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(XmlTreeTest, WritesBackWhatItReadInTheOrderItWasWritten) {
    // The prefix x14 is never declared, and mc is used before its declaration in the same tag.
    // Both must survive, so names have to be kept as written and not resolved against namespaces.
    const QByteArray part =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"main\" xmlns:r=\"rel\" mc:Ignorable=\"x14ac\" xmlns:mc=\"compat\">"
        "<sheetViews><sheetView zoomScale=\"90\" tabSelected=\"1\"/></sheetViews><!-- kept -->"
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a &amp; &lt;b&gt; \"q\" "
        "</t>"
        "</is></c></row></sheetData><?mso-application progid=\"Excel.Sheet\"?><x14:ext r:id=\"rId1\"/></worksheet>";
    const XmlParseResult parsed = parseXmlDocument(part);
    ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
    const QByteArray written = serializeXmlDocument(*parsed.document);
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
    // Matching the whole start tag as one string pins the order of the attributes as well as their
    // values.
    EXPECT_TRUE(
        written.contains("<worksheet xmlns=\"main\" xmlns:r=\"rel\" mc:Ignorable=\"x14ac\" xmlns:mc=\"compat\">"));
    EXPECT_TRUE(written.contains("<sheetView zoomScale=\"90\" tabSelected=\"1\"/>"));
    EXPECT_TRUE(written.contains("<!-- kept -->"));
    EXPECT_TRUE(written.contains("<?mso-application progid=\"Excel.Sheet\"?>"));
    EXPECT_TRUE(written.contains("<x14:ext r:id=\"rId1\"/>"));
    // Read again, the text is the same text.
    const XmlParseResult again = parseXmlDocument(written);
    ASSERT_TRUE(again.document);
    // A copy, because the parsed result is const and the walk below needs a pointer to a node that
    // is not.
    XmlNode root = again.document->root;
    XmlNode* t = root.firstChild(u"sheetData"_s)
                     ->firstChild(u"row"_s)
                     ->firstChild(u"c"_s)
                     ->firstChild(u"is"_s)
                     ->firstChild(u"t"_s);
    ASSERT_TRUE(t);
    // The text is a child node of its own, with references already resolved and the spaces at both
    // ends kept.
    EXPECT_EQ(t->children.at(0).text, u" a & <b> \"q\" "_s);
}

TEST(XmlTreeTest, RefusesPartsItMustNotTrust) {
    struct Case {
        const char* what;
        QByteArray text;
    };
    // In the first case &b; would grow to four times "aaaa", 16 characters. In the case of bad
    // bytes, C3 opens a two-byte sequence and 28 cannot continue it.
    const Case cases[] = {
        {"a document type with entities",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>"},
        {"an external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>"},
        {"an undeclared entity", "<r>&nbsp;</r>"},
        {"bytes that are not UTF-8", "<r>\xC3\x28</r>"},
        {"no root element", "<?xml version=\"1.0\"?>"},
        {"nothing at all", ""},
        {"an unclosed element", "<r><a></r>"},
        {"two roots", "<r/><s/>"},
    };
    for (const Case& c : cases) {
        const XmlParseResult parsed = parseXmlDocument(c.text);
        EXPECT_FALSE(parsed.document) << c.what;
        EXPECT_FALSE(parsed.error.isEmpty()) << c.what;
    }
    EXPECT_EQ(parseXmlDocument("<?xml version=\"1.0\"?>").error, u"Empty XML document"_s);
}

TEST(XmlTreeTest, RefusesTreesBeyondItsLimitsAndTearsDeepOnesDownWithoutRecursion) {
    struct Case {
        const char* what;
        QByteArray text;
        XmlTreeLimits limits;
        bool reads;
    };
    const QByteArray deep = QByteArray("<a>").repeated(300'000) + QByteArray("</a>").repeated(300'000);
    // Empty braces mean the default limits, which allow 256 nested elements and refuse 257. With
    // maxNodes at 4, the root, <a/>, the text and the comment fill the allowance, and the
    // processing instruction is the fifth node.
    const Case cases[] = {
        {"nesting at the depth limit", QByteArray("<a>").repeated(256) + QByteArray("</a>").repeated(256), {}, true},
        {"one level past it", QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257), {}, false},
        {"an unclosed nest far past it", QByteArray("<a>").repeated(300'000), {}, false},
        {"a closed nest far past it", deep, {}, false},
        {"as many nodes as allowed", "<r><a/>t<!--c--></r>", {.maxNodes = 4}, true},
        {"one node more", "<r><a/>t<!--c--><?p?></r>", {.maxNodes = 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlParseResult parsed = parseXmlDocument(c.text, c.limits);
        EXPECT_EQ(parsed.document.has_value(), c.reads) << parsed.error.toStdString();
        // The unclosed nest must count as over the limit too, so the depth has to be noticed
        // before the missing end tags are.
        EXPECT_EQ(parsed.overLimit, !c.reads);
    }

    // A tree as deep as the one that ran the stack out when it was taken down.
    XmlNode root = XmlNode::element(u"a"_s);
    XmlNode* tip = &root;
    // Built by hand, since the parser stops at its depth limit. The pointer stays valid because a
    // list of children is not touched again once tip has moved into it.
    for (int level = 0; level < 300'000; ++level) {
        tip->children.push_back(XmlNode::element(u"a"_s));
        tip = &tip->children.back();
    }
    tip->children.push_back(XmlNode::textNode(u"end"_s));
    // The tree is taken down at the end of the test. A destructor calling itself for each level
    // would need about 300,000 nested calls there.
    XmlNode moved = std::move(root);
    EXPECT_TRUE(moved.hasChildElement());
}

}  // namespace
}  // namespace tarvo
