#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

namespace tarvo {

// The rules of the company form: the generated code, the colour, and each field's check (an empty text
// when the value passes, else the error in the interface language).

// Four characters drawn uniformly from A-Z and 0-9 by the system's secure random source.
QString randomCompanyCodeSuffix();
// Tests give their own suffix source; none restores the secure one.
using CompanyCodeSuffixSource = std::function<QString()>;
void setCompanyCodeSuffixSourceForTests(CompanyCodeSuffixSource source);
QString drawCompanyCodeSuffix();

// The name upper-cased, kept to A-Z and 0-9, its first six characters ("CO" under two), "-", the suffix.
QString companyCodeFromName(const QString& name, const QString& suffix);
// The subdomain a code gives: lower case, "_" as "-".
QString subdomainFromCode(const QString& code);
// "#RRGGBB" or "RRGGBB" as an opaque colour; nothing otherwise.
std::optional<quint32> tryParseHexColor(const QString& text);
// The colour field's text for a stored colour: the default unless it parses, upper-cased with "#".
QString colorFieldText(const std::optional<QString>& color);
// The colour the result carries: trimmed, upper-cased, "#" in front.
QString normalizedColor(const QString& text);
// The colour field after a change: six bare hex digits become "#" and the digits upper-cased.
std::optional<QString> completedColorText(const QString& text);
// The tenant host of a subdomain ("company" when empty) under the platform's tenant base domain.
QString companyHost(const QString& subdomain);

// The current interface language, whatever view asks.
QString requiredFieldCheck(const QString& text);
QString companyCodeCheck(const QString& text);
QString subdomainCheck(const QString& text);
QString customDomainCheck(const QString& text);
QString brandColorCheck(const QString& text);
QString supportPhoneCheck(const QString& text);
QString adminEmailCheck(const QString& text);
QString adminPasswordCheck(const QString& text);

}  // namespace tarvo
