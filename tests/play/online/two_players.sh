#!/bin/bash
set -euo pipefail

coproc SERVER { exec "$BIN/velmora-server" --port 0 --data-dir server; }
server=$SERVER_PID
trap 'kill $server; wait $server' EXIT
read -r url <&"${SERVER[0]}"

# play NAME SEED COUNTRY LINE...
play() {
    printf '%s\n' 'wait-for Lobby' 'wait 2' "${@:4}" |
        "$BIN/velmora-playtest" --data-dir "$1" --seed "$2" --save mid --set "account.name=$1" \
            --set "device.country=$3" --set "server.url=$url" -
}
arena=('tap Lobby/PvP' 'wait-for PvPChannels' 'wait 0.5')
match=("${arena[@]}" 'tap Silver/Enter' 'wait-for PvPPreview' 'wait 0.5')
uploads() {
    python3 -c "import sqlite3; print(*sqlite3.connect('server/server.db').execute('SELECT count(*) FROM profiles').fetchone())"
}

play Ada 1 CA "${arena[@]}"
play Ben 2 JP "${match[@]}" 'expect PvPPreview/Opponent Ada' 'shot ben.png'
play Ada 1 CA "${match[@]}" 'expect PvPPreview/Opponent Ben' 'tap Fight' 'wait 30' 'shot ada.png'
test "$(uploads)" = 2

printf '%s\n' 'wait-for Privacy' 'wait 0.5' 'tap Ask/Agree' 'wait-for Lobby' 'wait 2' 'tap Lobby/Settings' 'wait 0.5' \
    'tap Links/Privacy' 'wait 0.5' 'tap Review/Withdraw' 'wait 0.5' 'tap Confirm/Withdraw' 'wait 1' |
    "$BIN/velmora-playtest" --data-dir Ben --seed 2 --set device.country=DE --set "server.url=$url" -
test "$(uploads)" = 1
