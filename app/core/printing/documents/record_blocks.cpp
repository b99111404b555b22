/*
 * Reads fields of JSON records into printable text and lays out the framed header and centred
 * blocks. The readers take a gap in the data without failing: recordNested turns an absent object
 * into an empty one, on which recordText finds nothing and returns its fallback. The amount reader
 * goes through recordText too, with 0 as that fallback, while documentHeader takes finished texts.
 */
#include "core/printing/documents/record_blocks.h"

#include "core/localization/app_currency.h"
#include "core/printing/documents/document_text.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

// Names of the document blocks one by one: a whole-namespace directive would reach the files compiled
// after this one in its batch.
using pdf::BlockPtr;
using pdf::CrossAlign;
using pdf::Flexed;
using pdf::MainAlign;
using pdf::TextAlign;
using pdf::column;
using pdf::image;
using pdf::row;
using pdf::space;

QString recordText(const Json& object, const char* key, const QString& missing) {
    if (!object.is_object()) return missing;
    return anyTextField(presentField(object, key)).value_or(missing);
}

Json recordNested(const Json& record, const char* key) {
    const Json* value = objectField(record, key);
    return value ? *value : Json::object();
}

QString recordAmount(const Json& record, const char* key) {
    // The amount is joined as text, without the rounding to two decimals that printedMoney does.
    return recordText(record, key, u"0"_s) + u" "_s + AppCurrency::label();
}

BlockPtr documentHeader(const DocumentText& text, const std::optional<AwbConfig>& config, const QImage& logo,
                        const QString& endTitle, const QString& subtitle, const QString& endValue) {
    const QString name = config ? config->companyName.value_or(QString()) : QString();
    std::vector<Flexed> start;
    // The gap goes in with the logo, so a header without one starts at the company name.
    if (!logo.isNull()) {
        start.emplace_back(image(logo, {54, 54}));
        start.emplace_back(space(0, 4));
    }
    start.emplace_back(text(name.isEmpty() ? documentText(u"شركة الشحن", u"Shipping Company") : name, 20, true));
    start.emplace_back(text(subtitle, 12));
    return box(
        row({Flexed(column(std::move(start), {.cross = CrossAlign::start}), 1),
             column({text(endTitle, 12, true, TextAlign::end), text(endValue, 12, false, TextAlign::end)},
                    {.cross = CrossAlign::end})},
            {.cross = CrossAlign::center}),
        {.padding = QMarginsF(12, 12, 12, 12), .borderWidth = 1, .borderColor = AppPalette::grey400, .radius = 8});
}

// code128Block returns null for text it cannot encode; a zero-size block stands in, so a column
// still gets a real block.
BlockPtr centred(BlockPtr child) { return child ? row({child}, {.main = MainAlign::center}) : space(0, 0); }

}  // namespace tarvo
