#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// The two legal documents of the product.
enum class LegalDocument { privacy, terms };

struct LegalSection {
    QString heading;
    QString body;
};

// A document's sections in one language; both languages have the same sections in the same order,
// each written for its own readers.
QList<LegalSection> legalSections(LegalDocument document, bool isEn);

}  // namespace tarvo
