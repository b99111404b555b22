/*
 * Runs small XML parts through xmlPartAsUtf8 and then XmlScanner, and checks the tokens that come
 * out. scannedTokens does both steps for the tests and prints the tokens as one line, so a refusal
 * in either step reaches a test the same way, as a thrown WorkbookReadError. Accepted parts are
 * compared with their printed line, while refused ones must throw.
 */
#include "core/spreadsheets/workbook_read_error.h"
#include "core/spreadsheets/xml_scanner.h"

#include <QtCore/QStringEncoder>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Every token of a part in a line: "<name a=value>", "</name>", "[text]".
QString scannedTokens(const QByteArray& part) {
    const QByteArray text = xmlPartAsUtf8(part, u"part"_s);
    XmlScanner scanner(text, u"part"_s);
    QString tokens;
    for (XmlScanner::Token token; (token = scanner.next()) != XmlScanner::Token::done;) {
        if (token == XmlScanner::Token::start) {
            tokens += u"<"_s + QString::fromUtf8(scanner.localName());
            // Just the attribute "a" is printed, so a namespace declaration such as xmlns:x leaves
            // no trace in the expected lines.
            if (!scanner.rawAttribute("a").isNull()) tokens += u" a="_s + scanner.attributeText("a");
            tokens += u">"_s;
        } else if (token == XmlScanner::Token::end) {
            tokens += u"</"_s + QString::fromUtf8(scanner.localName()) + u">"_s;
        } else {
            // A fresh buffer for each text token keeps neighbouring tokens in separate brackets: a
            // CDATA section followed by plain text prints as "[a <b> &amp;][c]".
            QByteArray characters;
            scanner.appendText(characters);
            tokens += u"["_s + QString::fromUtf8(characters) + u"]"_s;
        }
    }
    return tokens;
}

TEST(XmlScannerTest, ReadsWhatWorkbookPartsAreMadeOf) {
    struct Case {
        const char* what;
        QByteArray part;
        QString expected;
    };
    // An empty tag must give a start and an end token, so <x:c a="1"/> prints as "<c a=1></c>".
    // The declaration, the comment and the line ends outside the root give none.
    const Case cases[] = {
        {"declaration, comment, prefixes and empty tags",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<!-- made by hand -->"
         "<x:root xmlns:x=\"n\"><x:c a=\"1\"/><x:c a='2'></x:c></x:root>\n",
         u"<root><c a=1></c><c a=2></c></root>"_s},
        {"references in text and attributes",
         "<r a=\"&quot;x&quot; &amp; &#1605;\">&lt;b&gt; &apos;&#x1F600;&#65;</r>",
         u"<r a=\"x\" & م>[<b> '😀A]</r>"_s},
        {"character sections taken as written", "<r><![CDATA[a <b> &amp;]]>c</r>", u"<r>[a <b> &amp;][c]</r>"_s},
        {"line ends read as XML reads them", "<r>a\r\nb\rc</r>", u"<r>[a\nb\nc]</r>"_s},
        {"a byte-order mark", "\xEF\xBB\xBF<r>نص</r>", u"<r>[نص]</r>"_s},
        {"spaces around the equals sign and before the end", "<r a = \"v\" ></r >", u"<r a=v></r>"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(scannedTokens(c.part), c.expected) << c.what;
}

TEST(XmlScannerTest, ConvertsOtherEncodingsToUtf8) {
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)
                                 .encode(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r>شحنة</r>"_s);
    EXPECT_EQ(scannedTokens(utf16), u"<r>[شحنة]</r>"_s);
    // The byte E9 is é in ISO-8859-1, so the result is right only if the declared encoding is
    // followed.
    EXPECT_EQ(scannedTokens("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>caf\xE9</r>"), u"<r>[café]</r>"_s);
    EXPECT_THROW(scannedTokens("<?xml version=\"1.0\" encoding=\"no-such-code\"?><r/>"), WorkbookReadError);
}

TEST(XmlScannerTest, RefusesPartsThatAreNoWellFormedXml) {
    // Some cases sit right on an edge: &#x110000; is one past the last Unicode code point, and the
    // lone byte E9 is refused here because, without a declaration, the part counts as UTF-8.
    const char* const cases[] = {
        "",
        "   ",
        "<r>",
        "<r><c></r>",
        "<r></c>",
        "</r>",
        "<r/><r/>",
        "text<r/>",
        "<r a=1/>",
        "<r a=\"1\"b=\"2\"/>",
        "<r a=\"1/>",
        "<r a/>",
        "<r a=\"<\"/>",
        "<r",
        "<r/",
        "<1r/>",
        "<r>&nbsp;</r>",
        "<r>&amp</r>",
        "<r>&#0;</r>",
        "<r>&#x110000;</r>",
        "<r a=\"&bogus;\"/>",
        "<!DOCTYPE r [<!ENTITY a \"x\">]><r>&a;</r>",
        "<!ELEMENT r ANY><r/>",
        "<r><!-- unended</r>",
        "<r><![CDATA[unended</r>",
        "<?xml version=\"1.0\"",
        "<r>caf\xE9</r>",
    };
    for (const char* part : cases) {
        try {
            const QString tokens = scannedTokens(part);
            // Reached only when nothing was thrown; the tokens show what the scanner made of the
            // part.
            ADD_FAILURE() << part << " read as " << tokens.toStdString();
        } catch (const WorkbookReadError& error) {
            EXPECT_EQ(error.reason(), WorkbookReadError::Reason::damaged) << part;
        }
    }
}

}  // namespace
}  // namespace tarvo
