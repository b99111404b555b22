#pragma once

#include <QtCore/QString>
#include <span>

namespace tarvo {

// One row of a fixed table of bilingual texts keyed by a backend code.
struct CodedText {
    const char16_t* code;
    const char16_t* ar;
    const char16_t* en;

    QString text(bool isEn) const { return QString::fromUtf16(isEn ? en : ar); }
};

// The row whose code is exactly `code` (case-sensitive), else nullptr.
inline const CodedText* findCodedText(std::span<const CodedText> table, const QString& code) {
    for (const CodedText& row : table)
        if (code == QStringView(row.code)) return &row;
    return nullptr;
}

}  // namespace tarvo
