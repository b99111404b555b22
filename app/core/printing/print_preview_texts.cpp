/*
 * Composes the short texts of the print preview, in Arabic and English through trText(). Format,
 * size and printer kind are read from the paper option, while copies and pages are put in as plain
 * digits.
 */
#include "core/printing/print_preview_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"

namespace tarvo::print_preview_texts {

// The title is added after the translated prefix and shown as given, in whatever language it came.
QString accessibleTitle(const QString& title) {
    return trText(u"معاينة الطباعة: "_s, u"Print Preview: "_s) + title;
}

QString formatChip(const PaperSizeOption& option) {
    return trText(u"المقاس: "_s + option.labelAr, u"Format: "_s + option.labelEn);
}

QString sizeCaption(const PaperSizeOption& option) { return trText(option.sizeAr, option.sizeEn); }

// One wording serves every number: 1 gives "1 copy(ies)" and 3 gives "3 copy(ies)".
QString copiesChip(int copies) {
    const QString number = QString::number(copies);
    return trText(number + u" نسخة"_s, number + u" copy(ies)"_s);
}

QString perWaybillCaption() { return trText(u"لكل بوليصة"_s, u"Per waybill"_s); }

QString pagesChip(int pages) {
    const QString number = QString::number(pages);
    return trText(number + u" صفحة"_s, number + u" page(s)"_s);
}

// The thermal flag alone decides this caption, the same flag that picks the warning glyph in the
// options form.
QString printerKindCaption(const PaperSizeOption& option) {
    return option.thermal ? trText(u"حراري"_s, u"Thermal"_s)
                          : trText(u"ليزر/عادي"_s, u"Standard / Laser"_s);
}

// A format's own hint is the same here as in the options form; the fallback differs, speaking of
// the printer's scaling setting.
QString hint(const PaperSizeOption& option) {
    return print_options_texts::ownHint(option).value_or(
        trText(u"في إعدادات الطباعة اختار Actual size / 100% من غير تصغير."_s,
               u"Set printer scaling to Actual Size / 100% without fit-to-page."_s));
}

QString downloaded() {
    return trText(u"تم تنزيل ملف PDF بالحجم الأصلي."_s, u"PDF downloaded at original scale."_s);
}

QString downloadFailed() {
    return trText(u"الملف ما نزلش من المعاينة. اضغط طباعة في المتصفح واختار حفظ كـ PDF."_s,
                  u"Unable to download directly. Use the browser print button and choose Save as PDF."_s);
}

}  // namespace tarvo::print_preview_texts
