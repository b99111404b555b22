#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"
#include "framework/view/view.h"

namespace tarvo {

// Authentication: the header format, the scopes table (anchor "api-keys"), the security notice and the
// call to open the console, whose parts stand in a row from 600 wide.
class AuthSection : public View {
    Q_OBJECT
public:
    explicit AuthSection(DocsPageContext context, QWidget* parent = nullptr);
};

// A table of fixed columns over rows of widgets, with a header row, scrolling sideways when narrow.
QWidget* docsTable(const QString& key, const QList<QPair<QString, QString>>& headings, const QList<int>& widths,
                   const QList<QList<QWidget*>>& rows);

}  // namespace tarvo
