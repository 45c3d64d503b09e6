#!/usr/bin/env python3
"""Makes the page one file that opens from file:// (from a USB stick, say):
the style sheet with its fonts, the program built as a single script with
its WebAssembly inside, the page's own scripts and the icon, all in the HTML.
Without the manifest and the service worker: a page from file:// cannot be
installed, and keeps no files.

usage: single_file.py WEB_DIR SINGLE_SCRIPT OUTPUT_NAME
"""
import base64
import os
import re
import sys


def data_url(path, mime):
    with open(path, "rb") as f:
        return "data:%s;base64,%s" % (mime, base64.b64encode(f.read()).decode("ascii"))


def inline_script(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # Nothing in the script may end the element early.
    return "<script>\n%s\n</script>" % text.replace("</script", "<\\/script")


def main():
    web, script, output = sys.argv[1], sys.argv[2], sys.argv[3]
    with open(os.path.join(web, "index.html"), encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(web, "moonshade.css"), encoding="utf-8") as f:
        css = f.read()
    css = re.sub(r'url\("(fonts/[^"]+\.woff)"\)',
                 lambda m: 'url("%s")' % data_url(os.path.join(web, m.group(1)), "font/woff"),
                 css)
    replacements = {
        '<link rel="stylesheet" href="moonshade.css">': "<style>\n%s</style>" % css,
        '<link rel="icon" href="moonshade.svg" type="image/svg+xml">':
            '<link rel="icon" href="%s">' % data_url(os.path.join(web, "moonshade.svg"),
                                                     "image/svg+xml"),
        '<script src="moonshade.js"></script>':
            inline_script(script),
    }
    # The page's own scripts (its toolkit, the names it shares with the
    # program, the tests' hooks in their page), each where it was.
    for name in re.findall(r'<script src="([A-Za-z0-9_.-]+\.js)"></script>', page):
        if name not in ("moonshade.js", "offline.js"):
            replacements['<script src="%s"></script>' % name] = \
                inline_script(os.path.join(web, name))
    for line in ('<link rel="manifest" href="moonshade.webmanifest">\n',
                 '<meta name="theme-color" content="#2f4f86">\n',
                 '<script src="offline.js"></script>\n'):
        replacements[line] = ""
    for old, new in replacements.items():
        if old not in page:
            sys.exit("single_file.py: %s is not in index.html" % old)
        page = page.replace(old, new)
    with open(os.path.join(web, output), "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
