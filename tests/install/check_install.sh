#!/usr/bin/env bash
# Installs the build into an empty temporary prefix and checks what a
# desktop sees there: every file in its place, the desktop entry and the
# AppStream metadata passing their validators, a manual page for every
# program, and the installed game starting on its own, finding its sounds
# beside it and making the per-user data folder in an empty home.
#
#   check_install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
prefix=$top/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/tarvello bin/tarvello-sim bin/tarvello-convert bin/tarvello-net
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for sound in card.wav nap.wav ren.wav hakkaku.wav igasato.mid tasomati.mid kessen2.mid kessen4.mid \
             gurumiro.mid lose.mid kanon16.mid; do
  expected+=(share/tarvello/$sound)
done
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
# Every program has its manual page; one that is new to the install is only
# warned about, until its page is written in data/man/.
for program in "$prefix"/bin/*; do
  name=$(basename "$program")
  page=$prefix/share/man/man6/$name.6.gz
  if [ ! -s "$page" ]; then
    case "$name" in
      tarvello|tarvello-sim|tarvello-convert|tarvello-net) fail "no manual page for $name" ;;
      *) echo "WARNING: no manual page for $name (write data/man/$name.6)" >&2; continue ;;
    esac
  fi
  gzip -dc "$page" | grep -q "^\.TH" || fail "$name.6.gz is not a manual page"
done
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128 256 512; do
  read -r -a b < <(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  w=$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))
  h=$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || fail "the ${size}px icon is ${w}x${h}"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >"$top/appstream.log" 2>&1 ||
  { cat "$top/appstream.log"; fail "AppStream metadata"; }

# The installed game, started with no folder in an empty home: it comes up,
# finds its sounds in the prefix, makes its data folder, and ends when told.
home=$top/home
mkdir -p "$home"
status=0
HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config \
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="tarvello.files.info=true" \
  timeout 60 "$prefix/bin/tarvello" --quit-after 1500 >"$top/game.log" 2>&1 || status=$?
cat "$top/game.log"
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
grep -qF "sound folder: $prefix/share/tarvello" "$top/game.log" || fail "the installed game did not find its sounds"
grep -qF "data folder: $home/.local/share/Tarvello" "$top/game.log" || fail "the installed game used another data folder"
[ -d "$home/.local/share/Tarvello" ] || fail "no data folder in the empty home"
# A data folder that cannot be made: the game says so and still starts.
echo "not a folder" >"$top/file"
status=0
HOME=$home QT_QPA_PLATFORM=offscreen timeout 60 "$prefix/bin/tarvello" --data "$top/file/Tarvello" --quit-after 1500 \
  >"$top/game.log" 2>&1 || status=$?
cat "$top/game.log"
[ "$status" -eq 0 ] || fail "with an unusable data folder the game ended with status $status"
grep -qF "cannot write in $top/file/Tarvello" "$top/game.log" || fail "the unusable data folder went unnoticed"
echo "install checks passed"
