#pragma once

#include <QtCore/QString>

namespace tarvo {

struct DigitalCollection;

// The texts of a runsheet's digital collections under review, in the interface language in force.

// "InstaPay & Vodafone Cash Transfers (3)".
QString digitalCollectionsTitle(qsizetype count);
// "Pending", "Approved", "Rejected"; any other status as it came.
QString digitalCollectionStatusLabel(const QString& status);
// "InstaPay • 150.5 EGP"; any method but "instapay" is Vodafone Cash.
QString digitalCollectionHeadline(const DigitalCollection& item);
// "Ref: TX-9 • Status: Pending".
QString digitalCollectionDetailLine(const DigitalCollection& item);

}  // namespace tarvo
