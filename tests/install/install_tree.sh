#!/usr/bin/env bash
# install_tree.sh BUILD SOURCE VERSION PROGRAM...: `cmake --install BUILD`
# into a scratch prefix gives exactly the programs, their manual pages and
# the bundled databases, and each installed program knows its version.
set -u
build=$1 source=$2 version=$3
shift 3
programs=()
for p in "$@"; do [ -n "$p" ] && programs+=("$p"); done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! out=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "cmake --install failed:"; echo "$out"; exit 1
fi

. "$(dirname "$0")/check_tree.sh"
check_tree "$prefix" "$source" "$version" "${programs[@]}"
