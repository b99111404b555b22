#pragma once

#include "core/utils/format_error.h"

namespace tarvo {

// Why a file could not be read as a workbook. The message says it in words a user can act on.
class WorkbookReadError : public FormatError {
public:
    enum class Reason {
        notAWorkbook,  // not an .xlsx archive (another format, or not an archive at all)
        encrypted,     // protected with a password
        tooLarge,      // more entries, cells or bytes than the reader takes
        damaged,       // an archive or part that cannot be read
    };

    WorkbookReadError(Reason reason, const QString& detail);
    ~WorkbookReadError() override;

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace tarvo
