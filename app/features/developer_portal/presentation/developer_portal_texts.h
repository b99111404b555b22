#pragma once

#include <QtCore/QString>

namespace tarvo {

// The documentation's texts that carry a value, in the interface language.
namespace docs_texts {
QString anchorLinkTooltip(const QString& id);
QString anchorLinkCopied(const QString& id);
QString endpointPathCopied(const QString& path);
QString codeCopied(const QString& title);
QString responseTitle(const QString& status);
QString example(const QString& value);
QString apiReferenceTitle(int count);
QString searchResultsHeader(int count);
QString noSearchResults(const QString& query);
}  // namespace docs_texts

}  // namespace tarvo
