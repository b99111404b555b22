/*
 * Builds the icon anew on each call from a PNG in the Qt resources.
 */
#include "core/widgets/brand/program_icon.h"

#include <QtGui/QIcon>

namespace tarvo {

QIcon programIcon() { return QIcon(u":/assets/icons/program_icon.png"_s); }

}  // namespace tarvo
