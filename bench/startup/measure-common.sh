# SPDX-License-Identifier: GPL-3.0-or-later
# What the measure scripts share, sourced after they set `build` and `runs`: a private Xvfb server
# they run on, the programs they time, a scratch folder removed on exit, the median and ratio of
# figures, the programs they open and the editor's settings with the language on and off.

# A display number of its own: other servers on the machine usually take the first ones.
if [ -z "${QARMEL_MEASURE_INSIDE:-}" ]; then
    QARMEL_MEASURE_INSIDE=1 QARMEL=${QARMEL:-} exec xvfb-run -a -n $((200 + $$ % 500)) -s "-screen 0 1280x900x24" "$0" "$build" "$runs"
fi

probe="$build/bench/startup/startup_probe"
bare="$build/bench/startup/bare_window"
qarmel=${QARMEL:-$build/startup/qarmel}
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# A program of ordinary lines of `size` bytes, as plain text both windows read alike.
program() {
    awk -v size="$1" 'BEGIN {
        head = "()\r\nPrgm\r\n"; body = "If x>3 Then\r\n  Disp \"note\"\r\nEndIf\r\n"; tail = "EndPrgm\r\n"
        printf "%s", head
        for (n = length(head) + length(tail); n + length(body) <= size; n += length(body)) printf "%s", body
        printf "%s", tail }' >"$2"
}

# Settings folders for the editor (XDG_CONFIG_HOME): "$tmp/on" with the language support as
# installed, "$tmp/off" with every language switch off.
language_settings() {
    mkdir -p "$tmp/on/qarmel" "$tmp/off/qarmel"
    printf '[view]\nhighlighting=false\nlineNumbers=false\npartners=false\nproblems=false\nliveChecking=false\nautoIndent=false\n' \
        >"$tmp/off/qarmel/qarmel.conf"
}
