#!/usr/bin/env python3
"""The layering check on small trees: one include a case, named with file:line when it breaks a rule.

The rules (scripts/check_layering.py): the framework and the text tables include nothing of core, the
features or the assembly; core includes nothing of the features or the assembly; a feature includes only
features declared before it in app/features/features.txt, of them only data/ and presentation/providers/,
and nothing of the assembly; a feature's data includes no widget and no presentation; the assembly
(app/shell, the app entry) includes everything; the host includes of the app only the platform plug-ins
and the app entry. Every feature folder is declared and no folder holds more than 60 files.
"""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "check_layering.py"
sys.dont_write_bytecode = True  # leave the source tree as checked out
sys.path.insert(0, str(SCRIPT.parent))
import check_layering as layering  # noqa: E402

ORDER = "auth: who signs in\nshipment: the shipment records\nsupport: help for users\n"

# Files every tree has, so that includes resolve as in the real one.
TREE = [
    "app/app_entry.h",
    "app/core/utils/json.h",
    "app/core/widgets/buttons/app_button.h",
    "app/core/router/app_routes.h",
    "app/framework/async/serial_queue.h",
    "app/framework/platform/audio_plugin.h",
    "app/framework/state/provider.h",
    "app/features/auth/data/models/auth_user.h",
    "app/features/auth/presentation/providers/auth_providers.h",
    "app/features/shipment/data/models/shipment.h",
    "app/features/shipment/presentation/providers/shipment_controller.h",
    "app/features/shipment/presentation/screens/shipment_management_screen.h",
    "app/features/shipment/presentation/widgets/shipment_card.h",
    "app/features/support/assistant/smart_assistant.h",
    "app/l10n/seller_wording_tables.h",
    "app/shell/routes/page_routes.h",
    "host/plugins/qt_audio_player.h",
]

SHIPMENT_CARD = '"features/shipment/presentation/widgets/shipment_card.h"'
SHIPMENT_RECORD = '"features/shipment/data/models/shipment.h"'
SHIPMENT_CONTROLLER = '"features/shipment/presentation/providers/shipment_controller.h"'

# (file, include, the rule it breaks or None)
CASES = [
    ("app/framework/state/a.h", '"core/utils/json.h"', "framework"),
    ("app/framework/state/a.cpp", '"../../features/shipment/data/models/shipment.h"', "framework"),
    ("app/framework/state/a.cpp", '"shell/routes/page_routes.h"', "framework"),
    ("app/framework/state/a.h", '"framework/async/serial_queue.h"', None),
    ("app/l10n/t.cpp", '"core/utils/json.h"', "l10n"),
    ("app/l10n/t.cpp", SHIPMENT_RECORD, "l10n"),
    ("app/l10n/t.cpp", '"l10n/seller_wording_tables.h"', None),
    ("app/core/localization/l.cpp", '"l10n/seller_wording_tables.h"', None),
    # Core: not even a feature's records or providers, nor the assembly; its router headers included.
    ("app/core/widgets/w.cpp", SHIPMENT_CARD, "core"),
    ("app/core/widgets/w.cpp", SHIPMENT_RECORD, "core"),
    ("app/core/services/s.cpp", '"../../features/shipment/data/models/shipment.h"', "core"),
    ("app/core/providers/p.cpp", '"features/auth/presentation/providers/auth_providers.h"', "core"),
    ("app/core/router/r.cpp", SHIPMENT_CARD, "core"),
    ("app/core/presentation/p.cpp", '"shell/routes/page_routes.h"', "core"),
    ("app/core/utils/u.cpp", '"core/router/app_routes.h"', None),
    # The assembly builds and joins every feature.
    ("app/shell/routes/r.cpp", SHIPMENT_CARD, None),
    ("app/shell/frame/p.cpp", '"features/support/assistant/smart_assistant.h"', None),
    ("app/app_entry.cpp", SHIPMENT_CARD, None),
    ("app/app_entry.cpp", '"shell/routes/page_routes.h"', None),
    # A feature reaches an earlier feature through its data and its providers only, a later one never.
    ("app/features/support/presentation/s.cpp", SHIPMENT_CONTROLLER, None),
    ("app/features/support/presentation/s.cpp", SHIPMENT_RECORD, None),
    ("app/features/support/presentation/p.cpp", SHIPMENT_CARD, "feature"),
    ("app/features/support/presentation/s.cpp",
     '"features/shipment/presentation/screens/shipment_management_screen.h"', "feature"),
    ("app/features/auth/presentation/s.cpp", SHIPMENT_CONTROLLER, "order"),
    ("app/features/auth/data/repositories/r.cpp", SHIPMENT_RECORD, "order"),
    ("app/features/shipment/presentation/s.cpp", '"features/support/assistant/smart_assistant.h"', "order"),
    ("app/features/shipment/presentation/screens/s.cpp", SHIPMENT_CARD, None),
    ("app/features/shipment/presentation/screens/s.cpp", '"shell/routes/page_routes.h"', "assembly"),
    ("app/features/shipment/presentation/screens/s.cpp", '"core/router/app_routes.h"', None),
    # A feature's data: no widget, no presentation.
    ("app/features/shipment/data/models/m.h", '"core/widgets/buttons/app_button.h"', "data"),
    ("app/features/shipment/data/repositories/r.cpp", "<QtWidgets/QLabel>", "data"),
    ("app/features/shipment/data/repositories/r.cpp", SHIPMENT_CARD, "data"),
    ("app/features/shipment/data/repositories/r.cpp", SHIPMENT_CONTROLLER, "data"),
    ("app/features/shipment/data/repositories/r.cpp", '"features/auth/presentation/providers/auth_providers.h"',
     "data"),
    ("app/features/shipment/data/repositories/r.cpp", '"features/auth/data/models/auth_user.h"', None),
    ("app/features/shipment/data/repositories/r.cpp", '"core/utils/json.h"', None),
    ("app/features/shipment/data/repositories/r.cpp", "<QtCore/QString>", None),
    ("host/main.cpp", '"core/router/app_routes.h"', "host"),
    ("host/main.cpp", '"framework/state/provider.h"', "host"),
    ("host/plugins/p.h", '"framework/platform/audio_plugin.h"', None),
    ("host/main.cpp", '"app_entry.h"', None),
    ("host/main.cpp", '"plugins/qt_audio_player.h"', None),
    ("host/main.cpp", "<QtWidgets/QApplication>", None),
]

