#!/usr/bin/env bash
# Installs what is missing, builds, starts the local game server on a free loopback port and opens
# the game in a window, pointed at that server. The server stops when the game ends.
# Usage: ./play.sh [quiz-game options: --server URL, --scene NAME, --screenshot FILE --frames N]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/tools/setup.sh"

quiz_install_packages
quiz_build build

server_log=$(mktemp -t quiz-server.XXXXXX)
server_pid=
stop_server() {
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -f "$server_log"
}
trap stop_server EXIT

# The server keeps its accounts in the user's data folder, so progress survives between runs.
"$QUIZ_ROOT/build/apps/server/quiz-server" --port 0 >"$server_log" 2>&1 &
server_pid=$!
url=
for _ in $(seq 100); do
    url=$(sed -n 's/^listening on \(http:[^ ]*\).*/\1/p' "$server_log" | head -n 1)
    [[ -n $url ]] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ -z $url ]]; then
    echo "the local game server did not start:" >&2
    cat "$server_log" >&2
    exit 1
fi
echo "local game server at $url"

# Without a display the game itself says how to run it under xvfb-run.
"$QUIZ_ROOT/build/apps/game/quiz-game" --server "$url" "$@"
