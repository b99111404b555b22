/*
 * Feeds pasted order messages to OrderTextParser::parse and checks which fields come out. The main
 * table turns the parsed order into JSON and matches it against a literal, so a case reads as
 * message in, fields out. Further tests cover the count of found fields, random text, and very
 * long messages whose results are compared field by field. The parser is called without any setup,
 * and no case depends on another.
 */
#include "core/utils/json.h"
#include "features/shipment_intake/data/services/order_text_parser.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <QtCore/QRandomGenerator>

using namespace tarvo;

namespace {

// The fields found, without the empty ones.
Json parsedOrderJson(const ParsedOrder& order) {
    Json json = Json::object();
    // Works for text and number fields alike, since it needs only an optional. A field that was
    // not found leaves no key at all, so a message that yields nothing becomes an empty object and
    // not a list of nulls.
    const auto put = [&json](const char* key, const auto& value) {
        if (value) json[key] = *value;
    };
    put("name", order.name);
    put("phone", order.phone);
    put("secondPhone", order.secondPhone);
    put("address", order.address);
    put("governorate", order.governorate);
    put("area", order.area);
    put("amount", order.amount);
    put("notes", order.notes);
    put("pieces", order.pieces);
    return json;
}

struct PastedOrderCase {
    const char* name;
    const char* message;
    const char* expected;
};

}  // namespace

