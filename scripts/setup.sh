#!/bin/sh
# Installs the Debian packages the build and the tests need, only when
# some are missing; with --checks also those that check an installation and
# the Debian package (scripts/check-install.sh); with --web those that build
# the page and test it in a browser, and then the browser tests' node
# packages (tests/web/node_modules: their browser driver and the page's
# linter) when they are not there yet; with --lint node and those packages
# only. As root it runs apt-get; otherwise it names what to install and fails.
set -eu

# The build: the compiler, Qt with its language tools (lupdate, lrelease),
# the icon's drawing into pictures, the manual pages and Python (the browser
# platform's table of translations is made from the catalogue). The next line is for
# the tests of the windows on a real X server under a window manager: the
# server, the window manager, the user's clicks and keys, and the X library
# the tests ask the server with. clang, its runtime libraries and llvm are for
# the fuzzing build (libFuzzer, the sanitizers, llvm-profdata and llvm-cov);
# the program itself is built with the default compiler. locales holds the
# definitions the renderer's tests make a Greek C-library locale from.
PACKAGES="build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools
qt6-tools-dev qt6-l10n-tools librsvg2-bin help2man python3
libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
fonts-dejavu-core fonts-dejavu-extra clang-format
xvfb openbox xdotool libxcb1-dev
clang libclang-rt-dev llvm locales"

node_packages=no
for option in "$@"; do
  case "$option" in
    # The desktop entry's, the AppStream entry's and the package's checkers.
    --checks) PACKAGES="$PACKAGES desktop-file-utils appstream lintian" ;;
    # The page's compiler and its fonts' cutter (fontTools), the browser its
    # tests run in, and node with npm
    # for the tests' client of the browser (puppeteer-core). A node that
    # comes with its own npm needs no npm package.
    --web)
      node_packages=yes
      PACKAGES="$PACKAGES emscripten chromium nodejs python3-fonttools"
      command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
      ;;
    # The linter of the page's scripts (ESLint, from tests/web's lock file).
    --lint)
      node_packages=yes
      PACKAGES="$PACKAGES nodejs"
      command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
      ;;
    *) echo "usage: $0 [--checks] [--web] [--lint]" >&2; exit 2 ;;
  esac
done

# The browser tests' node packages, as the lock file has them, installed
# by whoever runs this; the browser is the system's, nothing is downloaded
# besides the packages.
web_packages() {
  [ "$node_packages" = yes ] || return 0
  dir="$(dirname "$0")/../tests/web"
  # Installed already, and from the lock file as it is now.
  if [ -f "$dir/node_modules/.package-lock.json" ] &&
     [ ! "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    return 0
  fi
  echo "Installing the browser tests' node packages in tests/web"
  if ! (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error); then
    echo "npm ci in tests/web failed" >&2
    exit 1
  fi
}

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  web_packages
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "moonshade needs these Debian packages:$missing" >&2
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 1
fi

# The package manager's progress goes to a log; on failure its end is shown.
log="${TMPDIR:-/tmp}/moonshade-setup.log"
echo "Installing:$missing"
echo "(this takes a few minutes the first time; details in $log)"
export DEBIAN_FRONTEND=noninteractive
# shellcheck disable=SC2086
if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing; } >"$log" 2>&1; then
  tail -n 20 "$log" >&2
  echo "Installing the packages failed; the whole log is $log" >&2
  exit 1
fi
echo "Installed."
web_packages
