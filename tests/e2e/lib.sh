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
  # kill-server leaves the socket file behind; remove it too.
  local path
  path=$(tm display-message -p '#{socket_path}' 2>/dev/null || true)
  tm kill-server >/dev/null 2>&1 || true
  [ -n "$path" ] && rm -f "$path"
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

# have_term NAME: true when the terminfo entry is installed; otherwise says
# which test is skipped.
have_term() {
  infocmp "$1" >/dev/null 2>&1 && return 0
  echo "SKIP (part): no terminfo entry for $1"
  return 1
}

# start_as TERM [PROGRAM]: starts the program (default: the one under test)
# with TERM set for it alone; its exit status lands in the file "status".
start_as() {
  rm -f "$work/status"
  tm send-keys -t e2e -l "TERM=$1 \"${2:-$prog}\"; echo \"exit=\$?\" > status"
  tm send-keys -t e2e Enter
}

# send_raw TEXT: the bytes of TEXT (printf escapes: '\033[11~') go to the
# program exactly as a terminal would send them, whatever tmux knows of them.
send_raw() {
  # shellcheck disable=SC2046,SC2059
  tm send-keys -t e2e -H $(printf "$1" | od -An -v -tx1)
}

# shell_run COMMAND: runs a command in the shell after the program has
# ended and waits until it has finished.
shell_run() {
  rm -f "$work/done"
  tm send-keys -t e2e -l "$1; echo > done"
  tm send-keys -t e2e Enter
  local n=0
  until [ -e "$work/done" ]; do
    n=$((n + 1))
    [ "$n" -ge 50 ] && fail "the shell did not run: $1"
    sleep 0.1
  done
}

# start_env ASSIGNMENTS [ARGS]: starts the program under test with the
# shell assignments given (quoted as for the shell: "SIFT_PRINTER='|lp'").
start_env() {
  rm -f "$work/status"
  tm send-keys -t e2e -l "$1 \"$prog\" ${2:-}; echo \"exit=\$?\" > status"
  tm send-keys -t e2e Enter
}

# view_whole_round COUNT: from the metals title screen, a round on density
# that keeps every one of COUNT metals, then the first sheet of its listing.
view_whole_round() {
  tm send-keys -t e2e B
  wait_for "Enter most important field"
  tm send-keys -t e2e 7 Enter Enter Enter
  wait_for "Totals are now $1 hits"
  tm send-keys -t e2e v
  wait_for "hits (y/n)"
  tm send-keys -t e2e y
  wait_for "<Esc> or <End>:STOP"
}
