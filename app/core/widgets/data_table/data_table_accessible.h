#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tarvo {

// The accessible node of a PremiumDataTable also holds the widgets its rows carry (a row's buttons and
// menu), in row order: a table view's cells have no children, so without it assistive technology never
// reaches them. Installed once, by the first table.
QAccessibleInterface* dataTableAccessibleFactory(const QString& className, QObject* object);

}  // namespace tarvo
