/*
 * Keeps one argument list for the whole process, empty until it is set; readers get their own
 * copy.
 */
#include "core/config/entry_arguments.h"

namespace tarvo {
namespace {
QStringList& storedArguments() {
    static QStringList arguments;
    return arguments;
}
}  // namespace

QStringList entryArguments() { return storedArguments(); }
void setEntryArguments(const QStringList& arguments) { storedArguments() = arguments; }

}  // namespace tarvo
