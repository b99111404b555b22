#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QComboBox;

namespace tarvo {

// A merchant row's name in the pickers: its "store_name" when the row has one (even empty), else its
// "full_name", else "تاجر من غير اسم".
QString merchantPickerName(const Json& merchant);
// A row's "id" in its text form ("" when missing).
QString merchantPickerId(const Json& merchant);

// The merchant drop-down of the money pages: one entry per row in the list's order, named as above and
// cut with an ellipsis, valued by the row's id, the given one selected (none: no entry). `onChosen`
// gets the id of the entry the user picks.
QComboBox* merchantPicker(const QString& key, const QList<Json>& merchants, const std::optional<QString>& selected,
                          std::function<void(const QString&)> onChosen);

}  // namespace tarvo
