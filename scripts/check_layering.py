#!/usr/bin/env python3
"""Checks the include rules between the layers and the size of folders, and names every offence.

The layers, lowest first: the framework, the text tables (l10n), core, the features in their declared
order (app/features/features.txt), and the application's assembly (app/shell and the app entry). For
includes that resolve to a file of the tree:
- The framework includes nothing of core, the features or the assembly; nor do the text tables.
- Core includes nothing of the features or the assembly.
- A feature includes only features declared before it in the order, so no two include each other; of
  those only their data/ (records, repositories, services) and presentation/providers/ (providers and
  controllers), never their screens, widgets or anything else; and nothing of the assembly.
- A feature's data includes no widget (core/widgets, QtWidgets) and no presentation, its own or another's.
- The assembly (app/shell, app/app_entry.*) may include every layer.
- The host includes of the app only the platform plug-in interfaces and the app entry.
Every feature folder is declared in the order and every declared feature has a folder. No folder of the
tree holds more than 60 files.

Usage: check_layering.py [source-root]. Exits 1 after listing the offences, an include as
"file:line: include (rule)", a folder as "folder: (rule)"; 0 when there are none.
"""
import os
import re
import subprocess
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp"}
ORDER_FILE = Path("app/features/features.txt")
FOLDER_LIMIT = 60
# Folders the size rule passes over: build output and what git ignores are not walked either.
SKIPPED_FOLDERS = {".git", "node_modules"}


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


def read_order(root):
    """The declared features, lowest first, as {name: position}; raises ValueError on a malformed line."""
    order = {}
    path = root / ORDER_FILE
    if not path.is_file():
        return order
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        name, colon, purpose = text.partition(":")
        if not colon or not re.fullmatch(r"[a-z0-9_]+", name) or not purpose.strip():
            raise ValueError(f"{ORDER_FILE}:{number}: a line is 'name: what the feature is for'")
        if name in order:
            raise ValueError(f"{ORDER_FILE}:{number}: {name} is declared twice")
        order[name] = len(order)
    return order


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


def layer(parts):
    if parts[0] == "shell" or (len(parts) == 1 and parts[0].startswith("app_entry.")):
        return "assembly"
    return parts[0]


def app_violation(file_parts, target_parts, name, order):
    """Why an include of the app breaks a rule, or None."""
    if not target_parts:
        source = feature_area(file_parts)
        if source and source[1] == "data" and re.match(r"QtWidgets(/|$)", name):
            return "a feature's data includes no widget and no presentation"
        return None
    source_layer, target_layer = layer(file_parts), layer(target_parts)
    if source_layer == "assembly":
        return None
    if source_layer == "framework" and target_layer in {"core", "features", "assembly"}:
        return "the framework includes nothing of core, the features or the assembly"
    if source_layer == "l10n" and target_layer in {"core", "features", "assembly"}:
        return "the text tables include nothing of core, the features or the assembly"
    if source_layer == "core" and target_layer in {"features", "assembly"}:
        return "core includes nothing of the features or the assembly"
    source, target = feature_area(file_parts), feature_area(target_parts)
    if source and target_layer == "assembly":
        return "a feature includes nothing of the assembly"
    if source and source[1] == "data":
        if (target and target[1] != "data") or target_parts[:2] == ("core", "widgets"):
            return "a feature's data includes no widget and no presentation"
    if source and target and source[0] != target[0]:
        mine, theirs = order.get(source[0]), order.get(target[0])
        if mine is not None and theirs is not None and theirs > mine:
            return f"a feature includes only features below it: {target[0]} comes after {source[0]}"
        if target[1] == "presentation":
            return "a feature includes of another only its data and its providers"
    return None


def host_violation(target_parts):
    """Why an include of the app from the host breaks the rule, or None."""
    if target_parts is None or target_parts[:2] == ("framework", "platform") or target_parts == ("app_entry.h",):
        return None
    return "the host includes only the platform plug-in interfaces and the app entry of the app"


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def include_findings(root, order):
    app, host = root / "app", root / "host"
    findings = []
    for folder, search in ((app, [app]), (host, [host, app])):
        if not folder.is_dir():
            continue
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
                    reason = app_violation(source.relative_to(app).parts, target_parts, name, order)
                elif target and parts_under(target, host) is None:
                    reason = host_violation(target_parts)
                else:
                    reason = None
                if reason:
                    shown = f'"{name}"' if quoted else f"<{name}>"
                    findings.append(f"{source.relative_to(root)}:{number}: {shown} ({reason})")
    return findings


def order_findings(root, order):
    features = root / "app" / "features"
    present = {p.name for p in features.iterdir() if p.is_dir()} if features.is_dir() else set()
    findings = [f"app/features/{name}: (not declared in {ORDER_FILE})" for name in sorted(present - set(order))]
    findings += [f"app/features/{name}: (declared in {ORDER_FILE} without a folder)"
                 for name in sorted(set(order) - present)]
    return findings


def tree_files(root):
    """The files of the tree: those git tracks and the untracked ones it does not ignore, else every file."""
    try:
        listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others", "--exclude-standard"],
                                capture_output=True, text=True, check=True).stdout.splitlines()
        if listed:
            return [Path(line) for line in listed if (root / line).is_file()]
    except (OSError, subprocess.CalledProcessError):
        pass
    return [p.relative_to(root) for p in root.rglob("*")
            if p.is_file() and not SKIPPED_FOLDERS.intersection(p.relative_to(root).parts)]


def folder_findings(root):
    counts = {}
    for path in tree_files(root):
        counts[path.parent] = counts.get(path.parent, 0) + 1
    return [f"{folder.as_posix()}: ({count} files: no folder holds more than {FOLDER_LIMIT})"
            for folder, count in sorted(counts.items()) if count > FOLDER_LIMIT]


def check(root):
    root = Path(root)
    try:
        order = read_order(root)
    except ValueError as error:
        return [str(error)]
    return order_findings(root, order) + include_findings(root, order) + folder_findings(root)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    findings = check(root)
    for finding in findings:
        print(finding)
    if findings:
        print(f"layering: {len(findings)} offence(s) against the rules", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
