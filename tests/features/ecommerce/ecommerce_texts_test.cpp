/*
 * Checks the exact wording that the ecommerce text helpers produce for orders, webhook deliveries,
 * store facts and short notices. Most expectations are written out in full, so a changed
 * separator, word or order of lines in a helper fails here. The language is shared state: a
 * ScopedLanguage sets it for the rest of its block, and the last test expects Arabic before it
 * opens an English block, so earlier tests must leave no other language behind.
 */
#include "features/ecommerce/presentation/ecommerce_texts.h"

#include "core/localization/app_currency.h"
#include "support/scoped_language.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Id and name come from the same string and the other fields keep their defaults, so the label can
// differ between cases only through the names and how many there are.
QList<EcommerceOrderItem> itemsNamed(const QStringList& names) {
    QList<EcommerceOrderItem> items;
    for (const QString& name : names) items.append({.id = name, .name = name});
    return items;
}

// Keeps the text alone; tests that care about alarming or maxLines read them from the lines
// themselves.
QStringList textsOf(const QList<StoreFactLine>& lines) {
    QStringList texts;
    for (const StoreFactLine& line : lines) texts << line.text;
    return texts;
}

}  // namespace

TEST(EcommerceTexts, ItemsAndProvidersAsTheTableAndDeliveriesName) {
    // Two names at most are written out and the rest become a count: a to e is five names, so the
    // label is "a, b" and 5 - 2 = 3 gives "+3". An empty list gives a dash.
    const struct {
        QStringList names;
        QString label;
    } items[] = {{{}, u"-"_s},
                 {{u"Soap"_s}, u"Soap"_s},
                 {{u"Soap"_s, u"Candle"_s}, u"Soap, Candle"_s},
                 {{u"Soap"_s, u"Candle"_s, u"Wallet"_s}, u"Soap, Candle +1"_s},
                 {{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, u"a, b +3"_s}};
    for (const auto& c : items) EXPECT_EQ(orderItemsLabel(itemsNamed(c.names)), c.label) << c.label.toStdString();

    // The two labels part ways on a provider they do not know: the order label falls back to
    // WooCommerce, while the delivery label repeats the raw value, as magento shows.
    const struct {
        QString provider;
        QString order;
        QString delivery;
    } providers[] = {{u"shopify"_s, u"Shopify"_s, u"Shopify"_s},
                     {u"easyorders"_s, u"EasyOrders"_s, u"EasyOrders"_s},
                     {u"woocommerce"_s, u"WooCommerce"_s, u"WooCommerce"_s},
                     {u"magento"_s, u"WooCommerce"_s, u"magento"_s},
                     {u"unknown"_s, u"WooCommerce"_s, u"unknown"_s}};
    for (const auto& c : providers) {
        EXPECT_EQ(orderProviderLabel(c.provider), c.order);
        EXPECT_EQ(webhookProviderLabel(c.provider), c.delivery);
    }
    // The phrase for a missing order number is translated, so the language is fixed before the
    // title is built.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(webhookDeliveryTitle(std::nullopt, u"unknown"_s, std::nullopt), u"unknown • Without an order number"_s);
}

TEST(EcommerceTexts, TheOrderTotalFollowsTheTableCurrencyOrWritesAnOutsideCode) {
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        SCOPED_TRACE(language);
        // The code is trimmed and upper-cased before the lookup. Comparing with
        // AppCurrency::format keeps the check valid in both languages without spelling out either
        // result.
        EXPECT_EQ(orderTotalText(1250.5, u" sar "_s), AppCurrency::format(1250.5, {.currencyCode = u"SAR"_s}));
        EXPECT_EQ(orderTotalText(1250.5, std::nullopt), AppCurrency::format(1250.5));
        // A code made only of blanks counts as no code and gives the same text as nullopt.
        EXPECT_EQ(orderTotalText(1250.5, u"  "_s), AppCurrency::format(1250.5));
        // Outside the table: the number as in English, then the code, in both languages.
        EXPECT_EQ(orderTotalText(1234567.891, u"xof"_s), u"1,234,567.89 XOF"_s);
    }
}

TEST(EcommerceTexts, WooFactsShowTheApiLineAlwaysAndTheTestAsJsonText) {
    EXPECT_EQ(textsOf(wooFactLines(std::nullopt)), QStringList{u"REST API: wc/v3 (https)"_s});
    // The site line turns its field round: a site_mismatch of true reads as matched false. The
    // absent credentials_valid still gets a line, written as null, and so does the missing status
    // of the second webhook.
    const Json result = Json::parse(R"({"site_mismatch":true,"wc_v3_available":false,
        "webhook_states":[{"topic":"order.created","status":"active"},{"topic":"order.updated"}]})");
    EXPECT_EQ(textsOf(wooFactLines(result)),
              (QStringList{u"REST API: wc/v3 (https)"_s, u"Credentials valid: null"_s, u"Site identity matched: false"_s,
                           u"wc/v3 available: false"_s,
                           u"Webhooks: order.created (active), order.updated (null)"_s}));
    // Here a null site_mismatch, an absent wc_v3_available and an empty webhook list each drop
    // their line, unlike an absent credentials_valid above.
    const Json nulls = Json::parse(R"({"credentials_valid":true,"site_mismatch":null,"webhook_states":[]})");
    EXPECT_EQ(textsOf(wooFactLines(nulls)),
              (QStringList{u"REST API: wc/v3 (https)"_s, u"Credentials valid: true"_s}));
}

