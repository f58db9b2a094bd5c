# What ./play and ./check share. Sourced, with the project's root as the working directory.

# Prints the packages of the named groups of packages.txt.
packages_of() {
  awk -v groups=" $* " '
    /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
    wanted && /^[a-z]/ { print $1 }' packages.txt
}

is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed; packages.txt lists what is needed." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Installing needs root: run this as root once, or install sudo." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Puts the files of each package into build/unpacked/PACKAGE. None of its scripts runs, so it starts
# no service and changes nothing on the machine. One that is installed already is left at that.
unpack_packages() {
  command -v apt-get >/dev/null || return 0
  local package draft as_root=()
  ((EUID == 0)) || as_root=(sudo)
  for package in $(packages_of "$@"); do
    if is_installed "$package" || [[ -d build/unpacked/$package ]]; then continue; fi

    echo "Unpacking: $package" >&2
    mkdir -p build/unpacked
    draft=$(mktemp -d build/unpacked/.draft-XXXXXX)
    (
      cd "$draft"
      # The first try fails when the package lists are missing or stale.
      apt-get download -qq "$package" ||
        { "${as_root[@]}" apt-get update -qq && apt-get download -qq "$package"; }
      dpkg-deb --extract ./*.deb files
    ) >&2
    mv "$draft/files" "build/unpacked/$package"
    rm -r "$draft"
  done
}

# build PRESET [ARGUMENT FOR cmake --build]...
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build --preset "$preset" "$@" >&2
}
