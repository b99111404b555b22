#include "core/printing/print_options_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"

namespace tarvo::print_options_texts {

QString dialogTitle(int waybills) {
    return waybills == 1 ? trText(QStringLiteral("طباعة البوليصة"), QStringLiteral("Print Waybill"))
                         : trText(QStringLiteral("طباعة البوالص"), QStringLiteral("Print Waybills"));
}

QString waybillCount(int waybills) {
    if (waybills == 1) return trText(QStringLiteral("بوليصة واحدة"), QStringLiteral("1 waybill"));
    const QString number = QString::number(waybills);
    return trText(number + QStringLiteral(" بوليصة"), number + QStringLiteral(" waybills"));
}

QString paperItem(const PaperSizeOption& option) {
    const QString separator = QStringLiteral(" · ");
    return trText(option.labelAr + separator + option.sizeAr, option.labelEn + separator + option.sizeEn);
}

std::optional<QString> ownHint(const PaperSizeOption& option) {
    if (!option.hintAr || !option.hintEn) return std::nullopt;
    return trText(*option.hintAr, *option.hintEn);
}

QString hint(const QString& paperSize) {
    return ownHint(paperSizeOptionFor(paperSize))
        .value_or(trText(QStringLiteral("اطبع بحجم Actual size / 100% من غير تصغير."),
                         QStringLiteral("Print at Actual Size / 100% without scaling.")));
}

std::optional<QString> sheetFilling(const QString& paperSize, int copies) {
    const std::optional<AwbSheetLayout> layout = awbSheetLayoutFor(paperSize);
    if (!layout) return std::nullopt;
    const QString perSheet = QString::number(layout->perSheet());
    if (copies == 1)
        return trText(QStringLiteral("كل ورقة فيها ") + perSheet + QStringLiteral(" بوالص لشحنات مختلفة."),
                      perSheet + QStringLiteral(" different waybills on every sheet."));
    const QString times = QString::number(copies);
    return trText(QStringLiteral("كل بوليصة هتتطبع ") + times + QStringLiteral(" مرات ورا بعض، ") + perSheet +
                      QStringLiteral(" في الورقة. اختار نسخة واحدة لو عايز كل ورقة فيها شحنات مختلفة."),
                  QStringLiteral("Each waybill prints ") + times + QStringLiteral(" times in a row, ") + perSheet +
                      QStringLiteral(" per sheet. Choose 1 copy for different shipments on every sheet."));
}

QString pagesGenerated(int pages) {
    const QString number = QString::number(pages);
    return trText(QStringLiteral("هيطلع ") + number + QStringLiteral(" صفحة"),
                  number + QStringLiteral(" page(s) will be generated"));
}

}  // namespace tarvo::print_options_texts
