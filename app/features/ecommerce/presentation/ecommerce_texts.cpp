/*
 * Turns order, delivery and store data into the texts of the store page. Order and delivery lines
 * come from typed fields, with Arabic and English wording handed to trText. The connection facts
 * come from raw JSON and are in English only; small private helpers check that a value is there
 * and of the right kind before it is read. Each of the two fact builders first adds the lines that
 * need no test result, and returns there if no test has run. Nothing is kept between calls.
 */
#include "features/ecommerce/presentation/ecommerce_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/supported_currency.h"
#include "core/theme/app_palette.h"

namespace tarvo {

namespace {

// Letter case matters to Qt here: MM is the month and mm the minutes.
const QString ecommerceDateFormat = u"yyyy/MM/dd HH:mm"_s;

// A value as its JSON text ("true", a number as written), a text as itself; "null" when absent.
QString factValueText(const Json& object, const char* key) {
    // Reading a const object by a key it lacks is not allowed, so the contains test must come
    // before the access below.
    if (!object.is_object() || !object.contains(key)) return u"null"_s;
    const Json& value = object[key];
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

// Shopify sends its scopes as one comma-joined word, which would break only after the label and lose
// most of the list to the line limit; a zero-width space after each comma lets it break between scopes
// and reads the same.
QString breakableAfterCommas(const QString& text) {
    QString breakable;
    breakable.reserve(text.size() + text.count(u','));
    for (qsizetype i = 0; i < text.size(); ++i) {
        breakable += text.at(i);
        // "a,b, c," gains one break, after the first comma: the second comma is followed by a
        // space, which can already break, and the last one ends the text.
        if (text.at(i) == u',' && i + 1 < text.size() && !text.at(i + 1).isSpace()) breakable += QChar(0x200B);
    }
    return breakable;
}

// Unlike factValueText, this counts a JSON null as absent, so callers can leave a line out instead
// of printing "null".
bool factHolds(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && !object[key].is_null();
}

// The text entries of a list, joined by ", ".
QString factTopicList(const Json& list) {
    QStringList texts;
    if (list.is_array())
        for (const Json& entry : list)
            if (entry.is_string()) texts << QString::fromStdString(entry.get<std::string>());
    return texts.join(u", "_s);
}

// Gives an empty text for a missing or null value, which the caller takes as a reason to add no
// line. A list is joined into one text, so the scopes can be held either as a text or as an array.
QString settingText(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return {};
    const Json& value = object[key];
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_array()) return factTopicList(value);
    // Without this test the dump below would return the word "null", and the caller would show it
    // as a real setting.
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

}  // namespace

QString ecommerceTimeText(const QDateTime& at) { return at.toLocalTime().toString(ecommerceDateFormat); }

QString orderProviderLabel(const QString& provider) {
    if (provider == u"shopify"_s) return u"Shopify"_s;
    if (provider == u"easyorders"_s) return u"EasyOrders"_s;
    return u"WooCommerce"_s;
}

QString webhookProviderLabel(const QString& provider) {
    if (provider == u"shopify"_s) return u"Shopify"_s;
    if (provider == u"woocommerce"_s) return u"WooCommerce"_s;
    if (provider == u"easyorders"_s) return u"EasyOrders"_s;
    return provider;
}

// Items named A, B, C, D and E give "A, B +3"; exactly two items give both names and no suffix.
QString orderItemsLabel(const QList<EcommerceOrderItem>& items) {
    if (items.isEmpty()) return u"-"_s;
    QStringList names;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, items.size()); ++i) names << items[i].name;
    QString label = names.join(u", "_s);
    if (items.size() > 2) label += u" +"_s + QString::number(items.size() - 2);
    return label;
}

