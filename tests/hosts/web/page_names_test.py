#!/usr/bin/env python3
"""page_names.py: the header and the page's script made from the table
agree on every number and id, the tests' roles reach only the tests'
script, and a table the two sides could read differently is refused.

usage: page_names_test.py PAGE_NAMES_PY PAGE_NAMES_JSON
"""
import copy
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

GENERATOR, TABLE = sys.argv[1], sys.argv[2]


def run(table, *what):
    """page_names.py on `table`: its exit status, error text and output."""
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "table.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(table, f)
        out = os.path.join(d, "out")
        done = subprocess.run([sys.executable, GENERATOR, path, what[0], out, *what[1:]],
                              capture_output=True, text=True)
        text = ""
        if done.returncode == 0:
            with open(out, encoding="utf-8") as f:
                text = f.read()
        return done.returncode, done.stderr, text


def script_names(text):
    """The object page_names.js freezes into MoonshadeNames."""
    return json.loads(re.search(r"\}\)\((\{.*\})\);\s*$", text, re.S).group(1))


def header_enums(text):
    """Each enum of the header: its constants and their numbers."""
    enums = {}
    for name, body in re.findall(r"enum (\w+) \{(.*?)\};", text, re.S):
        enums[name] = {k: int(v) for k, v in re.findall(r"(k\w+) = (\d+),", body)}
    return enums


class PageNames(unittest.TestCase):
    def setUp(self):
        with open(TABLE, encoding="utf-8") as f:
            self.table = json.load(f)

    def test_the_header_and_the_script_agree(self):
        status, err, header = run(self.table, "header")
        self.assertEqual(status, 0, err)
        status, err, script = run(self.table, "script")
        self.assertEqual(status, 0, err)
        enums, names = header_enums(header), script_names(script)
        for enum in self.table["enums"]:
            js = names[enum["js"]]
            cpp = enums[enum["name"]]
            self.assertEqual(len(js), len(cpp), enum["name"])
            for value, number in js.items():
                constant = enum["prefix"] + value[0].upper() + value[1:]
                self.assertEqual(cpp.get(constant), number, "%s.%s" % (enum["name"], value))
        for e in self.table["elements"]:
            self.assertIn('inline constexpr char %s[] = "%s";' % (e["cpp"], e["id"]), header)
            self.assertEqual(names["roles"].get(e["id"]), e.get("roles"), e["id"])

    def test_testing_roles_only_in_the_tests_script(self):
        _, _, page = run(self.table, "script")
        _, _, tests = run(self.table, "script", "--testing")
        self.assertNotIn("testing", script_names(page))
        testing = {e["id"]: e["testing"] for e in self.table["elements"] if "testing" in e}
        self.assertTrue(testing, "the table has no testing roles to look for")
        self.assertEqual(script_names(tests)["testing"], testing)
        for roles in testing.values():
            for role in roles:
                self.assertNotIn(role, page)

    def test_tables_read_differently_are_refused(self):
        def twice(t):
            t["enums"][0]["values"].append(list(t["enums"][0]["values"][0]))

        def clash(t):
            t["elements"][0]["cpp"] = t["enums"][0]["prefix"] + "Form"

        def bad_id(t):
            t["elements"][0]["id"] = "Form Intro"

        def same_id(t):
            t["elements"][1]["id"] = t["elements"][0]["id"]

        def unread(t):
            t["elements"][0]["role"] = {"fixed": True}

        def not_a_name(t):
            t["enums"][1]["values"][0][0] = "click-me"

        cases = {"a value named twice": (twice, "twice"),
                 "an element's constant that is an enum's": (clash, "not a new C++ name"),
                 "an id that is not a DOM id": (bad_id, "not a new DOM id"),
                 "two elements of one id": (same_id, "not a new DOM id"),
                 "a field no side reads": (unread, "no side reads"),
                 "a value that is no name in JavaScript": (not_a_name, "not a name")}
        for name, (spoil, says) in cases.items():
            with self.subTest(name):
                table = copy.deepcopy(self.table)
                spoil(table)
                status, err, _ = run(table, "header")
                self.assertNotEqual(status, 0)
                self.assertIn(says, err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
