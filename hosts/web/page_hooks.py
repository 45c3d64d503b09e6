#!/usr/bin/env python3
"""Fails when the page carries any of the hooks of the tests' page: the
names the browser tests and the benchmark reach the page and the program
by (page_testing.js, page_testing_library.js and the program's testing
exports). Each must be found in the tests' page, so that a name renamed
there without its entry here cannot slip through unchecked.

usage: page_hooks.py PAGE_DIR TESTS_PAGE_DIR
"""
import os
import sys

# Distinct enough that the page has no other use for them.
HOOKS = [
    "moonshadeTesting",       # the tests' object on the page's window
    "page_testing",           # the tests' script
    "ms_testing_",            # the program's testing exports and page functions
    "ms_bench_",              # the benchmark's exports
    "hash-calls",             # the address's key that asks for hashing
    "callHashes",
    "firstPictureMs",
    "presentMs",
    "lastPresentAt",
    "readyAt",
    "preparedAt",
    "copiedLinks",
    "benchRedisplay",
    "benchClassroom",
]


def found(folder):
    """Each hook's name -> the files of `folder` that hold it."""
    where = {hook: [] for hook in HOOKS}
    count = 0
    for root, _, names in os.walk(folder):
        for name in sorted(names):
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                data = f.read()
            count += 1
            for hook in HOOKS:
                if hook.encode("utf-8") in data:
                    where[hook].append(os.path.relpath(path, folder))
    if count == 0:
        sys.exit("page_hooks.py: %s has no files" % folder)
    return where


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, tests_page = sys.argv[1], sys.argv[2]
    faults = []
    for hook, files in found(page).items():
        if files:
            faults.append("the page carries the tests' %s in %s" % (hook, ", ".join(files)))
    for hook, files in found(tests_page).items():
        if not files:
            faults.append("the tests' page has no %s: is it still a hook?" % hook)
    for fault in faults:
        print("page_hooks.py: " + fault, file=sys.stderr)
    if faults:
        sys.exit(1)


if __name__ == "__main__":
    main()
