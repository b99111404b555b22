#!/usr/bin/env python3
"""Checks the include rules between the layers and names every include that breaks one.

The rules, for includes that resolve to a file of the tree:
- The framework includes nothing of core or features.
- The text tables (l10n) include nothing of core or features.
- Core includes nothing of features, except the shell: core/router, core/presentation and the app entry
  (app/app_entry.*), which builds every feature's screens and joins them.
- A feature includes of another feature only its data/ (records, repositories, services) and its
  presentation/providers/ (providers and controllers, the feature's public face); never its screens,
  widgets or anything else under it.
- A feature's data includes no widget (core/widgets, QtWidgets) and no presentation, its own or another's.
- The host includes of the app only the platform plug-in interfaces and the app entry.

Usage: check_layering.py [source-root]. Exits 1 after listing the offending includes as
"file:line: include (rule)", 0 when there are none.
"""
import os
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}


def resolve(source, name, quoted, search):
    """The file an include names, or None for one outside the tree (Qt, the standard library, generated)."""
    folders = ([source.parent] if quoted else []) + search
    for folder in folders:
        candidate = Path(os.path.normpath(folder / name))
        if candidate.is_file():
            return candidate
    return None


def parts_under(path, folder):
    try:
        return path.relative_to(folder).parts
    except ValueError:
        return None


def feature_area(parts):
    """(feature, area) for app-relative parts in features/<name>/: area "data", "providers" for
    presentation/providers/, "presentation" for anything else; None outside the features."""
    if len(parts) < 3 or parts[0] != "features":
        return None
    if parts[2] == "data":
        return parts[1], "data"
    if parts[2:4] == ("presentation", "providers") and len(parts) > 4:
        return parts[1], "providers"
    return parts[1], "presentation"


def is_shell(parts):
    return parts[:2] in {("core", "router"), ("core", "presentation")} or (
        len(parts) == 1 and parts[0].startswith("app_entry."))


def app_violation(file_parts, target_parts, name):
    """Why an include of the app breaks a rule, or None."""
    target = feature_area(target_parts) if target_parts else None
    if file_parts[0] == "framework" and target_parts and target_parts[0] in {"core", "features"}:
        return "the framework includes nothing of core or features"
    if file_parts[0] == "l10n" and target_parts and target_parts[0] in {"core", "features"}:
        return "the text tables include nothing of core or features"
    if file_parts[0] == "core" and target and not is_shell(file_parts):
        return "core outside the shell includes nothing of features"
    source = feature_area(file_parts)
    if source and source[1] == "data":
        if (target and target[1] != "data") or (target_parts and target_parts[:2] == ("core", "widgets")) or \
                re.match(r"QtWidgets(/|$)", name):
            return "a feature's data includes no widget and no presentation"
    if source and target and source[0] != target[0] and target[1] == "presentation":
        return "a feature includes of another only its data and its providers"
    return None


def host_violation(target_parts):
    """Why an include of the app from the host breaks the rule, or None."""
    if target_parts is None or target_parts[:2] == ("framework", "platform") or target_parts == ("app_entry.h",):
        return None
    return "the host includes only the platform plug-in interfaces and the app entry of the app"


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def check(root):
    app, host = root / "app", root / "host"
    findings = []
    for folder, search in ((app, [app]), (host, [host, app])):
        for source in sources(folder):
            lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, name = match.group(1) == '"', match.group(2)
                target = resolve(source, name, quoted, search)
                target_parts = parts_under(target, app) if target else None
                if folder == app:
                    reason = app_violation(source.relative_to(app).parts, target_parts, name)
                elif target and parts_under(target, host) is None:
                    reason = host_violation(target_parts)
                else:
                    reason = None
                if reason:
                    shown = f'"{name}"' if quoted else f"<{name}>"
                    findings.append(f"{source.relative_to(root)}:{number}: {shown} ({reason})")
    return findings


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    findings = check(root)
    for finding in findings:
        print(finding)
    if findings:
        print(f"layering: {len(findings)} include(s) break the rules", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