QString orderTotalText(double amount, const std::optional<QString>& currency) {
    const QString code = currency.value_or(QString()).trimmed().toUpper();
    // A code outside the currency table borrows the US dollar format for its number, with English
    // forced whatever language is in force.
    if (!code.isEmpty() && !findSupportedCurrency(code)) {
        QString number = AppCurrency::format(amount, {.currencyCode = u"USD"_s, .isEn = true});
        // Cuts the space and the three letters, so "12.50 USD" with the code "xyz" ends as "12.50
        // XYZ". A number formatted without that ending is left whole.
        if (number.endsWith(u" USD"_s)) number.chop(4);
        return number + u' ' + code;
    }
    return AppCurrencyBuildContext().formatMoney(amount, code.isEmpty() ? std::nullopt : std::optional(code));
}

// The last text is reached when a shipment can't be made and none exists, and it names a lacking
// number or address as the cause. If canCreateShipment gains another reason to refuse, it needs
// its own test here.
QString orderShipmentTooltip(const EcommerceOrder& order) {
    if (order.canCreateShipment()) return trText(u"اعمل شحنة"_s, u"Make a shipment"_s);
    if (order.hasShipment()) return trText(u"الطلب ده اتعملت له شحنة"_s, u"This order already has a shipment"_s);
    return trText(u"الطلب ناقصه رقم موبايل أو عنوان"_s, u"The order lacks a mobile number or an address"_s);
}

// The match is exact, so "Failed" with a capital is an unknown state: it shows its own text, with
// the icon and colour of a received delivery.
WebhookDeliveryLook webhookDeliveryLook(const QString& status) {
    if (status == u"received"_s) return {trText(u"مستلم"_s, u"Received"_s), u"webhook"_s, AppPalette::sky500};
    if (status == u"processing"_s) return {trText(u"بيتعالج"_s, u"Processing"_s), u"sync"_s, AppPalette::sky500};
    if (status == u"succeeded"_s)
        return {trText(u"نجح"_s, u"Succeeded"_s), u"check_circle"_s, AppPalette::emerald500};
    if (status == u"failed"_s) return {trText(u"ما نجحش"_s, u"Failed"_s), u"warning"_s, AppPalette::amber500};
    if (status == u"dead_letter"_s)
        return {trText(u"يحتاج تدخل"_s, u"Needs attention"_s), u"report_problem"_s, AppPalette::red500};
    if (status == u"ignored"_s) return {trText(u"متجاهل"_s, u"Ignored"_s), u"block"_s, AppPalette::slate600};
    return {status, u"webhook"_s, AppPalette::sky500};
}

QString webhookAttemptsText(qint64 made, qint64 allowed) {
    return trText(u"المحاولات: "_s, u"Attempts: "_s) + QString::number(made) + u'/' + QString::number(allowed);
}

// Relies on EcommerceWebhookDelivery::fromJson turning blank texts into none. An empty text would
// win over the fallback and leave one side of the dot bare.
QString webhookDeliveryTitle(const std::optional<QString>& storeName, const QString& provider,
                          const std::optional<QString>& orderNumber) {
    return storeName.value_or(webhookProviderLabel(provider)) + u" • "_s +
           orderNumber.value_or(trText(u"من غير رقم طلب"_s, u"Without an order number"_s));
}

QString webhookDeliverySubtitle(const std::optional<QString>& eventType, const QDateTime& receivedAt) {
    return eventType.value_or(trText(u"تحديث طلب"_s, u"Order update"_s)) + u" • "_s + ecommerceTimeText(receivedAt);
}

QList<StoreFactLine> wooFactLines(const std::optional<Json>& lastTest) {
    QList<StoreFactLine> lines{{u"REST API: wc/v3 (https)"_s}};
    if (!lastTest) return lines;
    const Json& result = *lastTest;
    // Added even when the result lacks the key, and then it reads "null"; the lines after it are
    // left out instead.
    lines.append({u"Credentials valid: "_s + factValueText(result, "credentials_valid")});
    // The field states a mismatch and the line a match, so the value is turned round: true prints
    // "false". A value that is not a boolean is skipped, since it can't be inverted.
    if (factHolds(result, "site_mismatch") && result["site_mismatch"].is_boolean())
        lines.append({u"Site identity matched: "_s + (result["site_mismatch"].get<bool>() ? u"false"_s : u"true"_s)});
    if (factHolds(result, "wc_v3_available"))
        lines.append({u"wc/v3 available: "_s + factValueText(result, "wc_v3_available")});
    if (result.is_object() && result.contains("webhook_states") && result["webhook_states"].is_array() &&
        !result["webhook_states"].empty()) {
        // A topic "a" with the status "b" reads "a (b)"; a part that is missing reads "null", so
        // each webhook keeps its place in the line.
        QStringList states;
        for (const Json& state : result["webhook_states"])
            states << factValueText(state, "topic") + u" ("_s + factValueText(state, "status") + u')';
        lines.append({u"Webhooks: "_s + states.join(u", "_s), false, 2});
    }
    return lines;
}

