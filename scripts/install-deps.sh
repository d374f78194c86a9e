#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Orlenta need, and only those
# that are missing; packages named as arguments are added to the list (the Windows scripts name
# theirs). Runs apt-get through sudo when not started as root. Stops with a non-zero status and
# names the packages when one cannot be installed.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev clang-format python3
  xvfb xauth
)
PACKAGES+=("$@")

is_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

missing=()
for package in "${PACKAGES[@]}"; do
  is_installed "$package" || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages are installed"
  exit 0
fi
echo "install-deps: installing ${missing[*]}"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: cannot install ${missing[*]}: not root and sudo is not available" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get update; then
  echo "install-deps: apt-get update failed; trying with the package lists at hand" >&2
fi

unavailable=()
for package in "${missing[@]}"; do
  candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: *//p')
  if [ -z "$candidate" ] || [ "$candidate" = "(none)" ]; then unavailable+=("$package"); fi
done
if [ ${#unavailable[@]} -ne 0 ]; then
  echo "install-deps: no installable version of: ${unavailable[*]}" >&2
  exit 1
fi

if ! "${as_root[@]}" apt-get install -y "${missing[@]}"; then
  failed=()
  for package in "${missing[@]}"; do
    is_installed "$package" || failed+=("$package")
  done
  echo "install-deps: could not install: ${failed[*]:-${missing[*]}}" >&2
  exit 1
fi

for package in "${missing[@]}"; do
  if ! is_installed "$package"; then
    echo "install-deps: could not install: $package" >&2
    exit 1
  fi
done
echo "install-deps: done"
