#!/usr/bin/env bash
# Writes a driver script of a whole play: a returning player serves 30 Dressup customers in a
# row, each in another of the level's themes, through the share pop-up and, on every second
# customer, the interstitial, back to the lobby.
#
#   bench/serves30.sh > serves30.script
set -euo pipefail
serves=${1:-30}
cat <<'HEAD'
set record introDressup bolIntro true
set record GuestDressup punctaj 920
set record GuestDressup _firstBol false
clock set 1781568000000
start
waitfor 5000 **.bt_play shown == true
rng 0.5 0.5 0.5 0.5 0.5 0.3
tap **.bt_play
HEAD
for ((i = 0; i < serves; ++i)); do
    theme=$(printf '0.%d7' $((i % 10)))
    cat <<SERVE
waitfor 20000 **.lobbyMc x == 1250
waitfor 20000 **.clientS_0 visible == true
wait 500
expect node **.lobbyMc x == 1250
tap **.clientS_0.hit
rng $theme
tap **.popUpChoose.mcS_0
waitfor 10000 **.level_dressup exists == true
waitfor 7000 **.level_dressup.bt_1 shown == true
tap **.level_dressup.bt_1
wait 800
tap **.scrollDressup.**.bt_$((i % 3))
wait 1100
tap **.level_dressup.bt_6
wait 100
tap **.scrollDressup.**.bt_$((i % 2))
wait 1100
rng 0.8 0.8 0.8 0.8 0.6
tap **.btDone
waitfor 16000 **.popUpShare exists == true
ads interstitial none
tap **.popUpShare.bt_cont
wait 3000
SERVE
done
echo quit
