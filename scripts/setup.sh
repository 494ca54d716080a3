# Shared by ./run and ./test: make sure the Debian packages are there, then
# configure and build. Sourced, not run.

TARVELLO_PACKAGES=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic xvfb xauth
  ccache qt6-translations-l10n desktop-file-utils appstream dpkg-dev)

tarvello_missing_packages() {
  local missing=() p
  for p in "${TARVELLO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

tarvello_install() {
  local missing
  missing=$(tarvello_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Tarvello needs these Debian packages. Please run:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
    exit 1
  fi
  echo "Installing: $missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}

# tarvello_build ROOT [TARGET...]: configures once, then builds the targets
# given (everything when none is).
tarvello_build() {
  local root=$1
  shift
  if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$root/build" --target "$@"
  else
    cmake --build "$root/build"
  fi
}
