#pragma once

#include <QtCore/QString>

namespace tarvo {

// The folder the application library was loaded from, where the modules it opens at their first use
// lie beside it; empty when the system cannot tell.
QString appLibraryFolder();

}  // namespace tarvo