// Each message runs through the whole parser, so a case can show rules meeting. In the +20 case
// the first two lines both become 01001234567 and count once, 0020-111-234-5678 becomes
// 01112345678 and takes the second place, and the fourth line finds no field left. Line breaks
// inside the raw strings fall between JSON members, where they mean nothing.
TEST(OrderTextParser, ReadsRealLookingPastedOrders) {
    const PastedOrderCase cases[] = {
        {"labelled Arabic order with localized digits",
         "الاسم: منى أحمد\nرقم الموبايل: +20 100 123 4567\nالعنوان: ١٢ شارع النيل، مدينة نصر\n"
         "المبلغ المطلوب: ٤٥٠\nعدد القطع: 2",
         R"({"name":"منى أحمد","phone":"01001234567","address":"12 شارع النيل، مدينة نصر","governorate":"القاهرة",
             "area":"مدينة نصر","amount":450.0,"pieces":2})"},
        {"labelled English order; a currency amount, a product and a note",
         "Name - Sara Mostafa\nPhone: 0122 345 6789\nAddress: 5 Tahrir St, Giza\nTotal: 450 EGP\n"
         "Product: red dress\nnotes: ring twice",
         R"({"name":"Sara Mostafa","phone":"01223456789","address":"5 Tahrir St, Giza","governorate":"الجيزة",
             "amount":450.0,"notes":"product: red dress — ring twice"})"},
        {"a label followed by blanks alone, a loose label",
         "الاسم منى أحمد", R"({"name":"منى أحمد"})"},
        {"+20 with blanks, the same number again, a third number dropped",
         "+20 100 123 4567\n01001234567\n0020-111-234-5678\n01201234567",
         R"({"phone":"01001234567","secondPhone":"01112345678"})"},
        {"a phone label on a line without a valid phone is no label",
         "رقم 12345", R"({"address":"رقم 12345"})"},
        {"the longer amount label wins", "المبلغ المطلوب: 450", R"({"amount":450.0})"},
        {"a shipping fee is never the amount; its line joins the address",
         "مصاريف الشحن 50 جنيه\nالمبلغ 300 جنيه",
         R"({"address":"مصاريف الشحن 50 جنيه","amount":300.0})"},
        {"a lone number is the amount; a small one is dropped", "5\n300", R"({"amount":300.0})"},
        {"the first amount from the top wins", "300\nالسعر: 450", R"({"amount":300.0})"},
        {"a comma is a decimal point", "السعر: 1,25", R"({"amount":1.25})"},
        {"pieces unlabelled", "3 قطع", R"({"pieces":3})"},
        {"pieces labelled", "عدد القطع: 3", R"({"pieces":3})"},
        {"labelled pieces round halves up", "الكمية: 2.5", R"({"pieces":3})"},
        {"a thousand pieces are none", "الكمية: 1000", R"({})"},
        {"products go to the notes with their label, notes joined",
         "المنتج: تيشيرت\nملاحظات: اتصل قبلها", R"({"notes":"المنتج: تيشيرت — اتصل قبلها"})"},
        {"an address label needs a mark unless loose; the unlabelled line names a place",
         "عنوان القاهرة", R"({"address":"عنوان القاهرة","governorate":"القاهرة"})"},
        {"the loose address label gives the governorate alone",
         "العنوان القاهرة", R"({"address":"القاهرة","governorate":"القاهرة"})"},
        {"an area names its governorate", "العنوان: شارع مكرم عبيد مدينة نصر",
         R"({"address":"شارع مكرم عبيد مدينة نصر","governorate":"القاهرة","area":"مدينة نصر"})"},
        {"a vague word is no place", "العنوان: شرق", R"({"address":"شرق"})"},
        {"a short form of a place", "اكتوبر", R"({"address":"اكتوبر","governorate":"الجيزة","area":"6 أكتوبر"})"},
        {"an unknown labelled governorate is dropped, an unknown area kept",
         "المحافظة: اطلانطس\nالمنطقة: الحي العاشر",
         R"({"area":"الحي العاشر"})"},
        {"two short lines: a name, then an address",
         "منى احمد\nالنخيل والزهور", R"({"name":"منى احمد","address":"النخيل والزهور"})"},
        {"a long unclassified line goes to the address parts",
         "أحمد\nعند البوابة الكبيرة اللي قصاد المحل",
         R"({"name":"أحمد","address":"عند البوابة الكبيرة اللي قصاد المحل"})"},
        {"with an address labelled, leftovers go to the notes",
         "العنوان: 12 شارع التحرير\nأحمد علي\nعند البوابة الكبيرة اللي قصاد المحل",
         R"({"name":"أحمد علي","address":"12 شارع التحرير","notes":"عند البوابة الكبيرة اللي قصاد المحل"})"},
        {"marks and carriage returns", "\u200fالاسم: منى\r\nتليفون: 01001234567\r",
         R"({"name":"منى","phone":"01001234567"})"},
    };
    for (const PastedOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are UTF-8 literals, so they are decoded as UTF-8 before parsing; a Latin-1
        // conversion would garble the Arabic labels.
        EXPECT_THAT(parsedOrderJson(OrderTextParser::parse(QString::fromUtf8(c.message))), JsonIs(c.expected));
    }
}

TEST(OrderTextParser, CountsWhatItFound) {
    EXPECT_TRUE(OrderTextParser::parse(u""_s).isEmpty());
    EXPECT_TRUE(OrderTextParser::parse(u"  \n\t \r\n"_s).isEmpty());
    EXPECT_EQ(OrderTextParser::parse(u" \n "_s).filledCount(), 0);
    // Five things are found here, but the count is 3: the governorate counts as the place, while
    // 01111234567 and the pieces add nothing.
    const ParsedOrder order =
        OrderTextParser::parse(u"الاسم: منى\nالمحافظة: الجيزة\n3 قطع\n01001234567\n01111234567"_s);
    EXPECT_EQ(order.filledCount(), 3);  // name, phone, place; the second phone and pieces do not count
    // Pieces alone make an order that is not empty, although they do not add to filledCount. The
    // two calls answer different questions, so isEmpty cannot be replaced by a count of zero.
    EXPECT_FALSE(OrderTextParser::parse(u"3 قطع"_s).isEmpty());
}

