#include "core/printing/print_options_form.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "core/widgets/text/themed_text.h"
#include "features/awb_settings/data/models/awb_config.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

QLabel* wrappingLabel(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(key);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

constexpr quint32 noteBlue = 0xFF2563EB;

// A faint wash of the secondary text colour reads as a quiet panel on light and dark cards alike.
TintedNotice::Look hintLook() { return {color_space::withOpacity(AppColors::textSubOn(), 0.08), 0, noteBlue}; }

TintedNotice::Look pageCountLook() { return TintedNotice::tinted(noteBlue, 0.06); }

AppGlyph hintGlyph(const QString& paperSize) {
    return paperSizeOptionFor(paperSize).thermal ? AppGlyph::warningTriangle : AppGlyph::squareOutline;
}

}  // namespace

PrintOptionsForm::PrintOptionsForm(const std::optional<AwbConfig>& config, int waybills,
                                   std::optional<int> initialCopies, QWidget* parent)
    : View(parent),
      options_(PrintOptions::initialFor(config, initialCopies)),
      waybills_(waybills),
      count_(new ThemedText(u"printWaybillCount"_s, [] { return AppType::sectionTitle(); }, 2, this)),
      explanation_(wrappingLabel(u"printExplanation"_s, this)),
      paperLabel_(wrappingLabel(u"printPaperLabel"_s, this)),
      paperList_(new QComboBox(this)),
      hintBox_(new TintedNotice(u"printPaperHintBox"_s, u"printPaperHint"_s,
                                hintGlyph(options_.paperSize), hintLook, this)),
      copiesLabel_(wrappingLabel(u"printCopiesLabel"_s, this)),
      copies_(new AppCopiesSelector(options_.copies, [this](int copies) {
          options_.copies = copies;
          refresh();
      }, this)),
      copiesUnit_(wrappingLabel(u"printCopiesUnit"_s, this)),
      sheetFilling_(wrappingLabel(u"printSheetFilling"_s, this)),
      pagesBox_(new TintedNotice(u"printPageCountBox"_s, u"printPageCount"_s,
                                 AppGlyph::document, pageCountLook, this)),
      cancel_(new AppButton(QString(), [this] {
          if (auto* dialog = qobject_cast<AppDialog*>(window())) dialog->dismiss();
      }, AppButtonVariant::tertiary, this)),
      preview_(new AppButton(QString(), [this] {
          AppDialog::closeWith(this, options_);
      }, AppButtonVariant::primary, this)) {
    setObjectName(u"printOptionsForm"_s);
    paperList_->setObjectName(u"printPaperList"_s);
    copies_->setObjectName(u"printCopiesSelector"_s);
    cancel_->setObjectName(u"printCancelButton"_s);
    preview_->setObjectName(u"printPreviewButton"_s);
    preview_->setIcon(glyphIcon(AppGlyph::preview));
    for (const PaperSizeOption& option : PaperSizeOption::all()) paperList_->addItem(QString(), option.value);
    connect(paperList_, &QComboBox::activated, this, [this](int index) {
        options_.paperSize = paperList_->itemData(index).toString();
        refresh();
    });

    Column{count_, explanation_, paperLabel_, paperList_, hintBox_, copiesLabel_,
           Row{copies_, Flex{1, copiesUnit_}}.spacing(10), sheetFilling_, pagesBox_, Stretch{},
           Row{Stretch{}, cancel_, preview_}.spacing(8)}
        .spacing(10)
        .attachTo(this);
    retranslateUi();
}

void PrintOptionsForm::retranslateUi() {
    count_->setText(print_options_texts::waybillCount(waybills_));
    explanation_->setText(trText(u"اختار مقاس الورق وعدد النسخ قبل المعاينة."_s,
                                 u"Select paper format and number of copies before previewing."_s));
    paperLabel_->setText(trText(u"مقاس الورق"_s, u"Paper Format"_s));
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    for (int i = 0; i < catalogue.size(); ++i) paperList_->setItemText(i, print_options_texts::paperItem(catalogue[i]));
    copiesLabel_->setText(trText(u"عدد النسخ"_s, u"Copies"_s));
    copiesUnit_->setText(trText(u"نسخة/بوليصة"_s, u"copies / waybill"_s));
    cancel_->setText(trText(u"إلغاء"_s, u"Cancel"_s));
    preview_->setText(trText(u"معاينة وطباعة"_s, u"Preview & Print"_s));
    refresh();
}

void PrintOptionsForm::refresh() {
    paperList_->setCurrentIndex(paperList_->findData(options_.paperSize));
    copies_->setCopies(options_.copies);
    hintBox_->setGlyph(hintGlyph(options_.paperSize));
    hintBox_->setText(print_options_texts::hint(options_.paperSize));
    const std::optional<QString> filling = print_options_texts::sheetFilling(options_.paperSize, options_.copies);
    sheetFilling_->setVisible(filling.has_value());
    sheetFilling_->setText(filling.value_or(QString()));
    const int pages = awbPageCount(options_.paperSize, waybills_ * options_.copies);
    pagesBox_->setText(print_options_texts::pagesGenerated(pages));
}

QCoro::Task<std::optional<PrintOptions>> showPrintOptionsDialog(QWidget* context, std::optional<AwbConfig> config,
                                                                int waybills, std::optional<int> initialCopies) {
    AppDialogParts parts;
    parts.title = print_options_texts::dialogTitle(waybills);
    parts.content = new PrintOptionsForm(config, waybills, initialCopies);
    parts.size = AppDialogSize::md;
    parts.headerIcon = glyphIcon(AppGlyph::print);
    return AppDialog::run<PrintOptions>(context, std::move(parts));
}

QCoro::Task<std::optional<PrintOptions>> showSingleShipmentPrintOptions(QWidget* context,
                                                                        std::optional<AwbConfig> config) {
    return showPrintOptionsDialog(context, std::move(config), 1);
}

}  // namespace tarvo
