# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: timing a whole command and summing the times up.

# The median of numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
median_of() { printf '%s\n' "$@" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
milliseconds() { awk '{ printf "%.2f", $1 / 1000 }'; }

# Microseconds one run of a command takes, `input` on its standard input: `time_once_us INPUT COMMAND...`.
time_once_us() {
  local input="$1" start end
  shift
  start="${EPOCHREALTIME//[.,]/}"
  "$@" <<<"$input" >/dev/null
  end="${EPOCHREALTIME//[.,]/}"
  echo $((end - start))
}
