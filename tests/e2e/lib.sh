# Shared by the end-to-end scripts: runs a built program inside a private
# tmux server in a terminal of exactly 80 x 25, and reads its screen back.
# Sourced as: . lib.sh PROGRAM DATA_FOLDER [TERM]
set -eu

prog=$1
data=$2
term_type=${3:-tmux-256color}

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi
if ! infocmp "$term_type" >/dev/null 2>&1; then
  echo "SKIP: no terminfo entry for $term_type"
  exit 77
fi

sock="sift-e2e-$$"
work=$(mktemp -d)
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
  tm kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

screen() { tm capture-pane -p -t e2e; }
coloured() { tm capture-pane -e -p -t e2e; }

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen 2>/dev/null
  exit 1
}

# Starts an interactive shell in the work folder with the prompt "e2e$ ".
start_shell() {
  tm new-session -d -x 80 -y 25 -s e2e -c "$work" \
    "env -i PATH=\"$PATH\" HOME=\"$work\" TERM=$term_type LANG=C.UTF-8 PS1='e2e\$ ' \
       ASAN_OPTIONS=\"${ASAN_OPTIONS:-}\" UBSAN_OPTIONS=\"${UBSAN_OPTIONS:-}\" sh -i" ||
    fail "cannot start tmux"
  wait_for 'e2e$' 5
}

# Types the program's command line into the shell; its exit status lands in
# the file "status".
start_program() {
  tm send-keys -t e2e -l "\"$prog\" $*; echo \"exit=\$?\" > status"
  tm send-keys -t e2e Enter
}

# wait_for TEXT [SECONDS]: until TEXT shows on the screen.
wait_for() {
  local limit=$(( ${2:-10} * 10 )) n=0
  until screen | grep -qF -- "$1"; do
    n=$((n + 1))
    [ "$n" -ge "$limit" ] && fail "\"$1\" did not show"
    sleep 0.1
  done
}

# wait_gone TEXT [SECONDS]: until TEXT no longer shows.
wait_gone() {
  local limit=$(( ${2:-10} * 10 )) n=0
  while screen | grep -qF -- "$1"; do
    n=$((n + 1))
    [ "$n" -ge "$limit" ] && fail "\"$1\" did not go"
    sleep 0.1
  done
}

# wait_status EXPECTED [SECONDS]: until the program has ended with that status.
wait_status() {
  local limit=$(( ${2:-10} * 10 )) n=0
  until [ -s "$work/status" ]; do
    n=$((n + 1))
    [ "$n" -ge "$limit" ] && fail "the program did not end"
    sleep 0.1
  done
  [ "$(cat "$work/status")" = "exit=$1" ] || fail "ended with $(cat "$work/status"), not exit=$1"
}

# The terminal is the shell's again: the prompt shows and the program's
# screen is gone.
expect_restored() {
  local limit=50 n=0
  until [ "$(screen | grep -v '^ *$' | tail -n 1)" = 'e2e$' ]; do
    n=$((n + 1))
    [ "$n" -ge "$limit" ] && fail "no fresh prompt after the program"
    sleep 0.1
  done
  screen | grep -qF 'METALS' && fail "the program's screen was left behind"
  return 0
}

# The pid of the program started in the shell.
program_pid() {
  local shell
  shell=$(tm display-message -p -t e2e '#{pane_pid}')
  ps -o pid= --ppid "$shell" | head -n 1 | tr -d ' '
}
