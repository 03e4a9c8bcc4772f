#!/usr/bin/env bash
# Configures and builds Domiq into the given folder (default: build).
# One configuration for developers and CI, so that a fresh clone hits the ccache an earlier build filled.
# Options after the folder are added to the first configuration of that folder (later ones override earlier
# ones); DOMIQ_BUILD_TARGET names the targets to build instead of everything.
# --sanitize builds with AddressSanitizer and UndefinedBehaviorSanitizer into its own folder (default:
# build-sanitize): a memory fault ends the program with its report, undefined behaviour is reported and the
# program goes on (UBSAN_OPTIONS=halt_on_error=1 makes it end there too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=()
default_dir=build
if [[ "${1:-}" == --sanitize ]]; then
  shift
  default_dir=build-sanitize
  sanitize_flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
  sanitize=("-DCMAKE_CXX_FLAGS=$sanitize_flags" "-DCMAKE_C_FLAGS=$sanitize_flags")
fi
build_dir=${1:-$default_dir}
shift $(( $# > 0 ? 1 : 0 ))
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
export CCACHE_DEPEND=1

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
linker=()
command -v ld.lld >/dev/null && linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld)

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    "${launcher[@]}" "${linker[@]}" "${sanitize[@]}" "$@"
fi
cmake --build "$build_dir" ${DOMIQ_BUILD_JOBS:+-j "$DOMIQ_BUILD_JOBS"} ${DOMIQ_BUILD_TARGET:+--target $DOMIQ_BUILD_TARGET}
