#pragma once

#include "shell/frame/shell_context.h"

#include <QtWidgets/QWidget>

namespace tarvo {

// The dark navigation column of the frame: the company's identity (and, as the pull-out drawer, the
// user), the quick workspace of staff, the role's sections, the assistant tiles, the language row, the
// appearance row (drawer only) and the footer with display scale, lab, password, privacy and sign-out.
// It keeps no state: the frame builds it afresh with every change.
class SecondaryDrawer : public QWidget {
    Q_OBJECT
public:
    enum class Form { sidebar, drawer };

    SecondaryDrawer(const ShellContext& context, const ShellActions& actions, Form form, QWidget* parent = nullptr);

    // The quick workspace is for staff outside seller mode; its settlements tile for admins and owners
    // working in a company.
    static bool showsQuickWorkspace(const ShellContext& context);
    static bool showsSettlementsShortcut(const ShellContext& context);

private:
    QWidget* buildHeader(const ShellContext& context, Form form);
    QWidget* buildQuickWorkspace(const ShellContext& context, const ShellActions& actions);
    QWidget* buildSections(const ShellContext& context, const ShellActions& actions, Form form);
    QWidget* buildLanguageRow(const ShellContext& context);
    QWidget* buildThemeRow(const ShellContext& context);
    QWidget* buildFooter(const ShellContext& context, const ShellActions& actions);
};

}  // namespace tarvo
