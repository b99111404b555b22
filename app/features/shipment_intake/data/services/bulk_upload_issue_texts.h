#pragma once

#include <QtCore/QString>

namespace tarvo::bulkupload {

// The composed texts of the upload's row issues, in the interface language in force.

// "Unreadable number: 2.5" for a cell whose number would read as another one.
QString unreadableNumberMessage(const QString& value);

}  // namespace tarvo::bulkupload
