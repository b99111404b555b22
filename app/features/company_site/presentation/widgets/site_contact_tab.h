#pragma once

class QWidget;

namespace tarvo {

class CompanySiteEditorFields;
class SiteFormChecks;

// The editor's Contact tab: phone, WhatsApp, e-mail, address, working hours and the four links, in
// that order, their checks kept in `checks`.
QWidget* siteContactTab(CompanySiteEditorFields& fields, SiteFormChecks& checks);

}  // namespace tarvo
