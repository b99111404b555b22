#pragma once

#include <QtCore/QString>

namespace tarvo {

enum class AppGlyph;

// What the courier approval page shows for a join-request status ("pending", "approved", "rejected",
// "signed_out", "error", anything else), in the interface language.
struct CourierApprovalStatusView {
    AppGlyph mark;
    quint32 colour;
    QString headline;
    QString message;
    QString primaryLabel;
};

// The company name and the rejection reason are used trimmed; blank ones fall back to the fixed texts.
CourierApprovalStatusView courierApprovalStatusView(const QString& status, const QString& companyName,
                                                    const QString& rejectionReason);

}  // namespace tarvo