RULE_WORDS = {
    "framework": "the framework includes nothing",
    "l10n": "the text tables include nothing",
    "core": "core includes nothing of the features or the assembly",
    "feature": "a feature includes of another only its data and its providers",
    "order": "a feature includes only features below it",
    "assembly": "a feature includes nothing of the assembly",
    "data": "a feature's data includes no widget",
    "host": "the host includes only",
}


def run_check(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)


def small_tree(root, order=ORDER):
    for path in TREE:
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text("#pragma once\n")
    (root / "app/features/features.txt").write_text(order)


class LayeringCheck(unittest.TestCase):
    def test_each_include_is_judged_by_its_rule(self):
        for file, include, rule in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                small_tree(root)
                source = root / file
                source.parent.mkdir(parents=True, exist_ok=True)
                source.write_text(f"#pragma once\n\n#include {include}\n")
                findings = layering.check(root)
                if rule is None:
                    self.assertEqual(findings, [])
                else:
                    [finding] = findings
                    self.assertTrue(finding.startswith(f"{file}:3: {include} ("), finding)
                    self.assertIn(RULE_WORDS[rule], finding)

    def test_two_features_including_each_other_break_the_order_once(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            small_tree(root)
            (root / "app/features/auth/data/a.cpp").write_text(f"#include {SHIPMENT_RECORD}\n")
            (root / "app/features/shipment/data/s.cpp").write_text('#include "features/auth/data/models/auth_user.h"\n')
            [finding] = layering.check(root)
            self.assertTrue(finding.startswith("app/features/auth/data/a.cpp:1:"), finding)
            self.assertIn("shipment comes after auth", finding)

    def test_the_declared_order_matches_the_feature_folders(self):
        cases = [
            (ORDER + "hr: people\n", ["app/features/hr: (declared in app/features/features.txt without a folder)"]),
            ("auth: who signs in\nsupport: help\n", ["app/features/shipment: (not declared in app/features/features.txt)"]),
            (ORDER + "auth: again\n", ["app/features/features.txt:4: auth is declared twice"]),
            (ORDER + "support\n", ["app/features/features.txt:4: a line is 'name: what the feature is for'"]),
            ("# lowest first\n\n" + ORDER, []),
        ]
        for order, expected in cases:
            with self.subTest(order=order), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                small_tree(root, order)
                self.assertEqual(layering.check(root), expected)

    def test_a_folder_holds_at_most_sixty_files(self):
        for count, expected in ((60, []), (61, ["app/core/utils: (61 files: no folder holds more than 60)"])):
            with self.subTest(count=count), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                small_tree(root)
                for index in range(count - 1):  # json.h is already there
                    (root / f"app/core/utils/u{index}.h").write_text("#pragma once\n")
                self.assertEqual(layering.check(root), expected)

    def test_the_run_fails_listing_every_offending_include(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            small_tree(root)
            (root / "app/core/utils/other.h").write_text("")
            source = root / "app/framework/view/v.h"
            source.parent.mkdir(parents=True)
            source.write_text('#include "core/utils/json.h"\n#include <memory>\n  #  include "core/utils/other.h"\n')
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual([line.split(" ")[0] for line in result.stdout.splitlines()],
                             ["app/framework/view/v.h:1:", "app/framework/view/v.h:3:"])
            source.write_text("#include <memory>\n")
            self.assertEqual(run_check(root).returncode, 0)

    def test_the_tree_keeps_the_rules_until_one_is_broken(self):
        sources = shutil.ignore_patterns("*.qrc", "*.png", "*.webp", "*.svg", "*.wav", "*.ttf", "*.json")
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for part in ("app", "host"):
                shutil.copytree(ROOT / part, root / part, ignore=sources)
            self.assertEqual(layering.check(root), [])
            planted = root / "app/core/providers/region_providers.cpp"
            planted.write_text(planted.read_text() + '#include "features/shipment/data/models/shipment.h"\n')
            [finding] = layering.check(root)
            self.assertTrue(finding.startswith("app/core/providers/region_providers.cpp:"), finding)
            self.assertIn(RULE_WORDS["core"], finding)
            planted.write_text(planted.read_text().replace('#include "features/shipment/data/models/shipment.h"\n', ""))
            upward = root / "app/features/auth/data/repositories/auth_repository.cpp"
            upward.write_text(upward.read_text() + '#include "features/public_site/data/repositories/public_shipping_quote_repository.h"\n')
            [finding] = layering.check(root)
            self.assertIn("public_site comes after auth", finding)


if __name__ == "__main__":
    unittest.main()
