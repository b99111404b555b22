/*
 * Lets the user pick paper format and copies before printing, and shows at once what that choice
 * means. The choice lives in options_: the paper list and the copies selector write to it, then
 * refresh() redraws the widgets from it. The preview button closes the dialog with options_ as the
 * result, while the cancel button dismisses it. The two functions at the end wrap the form in a
 * dialog, for a number of waybills or for a single one.
 */
#include "core/printing/print_options_form.h"

#include "core/localization/bound_text.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options_texts.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "core/widgets/text/themed_text.h"
#include "core/models/awb_config.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The label starts without text; the caller binds a translated one or, for the sheet filling,
// refresh() sets it.
QLabel* wrappingLabel(const QString& key) {
    QLabel* label = plainLabel({}, key);
    label->setWordWrap(true);
    return label;
}

// A faint wash of the secondary text colour reads as a quiet panel on light and dark cards alike.
TintedNotice::Look hintLook() {
    return {color_space::withOpacity(AppColors::textSubOn(), 0.08), 0, AppPalette::blue600};
}

TintedNotice::Look pageCountLook() { return TintedNotice::tinted(AppPalette::blue600, 0.06); }

// Thermal formats get the warning triangle beside their hint, other formats a plain outline.
AppGlyph hintGlyph(const QString& paperSize) {
    return paperSizeOptionFor(paperSize).thermal ? AppGlyph::warningTriangle : AppGlyph::squareOutline;
}

}  // namespace

// Members are initialised in the order of their declaration, and options_ must stay ahead of
// hintBox_ and copies_, whose starting glyph and count are read from it. The configuration is read
// here and not kept.
PrintOptionsForm::PrintOptionsForm(const std::optional<AwbConfig>& config, int waybills,
                                   std::optional<int> initialCopies, QWidget* parent)
    : View(parent),
      options_(PrintOptions::initialFor(config, initialCopies)),
      waybills_(waybills),
      paperList_(withKey(new QComboBox(this), u"printPaperList"_s)),
      hintBox_(new TintedNotice(u"printPaperHintBox"_s, u"printPaperHint"_s,
                                hintGlyph(options_.paperSize), hintLook, this)),
      copies_(withKey(new AppCopiesSelector(options_.copies, [this](int copies) {
          // Stored before the refresh, because refresh() writes options_.copies back into the
          // selector and computes the texts from it.
          options_.copies = copies;
          refresh();
      }, this), u"printCopiesSelector"_s)),
      sheetFilling_(wrappingLabel(u"printSheetFilling"_s)),
      pagesBox_(new TintedNotice(u"printPageCountBox"_s, u"printPageCount"_s,
                                 AppGlyph::document, pageCountLook, this)) {
    setObjectName(u"printOptionsForm"_s);
    auto* count = bindText(new ThemedText(u"printWaybillCount"_s, [] { return AppType::sectionTitle(); }, 2),
                           [waybills] { return print_options_texts::waybillCount(waybills); });
    const auto dismiss = [this] { AppDialog::dismissHolding(this); };
    auto* cancel = bindText(withKey(new AppButton({}, dismiss, AppButtonVariant::tertiary), u"printCancelButton"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // The lambda reads options_ when the button is pressed, so the dialog gives back the latest
    // choice and not the one the form opened with.
    auto* preview = bindText(withKey(new AppButton({}, [this] { AppDialog::closeWith(this, options_); },
                                                   AppButtonVariant::primary),
                                     u"printPreviewButton"_s),
                             u"معاينة وطباعة"_s, u"Preview & Print"_s);
    preview->setIcon(glyphIcon(AppGlyph::preview));
    // Items are added with the format's value as data and no text. retranslateUi() fills in the
    // texts by index, so the list must keep the order of the catalogue.
    for (const PaperSizeOption& option : PaperSizeOption::all()) paperList_->addItem(QString(), option.value);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so
    // refresh() can set the index without coming back here.
    connect(paperList_, &QComboBox::activated, this, [this](int index) {
        options_.paperSize = paperList_->itemData(index).toString();
        refresh();
    });

    Column{count,
           bindText(wrappingLabel(u"printExplanation"_s), u"اختار مقاس الورق وعدد النسخ قبل المعاينة."_s,
                    u"Select paper format and number of copies before previewing."_s),
           bindLabel(wrappingLabel(u"printPaperLabel"_s), paperList_, u"مقاس الورق"_s, u"Paper Format"_s),
           paperList_,
           hintBox_,
           bindLabel(wrappingLabel(u"printCopiesLabel"_s), copies_, u"عدد النسخ"_s, u"Copies"_s),
           Row{copies_, Flex{1, bindText(wrappingLabel(u"printCopiesUnit"_s), u"نسخة/بوليصة"_s,
                                         u"copies / waybill"_s)}}
               .spacing(AppSpace::s10),
           sheetFilling_,
           pagesBox_,
           Stretch{},
           Row{Stretch{}, cancel, preview}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s10)
        .attachTo(this);
    // Fills the empty paper items and, through refresh(), the hint, the sheet filling and the page
    // count. Called from the constructor, it runs this class's own version.
    retranslateUi();
}

// Renames the items in place instead of rebuilding the list, which keeps their data. The refresh
// then renews the texts that depend on the choice.
void PrintOptionsForm::retranslateUi() {
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    for (int i = 0; i < catalogue.size(); ++i) paperList_->setItemText(i, print_options_texts::paperItem(catalogue[i]));
    refresh();
}

void PrintOptionsForm::refresh() {
    // A stored format missing from the list gives index -1, which leaves the list with nothing
    // selected. options_.paperSize is not touched, so that format is still the one handed back.
    paperList_->setCurrentIndex(paperList_->findData(options_.paperSize));
    copies_->setCopies(options_.copies);
    hintBox_->setGlyph(hintGlyph(options_.paperSize));
    hintBox_->setText(print_options_texts::hint(options_.paperSize));
    const std::optional<QString> filling = print_options_texts::sheetFilling(options_.paperSize, options_.copies);
    // Hidden for a format without a sheet layout, where there is no filling to explain.
    sheetFilling_->setVisible(filling.has_value());
    sheetFilling_->setText(filling.value_or(QString()));
    // Four waybills with three copies count as twelve labels, which awbPageCount() turns into
    // pages for the format.
    const int pages = awbPageCount(options_.paperSize, waybills_ * options_.copies);
    pagesBox_->setText(print_options_texts::pagesGenerated(pages));
}

QCoro::Task<std::optional<PrintOptions>> showPrintOptionsDialog(QWidget* context, std::optional<AwbConfig> config,
                                                                int waybills, std::optional<int> initialCopies) {
    AppDialogParts parts;
    parts.title = print_options_texts::dialogTitle(waybills);
    // The form copies what it needs from the configuration while it is built, so it does not
    // matter that `config` ends with this call, before the dialog is answered. It has no parent
    // here and is handed over with the parts.
    parts.content = new PrintOptionsForm(config, waybills, initialCopies);
    parts.size = AppDialogSize::md;
    parts.headerIcon = glyphIcon(AppGlyph::print);
    return AppDialog::run<PrintOptions>(context, std::move(parts));
}

QCoro::Task<std::optional<PrintOptions>> showSingleShipmentPrintOptions(QWidget* context,
                                                                        std::optional<AwbConfig> config) {
    // No count of copies is passed, so the form starts with the configured one, or 1 without a
    // configuration.
    return showPrintOptionsDialog(context, std::move(config), 1);
}

}  // namespace tarvo