TEST(OrderTextParser, NeverFailsOnAnyInput) {
    // The fixed seed gives the same 300 texts on each run, so a failure can be repeated.
    QRandomGenerator random(23);
    // Letters of the labels, both kinds of digits, separators, line ends, a direction mark, a
    // stretching mark and a vowel sign, so that random texts often come close to real labels,
    // phones and amounts.
    const QString alphabet = u"الاسمرقم:١٢٣0123456789+ -.,،\n\r\u200f\u0640\u064b شارع جنيه قطع egp"_s;
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = int(random.bounded(200));
        for (int i = 0; i < length; ++i) {
            // About one character in ten is any 16-bit unit, which can be a lone surrogate or a
            // control character; the others come from the alphabet. Lengths run from 0 to 199.
            const quint32 pick = random.bounded(10);
            text += pick == 0 ? QChar(char16_t(random.bounded(0x10000)))
                              : alphabet[random.bounded(int(alphabet.size()))];
        }
        const ParsedOrder order = OrderTextParser::parse(text);
        // Whatever the text, a phone is either absent or in the local form of 11 characters.
        EXPECT_TRUE(!order.phone || order.phone->size() == 11) << text.toStdString();
    }
    // These two calls have no expectation on the result; they pass when the parser returns from
    // one huge line and from thousands of empty ones.
    OrderTextParser::parse(QString(100000, u'ش'));
    OrderTextParser::parse(QString(5000, u'\n'));
}

// Large inputs must give the same answers as small ones, so each case ends in a result that a
// parser giving up early or cutting the text would miss.
TEST(OrderTextParser, ReadsLongHostileMessagesWhole) {
    QString phonesOnLines;
    QString phonesOnOneLine;
    for (int i = 0; i < 5000; ++i) {
        // The index is padded to eight digits, so 0 gives 01000000000 and 1 gives 01000000001.
        // Each number is different and 11 digits long, which leaves the first two as the expected
        // pair.
        const QString phone = u"010%1"_s.arg(i, 8, 10, QLatin1Char('0'));
        phonesOnLines += phone + u'\n';
        phonesOnOneLine += phone + u' ';
    }
    // Long runs of one character are where a backtracking pattern gets slow. They stand between a
    // keyword and its value, or on both sides of a value.
    const QString blanks(20000, u' ');
    const QString marks(10000, u'-');
    struct Case {
        const char* what;
        QString text;
        ParsedOrder expected;
    };
    // Fields not named in an expected order stay empty and are compared as empty, so the phone
    // cases also require that no name, amount or pieces were read. Where a keyword has no number
    // after it, the line falls back to being a name and its 20000 blanks shrink to one: "سعر x".
    const Case cases[] = {
        {"five thousand numbers, one a line", phonesOnLines,
         {.phone = u"01000000000"_s, .secondPhone = u"01000000001"_s}},
        {"five thousand numbers on one line", phonesOnOneLine,
         {.phone = u"01000000000"_s, .secondPhone = u"01000000001"_s}},
        {"an amount keyword before a long run of blanks and no number",
         u"سعر"_s + blanks + u"x\nالمبلغ المطلوب: 300"_s, {.name = u"سعر x"_s, .amount = 300}},
        {"an amount keyword whose number comes after a long run of blanks", u"x المبلغ"_s + blanks + u"250"_s,
         {.name = u"x"_s, .amount = 250}},
        {"a pieces keyword before a long run of blanks and no number", u"قطع"_s + blanks + u"x\n2 قطع"_s,
         {.name = u"قطع x"_s, .pieces = 2}},
        {"a value between long runs of marks", u"الاسم: "_s + marks + u"منى"_s + marks, {.name = u"منى"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ParsedOrder order = OrderTextParser::parse(c.text);
        // The fields are compared one by one, so a failure names the field instead of printing a
        // whole order.
        EXPECT_EQ(order.phone, c.expected.phone);
        EXPECT_EQ(order.secondPhone, c.expected.secondPhone);
        EXPECT_EQ(order.amount, c.expected.amount);
        EXPECT_EQ(order.pieces, c.expected.pieces);
        EXPECT_EQ(order.name, c.expected.name);
    }
}
