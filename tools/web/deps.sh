#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_ttf, Box2D) from Debian's source
# packages with Emscripten, once, into $DORVEL_WEB_CACHE (default ~/.cache/dorvel-web). Emscripten's own
# ports would download from outside, which these machines cannot. A later run finds the stamp and returns.
set -euo pipefail
cache="${DORVEL_WEB_CACHE:-$HOME/.cache/dorvel-web}"
jobs="${DORVEL_WEB_JOBS:-4}"
prefix="$cache/prefix"
stamp="$prefix/.deps-2"
[ -f "$stamp" ] && exit 0
export NODE_PATH=/usr/share/nodejs # emcc's optimizer needs Debian's acorn, not whatever node finds first

# A private apt configuration: the source lists land in the cache, the machine's own lists stay untouched.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$cache/src"
cat >"$apt_dir/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir" -o "Dir::State::status=/var/lib/dpkg/status"
  -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update -qq
cd "$cache/src"
for pkg in libsdl2 freetype libsdl2-ttf box2d; do
  ls -d "$cache/src/$pkg-"*/ >/dev/null 2>&1 || apt-get "${apt_opts[@]}" source --download-only -qq "$pkg"
done
for dsc in *.dsc; do
  dir="$(basename "$dsc" .dsc | sed -E 's/_([0-9.]+).*/-\1/')"
  [ -d "$dir" ] || dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
done

build() { # name, source folder, cmake options...
  local name="$1" src="$2"
  shift 2
  echo "web deps: building $name"
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build-$name.log" 2>&1 || {
    tail -n 30 "$cache/build-$name.log"
    exit 1
  }
  cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1
}
src_of() { ls -d "$cache/src/$1-"[0-9]*/ | head -n 1; }

build sdl2 "$(src_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(src_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
build box2d "$(src_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# nlohmann/json is headers only: the machine's copy serves, but not the rest of /usr/include.
mkdir -p "$prefix/include" "$prefix/share/cmake" && cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
touch "$stamp"
