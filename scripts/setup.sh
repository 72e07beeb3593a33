#!/usr/bin/env bash
# Installs what Tallyhand needs to build on Debian 12 (only what is missing), then
# configures and builds it. Sourced by run.sh and test.sh; TALLYHAND_WARNINGS_AS_ERRORS=ON makes
# a compiler warning fail the build.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Build and run: the compiler, CMake, Qt with Qt Charts, lupdate and lrelease with their CMake
# functions, Qt's own translations and a font; libxlsxwriter (found through pkg-config), which
# writes the spreadsheet export. Tests: clang with its sanitizer and fuzzer
# runtime for the fuzz tests, Google Benchmark for bench/, clang-format for the style, pdftotext
# for the printed pages; the desktop's own readers of what is installed (MIME database, gio,
# xdg-mime, desktop entry and AppStream validators, man) and lintian for the package;
# LibreOffice Calc, headless, that opens the CSV and spreadsheet exports as a coach's
# spreadsheet does.
packages=(g++ make cmake qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-tools-dev
          qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core libxlsxwriter-dev pkg-config
          clang libclang-rt-14-dev libbenchmark-dev clang-format dpkg-dev poppler-utils
          shared-mime-info libglib2.0-bin xdg-utils libfile-mimeinfo-perl desktop-file-utils
          appstream groff-base man-db lintian libreoffice-calc-nogui)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Warnings fail the build only where the caller asks (test.sh does); set every time, so that a
# build the tests configured does not stay strict for a developer's run.sh.
cmake --preset default -DTALLYHAND_WARNINGS_AS_ERRORS="${TALLYHAND_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build --preset default -j "$(nproc)"
