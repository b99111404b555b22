/*
 * Fills a drop-down from merchant rows held as JSON and reports the user's pick by id. Rows are
 * read leniently: a row that isn't an object, or a member that is missing or null, gives an empty
 * text instead of an error.
 */
#include "features/finance/presentation/shared/merchant_picker.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_colors.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>

namespace tarvo {

namespace {
constexpr int merchantPickerMinimumChars = 12;

QString memberText(const Json& merchant, const char* key) {
    if (!merchant.is_object()) return {};
    const auto found = merchant.find(key);
    return found == merchant.end() || found->is_null() ? QString() : jsonText(*found);
}

// Tells a missing or null member from an empty one, which memberText alone can't, as both read as
// "".
bool hasMember(const Json& merchant, const char* key) {
    if (!merchant.is_object()) return false;
    const auto found = merchant.find(key);
    return found != merchant.end() && !found->is_null();
}
}  // namespace

QString merchantPickerName(const Json& merchant) {
    if (hasMember(merchant, "store_name")) return memberText(merchant, "store_name");
    if (hasMember(merchant, "full_name")) return memberText(merchant, "full_name");
    return u"تاجر من غير اسم"_s;
}

QString merchantPickerId(const Json& merchant) { return memberText(merchant, "id"); }

QComboBox* merchantPicker(const QString& key, const QList<Json>& merchants, const std::optional<QString>& selected,
                          std::function<void(const QString&)> onChosen) {
    auto* picker = withKey(new QComboBox, key);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(merchantPickerMinimumChars);
    const QIcon store = materialIcon(u"storefront"_s, [] { return AppColors::textSubOn(); });
    for (const Json& merchant : merchants) picker->addItem(store, merchantPickerName(merchant), merchantPickerId(merchant));
    // Adding the first item to an empty combo box makes it current, so no selection has to be set
    // as -1; findData also gives -1 for an id not in the list.
    picker->setCurrentIndex(selected ? picker->findData(*selected) : -1);
    // activated fires for a user's choice, also of the entry already current, and not for
    // setCurrentIndex, so the preselection above is never reported.
    QObject::connect(picker, &QComboBox::activated, picker, [picker, onChosen = std::move(onChosen)](int index) {
        if (index >= 0 && onChosen) onChosen(picker->itemData(index).toString());
    });
    return picker;
}

}  // namespace tarvo