TEST(EcommerceTexts, ShopifyFactsReadTheSettingsThenTheTestWithMissingScopesInRed) {
    // Created, kept and replaced topics join into one list in that order; the 7 is skipped because
    // it is not text.
    const Json settings = Json::parse(R"({"apiVersion":"2024-10","scopes":"read_orders",
        "webhooks":{"createdTopics":["orders/create"],"keptTopics":[],"replacedTopics":["app/uninstalled", 7]}})");
    EXPECT_EQ(textsOf(shopifyFactLines(settings, std::nullopt)),
              (QStringList{u"API version: 2024-10"_s, u"Scopes: read_orders"_s, u"Webhooks: orders/create, app/uninstalled"_s}));
    // An empty webhooks object still gives its line with nothing after the label, whereas the
    // empty settings below give no webhooks line.
    EXPECT_EQ(textsOf(shopifyFactLines(Json::parse(R"({"webhooks":{}})"), std::nullopt)), QStringList{u"Webhooks: "_s});
    const QList<StoreFactLine> tested = shopifyFactLines(
        Json::object(),
        Json::parse(R"({"credentials_valid":false,"shop_identity_matched":true,"scope_missing":["read_orders","write_orders"],
                        "served_api_version":"2024-07"})"));
    EXPECT_EQ(textsOf(tested), (QStringList{u"Credentials valid: false"_s, u"Shop identity matched: true"_s,
                                            u"Missing scopes: read_orders, write_orders"_s,
                                            u"Served API version: 2024-07"_s}));
    EXPECT_TRUE(tested[2].alarming);
    EXPECT_FALSE(tested[1].alarming);
}

TEST(EcommerceTexts, TheScopesLineBreaksBetweenScopesAndReadsAsSent) {
    // U+200B is a zero-width space: it shows nothing but lets a line break at that point.
    const QChar breakHere(0x200B);
    // Break marks are added only where a comma is directly followed by another scope. Text that
    // already has spaces stays as sent, even its trailing comma, and an array is joined with a
    // comma and a space.
    const struct Case {
        const char* settings;
        QString line;
    } cases[] = {
        {R"({"scopes":"read_orders,write_orders,read_products"})",
         u"Scopes: read_orders,"_s + breakHere + u"write_orders,"_s + breakHere + u"read_products"_s},
        {R"({"scopes":"read_orders, write_orders,"})", u"Scopes: read_orders, write_orders,"_s},
        {R"({"scopes":["read_orders","write_orders"]})", u"Scopes: read_orders, write_orders"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        const QList<StoreFactLine> lines = shopifyFactLines(Json::parse(c.settings), std::nullopt);
        // Stops the test here on a wrong count, because the next checks index the first line.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].text, c.line);
        EXPECT_EQ(lines[0].maxLines, 2);
    }

    // Laid out narrower than the whole list, the first line carries scopes, not the label alone.
    const QString scopes = u"read_orders,write_orders,read_products,write_products,read_fulfillments"_s;
    const QString line = shopifyFactLines(Json{{"scopes", scopes.toStdString()}}, std::nullopt)[0].text;
    QFont font;
    font.setPixelSize(12);
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The width fits the label and two scopes plus 4 pixels, too little for a third. Without the
    // break marks the only break would be the space after the label, leaving "Scopes:" alone on
    // the first line.
    first.setLineWidth(QFontMetricsF(font).horizontalAdvance(u"Scopes: read_orders,write_orders,"_s) + 4);
    layout.endLayout();
    // The laid-out range still holds the invisible break marks, so they are removed before
    // comparing with plain text.
    const QString firstLine = line.mid(first.textStart(), first.textLength()).remove(breakHere).trimmed();
    EXPECT_EQ(firstLine, u"Scopes: read_orders,write_orders,"_s);
}

TEST(EcommerceTexts, TheEasyOrdersWebhookAddressDropsTrailingSlashes) {
    // Blanks go first, then every trailing slash, so the three slashes here do not double the one
    // that starts the path.
    EXPECT_EQ(easyOrdersWebhookUrl(u" https://api.tarvo.app/// "_s),
              u"https://api.tarvo.app/api/v1/webhooks/ecommerce/easyorders"_s);
    EXPECT_EQ(easyOrdersWebhookUrl(u"http://127.0.0.1:8000"_s),
              u"http://127.0.0.1:8000/api/v1/webhooks/ecommerce/easyorders"_s);
}

TEST(EcommerceTexts, TheSnackbarsAndLinesWithTheirNumbersInBothLanguages) {
    EXPECT_EQ(ordersPulledText(12), u"اتسحب 12 طلب"_s);
    EXPECT_EQ(shipmentMadeText(u"#1001"_s), u"الشحنة اتعملت من الطلب #1001"_s);
    EXPECT_EQ(webhookAttemptsText(2, 5), u"المحاولات: 2/5"_s);
    EXPECT_EQ(lastPullText(std::nullopt), u"لسه ما اتسحبتش طلبات"_s);
    ScopedLanguage english(u"en"_s);
    // One order takes the singular, while zero takes the plural.
    EXPECT_EQ(ordersPulledText(1), u"1 order pulled"_s);
    EXPECT_EQ(ordersPulledText(0), u"0 orders pulled"_s);
    EXPECT_EQ(webhookAttemptsText(2, 5), u"Attempts: 2/5"_s);
}
