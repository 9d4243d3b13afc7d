#!/usr/bin/env bash
# Keys through the real terminal: Alt-B and Ctrl-B are not B, Shift-F1 opens
# help as F1 does, and B closing the help window starts a selection at once.
. "$(dirname "$0")/lib.sh" || exit 1

start_shell
start_program
wait_for "METALS : This database containing"

tm send-keys -t e2e M-b C-b
sleep 0.5
screen | grep -qF "Sorting fields" && fail "Alt-B or Ctrl-B started a selection"
wait_for "METALS : This database containing"

tm send-keys -t e2e S-F1
wait_for "Please type space to close window"

tm send-keys -t e2e B
wait_for "Sorting fields have these numbers"
echo "PASS"
