#!/usr/bin/env python3
"""Makes the page's service worker from sw.js.in: the files it keeps, as
they are named in the page's folder, and a version made from their
contents, so that a build that changes any of them replaces the cache.

usage: service_worker.py WEB_DIR TEMPLATE OUTPUT FILE...
"""
import hashlib
import json
import os
import sys


def main():
    web, template, output = sys.argv[1], sys.argv[2], sys.argv[3]
    files = sorted(set(os.path.relpath(os.path.abspath(f), os.path.abspath(web)).replace(os.sep, "/")
                       for f in sys.argv[4:]))
    digest = hashlib.sha256()
    for name in files:
        path = os.path.join(web, name)
        if name.startswith("..") or not os.path.isfile(path):
            sys.exit("service_worker.py: %s is not a file of %s" % (name, web))
        digest.update(name.encode("utf-8") + b"\0")
        with open(path, "rb") as f:
            data = f.read()
        digest.update(len(data).to_bytes(8, "little") + data)
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for mark in ("@VERSION@", "@FILES@"):
        if mark not in text:
            sys.exit("service_worker.py: %s is not in %s" % (mark, template))
    text = text.replace("@VERSION@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(files, indent=2))
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
