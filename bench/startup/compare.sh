# The comparison of start-ups that bench/startup/run and bench/startup/run-windows print, sourced
# by both: each program started STARTUP_RUNS times (20 by default) after two warm-ups, the two in
# turn so that any drift of the machine falls on both alike, each measured by the probe
# (startup_probe.cpp) from its start to its window being mapped and painted. The verdict is on
# the pairs: a shared machine that switches speed during a run (seen under Wine: a third) can put
# most of one program's starts before the switch and the other's after, and move the ratio of the
# medians by a tenth; the ratio of each pair it moves alike.
#
#   startup_names=(baseline roadroute)      the bare window first, the program second
#   startup_programs=(PATH PATH)
#   startup_launch=(COMMAND...)             what each program is started with, or none
#   compare_startup PROBE WHERE             WHERE: the words that say on what the programs ran

# The median and the 90th percentile (nearest rank) of column $2 of file $1.
startup_percentiles() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
    median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    rank = int(NR * 0.9); if (rank < NR * 0.9) rank++
    print median, v[rank] }'
}

compare_startup() {
  local probe=$1 where=$2 runs=${STARTUP_RUNS:-20} warmups=2 work run i figures name tries
  local time_median time_p90 peak_median _ summaries=() repeated=0
  work=$(mktemp -d)
  for ((run = 0; run < warmups + runs; run++)); do
    for i in "${!startup_programs[@]}"; do
      # Under Wine a program started right after the one before was ended has been seen, about
      # once in a hundred starts, to show no window at all; such a start gives no figure and is
      # made again, twice at most.
      for ((tries = 1; ; tries++)); do
        if figures=$("$probe" "${startup_launch[@]}" "${startup_programs[i]}" 2>>"$work/stderr"); then
          break
        fi
        if ((tries == 3)); then
          cat "$work/stderr" >&2
          rm -rf "$work"
          return 1
        fi
        repeated=$((repeated + 1))
      done
      if ((run >= warmups)); then echo "$figures" >>"$work/${startup_names[i]}"; fi
    done
  done
  for name in "${startup_names[@]}"; do
    read -r time_median time_p90 < <(startup_percentiles "$work/$name" 1)
    read -r peak_median _ < <(startup_percentiles "$work/$name" 3)
    summaries+=("$name $time_median $time_p90 $peak_median")
  done
  # Each start of the program over the bare window's started just before it: a machine that
  # changes speed during the run changes both of a pair alike.
  paste -d' ' "$work/${startup_names[0]}" "$work/${startup_names[1]}" |
    awk '{ print $4 / $1 }' >"$work/paired"
  read -r paired_median _ < <(startup_percentiles "$work/paired" 1)
  rm -rf "$work"

  echo "start-up to the window shown, $runs runs each after $warmups warm-ups, $where"
  if ((repeated > 0)); then echo "($repeated starts that showed no window were made again)"; fi
  printf '%s\n' "${summaries[@]}" | awk -v goal=1.10 -v paired="$paired_median" '
    { name[NR] = $1; median[NR] = $2; p90[NR] = $3; peak[NR] = $4 / 1024 }
    END {
      printf "%-10s %10s %8s %9s\n", "program", "median ms", "p90 ms", "peak MiB"
      for (i = 1; i <= NR; i++) printf "%-10s %10.1f %8.1f %9.1f\n", name[i], median[i], p90[i], peak[i]
      ratio = median[2] / median[1]
      printf "%-10s %10.2f %8.2f %9.2f\n", "ratio", ratio, p90[2] / p90[1], peak[2] / peak[1]
      printf "start-up of roadroute over the bare window (medians): %.2f\n", ratio
      printf "start-up of roadroute over the bare one started just before it (median of the pairs): %.2f, %s %.2f\n",
        paired, paired <= goal ? "within" : "above", goal
    }'
}
