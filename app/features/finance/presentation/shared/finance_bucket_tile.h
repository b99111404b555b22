#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "features/money/data/models/finance_bucket.h"

namespace tarvo {

class ThemedText;

// One action of the finance home in a card of its own: the count on a tinted square, the bucket's title
// and subtitle and a forward chevron; red for a critical bucket, blue otherwise. A tap opens the bucket's
// page in place of the current one.
class FinanceBucketTile : public AppSectionCard {
    Q_OBJECT
public:
    explicit FinanceBucketTile(FinanceBucket bucket, QWidget* parent = nullptr);

    const FinanceBucket& bucket() const { return bucket_; }
    quint32 tone() const;
    // The chevron's icon name: right in English, left in Arabic.
    const QString& chevron() const { return chevron_; }

private:
    FinanceBucket bucket_;
    QString chevron_;
};

}  // namespace tarvo
