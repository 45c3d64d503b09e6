#!/usr/bin/env python3
"""Makes a page's index.html from hosts/web/index.html: as it is for the
page itself, and for the tests' page with their script of hooks loaded
right after the page's toolkit (--script NAME).

usage: page_index.py INDEX OUTPUT [--script NAME]
"""
import sys

TOOLKIT = '<script src="moonshade_page.js"></script>\n'


def main():
    args = sys.argv[1:]
    if len(args) not in (2, 4) or (len(args) == 4 and args[2] != "--script"):
        sys.exit(__doc__)
    with open(args[0], encoding="utf-8") as f:
        page = f.read()
    if page.count(TOOLKIT) != 1:
        sys.exit("page_index.py: %s loads the toolkit not once as %r" % (args[0], TOOLKIT))
    if len(args) == 4:
        page = page.replace(TOOLKIT, TOOLKIT + '<script src="%s"></script>\n' % args[3])
    with open(args[1], "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
