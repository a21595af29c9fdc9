#!/usr/bin/env bash
# Makes the Debian package of this build, unpacks it into a scratch folder and runs both
# programs from there: the package must hold what they need, and its dependencies must be
# the ones the packaging tools found in the programs.
#   deb_package.sh CPACK_CONFIG SCRATCH_FOLDER VERSION
set -euo pipefail
config=$1 scratch=$2 expected_version=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
  echo "$*" >&2
  exit 1
}

cpack -G DEB --config "$config" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
packages=("$scratch"/quillfen_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "expected one package in $scratch"
package=${packages[0]}

# Worked out by dpkg-shlibdeps: the toolkit's widgets library and the C++ runtime at least.
depends=$(dpkg-deb --field "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libstdc++6 libc6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

root=$scratch/root
dpkg-deb --extract "$package" "$root"
for file in usr/bin/quillfen usr/bin/quillfen-solve usr/share/applications/quillfen.desktop \
  usr/share/metainfo/org.quillfen.quillfen.metainfo.xml usr/share/man/man1/quillfen.1 \
  usr/share/man/man1/quillfen-solve.1 usr/share/icons/hicolor/scalable/apps/quillfen.svg \
  usr/share/doc/quillfen/examples/default.map; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done

# Both programs run from the unpacked folder: each tells its version (the window program without
# a display), and the solver searches the packaged example.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quillfen" --version) ||
  fail "quillfen --version failed"
[ "$version" = "quillfen $expected_version" ] || fail "quillfen --version printed: $version"
solver_version=$("$root/usr/bin/quillfen-solve" --version) || fail "quillfen-solve --version failed"
[ "$solver_version" = "quillfen-solve $expected_version" ] ||
  fail "quillfen-solve --version printed: $solver_version"
solved=$("$root/usr/bin/quillfen-solve" "$root/usr/share/doc/quillfen/examples/default.map") ||
  fail "quillfen-solve failed on the packaged example"
[ "$(head -n 1 <<<"$solved")" = "result 1" ] || fail "quillfen-solve printed: $solved"
