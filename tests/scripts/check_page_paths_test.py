#!/usr/bin/env python3
"""The page path check on small trees: literals that spell a declared page, and declarations the table misses."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check_page_paths.py"
sys.dont_write_bytecode = True  # leave the source tree as checked out
sys.path.insert(0, str(SCRIPT.parent))
import check_page_paths as paths  # noqa: E402

DECLARATIONS = '''const AppPage zonesPage{.path = u"/zones"_s};
const AppPage shipmentDetailsPage{
    .path = u"/shipments/:id"_s,
};
const AppPage homePage{.path = u"/"_s};
'''
TABLE = "{zonesPage}, {shipmentDetailsPage}, {homePage},\n"

# (a line of some source file, whether it spells a page)
CASES = [
    ('go(u"/zones"_s);', True),
    ('go(u"/zones?tab=1#top"_s);', True),
    ('go(u"/shipments/"_s + id);', True),
    ('go(u"/shipments/42"_s);', True),
    ('go(u"/shipments"_s);', True),
    ('go(u"/"_s);', True),
    ('go(u"/zonesx"_s);', False),
    ('go(u"/shipments/42/log"_s);', False),
    ('get(u"/api/v1/shipments"_s);', False),
    ('url.startsWith(u"//"_s);', False),
    ('// go(u"/zones"_s);', False),
    ('/* "/zones" */ int x = 0;', False),
    ("text.replace(u'\"', u\"/zones\"_s);", True),  # a quote character starts no text
]


def tree(folder, source_line, table=TABLE):
    root = Path(folder)
    files = {
        "app/features/shipment/presentation/shipment_pages.cpp": DECLARATIONS,
        "app/shell/routes/public_and_desk_routes.cpp": table,
        "app/features/shipment/presentation/screens/s.cpp": f"void f() {{\n    {source_line}\n}}\n",
    }
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)
    return root


class PagePathCheck(unittest.TestCase):
    def test_each_literal_is_judged_against_the_declared_paths(self):
        for line, flagged in CASES:
            with self.subTest(line=line), tempfile.TemporaryDirectory() as folder:
                findings = paths.check(tree(folder, line))
                if flagged:
                    [finding] = findings
                    self.assertTrue(finding.startswith("app/features/shipment/presentation/screens/s.cpp:2: "),
                                    finding)
                else:
                    self.assertEqual(findings, [])

    def test_a_declaration_the_table_names_never_or_twice_is_a_finding(self):
        for table, count in (("{zonesPage}, {homePage},\n", 0),
                             ("{zonesPage}, {shipmentDetailsPage, {{shipmentDetailsPage}}}, {homePage},\n", 2)):
            with self.subTest(table=table), tempfile.TemporaryDirectory() as folder:
                [finding] = paths.check(tree(folder, "int x = 0;", table))
                self.assertIn(f"shipmentDetailsPage (/shipments/:id) is named {count} times", finding)

    def test_the_run_fails_listing_the_findings(self):
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 'go(u"/zones"_s); go(u"/shipments/"_s + id);')
            result = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(len(result.stdout.splitlines()), 2)


if __name__ == "__main__":
    unittest.main()
