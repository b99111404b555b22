#include "core/printing/print_options_form.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_button_variant.h"
#include "core/widgets/app_dialog.h"
#include "features/awb_settings/data/models/awb_config.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

QLabel* wrappingLabel(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(key);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

PrintOptionsForm::PrintOptionsForm(const std::optional<AwbConfig>& config, int waybills,
                                   std::optional<int> initialCopies, QWidget* parent)
    : View(parent),
      options_(PrintOptions::initialFor(config, initialCopies)),
      waybills_(waybills),
      count_(wrappingLabel(QStringLiteral("printWaybillCount"), this)),
      explanation_(wrappingLabel(QStringLiteral("printExplanation"), this)),
      paperLabel_(wrappingLabel(QStringLiteral("printPaperLabel"), this)),
      paperList_(new QComboBox(this)),
      hint_(wrappingLabel(QStringLiteral("printPaperHint"), this)),
      copiesLabel_(wrappingLabel(QStringLiteral("printCopiesLabel"), this)),
      copiesList_(new QComboBox(this)),
      copiesUnit_(wrappingLabel(QStringLiteral("printCopiesUnit"), this)),
      sheetFilling_(wrappingLabel(QStringLiteral("printSheetFilling"), this)),
      pages_(wrappingLabel(QStringLiteral("printPageCount"), this)),
      cancel_(new AppButton(QString(), [this] {
          if (auto* dialog = qobject_cast<AppDialog*>(window())) dialog->dismiss();
      }, AppButtonVariant::tertiary, this)),
      preview_(new AppButton(QString(), [this] {
          AppDialog::closeWith(this, QVariantList{options_.paperSize, options_.copies});
      }, AppButtonVariant::primary, this)) {
    setObjectName(QStringLiteral("printOptionsForm"));
    paperList_->setObjectName(QStringLiteral("printPaperList"));
    copiesList_->setObjectName(QStringLiteral("printCopiesList"));
    cancel_->setObjectName(QStringLiteral("printCancelButton"));
    preview_->setObjectName(QStringLiteral("printPreviewButton"));
    for (const PaperSizeOption& option : PaperSizeOption::all()) paperList_->addItem(QString(), option.value);
    for (int copies = PrintOptions::minCopies; copies <= PrintOptions::maxCopies; ++copies)
        copiesList_->addItem(QString::number(copies), copies);
    connect(paperList_, &QComboBox::activated, this, [this](int index) {
        options_.paperSize = paperList_->itemData(index).toString();
        refresh();
    });
    connect(copiesList_, &QComboBox::activated, this, [this](int index) {
        options_.copies = copiesList_->itemData(index).toInt();
        refresh();
    });

    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(copiesList_);
    copiesRow->addWidget(copiesUnit_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addWidget(preview_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (QWidget* widget : std::initializer_list<QWidget*>{count_, explanation_, paperLabel_, paperList_, hint_,
                                                           copiesLabel_})
        column->addWidget(widget);
    column->addLayout(copiesRow);
    column->addWidget(sheetFilling_);
    column->addWidget(pages_);
    column->addLayout(buttons);
    retranslateUi();
}

void PrintOptionsForm::retranslateUi() {
    count_->setText(print_options_texts::waybillCount(waybills_));
    explanation_->setText(trText(QStringLiteral("اختار مقاس الورق وعدد النسخ قبل المعاينة."),
                                 QStringLiteral("Select paper format and number of copies before previewing.")));
    paperLabel_->setText(trText(QStringLiteral("مقاس الورق"), QStringLiteral("Paper Format")));
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    for (int i = 0; i < catalogue.size(); ++i) paperList_->setItemText(i, print_options_texts::paperItem(catalogue[i]));
    copiesLabel_->setText(trText(QStringLiteral("عدد النسخ"), QStringLiteral("Copies")));
    copiesUnit_->setText(trText(QStringLiteral("نسخة/بوليصة"), QStringLiteral("copies / waybill")));
    cancel_->setText(trText(QStringLiteral("إلغاء"), QStringLiteral("Cancel")));
    preview_->setText(trText(QStringLiteral("معاينة وطباعة"), QStringLiteral("Preview & Print")));
    refresh();
}

void PrintOptionsForm::refresh() {
    paperList_->setCurrentIndex(paperList_->findData(options_.paperSize));
    copiesList_->setCurrentIndex(copiesList_->findData(options_.copies));
    hint_->setText(print_options_texts::hint(options_.paperSize));
    const std::optional<QString> filling = print_options_texts::sheetFilling(options_.paperSize, options_.copies);
    sheetFilling_->setVisible(filling.has_value());
    sheetFilling_->setText(filling.value_or(QString()));
    pages_->setText(print_options_texts::pagesGenerated(awbPageCount(options_.paperSize, waybills_ * options_.copies)));
}

QCoro::Task<std::optional<PrintOptions>> showPrintOptionsDialog(QWidget* context, std::optional<AwbConfig> config,
                                                                int waybills, std::optional<int> initialCopies) {
    AppDialogParts parts;
    parts.title = print_options_texts::dialogTitle(waybills);
    parts.content = new PrintOptionsForm(config, waybills, initialCopies);
    parts.size = AppDialogSize::md;
    std::optional<QVariant> value = co_await AppDialog::run(context, std::move(parts));
    std::optional<PrintOptions> chosen;
    if (value) {
        const QVariantList fields = value->toList();
        chosen = PrintOptions{fields.value(0).toString(), fields.value(1).toInt()};
    }
    co_return chosen;
}

QCoro::Task<std::optional<PrintOptions>> showSingleShipmentPrintOptions(QWidget* context,
                                                                        std::optional<AwbConfig> config) {
    return showPrintOptionsDialog(context, std::move(config), 1);
}

}  // namespace tarvo
