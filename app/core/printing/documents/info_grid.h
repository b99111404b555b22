#pragma once

#include "core/printing/documents/document_text.h"

namespace tarvo {

// A light grey panel 245 points wide: the label in small type over the value in bold.
pdf::BlockPtr infoCell(const DocumentText& text, const QString& label, const QString& value);
// Panels one after another from the start side, wrapping into further rows, 8 points apart.
pdf::BlockPtr infoGrid(std::vector<pdf::BlockPtr> cells);

}  // namespace tarvo
