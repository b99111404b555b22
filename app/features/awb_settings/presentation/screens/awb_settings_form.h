#pragma once

#include "core/models/awb_config.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the label settings form holds: the texts as typed and, in `chosen`, the paper, style and display
// flags as picked, over the company fields and layout object carried from the loaded record.
struct AwbSettingsForm {
    static constexpr int minRandomLength = 4;
    static constexpr int maxRandomLength = 20;

    AwbConfig chosen;
    QString logoUrl;
    QString footerText;
    QString templateName = u"default"_s;
    QString awbPrefix = u"TRV"_s;
    QString randomLength = u"8"_s;
    QString defaultCopies = u"1"_s;
    QString labelNotes;

    // The form a loaded record starts; the creation values without one.
    static AwbSettingsForm from(const std::optional<AwbConfig>& loaded);

    // A new record of the form under that id: blank texts take their defaults (the footer is kept as
    // typed), unreadable numbers 8 and 1; the merchant and company phone are dropped, the company
    // fields and the layout object kept.
    AwbConfig toConfig(const QString& id) const;
    // A whole number from 4 to 20 (localized digits read as ASCII).
    static bool isValidRandomLength(const QString& text);
    // The trimmed text read as a whole number, localized digits included.
    static std::optional<int> wholeNumber(const QString& text);

    QString effectivePrefix() const;
    QString effectiveTemplateName() const;
    // The copies the summary shows: the field, else the loaded record's, else 1.
    int copiesShown(const std::optional<AwbConfig>& loaded) const;
    // How many of the fifteen display flags are on.
    int shownFieldCount() const;
};

}  // namespace tarvo
