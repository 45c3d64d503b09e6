#!/usr/bin/env python3
"""Makes the numbers and names the program and its page share, from the one
table that holds them (page_names.json): the program's header, and the
page's script, which defines the global MoonshadeNames. The tests' page has
its elements' testing roles as well (--testing).

usage: page_names.py TABLE header OUTPUT.h
       page_names.py TABLE script OUTPUT.js [--testing]
"""
import json
import re
import sys
import textwrap

WIDTH = 100
NAME = re.compile(r"^[a-z][A-Za-z0-9]*$")
DOM_ID = re.compile(r"^[a-z][a-z0-9-]*$")
CPP_NAME = re.compile(r"^k[A-Z][A-Za-z0-9]*$")


def fail(message):
    sys.exit("page_names.py: " + message)


def about(text):
    return " ".join(text) if isinstance(text, list) else text


def comment(text, indent=""):
    return [indent + "// " + line
            for line in textwrap.wrap(about(text), WIDTH - len(indent) - 3)]


def cpp_name(prefix, name):
    return prefix + name[0].upper() + name[1:]


def check(table):
    """Fails on a table the two sides could read differently."""
    seen = set()
    for enum in table["enums"]:
        values = [v[0] for v in enum["values"]]
        if len(set(values)) != len(values):
            fail("%s names a value twice" % enum["name"])
        for v in values:
            if not NAME.match(v):
                fail("%s.%s is not a name both sides can use" % (enum["name"], v))
            name = cpp_name(enum["prefix"], v)
            if name in seen:
                fail("%s is defined twice" % name)
            seen.add(name)
    ids = set()
    for e in table["elements"]:
        if not DOM_ID.match(e["id"]) or e["id"] in ids:
            fail("element id %r is not a new DOM id" % e["id"])
        if not CPP_NAME.match(e["cpp"]) or e["cpp"] in seen:
            fail("%s is not a new C++ name" % e["cpp"])
        if not (set(e) <= {"id", "cpp", "about", "roles", "testing"}):
            fail("element %s has fields no side reads: %s" % (e["id"], sorted(set(e) - {
                "id", "cpp", "about", "roles", "testing"})))
        ids.add(e["id"])
        seen.add(e["cpp"])


def header(table):
    out = ["// Made at build time by hosts/web/page_names.py from hosts/web/page_names.json,",
           "// which the page's script is made from as well: the numbers and names the",
           "// program and its page share.",
           "#pragma once",
           "",
           "#include <string_view>",
           "#include <utility>",
           ""]
    for enum in table["enums"]:
        out += comment(enum["about"])
        out.append("enum %s {" % enum["name"])
        for number, (value, note) in enumerate(enum["values"]):
            line = "  %s = %d," % (cpp_name(enum["prefix"], value), number)
            out.append(line + ("  // " + note if note else ""))
        out.append("};")
        if "names" in enum:
            out.append("inline constexpr std::pair<std::string_view, %s> %s[] = {"
                       % (enum["name"], enum["names"]))
            for value, _ in enum["values"]:
                out.append('    {"%s", %s},' % (value, cpp_name(enum["prefix"], value)))
            out.append("};")
        out.append("")
    out.append("// The DOM ids of the elements the page treats in a way of their own.")
    for e in table["elements"]:
        out += comment(e["about"])
        out.append('inline constexpr char %s[] = "%s";' % (e["cpp"], e["id"]))
    return "\n".join(out) + "\n"


def script(table, testing):
    names = {}
    for enum in table["enums"]:
        names[enum["js"]] = {v[0]: n for n, v in enumerate(enum["values"])}
    names["roles"] = {e["id"]: e["roles"] for e in table["elements"] if "roles" in e}
    if testing:
        names["testing"] = {e["id"]: e["testing"] for e in table["elements"] if "testing" in e}
    text = json.dumps(names, indent=2, ensure_ascii=False)
    return ("// Made at build time by page_names.py from page_names.json, which the\n"
            "// program's header is made from as well: the numbers and names the page\n"
            "// shares with the program, frozen.\n"
            "'use strict';\n\n"
            "const MoonshadeNames = (function freeze(o) {\n"
            "  Object.values(o).forEach(function (v) { if (typeof v === 'object') freeze(v); });\n"
            "  return Object.freeze(o);\n"
            "})(%s);\n" % text)


def main():
    args = sys.argv[1:]
    testing = "--testing" in args
    args = [a for a in args if a != "--testing"]
    if len(args) != 3 or args[1] not in ("header", "script") or (testing and args[1] != "script"):
        sys.exit(__doc__)
    with open(args[0], encoding="utf-8") as f:
        table = json.load(f)
    check(table)
    text = header(table) if args[1] == "header" else script(table, testing)
    with open(args[2], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
