#!/usr/bin/env bash
# Tries the package that `make deb` built on this machine, as a player would get it: installs it
# with apt-get, starts it headless from another folder, reads its manual page, checks the menu
# entry and the software centre's description, then purges it; afterwards nothing may be left in
# /usr that dpkg does not own. Needs root (through sudo otherwise). Writes build-deb/deb-test.log.
set -euo pipefail
cd "$(dirname "$0")/.."

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
version=$(dpkg-parsechangelog -S Version)
deb=build-deb/delvers_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "No $deb: make deb builds it." >&2; exit 1; }
if dpkg-query -W -f='${Status}' delvers 2>/dev/null | grep -q 'ok installed'; then
  echo "delvers is installed already; this test would purge it: remove it first." >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
step() { echo; echo "== $*"; }

try_package() {
  find /usr -xdev | sort >"$scratch/usr-before"

  step "apt-get install ./$deb"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb"

  step "the files where Debian's games keep them"
  id=io.github.delvers.Delvers
  for path in /usr/games/delvers /usr/share/games/delvers/PACK0.DAT /usr/share/man/man6/delvers.6.gz \
              /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
              /usr/share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/$id.png; do
    dpkg -L delvers | grep -qx "$path" || fail "the package has no $path"
    echo "$path"
  done
  dpkg -L delvers | grep -E 'packgen|levelplay|readme_to_man|/test_' && fail "a build tool or test is packaged"
  # Debian's PATH for users (/etc/profile) has /usr/games, so the menu entry's "Exec=delvers" runs it.
  [ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v delvers)" = /usr/games/delvers ] ||
    fail "delvers is not found on the user's PATH"

  step "delvers --version"
  shown=$(/usr/games/delvers --version)
  echo "$shown"
  [ "$shown" = "delvers $version" ] || fail "the program says '$shown', the package is $version"

  step "delvers --headless --script, from another folder, with a fresh home"
  mkdir -p "$scratch/elsewhere" "$scratch/home"
  printf 'wait 3000\nexpect screen 1\nshot %s\ndump %s\n' "$scratch/title.png" "$scratch/title.txt" >"$scratch/script.txt"
  (cd "$scratch/elsewhere" && env -u XDG_DATA_HOME HOME="$scratch/home" \
     /usr/games/delvers --headless --script "$scratch/script.txt") || fail "the headless run failed"
  head -c 8 "$scratch/title.png" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') || fail "the shot is no PNG"
  grep -qx 'screen: 1' "$scratch/title.txt" || fail "the dump does not show the title screen"
  [ -d "$scratch/home/.local/share/delvers" ] || fail "no data folder in the fresh home"
  echo "the title screen shown; the player's folder made: $(ls "$scratch/home/.local/share/delvers")"
  [ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the run wrote into the folder it was started from"

  step "man delvers"
  MANPAGER=cat MANWIDTH=80 man delvers >"$scratch/man.txt" 2>"$scratch/man-warnings.txt"
  head -n 12 "$scratch/man.txt"
  for heading in NAME SYNOPSIS OPTIONS KEYS FILES ENVIRONMENT 'EXIT STATUS'; do
    grep -qx "$heading" "$scratch/man.txt" || fail "the manual page has no $heading"
  done
  [ ! -s "$scratch/man-warnings.txt" ] || { cat "$scratch/man-warnings.txt"; fail "man warns"; }

  step "the installed menu entry and description pass their validators"
  desktop-file-validate /usr/share/applications/$id.desktop
  grep -qx 'Exec=delvers' /usr/share/applications/$id.desktop || fail "the menu entry does not run delvers from PATH"
  appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml

  step "apt-get purge delvers"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q delvers
  dpkg-query -W -f='${Status}\n' delvers 2>/dev/null | grep -q 'ok installed' && fail "still installed"
  find /usr -xdev | sort >"$scratch/usr-after"
  left=0
  while IFS= read -r path; do
    if dpkg -S "$path" >/dev/null 2>&1; then
      echo "new, owned by $(dpkg -S "$path" | cut -d: -f1): $path"
    else
      echo "left behind: $path"
      left=1
    fi
  done < <(comm -13 "$scratch/usr-before" "$scratch/usr-after")
  [ "$left" -eq 0 ] || fail "files left in /usr that no package owns"
  echo "nothing left in /usr"
}

try_package 2>&1 | tee build-deb/deb-test.log
[ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
echo "deb-test: passed" | tee -a build-deb/deb-test.log
