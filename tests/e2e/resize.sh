#!/usr/bin/env bash
# A terminal too small gets a request to enlarge it and keys typed meanwhile
# are dropped; one large enough shows the screen again, a larger one shows it
# centred inside a frame of the border colour.
. "$(dirname "$0")/lib.sh" || exit 1

start_shell
start_program
wait_for "METALS : This database containing"

tm set-option -w -t e2e window-size manual
tm resize-window -t e2e -x 70 -y 20
wait_for "Please enlarge the terminal to 80 x 25 (it is 70 x 20)"
tm send-keys -t e2e b
sleep 0.3
tm resize-window -t e2e -x 80 -y 25
wait_for "METALS : This database containing"
screen | grep -qF "Sorting fields" && fail "a key typed while too small was taken"

tm resize-window -t e2e -x 90 -y 29
wait_for "           METALS : This database containing"
row=$(screen | grep -nF "METALS : This database" | cut -d: -f1)
[ "$row" = 6 ] || fail "title on row $row, not 6"
# The title screen's border is light blue: a bright blue background.
coloured | sed -n 2p | grep -qE $'\033\\[(104|48;5;12)m' || fail "no light blue frame above the screen"

tm send-keys -t e2e C-c
wait_status 0
echo "PASS"
