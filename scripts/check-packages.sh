#!/usr/bin/env bash
# Checks that every header and shared library a build really used comes from a Debian package that
# scripts/install-deps.sh installs, from one of their dependencies, or from the base system. A package that
# is on this machine only because somebody installed it by hand would be missing on a fresh machine: the check
# names it and fails.
#   check-packages.sh [build folder] [--without PACKAGE]...   (--without: check as if PACKAGE were off the list)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build"
without=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --without) without+=("$2"); shift 2 ;;
    *) build_dir=$(cd "$1" && pwd); shift ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the build used: the headers of every compiled file (Ninja's dependency log), the libraries named on the
# link lines, and the shared libraries the built programs load.
used_files() {
  ninja -C "$build_dir" -t deps | sed -n 's/^    \(\/.*\)$/\1/p'
  grep -ohE '/[^ ":$]+\.(so|a)(\.[0-9]+)*' "$build_dir/build.ninja"
  find "$build_dir/bin" -maxdepth 1 -type f \( -perm -u+x -o -name '*.so*' \) -print0 |
    { xargs -0 -r ldd 2>/dev/null || true; } | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p'
}
used_files | grep -v -e "^$root/" -e "^$build_dir/" | sort -u > "$work/files"

# The package of each file ("package[:arch][, package...]: /path" lines). Debian 12 merged /lib into /usr/lib,
# and a package may have registered a file under either name.
search() { { xargs -r dpkg-query -S 2>/dev/null || true; } | grep -v '^diversion by'; }
packages_of() { sed 's/: \/.*$//' | tr ',' '\n' | sed -e 's/^ *//' -e 's/:.*$//' | sed '/^$/d'; }
search < "$work/files" > "$work/owned"
sed 's/^.*: \(\/.*\)$/\1/' "$work/owned" | sort -u | comm -23 "$work/files" - > "$work/unfound"
sed -e 's/^\/usr\/lib\//\/lib\//;t' -e 's/^\/lib\//\/usr\/lib\//' "$work/unfound" | search >> "$work/owned"
{ xargs -r readlink -f < "$work/unfound" || true; } | search >> "$work/owned"
packages_of < "$work/owned" | sort -u > "$work/used"

# What a fresh machine has: the listed packages with everything they depend on, and the base system.
"$root/scripts/install-deps.sh" --list | grep -vxF -f <(printf '%s\n' "${without[@]}" "") > "$work/listed"
{
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(cat "$work/listed") build-essential 2>/dev/null |
    sed -e 's/^ *\(|\)\?[A-Za-z]*: //' -e 's/^ *//' -e 's/[<>]//g' -e 's/:.*$//'
  dpkg-query -W -f='${Package} ${Priority}\n' | awk '$2 == "required" || $2 == "important" { print $1 }'
} | sed '/^$/d' | sort -u > "$work/available"

missing=$(comm -23 "$work/used" "$work/available")
if [[ -n "$missing" ]]; then
  echo "The build used files of packages that scripts/install-deps.sh does not install:"
  for package in $missing; do
    example=$(grep -m1 -xF -f <(dpkg-query -L "$package" 2>/dev/null) "$work/files" || true)
    echo "  $package${example:+ (for example $example)}"
  done
  exit 1
fi
echo "Packages: every header and library the build used comes from $(wc -l < "$work/listed") listed packages," \
     "their dependencies or the base system."
