#!/usr/bin/env python3
"""Checks the include rules between the layers and names every include that breaks one.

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


def feature_part(parts, part):
    """The feature's name when the app-relative parts lie in features/<name>/<part>/, else None."""
    if len(parts) > 3 and parts[0] == "features" and parts[2] == part:
        return parts[1]
    return None


def is_providers(parts):
    """True for the app-relative parts of a file in features/<name>/presentation/providers/."""
    return len(parts) > 4 and parts[0] == "features" and parts[2:4] == ("presentation", "providers")


def is_shell(parts):
    return parts[:2] in {("core", "router"), ("core", "presentation")} or (
        len(parts) == 1 and parts[0].startswith("app_entry."))


def app_violation(file_parts, target_parts, name):
    """Why an include of the app breaks a rule, or None."""
    if file_parts[0] == "framework" and target_parts and target_parts[0] in {"core", "features"}:
        return "the framework includes nothing of core or features"
    presented = target_parts and feature_part(target_parts, "presentation")
    if presented and not is_shell(file_parts) and file_parts[:2] != ("features", presented) and not (
            file_parts[0] == "features" and is_providers(target_parts)):
        return "only the shell and the feature itself include a feature's presentation (other features its providers)"
    if feature_part(file_parts, "data"):
        if presented or (target_parts and target_parts[:2] == ("core", "widgets")) or re.match(r"QtWidgets(/|$)", name):
            return "a feature's data includes no widget and no presentation"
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
