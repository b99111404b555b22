#include "core/printing/print_preview_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"

namespace tarvo::print_preview_texts {

QString accessibleTitle(const QString& title) {
    return trText(QStringLiteral("معاينة الطباعة: "), QStringLiteral("Print Preview: ")) + title;
}

QString formatChip(const PaperSizeOption& option) {
    return trText(QStringLiteral("المقاس: ") + option.labelAr, QStringLiteral("Format: ") + option.labelEn);
}

QString sizeCaption(const PaperSizeOption& option) { return trText(option.sizeAr, option.sizeEn); }

QString copiesChip(int copies) {
    const QString number = QString::number(copies);
    return trText(number + QStringLiteral(" نسخة"), number + QStringLiteral(" copy(ies)"));
}

QString perWaybillCaption() { return trText(QStringLiteral("لكل بوليصة"), QStringLiteral("Per waybill")); }

QString pagesChip(int pages) {
    const QString number = QString::number(pages);
    return trText(number + QStringLiteral(" صفحة"), number + QStringLiteral(" page(s)"));
}

QString printerKindCaption(const PaperSizeOption& option) {
    return option.thermal ? trText(QStringLiteral("حراري"), QStringLiteral("Thermal"))
                          : trText(QStringLiteral("ليزر/عادي"), QStringLiteral("Standard / Laser"));
}

QString hint(const PaperSizeOption& option) {
    return print_options_texts::ownHint(option).value_or(
        trText(QStringLiteral("في إعدادات الطباعة اختار Actual size / 100% من غير تصغير."),
               QStringLiteral("Set printer scaling to Actual Size / 100% without fit-to-page.")));
}

QString downloaded() {
    return trText(QStringLiteral("تم تنزيل ملف PDF بالحجم الأصلي."), QStringLiteral("PDF downloaded at original scale."));
}

QString downloadFailed() {
    return trText(QStringLiteral("الملف ما نزلش من المعاينة. اضغط طباعة في المتصفح واختار حفظ كـ PDF."),
                  QStringLiteral("Unable to download directly. Use the browser print button and choose Save as PDF."));
}

}  // namespace tarvo::print_preview_texts
