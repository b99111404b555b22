#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct PaperSizeOption;

// The texts of the print options form, in the current interface language.
namespace print_options_texts {

QString dialogTitle(int waybills);
QString waybillCount(int waybills);
// One line of the paper list: the format's label and its size.
QString paperItem(const PaperSizeOption& option);
// The format's own hint, nothing when it has none.
std::optional<QString> ownHint(const PaperSizeOption& option);
// The printing hint of the format, or the general one when it has none (unknown formats read as A4).
QString hint(const QString& paperSize);
// How a multi-up sheet fills with these copies; nothing for a format that prints one waybill a page.
std::optional<QString> sheetFilling(const QString& paperSize, int copies);
QString pagesGenerated(int pages);

}  // namespace print_options_texts

}  // namespace tarvo
