#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a temporary folder and checks the package itself: the licence
# statement and changelog where Debian looks for them, no maintainer scripts (nothing in it is for ldconfig),
# and a description dpkg shows within 80 columns.
set -euo pipefail
build=$1

work=$(mktemp -d "${TMPDIR:-/tmp}/zentaro-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
debs=("$work"/out/zentaro_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no zentaro_*.deb" >&2; exit 1; }
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"

doc=$work/root/usr/share/doc/zentaro
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file does not name GPL-3+"
version=$(dpkg-deb -f "$deb" Version)
changelog=$(gzip -dc "$doc/changelog.Debian.gz") || fail "changelog.Debian.gz is no gzip file"
[[ $changelog == "zentaro ($version) "* ]] || fail "the changelog's first entry is not version $version"
# gzip -n leaves the time stamp at zero (bytes 5-8), so the same sources give the same package.
[[ $(od -An -tu4 -j4 -N4 "$doc/changelog.Debian.gz" | tr -d ' ') == 0 ]] || fail "the changelog carries a time stamp"

for script in preinst postinst prerm postrm triggers; do
  [[ ! -e $work/control/$script ]] || fail "the package has a $script: $(cat "$work/control/$script")"
done
if private=$(find "$work/root/usr/lib" -maxdepth 2 -name '*.so*' | grep .); then
  fail "libraries where ldconfig looks: $private"
fi

while IFS= read -r line; do
  ((${#line} < 80)) || fail "description line of ${#line} columns: $line"
done < <(dpkg-deb -f "$deb" Description)

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "checked $(basename "$deb")"
