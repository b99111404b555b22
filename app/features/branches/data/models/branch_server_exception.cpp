/*
 * Carries a branch failure's code, message and details, and builds its text form once, at
 * construction, so that what() can hand out a stored string without throwing.
 */
#include "features/branches/data/models/branch_server_exception.h"

namespace tarvo {

// whatText_ has to stay declared after code_ and message_, because toString() reads both while the
// members are being initialised.
BranchServerException::BranchServerException(QString code, QString message, std::optional<QString> details)
    : code_(std::move(code)),
      message_(std::move(message)),
      details_(std::move(details)),
      whatText_(toString().toStdString()) {}

QString BranchServerException::toString() const { return u"BranchServerException("_s + code_ + u"): "_s + message_; }

const char* BranchServerException::what() const noexcept { return whatText_.c_str(); }

}  // namespace tarvo
