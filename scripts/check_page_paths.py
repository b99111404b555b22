#!/usr/bin/env python3
"""Checks that the application's page paths are written only in the page declarations.

A page is declared once, in a features/<name>/presentation/<name>_pages.cpp (or core/router/*_pages.cpp)
file, as `const AppPage name{.path = u"/..."_s, ...}`; everything else reaches it through the
declaration or a route builder. Names every string literal outside the declarations that spells a
declared path, one of its parameter-filled forms or a leading part of one ("/shipments/" + id), and
every declaration the route table does not name exactly once (areas are named by the list of areas).

Usage: check_page_paths.py [source-root]. Exits 1 after listing the findings as "file:line: reason",
0 when there are none.
"""
import re
import sys
from pathlib import Path

DECLARATION = re.compile(r'const AppPage (\w+)\{\s*\.path = u"([^"]*)"_s')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
SOURCE_SUFFIXES = {".h", ".cpp"}
# The route table's rows, and the list of areas.
TABLE_FILES = ["app/shell/routes/public_and_desk_routes.cpp", "app/shell/routes/administration_and_finance_routes.cpp",
               "app/shell/routes/app_routes.cpp"]


def is_declaration_file(path):
    return path.name.endswith("_pages.cpp")


def without_comments(text):
    """The text with comments and character literals blanked (line breaks kept), string literals whole."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif text[i] == '"':
            match = LITERAL.match(text, i)
            end = match.end() if match else i + 1
            out.append(text[i:end])
            i = end
        elif text[i] == "'":
            end = i + 1
            while end < n and text[end] != "'":
                end += 2 if text[end] == "\\" else 1
            out.append("' '")  # a character is no page, and a quote in one starts no text
            i = end + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def segments(path):
    return [part for part in path.split("/") if part]


def fits(literal_parts, pattern_parts):
    return len(literal_parts) == len(pattern_parts) and all(
        expected.startswith(":") or expected == given for given, expected in zip(literal_parts, pattern_parts))


def spells_a_page(literal, patterns):
    """True when a literal is a declared path, a location of one, or a leading part of one."""
    if not literal.startswith("/"):
        return False
    path = re.split(r"[?#]", literal, maxsplit=1)[0]
    parts = segments(path)
    if not parts:
        return path == "/" and "/" in patterns  # "//" and the like are no page
    for pattern in patterns:
        expected = segments(pattern)
        if fits(parts, expected) or (parts and len(parts) < len(expected) and fits(parts, expected[:len(parts)])):
            return True
    return False


def declarations(app):
    found = []
    for source in sorted(app.rglob("*_pages.cpp")):
        for match in DECLARATION.finditer(source.read_text(encoding="utf-8")):
            found.append((source, match.group(1), match.group(2)))
    return found


def check(root):
    app = root / "app"
    declared = declarations(app)
    patterns = [path for _, _, path in declared]
    findings = []
    for source in sorted(p for p in app.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file()):
        if is_declaration_file(source):
            continue
        text = without_comments(source.read_text(encoding="utf-8", errors="replace"))
        for match in LITERAL.finditer(text):
            if spells_a_page(match.group(1), patterns):
                line = text.count("\n", 0, match.start()) + 1
                findings.append(f'{source.relative_to(root)}:{line}: "{match.group(1)}" (a page path outside its '
                                f"declaration: use the declaration or a route builder)")
    table = "\n".join(without_comments((root / name).read_text(encoding="utf-8"))
                      for name in TABLE_FILES if (root / name).is_file())
    for source, name, path in declared:
        named = len(re.findall(rf"\b{name}\b", table))
        if named != 1:
            findings.append(f"{source.relative_to(root)}: {name} ({path}) is named {named} times by the route "
                            f"table and the areas, not once")
    return findings


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    findings = check(root)
    for finding in findings:
        print(finding)
    if findings:
        print(f"page paths: {len(findings)} finding(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
