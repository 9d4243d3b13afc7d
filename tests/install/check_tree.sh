# check_tree ROOT SOURCE VERSION PROGRAM...: ROOT holds bin/, share/man/man1/
# and share/sift/ with exactly the files of the programs named and the
# bundled databases of SOURCE/data, and every program in ROOT/bin prints
# "NAME VERSION" for --version. Returns 1 after listing every difference.
check_tree() {
  local root=$1 source=$2 version=$3
  shift 3
  local status=0 expected actual p f got
  expected=$(
    for p in "$@"; do echo "bin/$p"; echo "share/man/man1/$p.1"; done
    for f in metals polymers ceramics; do echo "share/sift/$f.dat"; done
  )
  expected=$(echo "$expected" | LC_ALL=C sort)
  actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
  if [ "$expected" != "$actual" ]; then
    echo "installed files differ from those expected (< expected, > installed):"
    diff <(echo "$expected") <(echo "$actual") | grep '^[<>]'
    status=1
  fi
  for f in metals polymers ceramics; do
    if [ -f "$root/share/sift/$f.dat" ] && ! cmp -s "$source/data/$f.dat" "$root/share/sift/$f.dat"; then
      echo "share/sift/$f.dat is not the bundled $f.dat"; status=1
    fi
  done
  for p in "$@"; do
    [ -f "$root/bin/$p" ] || continue
    if [ ! -x "$root/bin/$p" ]; then echo "bin/$p is not executable"; status=1; continue; fi
    got=$("$root/bin/$p" --version </dev/null 2>&1)
    local rc=$?
    if [ $rc -ne 0 ] || [ "$got" != "$p $version" ]; then
      echo "bin/$p --version: exit $rc, printed '$got', expected '$p $version'"; status=1
    fi
  done
  return $status
}
