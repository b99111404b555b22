#pragma once

#include <QtCore/QString>

namespace tarvo {

struct PaperSizeOption;

// The texts of the print preview page, in the current interface language.
namespace print_preview_texts {

QString accessibleTitle(const QString& title);
QString formatChip(const PaperSizeOption& option);
QString sizeCaption(const PaperSizeOption& option);
QString copiesChip(int copies);
QString perWaybillCaption();
QString pagesChip(int pages);
QString printerKindCaption(const PaperSizeOption& option);
// The format's hint, or the general scaling advice of the preview.
QString hint(const PaperSizeOption& option);
QString downloaded();
QString downloadFailed();

}  // namespace print_preview_texts

}  // namespace tarvo
