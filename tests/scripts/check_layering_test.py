#!/usr/bin/env python3
"""The layering check on small trees: one include a case, named with file:line when it breaks a rule.

The rules (scripts/check_layering.py): the framework includes nothing of core or features; core includes
nothing of features outside the shell (core/router, core/presentation, the app entry); a feature includes
of another feature only its data/ and its presentation/providers/; a feature's data includes no widget and
no presentation; the host includes of the app only the platform plug-ins and the app entry.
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
    "app/l10n/seller_wording_tables.h",
    "app/features/support/assistant/smart_assistant.h",
    "host/plugins/qt_audio_player.h",
]

# (file, include, the rule it breaks or None)
CASES = [
    ("app/framework/state/a.h", '"core/utils/json.h"', "framework"),
    ("app/framework/state/a.cpp", '"../../features/shipment/data/models/shipment.h"', "framework"),
    ("app/framework/state/a.h", '"framework/async/serial_queue.h"', None),
    ("app/l10n/t.cpp", '"core/utils/json.h"', "l10n"),
    ("app/l10n/t.cpp", '"features/shipment/data/models/shipment.h"', "l10n"),
    ("app/l10n/t.cpp", '"l10n/seller_wording_tables.h"', None),
    ("app/core/localization/l.cpp", '"l10n/seller_wording_tables.h"', None),
    # Core outside the shell: not even a feature's records or providers.
    ("app/core/widgets/w.cpp", '"features/shipment/presentation/widgets/shipment_card.h"', "core"),
    ("app/core/widgets/w.cpp", '"features/shipment/data/models/shipment.h"', "core"),
    ("app/core/services/s.cpp", '"../../features/shipment/data/models/shipment.h"', "core"),
    ("app/core/providers/p.cpp", '"features/auth/presentation/providers/auth_providers.h"', "core"),
    ("app/core/utils/u.cpp", '"core/utils/json.h"', None),
    # The shell builds and joins every feature.
    ("app/core/router/r.cpp", '"features/shipment/presentation/widgets/shipment_card.h"', None),
    ("app/core/presentation/p.cpp", '"features/shipment/presentation/widgets/shipment_card.h"', None),
    ("app/core/presentation/shell/p.cpp", '"features/auth/presentation/providers/auth_providers.h"', None),
    ("app/app_entry.cpp", '"features/shipment/presentation/widgets/shipment_card.h"', None),
    # Another feature is reached through its data and its providers only.
    ("app/features/auth/presentation/p.cpp", '"features/shipment/presentation/widgets/shipment_card.h"', "feature"),
    ("app/features/auth/presentation/screens/s.cpp",
     '"features/shipment/presentation/screens/shipment_management_screen.h"', "feature"),
    ("app/features/auth/presentation/screens/s.cpp", '"features/support/assistant/smart_assistant.h"', "feature"),
    ("app/features/auth/presentation/screens/s.cpp",
     '"features/shipment/presentation/providers/shipment_controller.h"', None),
    ("app/features/auth/presentation/screens/s.cpp", '"features/shipment/data/models/shipment.h"', None),
    ("app/features/shipment/presentation/screens/s.cpp",
     '"features/shipment/presentation/widgets/shipment_card.h"', None),
    # A feature's data: no widget, no presentation.
    ("app/features/shipment/data/models/m.h", '"core/widgets/buttons/app_button.h"', "data"),
    ("app/features/shipment/data/repositories/r.cpp", "<QtWidgets/QLabel>", "data"),
    ("app/features/shipment/data/repositories/r.cpp",
     '"features/shipment/presentation/widgets/shipment_card.h"', "data"),
    ("app/features/shipment/data/repositories/r.cpp",
     '"features/shipment/presentation/providers/shipment_controller.h"', "data"),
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
    "core": "core outside the shell includes nothing of features",
    "feature": "a feature includes of another only its data and its providers",
    "data": "a feature's data includes no widget",
    "host": "the host includes only",
}


def run_check(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)


class LayeringCheck(unittest.TestCase):
    def test_each_include_is_judged_by_its_rule(self):
        for file, include, rule in CASES:
            with self.subTest(file=file, include=include), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                for path in TREE:
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text("#pragma once\n")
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

    def test_the_run_fails_listing_every_offending_include(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            source = root / "app/framework/view/v.h"
            source.parent.mkdir(parents=True)
            (root / "app/core/utils").mkdir(parents=True)
            (root / "app/core/utils/json.h").write_text("")
            (root / "app/core/utils/other.h").write_text("")
            source.write_text('#include "core/utils/json.h"\n#include <memory>\n  #  include "core/utils/other.h"\n')
            result = run_check(root)
            self.assertEqual(result.returncode, 1)
            self.assertEqual([line.split(" ")[0] for line in result.stdout.splitlines()],
                             ["app/framework/view/v.h:1:", "app/framework/view/v.h:3:"])

    def test_the_tree_keeps_the_rules_until_core_includes_a_feature(self):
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


if __name__ == "__main__":
    unittest.main()
