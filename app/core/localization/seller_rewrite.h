#pragma once

class QString;

namespace tarvo {

// Courier wording rewritten as carrier wording, in both languages: whole phrases first, then every
// Arabic and English word for courier, keeping the courier application's own names.
QString rewriteForSeller(const QString& text);

}  // namespace tarvo