QList<StoreFactLine> shopifyFactLines(const Json& settings, const std::optional<Json>& lastTest) {
    QList<StoreFactLine> lines;
    if (const QString version = settingText(settings, "apiVersion"); !version.isEmpty())
        lines.append({u"API version: "_s + version});
    if (const QString scopes = settingText(settings, "scopes"); !scopes.isEmpty())
        lines.append({u"Scopes: "_s + breakableAfterCommas(scopes), false, 2});
    if (settings.is_object() && settings.contains("webhooks") && settings["webhooks"].is_object()) {
        const Json& webhooks = settings["webhooks"];
        QStringList topics;
        // The lists are joined in this order and repeats are kept: created "a" with kept "b" and
        // "c" reads "a, b, c". Empty lists are skipped, or the join would leave a stray comma.
        for (const char* list : {"createdTopics", "keptTopics", "replacedTopics"})
            if (webhooks.contains(list) && !factTopicList(webhooks[list]).isEmpty()) topics << factTopicList(webhooks[list]);
        lines.append({u"Webhooks: "_s + topics.join(u", "_s), false, 2});
    }
    if (!lastTest) return lines;
    const Json& result = *lastTest;
    lines.append({u"Credentials valid: "_s + factValueText(result, "credentials_valid")});
    if (factHolds(result, "shop_identity_matched"))
        lines.append({u"Shop identity matched: "_s + factValueText(result, "shop_identity_matched")});
    if (result.is_object() && result.contains("scope_missing") && result["scope_missing"].is_array() &&
        !result["scope_missing"].empty()) {
        QStringList missing;
        // An entry that is not a text is written as JSON, where factTopicList would drop it, so no
        // missing scope goes unseen in this alarming line.
        for (const Json& scope : result["scope_missing"])
            missing << (scope.is_string() ? QString::fromStdString(scope.get<std::string>())
                                          : QString::fromStdString(scope.dump()));
        lines.append({u"Missing scopes: "_s + missing.join(u", "_s), true, 2});
    }
    if (factHolds(result, "served_api_version"))
        lines.append({u"Served API version: "_s + factValueText(result, "served_api_version")});
    return lines;
}

QString lastPullText(const std::optional<QDateTime>& lastSyncAt) {
    if (!lastSyncAt) return trText(u"لسه ما اتسحبتش طلبات"_s, u"No orders pulled yet"_s);
    return trText(u"آخر سحب للطلبات: "_s, u"Last order pull: "_s) + ecommerceTimeText(*lastSyncAt);
}

// Both wordings are built before trText picks one. In English only the count 1 takes the singular,
// so 0 gives "0 orders pulled".
QString ordersPulledText(qint64 count) {
    return trText(u"اتسحب "_s + QString::number(count) + u" طلب"_s,
                  QString::number(count) + (count == 1 ? u" order pulled"_s : u" orders pulled"_s));
}

QString shipmentMadeText(const QString& orderName) {
    return trText(u"الشحنة اتعملت من الطلب "_s, u"The shipment was made from order "_s) + orderName;
}

QString easyOrdersWebhookUrl(const QString& baseUrl) {
    // A base ending in "//" loses both slashes, so one slash stands before "api". An empty base
    // ends the loop at once and leaves the path alone.
    QString base = baseUrl.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    return base + u"/api/v1/webhooks/ecommerce/easyorders"_s;
}

}  // namespace tarvo
