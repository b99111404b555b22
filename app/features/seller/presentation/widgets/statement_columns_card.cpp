/*
 * Lets the user say which column of a carrier sheet plays which role. The constructor builds a
 * drop-down and a sample line for each role, and showSheet stores the sheet and columns, fills the
 * drop-downs and refreshes the samples. A pick is only reported through onChosen_; columns_ and
 * the sample change when showSheet is called again with the new columns. The stored copies also
 * let retranslateUi rebuild the entries in another language.
 */
#include "features/seller/presentation/widgets/statement_columns_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/statement_texts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int pickerWidth = 300;

// Both languages are kept, so the choice between them can wait until the text is shown. The key
// becomes part of the widget keys, and an empty Arabic hint means the role has no hint.
struct RoleTexts {
    const char* key;
    QString labelAr, labelEn, hintAr, hintEn;
};

// The rows are indexed by the enum value, so they must stay in the order of SheetRole: phone is 3
// and takes the fourth row. A new role needs a row here, a case in columnOf, a place in
// everySheetRole and larger widget arrays.
const RoleTexts& roleTexts(SheetRole role) {
    static const RoleTexts texts[] = {
        {"reference", u"رقم الأوردر عندك (المرجع)"_s, u"Your order number (reference)"_s, {}, {}},
        {"carrier-awb", u"رقم بوليصة شركة الشحن"_s, u"The carrier's waybill"_s, {}, {}},
        {"own-awb", u"رقم بوليصة ترفو (لو مكتوب)"_s, u"Tarvo waybill (if written)"_s, {}, {}},
        {"phone", u"موبايل العميل"_s, u"Customer phone"_s, u"بيستخدم لو الرقم مش موجود"_s, u"Used when no number matches"_s},
        {"status", u"الحالة"_s, u"Status"_s, {}, {}},
        {"collected", u"المبلغ المحصل"_s, u"Collected amount"_s, u"لو مش موجود: قيمة الأوردر عندك"_s,
         u"If missing: your order amount"_s},
        {"fees", u"مصاريف الشحن"_s, u"Shipping fees"_s, {}, {}},
        {"net", u"الصافي"_s, u"Net"_s, {}, {}},
    };
    return texts[int(role)];
}

}  // namespace

// Returns a reference into the caller's columns, so assigning to the result sets or clears that
// role.
std::optional<int>& columnOf(CarrierSheetColumns& columns, SheetRole role) {
    switch (role) {
    case SheetRole::reference:
        return columns.reference;
    case SheetRole::carrierAwb:
        return columns.carrierAwb;
    case SheetRole::ownAwb:
        return columns.ownAwb;
    case SheetRole::phone:
        return columns.phone;
    case SheetRole::status:
        return columns.status;
    case SheetRole::collected:
        return columns.collected;
    case SheetRole::fees:
        return columns.fees;
    case SheetRole::net:
        return columns.net;
    }
    return columns.net;
}

// The cast picks the other overload to share its switch. Nothing is written, and the result is a
// copy, so no writable reference gets out.
std::optional<int> columnOf(const CarrierSheetColumns& columns, SheetRole role) {
    return columnOf(const_cast<CarrierSheetColumns&>(columns), role);
}

// Tests whether a column is set, not its number, so the first column, 0, counts as chosen.
bool findsOrders(const CarrierSheetColumns& columns) {
    return columns.reference || columns.carrierAwb || columns.ownAwb || columns.phone;
}

StatementColumnsCard::StatementColumnsCard(std::function<void(SheetRole, std::optional<int>)> onChosen, QWidget* parent)
    : View(parent), onChosen_(std::move(onChosen)), card_(withKey(new AppSectionCard, u"statement-columns"_s)) {
    std::vector<LayoutItem> pickers;
    for (const SheetRole role : everySheetRole) {
        const RoleTexts& texts = roleTexts(role);
        const QString key = u"statement-column-"_s + QString::fromLatin1(texts.key);
        auto* box = withKey(new QComboBox, key);
        box->setFixedWidth(pickerWidth);
        connect(box, &QComboBox::activated, this, [this, role, box](int index) {
            // Entries filled in by showSheet are not choices, and an empty callback is allowed.
            if (filling_ || !onChosen_) return;
            // The item's data holds the column, as list positions are shifted by the first entry:
            // position 0 carries -1 and becomes no column, position 3 carries column 2.
            const int column = box->itemData(index).toInt();
            onChosen_(role, column < 0 ? std::nullopt : std::optional<int>(column));
        });
        auto* label = bindLabel(new QLabel, box, texts.labelAr, texts.labelEn);
        auto* sample = new ThemedText(key + u"-sample"_s, [] { return AppType::caption(); });
        sample->setFixedWidth(pickerWidth);
        boxes_[int(role)] = box;
        samples_[int(role)] = sample;
        auto* picker = Column{label, box, sample}.spacing(AppSpace::s4).build();
        picker->setFixedWidth(pickerWidth);
        pickers.push_back(picker);
    }
    card_->setChild(Wrap{std::move(pickers)}.spacing(AppSpace::s16, AppSpace::s12).build());
    Column{card_}.attachTo(this);
    retranslateUi();
}

// Also called by retranslateUi with the card's own sheet_ and columns_, so the arguments may be
// the stored members themselves.
void StatementColumnsCard::showSheet(const CarrierSheet& sheet, const CarrierSheetColumns& columns) {
    sheet_ = sheet;
    columns_ = columns;
    filling_ = true;
    for (const SheetRole role : everySheetRole) {
        QComboBox* box = boxes_[int(role)];
        box->clear();
        box->addItem(trText(u"مش موجود"_s, u"Not in the sheet"_s), -1);
        for (int column = 0; column < sheet.header().size(); ++column)
            box->addItem(statementColumnName(sheet.header()[column], column), column);
        const std::optional<int> chosen = columnOf(columns, role);
        // The entry is found by its column number, so two columns with the same name stay
        // distinct. A column beyond this sheet's header is not found, which leaves no current
        // entry and shows the placeholder.
        box->setCurrentIndex(chosen ? box->findData(*chosen) : 0);
    }
    filling_ = false;
    showSamples();
}

// Examples from the chosen column come first, then the role's hint, then an empty text. It reads
// sheet_ and columns_, so both must be stored before it runs.
void StatementColumnsCard::showSamples() {
    for (const SheetRole role : everySheetRole) {
        const RoleTexts& texts = roleTexts(role);
        const QStringList examples = sheet_ ? sheet_->sample(columnOf(columns_, role)) : QStringList();
        samples_[int(role)]->setText(examples.isEmpty() ? (texts.hintAr.isEmpty() ? QString() : trText(texts.hintAr, texts.hintEn))
                                                        : examples.join(u"  ·  "_s));
    }
}

void StatementColumnsCard::retranslateUi() {
    card_->setTitle(trText(u"الأعمدة"_s, u"Columns"_s));
    card_->setSubtitle(trText(
        u"إحنا خمنا كل عمود من اسمه. غير أي واحد لو مش مظبوط. لازم واحد على الأقل من أرقام الأوردر أو الموبايل."_s,
        u"Each column was guessed from its name; change any that is wrong. At least one order number or the phone is needed."_s));
    for (QComboBox* box : boxes_) box->setPlaceholderText(trText(u"مش موجود"_s, u"Not in the sheet"_s));
    // Refilling clears the boxes, and the selection comes back from columns_. Before the first
    // sheet there are no entries to rebuild.
    if (sheet_) showSheet(*sheet_, columns_);  // the entries' own texts too
}

}  // namespace tarvo
