#!/usr/bin/env bash
# The title screen with the record count from the data file and in green,
# F1 opens the help window and a key closes it, Ctrl-C ends the program with
# status 0 and gives the terminal back.
. "$(dirname "$0")/lib.sh" || exit 1

cp "$data/metals.dat" "$work/"
count=$(sed -n 2p "$work/metals.dat" | awk '{print $1}')
start_shell
start_program
wait_for "METALS : This database containing $count records was issued on"
wait_for "F1 gives help & acknowledgements"

# The last colour set before the title text is green (32).
sgr=$(coloured | sed -n 's/.*\x1b\[\([0-9;]*\)m *METALS : This database.*/\1/p')
[ "$sgr" = 32 ] || fail "the title is not green (colour $sgr)"

tm send-keys -t e2e F1
wait_for "Please type space to close window"
# The help text itself, inside the frame.
screen | sed -n 4,22p | grep -qE '^\| +[A-Za-z]' || fail "the help window is empty"
wait_gone "METALS : This database"

tm send-keys -t e2e Space
wait_for "METALS : This database containing $count records"
wait_gone "Please type space to close window"

tm send-keys -t e2e C-c
wait_status 0
expect_restored
echo "PASS"
