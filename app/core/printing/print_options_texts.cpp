/*
 * Composes the texts of the print options form, giving trText() an Arabic and an English version
 * of each. The texts are built anew on every call, so the form asks again after a language or
 * option change. Paper details come from the paper size catalogue, and numbers are put into the
 * sentences as plain digits.
 */
#include "core/printing/print_options_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"

namespace tarvo::print_options_texts {

QString dialogTitle(int waybills) {
    return waybills == 1 ? trText(u"طباعة البوليصة"_s, u"Print Waybill"_s)
                         : trText(u"طباعة البوالص"_s, u"Print Waybills"_s);
}

QString waybillCount(int waybills) {
    if (waybills == 1) return trText(u"بوليصة واحدة"_s, u"1 waybill"_s);
    const QString number = QString::number(waybills);
    return trText(number + u" بوليصة"_s, number + u" waybills"_s);
}

QString paperItem(const PaperSizeOption& option) {
    const QString separator = u" · "_s;
    return trText(option.labelAr + separator + option.sizeAr, option.labelEn + separator + option.sizeEn);
}

// Both languages must be present: a format with a hint in one of them counts as having none, so
// neither optional is read while empty.
std::optional<QString> ownHint(const PaperSizeOption& option) {
    if (!option.hintAr || !option.hintEn) return std::nullopt;
    return trText(*option.hintAr, *option.hintEn);
}

// The format's own hint goes first, and the general advice on scaling stands in when there is
// none.
QString hint(const QString& paperSize) {
    return ownHint(paperSizeOptionFor(paperSize))
        .value_or(trText(u"اطبع بحجم Actual size / 100% من غير تصغير."_s,
                         u"Print at Actual Size / 100% without scaling."_s));
}

// With four labels on a sheet, one copy gives "4 different waybills on every sheet." Three copies
// say that each waybill prints 3 times in a row, 4 per sheet, and suggest a single copy for mixed
// sheets.
std::optional<QString> sheetFilling(const QString& paperSize, int copies) {
    const std::optional<AwbSheetLayout> layout = awbSheetLayoutFor(paperSize);
    if (!layout) return std::nullopt;
    const QString perSheet = QString::number(layout->perSheet());
    if (copies == 1)
        return trText(u"كل ورقة فيها "_s + perSheet + u" بوالص لشحنات مختلفة."_s,
                      perSheet + u" different waybills on every sheet."_s);
    const QString times = QString::number(copies);
    return trText(u"كل بوليصة هتتطبع "_s + times + u" مرات ورا بعض، "_s + perSheet +
                      u" في الورقة. اختار نسخة واحدة لو عايز كل ورقة فيها شحنات مختلفة."_s,
                  u"Each waybill prints "_s + times + u" times in a row, "_s + perSheet +
                      u" per sheet. Choose 1 copy for different shipments on every sheet."_s);
}

QString pagesGenerated(int pages) {
    const QString number = QString::number(pages);
    return trText(u"هيطلع "_s + number + u" صفحة"_s,
                  number + u" page(s) will be generated"_s);
}

}  // namespace tarvo::print_options_texts
