#pragma once

#include "core/utils/json.h"
#include "features/platform/data/models/inter_company_records.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The reason of a transfer's rejection: a two-line field and Reject; gives the trimmed text, possibly
// empty, and nothing when cancelled or closed.
QCoro::Task<std::optional<QString>> promptRejectionReason(QWidget* context);

// The send form of a transfer to one of the partners (their "id", "name" and "code"); its fields are
// checked when sending, and it gives the draft only once every field passes and a carrier is chosen.
// Nothing when cancelled or closed.
QCoro::Task<std::optional<InterCompanyTransferDraft>> promptTransfer(QWidget* context, QList<Json> partners);
// The required checks of the send form, in the interface language; empty when the text passes.
QString transferRequiredCheck(const QString& text);
QString transferPhoneCheck(const QString& text);
// The amount and the weight: blank passes (it keeps its default), else it must read as a number.
QString transferAmountCheck(const QString& text);
QString transferWeightCheck(const QString& text);

// The news that two companies are now linked, with Done.
QCoro::Task<> showCompaniesLinked(QWidget* context);

}  // namespace tarvo
