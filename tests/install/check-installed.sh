#!/usr/bin/env bash
# Checks what `cmake --install` puts in place, installed into a temporary prefix:
#   check-installed.sh BUILD_DIR SOURCE_DIR CHECK MODULE...
# CHECK is one of mime-type, desktop-entry, metainfo, man-page, modules, package; each MODULE
# is the path of one of the program's modules under the prefix. Exits 77 (reported as skipped)
# when a tool the check needs is missing.
set -euo pipefail

build=$1
source=$2
check=$3
modules=("${@:4}")
app_id=org.tallyhand.Tallyhand
team_type=application/x-tallyhand-team

require() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
share=$prefix/share

install_tree() {
  cmake --install "$build" --prefix "$prefix" >/dev/null
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs a command that must succeed and say nothing.
silent() {
  local output
  if ! output=$("$@" 2>&1) || [ -n "$output" ]; then
    fail "$*"
    printf '%s\n' "$output"
  fi
}

check_mime_type() {
  require update-mime-database
  install_tree
  export XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share
  update-mime-database "$share/mime"

  local samples=$work/samples
  mkdir -p "$samples"
  cp "$source/tests/rules/workbook/fixtures/tigers.dat" "$samples/tigers.dat"
  cp "$source/tests/rules/workbook/fixtures/tigers.dat" "$samples/tigers"
  printf 'level 3\nscore 1200\n' >"$samples/game.dat"
  # Bytes 0 to 255 over and over: another program's binary data.
  printf "$(printf '\\%03o' $(seq 0 255))%.0s" $(seq 16) >"$samples/records.dat"
  # A text that quotes the marker is still the text its name says.
  printf 'The last line of a team file is EOF MARKER.\n' >"$samples/notes.txt"
  # The marker past the first 64 KiB is not looked for.
  { head -c 70000 /dev/zero | tr '\0' 'x'; printf '\nEOF MARKER\n'; } >"$samples/long.dat"

  local expected=(
    "tigers.dat $team_type"
    "tigers $team_type"
    "game.dat text/plain"
    "records.dat application/octet-stream"
    "notes.txt text/plain"
    "long.dat text/plain"
  )
  local readers=()
  command -v gio >/dev/null && readers+=(gio)
  command -v mimetype >/dev/null && readers+=(mimetype)
  command -v xdg-mime >/dev/null && command -v gio >/dev/null && readers+=(xdg-mime)
  ((${#readers[@]})) || require gio

  local line file want reader got
  for line in "${expected[@]}"; do
    read -r file want <<<"$line"
    for reader in "${readers[@]}"; do
      case $reader in
      gio) got=$(gio info -a standard::content-type "$samples/$file" |
        sed -n 's/^ *standard::content-type: //p') ;;
      mimetype) got=$(mimetype --brief "$samples/$file") ;;
      # xdg-mime asks gio on a GNOME desktop.
      xdg-mime) got=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$samples/$file") ;;
      esac
      if [ "$got" = "$want" ]; then
        echo "$reader: $file is $got"
      else
        fail "$reader: $file is '$got', not $want"
      fi
    done
  done

  # The type is named in Spanish too, as a Spanish desktop reads it.
  if command -v mimetype >/dev/null; then
    got=$(PERL_UNICODE=SAO mimetype --describe --language=es "$samples/tigers.dat")
    [ "$got" = "$samples/tigers.dat: Estadísticas de equipo de Tallyhand" ] ||
      fail "mimetype describes a team file in Spanish as '$got'"
  fi
  grep -q '<comment xml:lang="es">' "$share/mime/$team_type.xml" ||
    fail "update-mime-database keeps no Spanish comment for $team_type"

  # The type's icon is the one installed for it.
  local icon=${team_type/\//-}
  [ -f "$share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "no icon $icon.svg"
  if command -v gio >/dev/null; then
    got=$(gio info -a standard::icon "$samples/tigers.dat" | sed -n 's/^ *standard::icon: //p')
    [[ $got == "$icon,"* ]] || fail "gio shows the icons '$got' for a team file"
  fi
}

check_desktop_entry() {
  require desktop-file-validate
  install_tree
  local entry=$share/applications/$app_id.desktop
  silent desktop-file-validate "$entry"
  local icon mime_type
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon.svg"
  mime_type=$(sed -n 's/^MimeType=//p' "$entry")
  [ "$mime_type" = "$team_type;" ] || fail "MimeType=$mime_type"
  grep -q "type=\"$team_type\"" "$share/mime/packages/"*.xml || fail "$team_type not installed"
  # Each text a menu shows has its Spanish beside it.
  local key
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[es\]=..*" "$entry" || fail "the desktop entry has no $key[es]"
  done
  # Wayland matches the windows to the entry by the name main() gives the program.
  grep -q "setDesktopFileName(QStringLiteral(\"$app_id\"))" "$source/src/app/main.cpp" ||
    fail "main() does not name the desktop file $app_id"
}

check_metainfo() {
  require appstreamcli
  install_tree
  local metainfo=$share/metainfo/$app_id.metainfo.xml output
  if ! output=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    grep -Eq '^(E|W):' <<<"$output"; then
    fail "appstreamcli validate $metainfo"
  fi
  printf '%s\n' "$output"
  # As AppStream reads it: the summary and every paragraph and item of the description in
  # Spanish too.
  local yaml=$work/metainfo.yml
  if appstreamcli convert "$metainfo" "$yaml" >/dev/null 2>&1; then
    grep -Eq '^  es: Lleva las estadísticas de la temporada' "$yaml" ||
      fail "appstreamcli reads no Spanish summary"
    local english spanish
    english=$(sed -n '/^Description:/,/^[A-Z]/p' "$yaml" | sed -n '/^  C:/,/^  [a-z]/p' | grep -Ec '<(p|li)>')
    spanish=$(sed -n '/^Description:/,/^[A-Z]/p' "$yaml" | sed -n '/^  es:/,/^[A-Z]/p' | grep -Ec '<(p|li)>')
    [ "$english" -gt 0 ] && [ "$spanish" = "$english" ] ||
      fail "the Spanish description has $spanish paragraphs and items, the English $english"
  else
    fail "appstreamcli convert $metainfo"
  fi
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
  [ -f "$share/applications/$app_id.desktop" ] || fail "no desktop entry $app_id.desktop"
}

check_man_page() {
  require groff man
  install_tree
  local page=$share/man/man1/tallyhand.1.gz
  [ -f "$page" ] || fail "no $page"
  gzip -t "$page" || fail "$page is not gzip'd"
  silent sh -c "gzip -dc '$page' | groff -man -ww -z"
  # What lintian runs; man writes the page to stdout and its warnings to stderr.
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man -l $page"
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  # It names the Spanish help and the variable that chooses the language.
  for text in dugbook_es.hlp LANG es_ES es_MX; do
    gzip -dc "$page" | grep -q -- "$text" || fail "the man page leaves out $text"
  done
  for option in --help --version; do
    gzip -dc "$page" | grep -q -- "${option//-/\\\\-}" || fail "the man page leaves out $option"
  done
}

# The program starts without the libraries only its modules need (the season report's, the
# printer's); the modules, installed where the program looks for them from its bin folder,
# bring them, and each is found.
check_modules() {
  require ldd
  install_tree
  local module library needs brought=
  needs=$(ldd "$prefix/bin/tallyhand")
  for library in libQt6Charts libQt6OpenGL libQt6OpenGLWidgets libxlsxwriter libminizip \
    libcrypto libQt6PrintSupport; do
    grep -q "^[[:space:]]*$library\.so" <<<"$needs" && fail "tallyhand loads $library at its start"
  done
  for module in "${modules[@]}"; do
    [ -f "$prefix/$module" ] || fail "no module $module"
    needs=$(ldd "$prefix/$module")
    grep -q 'not found' <<<"$needs" && fail "not every library of $module is found: $needs"
    brought+=$needs
  done
  for library in libQt6Charts libxlsxwriter libQt6PrintSupport; do
    grep -q "^[[:space:]]*$library\.so" <<<"$brought" || fail "no module loads $library"
  done
}

check_package() {
  require cpack lintian dpkg-deb
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack -G DEB"
  fi
  local deb
  deb=$(echo "$work"/tallyhand_*.deb)
  [ -f "$deb" ] || fail "cpack made no package"
  local output
  output=$(lintian --info "$deb" 2>&1 | grep -v 'running with root privileges') || true
  printf '%s\n' "$output"
  grep -Eq '^(E|W):' <<<"$output" && fail "lintian finds errors or warnings in $deb"
  # Stripped, with the help file and the documentation Debian asks for.
  local listing
  listing=$(dpkg-deb -c "$deb")
  for file in usr/bin/tallyhand "${modules[@]/#/usr/}" usr/share/tallyhand/dugbook.hlp \
    usr/share/doc/tallyhand/copyright usr/share/doc/tallyhand/changelog.gz \
    usr/share/man/man1/tallyhand.1.gz "usr/share/metainfo/$app_id.metainfo.xml"; do
    grep -q " \./$file\$" <<<"$listing" || fail "$deb lacks $file"
  done
}

case $check in
mime-type) check_mime_type ;;
desktop-entry) check_desktop_entry ;;
metainfo) check_metainfo ;;
man-page) check_man_page ;;
modules) check_modules ;;
package) check_package ;;
*)
  echo "unknown check: $check"
  exit 2
  ;;
esac

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "$check: all checks passed"
