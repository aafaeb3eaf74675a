#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix (and once more through DESTDIR), checks what is there and that
# nothing of it points back into the build or source tree, and runs the installed programs from there with
# an environment that knows nothing of the build.
set -euo pipefail
build=$1
source=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/zentaro-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" --strip >/dev/null

expected=(
  bin/vobrel bin/vobrel-widgets bin/vobrel-today bin/zentaro
  share/zentaro/sounds/click.wav
  share/applications/vobrel.desktop share/applications/vobrel-widgets.desktop share/applications/vobrel-today.desktop
  share/metainfo/org.example.zentaro.Zentaro.metainfo.xml
  share/icons/hicolor/scalable/apps/vobrel.svg
  share/man/man1/zentaro.1.gz share/man/man1/vobrel.1.gz share/man/man1/vobrel-widgets.1.gz share/man/man1/vobrel-today.1.gz
  share/man/man8/vobrel-search.8.gz
  share/bash-completion/completions/zentaro
  share/doc/zentaro/copyright share/doc/zentaro/changelog.Debian.gz
  libexec/vobrel-search
  share/gnome-shell/search-providers/org.example.zentaro.Zentaro.search-provider.ini
  share/dbus-1/services/org.example.zentaro.Zentaro.SearchProvider.service
  share/krunner/dbusplugins/org.example.zentaro.Zentaro.desktop
)
for size in 16 22 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/vobrel.png"); done
for file in "${expected[@]}"; do
  [[ -s $prefix/$file ]] || fail "not installed: $file"
done
for program in bin/vobrel bin/vobrel-widgets bin/vobrel-today bin/zentaro libexec/vobrel-search; do
  [[ -x $prefix/$program ]] || fail "not executable: $program"
done
grep -q '^MimeType=.*x-scheme-handler/vobrel;' "$prefix/share/applications/vobrel.desktop" ||
  fail "the app's entry does not register the vobrel links"
# The launcher's actions open the app on the links it routes.
for link in vobrel://new-calculation vobrel://history vobrel://settings; do
  grep -qx "Exec=vobrel $link" "$prefix/share/applications/vobrel.desktop" || fail "no launcher action opens $link"
done
grep -qx 'Actions=show-calculator;' "$prefix/share/applications/vobrel-today.desktop" ||
  fail "the Today panel's entry has no \"Show Calculator\""

# The bus starts the search service from where it was installed.
grep -qx "Exec=$prefix/libexec/vobrel-search" "$prefix/share/dbus-1/services/org.example.zentaro.Zentaro.SearchProvider.service" ||
  fail "the search service's bus file does not name the installed program"

# Nothing installed names the folders it was built from.
for tree in "$build" "$source"; do
  if matches=$(grep -rlF -- "$tree" "$prefix"); then fail "refers to $tree: $matches"; fi
done

# The validators of the desktop, where this machine has them.
if command -v desktop-file-validate >/dev/null; then
  for entry in "$prefix"/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  done
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
    fail "appstreamcli validate: $(appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml 2>&1)"
fi

# DESTDIR puts the same tree under a staging folder.
DESTDIR=$work/stage cmake --install "$build" --prefix /opt/zentaro >/dev/null
for file in bin/zentaro share/applications/vobrel.desktop share/zentaro/sounds/click.wav; do
  [[ -s $work/stage/opt/zentaro/$file ]] || fail "DESTDIR: not staged: $file"
done

# The installed programs, with a shared folder, home and runtime folder of their own.
mkdir -m 0700 "$work/home" "$work/group" "$work/runtime"
installed() {
  env -i HOME="$work/home" PATH=/usr/bin:/bin LANG=C.UTF-8 ZENTARO_GROUP_DIR="$work/group" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software timeout 60 "$@"
}
expect() {
  local what=$1 wanted=$2 got=$3
  [[ $got == "$wanted" ]] || fail "$what: wanted '$wanted', got '$got'"
}

expect "zentaro eval 1+2" 3 "$(installed "$prefix/bin/zentaro" eval 1+2)"
expect "zentaro press 4 × 5" $'4×5\t20' "$(installed "$prefix/bin/zentaro" press 4 × 5)"
expect "the app's display" $'4×5\t20' "$(printf 'display\n' | installed "$prefix/bin/vobrel" --test-control)"
expect "vobrel-widgets place" 0 "$(installed "$prefix/bin/vobrel-widgets" place large >/dev/null; echo $?)"
windows=$(printf 'windows\n' | installed "$prefix/bin/vobrel-widgets" --test-control)
[[ $windows == *large* ]] || fail "the installed widget host shows no large widget: '$windows'"
expect "the Today panel's display" '4 × 5' "$(printf 'display\n' | installed "$prefix/bin/vobrel-today" --test-control | cut -f1)"

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "installed into $prefix and ran from there"
