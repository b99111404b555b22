/*
 * Converts between a stored label configuration and the texts a person edits. from() spreads a
 * record into strings, and toConfig() trims, parses and fills in defaults to make a record again.
 * Range checking stands apart in isValidRandomLength(), so a caller that stores the result has to
 * call it first.
 */
#include "features/awb_settings/presentation/screens/awb_settings_form.h"

#include "core/utils/localized_digits.h"
#include "features/awb_settings/presentation/screens/awb_display_flags.h"

namespace tarvo {

namespace {

// Text of spaces alone counts as none, while " TRV " gives "TRV".
std::optional<QString> awbFormTrimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

// Absent optional texts become empty strings, which toConfig() turns back into absent ones, so an
// unset logo or note stays unset.
AwbSettingsForm AwbSettingsForm::from(const std::optional<AwbConfig>& loaded) {
    AwbSettingsForm form;
    if (!loaded) return form;
    form.chosen = *loaded;
    form.logoUrl = loaded->companyLogoUrl.value_or(QString());
    form.footerText = loaded->footerText.value_or(QString());
    form.templateName = loaded->templateName;
    form.awbPrefix = loaded->awbPrefix;
    form.randomLength = QString::number(loaded->awbRandomLength);
    form.defaultCopies = QString::number(loaded->defaultCopies);
    form.labelNotes = loaded->labelNotes.value_or(QString());
    return form;
}

// Empty text, "2.5" and numbers too large for an int give no value rather than 0, so callers can
// choose their own fallback.
std::optional<int> AwbSettingsForm::wholeNumber(const QString& text) {
    bool ok = false;
    const int value = normalizeLocalizedDigits(text.trimmed()).toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// Both ends count: "4" and "20" pass, "3" and "21" do not.
bool AwbSettingsForm::isValidRandomLength(const QString& text) {
    const std::optional<int> length = wholeNumber(text);
    return length && *length >= minRandomLength && *length <= maxRandomLength;
}

QString AwbSettingsForm::effectivePrefix() const { return awbFormTrimmedOrNone(awbPrefix).value_or(u"TRV"_s); }

QString AwbSettingsForm::effectiveTemplateName() const {
    return awbFormTrimmedOrNone(templateName).value_or(u"default"_s);
}

AwbConfig AwbSettingsForm::toConfig(const QString& id) const {
    AwbConfig config;
    config.id = id;
    config.companyId = chosen.companyId;
    config.companyName = chosen.companyName;
    config.companyCode = chosen.companyCode;
    config.companyLogoUrl = awbFormTrimmedOrNone(logoUrl);
    config.paperSize = chosen.paperSize;
    if (!footerText.trimmed().isEmpty()) config.footerText = footerText;
    config.templateName = effectiveTemplateName();
    config.awbPrefix = effectivePrefix();
    // The fallback is for unreadable text alone: "abc" gives 8, but "2" stays 2.
    config.awbRandomLength = wholeNumber(randomLength).value_or(8);
    config.defaultCopies = wholeNumber(defaultCopies).value_or(1);
    config.labelNotes = awbFormTrimmedOrNone(labelNotes);
    config.layoutStyle = chosen.layoutStyle;
    // Each table entry points to a bool member of AwbConfig; a flag left out of the table would
    // not be carried over from chosen.
    for (const AwbDisplayFlag& flag : awbDisplayFlags()) config.*flag.field = chosen.*flag.field;
    config.visualLayout = chosen.visualLayout;
    return config;
}

int AwbSettingsForm::copiesShown(const std::optional<AwbConfig>& loaded) const {
    if (const std::optional<int> copies = wholeNumber(defaultCopies)) return *copies;
    return loaded ? loaded->defaultCopies : 1;
}

int AwbSettingsForm::shownFieldCount() const {
    int count = 0;
    for (const AwbDisplayFlag& flag : awbDisplayFlags()) count += chosen.*flag.field ? 1 : 0;
    return count;
}

}  // namespace tarvo
