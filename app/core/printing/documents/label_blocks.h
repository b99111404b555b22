#pragma once

#include "core/printing/documents/document_text.h"
#include "core/printing/documents/label_sizes.h"

#include <QtCore/QStringList>

namespace tarvo {

// A label-and-value line: the grey label in a fixed column at the start side, the bold value wrapping in
// the rest (cut after `maxLines` when given).
pdf::BlockPtr labelLine(const DocumentText& text, const QString& label, const QString& value, const LabelSizes& sizes,
                        int maxLines = 0);
// A titled box of lines with a light grey border.
pdf::BlockPtr labelSection(const DocumentText& text, const QString& title, std::vector<pdf::BlockPtr> lines,
                           const LabelSizes& sizes);
// Places to sign side by side in equal widths: a space, a signing line and the caption under it.
pdf::BlockPtr signatureRow(const DocumentText& text, const QStringList& captions);

}  // namespace tarvo
