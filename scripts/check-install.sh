#!/bin/sh
# Checks the installation as a packager makes it: installs into a scratch
# root, validates the desktop entry and the AppStream entry there, checks
# that the icon and the manual pages are there, runs the desktop entry's
# command and the installed renderer from the scratch root; then builds the
# Debian package and runs lintian on it (an error or a warning fails).
set -eu
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}

./scripts/setup.sh --checks
root=$(mktemp -d "${TMPDIR:-/tmp}/moonshade-root.XXXXXX")
trap 'rm -rf "$root"' EXIT

make install BUILD="$BUILD" PREFIX=/usr DESTDIR="$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
for file in usr/bin/moonshade usr/bin/moonshade-render \
            usr/share/icons/hicolor/scalable/apps/moonshade.svg \
            usr/share/icons/hicolor/48x48/apps/moonshade.png \
            usr/share/man/man1/moonshade.1.gz usr/share/man/man1/moonshade-render.1.gz \
            usr/share/doc/moonshade/copyright; do
  [ -e "$root/$file" ] || { echo "not installed: /$file" >&2; exit 1; }
done

# The menu's command is the installed program.
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$root"/usr/share/applications/*.desktop)
"$root/usr/bin/$command" --help >/dev/null
QT_QPA_PLATFORM=offscreen "$root"/usr/bin/moonshade-render --summary

make package BUILD="$BUILD"
lintian --fail-on error,warning "$BUILD"/moonshade_*.deb
echo "installation and package: checked"
