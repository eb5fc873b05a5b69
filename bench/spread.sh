# Sourced by the bench scripts: the median and the spread of their runs.

# spread: "median min max" of the numbers on standard input, one a line.
spread() {
  sort -g | awk '
    BEGIN { OFMT = "%.10g" }  # a mean of two rates in full, not as 9.4e+06
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

# ratios A B: line by line, the number in file A over the one in file B,
# for the rounds that ran A's and B's runs side by side.
ratios() {
  paste -d' ' "$1" "$2" | awk '{ printf "%.6f\n", $1 / $2 }'
}
