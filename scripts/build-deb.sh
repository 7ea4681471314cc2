#!/usr/bin/env bash
# Builds the Debian package in build-deb/ from a copy of the working tree (the files git tracks,
# and new ones it does not ignore), so the build starts clean and leaves the tree alone, then
# checks it with lintian: no error and no warning may remain.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(dpkg-parsechangelog -S Version)
out=build-deb
source_copy=$out/delvers-$version
rm -rf "$out"
mkdir -p "$source_copy"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null --files-from=- -cf - | tar -xf - -C "$source_copy"

(cd "$source_copy" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}")

changes=$out/delvers_${version}_$(dpkg --print-architecture).changes
echo "lintian $changes"
lintian --pedantic --display-info --fail-on error,warning "$changes"
echo "Built: $(ls "$out"/*.deb | tr '\n' ' ')"
