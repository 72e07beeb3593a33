#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12, starts Tallyhand there and purges it
# again, checking that nothing of it is left. Needs root and a Debian mirror.
#
#   bash scripts/check-package.sh [tallyhand_3.6_amd64.deb]
#
# The package defaults to the one `cpack -G DEB` made in build/default. The clean system is a
# debootstrap chroot, made once in $TALLYHAND_CHROOT (default /var/tmp/tallyhand-bookworm) and
# reused; the mirror is the first Debian one in /etc/apt/sources.list* ($TALLYHAND_MIRROR
# overrides it). A screenshot of the help viewer opened from the batting sheet is left in
# build/check-package/.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
deb=${1:-$(ls build/default/tallyhand_*_amd64.deb 2>/dev/null | tail -n 1 || true)}
root=${TALLYHAND_CHROOT:-/var/tmp/tallyhand-bookworm}
results=$PWD/build/check-package

say() { printf '\n== %s\n' "$*"; }
die() {
  echo "check-package: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot, mount)"
[ -f "$deb" ] || die "no package: build one with 'cd build/default && cpack -G DEB'"
deb=$(realpath "$deb")

mirror=${TALLYHAND_MIRROR:-$(grep -rhoE '(URIs:|^deb) +https?://[^ ]+/debian/?( |$)' \
  /etc/apt/sources.list /etc/apt/sources.list.d 2>/dev/null |
  grep -oE 'https?://[^ ]+' | head -n 1 || true)}
mirror=${mirror:-http://deb.debian.org/debian}

if [ ! -f "$root/etc/debian_version" ]; then
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap
  say "debootstrap bookworm $root from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror"
fi

mounted=()
unmount_all() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap unmount_all EXIT
mount_in_root() { # type-or-bind source target
  mountpoint -q "$root$3" && return
  if [ "$1" = bind ]; then mount --bind "$2" "$root$3"; else mount -t "$1" "$2" "$root$3"; fi
  mounted+=("$root$3")
}
mount_in_root proc proc /proc
mount_in_root bind /dev /dev
mount_in_root bind /dev/pts /dev/pts

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

# Only what starting the program needs comes from outside the package: a virtual display,
# a way to press keys in it and strace to watch which help file is opened.
say "apt-get install $(basename "$deb") with its dependencies"
if in_root dpkg -s tallyhand >/dev/null 2>&1; then in_root apt-get purge -y -qq tallyhand; fi
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -qq xvfb xauth xdotool strace >/dev/null
in_root apt-get install -y "/tmp/$(basename "$deb")"
in_root dpkg -L tallyhand | sort >"$root/tmp/tallyhand-files"
echo "$(wc -l <"$root/tmp/tallyhand-files") paths installed"

say "tallyhand --version, --bogus and no display"
in_root tallyhand --version
in_root env QT_QPA_PLATFORM=offscreen tallyhand --version
if in_root tallyhand --bogus; then die "--bogus did not fail"; fi
if in_root tallyhand; then die "tallyhand without a display did not fail"; fi

say "start under xvfb-run: the opening window, OK, the batting sheet, F1"
cat >"$root/tmp/start-tallyhand.sh" <<'EOF'
set -eu
cd /tmp
export XDG_RUNTIME_DIR=/tmp/runtime && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
strace -f -qq -e trace=openat -o /tmp/tallyhand.trace tallyhand &
tracer=$!
until_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
opening=$(until_window '^Quorvex Software $')
xdotool windowfocus --sync "$opening" key Return
main=$(until_window '^Tallyhand 3\.6 by Quorvex Software')
sleep 1
xdotool windowfocus --sync "$main" key F1
until_window '^Tallyhand Help$' >/dev/null
sleep 1
cp /tmp/Xvfb_screen0 /tmp/tallyhand-screen.xwd
kill "$(xdotool getwindowpid "$main")"
wait "$tracer" || true
EOF
rm -f "$root/tmp/tallyhand.trace"
in_root timeout 120 xvfb-run -a -s "-screen 0 1024x768x24 -fbdir /tmp" sh /tmp/start-tallyhand.sh
mkdir -p "$results"
cp "$root/tmp/tallyhand-screen.xwd" "$results/help.xwd"
if command -v convert >/dev/null; then
  convert "xwd:$results/help.xwd" "$results/help.png" && echo "screenshot: $results/help.png"
fi
help_opened=$(grep -E 'openat\(.*"/usr/share/tallyhand/dugbook\.hlp", O_RDONLY[^)]*\) = [0-9]+' \
  "$root/tmp/tallyhand.trace" || true)
[ -n "$help_opened" ] || die "the help file /usr/share/tallyhand/dugbook.hlp was not opened"
echo "help file opened: ${help_opened%%(*}(... /usr/share/tallyhand/dugbook.hlp ...)"

say "apt-get purge tallyhand"
in_root apt-get purge -y tallyhand
left=()
while read -r path; do
  # Folders such as /usr/share/applications belong to other packages as well.
  if [ -e "$root$path" ] && ! { [ -d "$root$path" ] && in_root dpkg -S "$path" >/dev/null 2>&1; }; then
    left+=("$path")
  fi
done <"$root/tmp/tallyhand-files"
# Nor may a trigger leave something behind, such as the MIME database's entry for team files.
mapfile -t -O "${#left[@]}" left < <(cd "$root" && find usr etc var -xdev \
  \( -iname '*tallyhand*' -o -name 'x-tallyhand-team.xml' \) -printf '/%p\n')
if ((${#left[@]})); then
  printf 'left after purge: %s\n' "${left[@]}"
  die "the purge left files behind"
fi
if in_root dpkg -s tallyhand >/dev/null 2>&1; then die "dpkg still knows tallyhand"; fi
echo "nothing of tallyhand is left"
