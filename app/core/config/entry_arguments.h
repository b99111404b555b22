#pragma once

#include <QtCore/QStringList>

namespace tarvo {

// The program's command-line arguments, without the program name, as the host handed them over.
QStringList entryArguments();
void setEntryArguments(const QStringList& arguments);

}  // namespace tarvo
