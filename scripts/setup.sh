#!/bin/sh
# Installs the Debian packages the build and the tests need, only when
# some are missing; with --checks also those that check an installation and
# the Debian package (scripts/check-install.sh). As root it runs apt-get;
# otherwise it names what to install and fails.
set -eu

# The build: the compiler, Qt with its language tools (lupdate, lrelease),
# the icon's drawing into pictures and the manual pages. The next line is for
# the tests of the windows on a real X server under a window manager: the
# server, the window manager, the user's clicks and keys, and the X library
# the tests ask the server with. clang, its runtime libraries and llvm are for
# the fuzzing build (libFuzzer, the sanitizers, llvm-profdata and llvm-cov);
# the program itself is built with the default compiler.
PACKAGES="build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools
qt6-tools-dev qt6-l10n-tools librsvg2-bin help2man
libgl-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
fonts-dejavu-core fonts-dejavu-extra clang-format
xvfb openbox xdotool libxcb1-dev
clang libclang-rt-dev llvm"

# The desktop entry's, the AppStream entry's and the package's checkers.
if [ "${1:-}" = "--checks" ]; then
  PACKAGES="$PACKAGES desktop-file-utils appstream lintian"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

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
