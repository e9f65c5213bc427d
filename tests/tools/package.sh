#!/bin/sh
# The Debian package: made by cpack, checked by lintian (no error and no
# warning), installed into a scratch root with its own package database,
# the demo played from there, then removed with nothing left behind.
# Usage: package.sh BUILDDIR
set -eu
build=$1
command -v dpkg > /dev/null && command -v cpack > /dev/null || { echo "no dpkg or cpack: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
# Debian's own checks: stripped programs, compressed manual pages, the
# copyright file and change log, a description and a maintainer.
if command -v lintian > /dev/null; then
  lintian --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; exit 1; }
  if grep -E '^[EW]: ' "$work/lintian.log"; then exit 1; fi
else
  no_lintian=yes
fi
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
dpkg() { command dpkg --root="$root" --force-not-root --force-bad-path --force-depends --log=/dev/null "$@"; }
dpkg -i "$deb" > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
for f in usr/bin/plyx usr/bin/plyx-inspect usr/bin/plyx-gamewriter usr/share/man/man1/plyx.1.gz \
         usr/share/doc/plyx/copyright usr/share/doc/plyx/changelog.gz \
         usr/share/man/man1/plyx-inspect.1.gz usr/share/man/man5/plyx-gamewriter.5.gz \
         usr/share/plyx/hollow/HOLLOW.DA1 usr/share/plyx/hollow/hollow.game; do
  [ -e "$root/$f" ] || [ -e "$root/${f%.gz}" ] || { echo "the package lacks $f"; exit 1; }
done
# The installed plyx names the installed demo, and plays it.
"$root/usr/bin/plyx" > "$work/usage" || true
grep -qx "To play the demo adventure: plyx $root/usr/share/plyx/hollow/HOLLOW" "$work/usage" || { cat "$work/usage"; exit 1; }
printf '\nn\nlook\n' | "$root/usr/bin/plyx" --plain --no-delay --seed 1 "$root/usr/share/plyx/hollow/HOLLOW" > "$work/play"
grep -q 'Grass grows long around a leaning oak' "$work/play" || { cat "$work/play"; exit 1; }
"$root/usr/bin/plyx-inspect" --check "$root/usr/share/plyx/hollow/HOLLOW" > /dev/null
dpkg -r plyx > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
left=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o \( -type f -o -type l \) -print)
[ -z "$left" ] || { echo "left after removal:"; echo "$left"; exit 1; }
if [ "${no_lintian:-}" = yes ]; then echo "lintian is not installed (apt-get install lintian): skipped"; exit 77; fi
echo ok
