#!/usr/bin/python3
"""Runs the benchmarks of two builds alternately and compares their medians.

`compare` runs the base build's moonshade-bench and this tree's in pairs
(base then tree, then tree then base, and so on, so that a slow drift of the
machine's load falls on both alike), each run with Google Benchmark's
repetitions written as JSON. A run's figure for a benchmark is the median of
its repetitions' real times; a side's figure is the median of its runs'
figures. The difference is called beyond the spread when the two sides'
ranges of run figures do not overlap: every tree run faster than every base
run, or every one slower. Were the two builds the same, the chance of that is
2 / C(2n, n) for n pairs: 1/3 at 2 pairs, 1/10 at 3, 3% at 4, 0.8% at 5.

`compare --reuse-runs` reads the JSON files an earlier compare left in its
--work folder instead of running again.

`readme` puts the table that `compare --markdown` wrote between the marker
comments of README.md's Performance section.

Only the standard library: the Makefile runs it with Debian's /usr/bin/python3
(make bench-compare, make bench-readme).
"""

import argparse
import json
import math
import os
import subprocess
import sys
from dataclasses import dataclass, field

# The README's generated part lies between these two lines.
README_BEGIN = "<!-- bench-compare: begin (make bench-readme writes this part) -->"
README_END = "<!-- bench-compare: end -->"

# Keys of a benchmark's JSON entry that are not user counters.
_STANDARD_KEYS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "label",
    "error_occurred", "error_message", "big_o", "rms", "complexity",
}

_NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def median(values):
    """The median of a non-empty list of numbers (the mean of the middle two
    for an even count)."""
    if not values:
        raise ValueError("median of nothing")
    ordered = sorted(values)
    middle = len(ordered) // 2
    if len(ordered) % 2:
        return ordered[middle]
    return (ordered[middle - 1] + ordered[middle]) / 2.0


@dataclass
class RunFigure:
    """One benchmark in one run: the median real time of its repetitions in
    nanoseconds and the medians of its counters."""
    ns: float
    counters: dict = field(default_factory=dict)
    # Where the benchmark was registered: its family's index, then its
    # place in the family.
    order: tuple = (0, 0)


def figures_from_json(document):
    """Each benchmark's RunFigure from Google Benchmark's JSON output (a parsed
    document): the median of the repetitions when they are there, otherwise
    the run's own "median" aggregate, otherwise its single run. Failed runs
    are left out."""
    repetitions, aggregates, order = {}, {}, {}
    for entry in document.get("benchmarks", []):
        if entry.get("error_occurred"):
            continue
        name = entry.get("run_name", entry.get("name"))
        ns = entry["real_time"] * _NS_PER_UNIT[entry.get("time_unit", "ns")]
        counters = {k: v for k, v in entry.items()
                    if k not in _STANDARD_KEYS and isinstance(v, (int, float))
                    and not isinstance(v, bool)}
        order[name] = (entry.get("family_index", 0), entry.get("per_family_instance_index", 0))
        if entry.get("run_type", "iteration") == "iteration":
            repetitions.setdefault(name, []).append((ns, counters))
        elif entry.get("aggregate_name") == "median":
            aggregates[name] = RunFigure(ns, counters, order[name])
    figures = {}
    for name, runs in repetitions.items():
        counter_names = set().union(*(c.keys() for _, c in runs))
        figures[name] = RunFigure(
            median([ns for ns, _ in runs]),
            {k: median([c[k] for _, c in runs if k in c]) for k in counter_names}, order[name])
    for name, figure in aggregates.items():
        figures.setdefault(name, figure)
    return figures


def disjoint_chance(n, m):
    """The chance that n figures of one side and m of the other, all drawn
    alike, fall into ranges that do not overlap."""
    return 2.0 / math.comb(n + m, n)


def verdict(base, tree):
    """Whether the tree's run figures differ from the base's beyond the
    run-to-run spread: the ranges of the two sides' figures must not
    overlap, and each side needs two runs at least to have a range."""
    if not base and not tree:
        return "not run"
    if not base:
        return "tree only"
    if not tree:
        return "base only"
    if len(base) < 2 or len(tree) < 2:
        return "one run: no spread"
    if max(tree) < min(base):
        return "faster, beyond spread"
    if min(tree) > max(base):
        return "slower, beyond spread"
    return "within spread"


@dataclass
class Comparison:
    """One benchmark's run figures on both sides, in nanoseconds."""
    name: str
    base: list
    tree: list
    tree_counters: dict = field(default_factory=dict)

    def base_median(self):
        return median(self.base) if self.base else None

    def tree_median(self):
        return median(self.tree) if self.tree else None

    def ratio(self):
        if not self.base or not self.tree or self.base_median() <= 0:
            return None
        return self.tree_median() / self.base_median()

    def verdict(self):
        return verdict(self.base, self.tree)


def compare(base_runs, tree_runs):
    """The comparisons of every benchmark either side ran: the tree's in the
    order they are registered in, then those only the base has in its order.
    base_runs and tree_runs are lists of {name: RunFigure}, one per run (the
    repetitions of a run may come in any order)."""
    names = []
    for runs in (tree_runs, base_runs):
        seen = {}
        for run in runs:
            for name, figure in run.items():
                if name not in names:
                    seen.setdefault(name, figure.order)
        names += sorted(seen, key=lambda name: seen[name])
    comparisons = []
    for name in names:
        tree_figures = [run[name] for run in tree_runs if name in run]
        counter_names = set().union(*(f.counters.keys() for f in tree_figures)) \
            if tree_figures else set()
        comparisons.append(Comparison(
            name,
            [run[name].ns for run in base_runs if name in run],
            [f.ns for f in tree_figures],
            {k: median([f.counters[k] for f in tree_figures if k in f.counters])
             for k in counter_names}))
    return comparisons


def ratio_of(runs, numerator, denominator):
    """The ratio numerator / denominator of each run that has both, and
    their median, or None when no run has both."""
    ratios = [run[numerator].ns / run[denominator].ns for run in runs
              if numerator in run and denominator in run and run[denominator].ns > 0]
    return (median(ratios), ratios) if ratios else None


def format_time(ns):
    """A time in nanoseconds with three significant digits in a fitting unit."""
    if ns is None:
        return "-"
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{_three_digits(ns / scale)} {unit}"
    return f"{_three_digits(ns)} ns"


def _three_digits(value):
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    return f"{value:.2f}"


def format_range(values):
    if not values:
        return "-"
    return f"{format_time(min(values))} to {format_time(max(values))}"


def format_ratio(ratio):
    return "-" if ratio is None else f"{ratio:.3f}"


def plural(count, noun):
    return f"{count} {noun}" + ("" if count == 1 else "s")


def criterion_text(pairs):
    """The criterion in words, with its chance of a false alarm at `pairs`."""
    text = ("A difference is beyond the spread when the ranges of the two sides' "
            "run medians do not overlap")
    if pairs >= 2:
        text += (f"; with {pairs} pairs, two identical builds do that by chance "
                 f"{100 * disjoint_chance(pairs, pairs):.1f}% of the time")
    else:
        text += "; one pair has no range, so no difference is judged"
    return text + "."


def console_table(comparisons, base_label, tree_label):
    """The comparison as aligned text lines."""
    header = ["benchmark", f"base {base_label}", f"tree {tree_label}", "tree/base",
              "base range", "tree range", "difference"]
    rows = [[c.name, format_time(c.base_median()), format_time(c.tree_median()),
             format_ratio(c.ratio()), format_range(c.base), format_range(c.tree),
             c.verdict()] for c in comparisons]
    widths = [max(len(r[i]) for r in [header] + rows) for i in range(len(header))]
    lines = []
    for row in [header] + rows:
        cells = [row[0].ljust(widths[0])] + [cell.rjust(w) for cell, w in
                                             zip(row[1:-1], widths[1:-1])]
        lines.append("  ".join(cells + [row[-1]]))
    return lines


def yardstick_lines(base_runs, tree_runs, base_label, tree_label):
    """The ratio redisplay / qt_yardstick on each side."""
    lines = []
    for label, runs in ((f"base {base_label}", base_runs), (f"tree {tree_label}", tree_runs)):
        found = ratio_of(runs, "redisplay", "qt_yardstick")
        if found is None:
            lines.append(f"redisplay / qt_yardstick, {label}: not run")
        else:
            middle, ratios = found
            lines.append(f"redisplay / qt_yardstick, {label}: {middle:.3f} "
                         f"(runs {min(ratios):.3f} to {max(ratios):.3f})")
    return lines


def machine_text(contexts):
    """The machine and the date as the runs' JSON describes them, and the
    range of the one-minute load averages when the runs started (other work
    on the machine shows there)."""
    contexts = [c for c in contexts if c]
    if not contexts:
        return ""
    last = contexts[-1]
    text = ""
    cpus, mhz = last.get("num_cpus"), last.get("mhz_per_cpu")
    if cpus and mhz:
        text += f" on {cpus} processors at {mhz} MHz"
    date = last.get("date", "")[:10]
    if date:
        text += f", {date}"
    loads = [c["load_avg"][0] for c in contexts if c.get("load_avg")]
    if loads:
        text += f", load average {min(loads):.1f} to {max(loads):.1f} as the runs started"
    return text


def markdown(comparisons, base_runs, tree_runs, base_label, tree_label, contexts, repetitions):
    """The README's generated part: the comparison table, the yardstick
    ratios, and the table of the benchmarks that count the pixels they paint
    (the time per megapixel). contexts are the runs' JSON contexts."""
    pairs = max(len(base_runs), len(tree_runs))
    out = []
    machine = machine_text(contexts)
    out.append(f"Medians of {plural(pairs, 'run')} of each build{machine}, run alternately "
               f"(`make bench-compare BASE={base_label}`; each run's figure is the "
               f"median of its {plural(repetitions, 'repetition')}). {criterion_text(pairs)}")
    out.append("")
    out.append(f"| benchmark | base `{base_label}` | tree `{tree_label}` | tree / base | difference |")
    out.append("|---|---|---|---|---|")
    for c in comparisons:
        out.append(f"| `{c.name}` | {format_time(c.base_median())} | "
                   f"{format_time(c.tree_median())} | {format_ratio(c.ratio())} | {c.verdict()} |")
    out.append("")
    for line in yardstick_lines(base_runs, tree_runs, f"`{base_label}`", f"`{tree_label}`"):
        out.append(f"- {line}")
    scaled = [c for c in comparisons if c.tree and c.tree_counters.get("pixels")]
    if scaled:
        # Each row's pixels and time as multiples of the smallest picture's:
        # a cost that grows no faster than the pixels has the second no
        # larger than the first.
        smallest = min(scaled, key=lambda c: c.tree_counters["pixels"])
        out.append("")
        out.append("| benchmark (tree) | pixels painted | median | per megapixel | "
                   "pixels, time × smallest |")
        out.append("|---|---|---|---|---|")
        for c in scaled:
            pixels = c.tree_counters["pixels"]
            out.append(f"| `{c.name}` | {pixels:,.0f} | {format_time(c.tree_median())} | "
                       f"{format_time(c.tree_median() / (pixels / 1e6))} | "
                       f"{pixels / smallest.tree_counters['pixels']:.2f}, "
                       f"{c.tree_median() / smallest.tree_median():.2f} |")
    return "\n".join(out) + "\n"


def replace_between_markers(text, generated):
    """text with the lines between README_BEGIN and README_END replaced by
    `generated`; a ValueError when the markers are missing or out of order."""
    begin = text.find(README_BEGIN)
    end = text.find(README_END)
    if begin < 0 or end < 0 or end < begin:
        raise ValueError(f"the markers {README_BEGIN!r} and {README_END!r} are missing")
    head = text[:begin + len(README_BEGIN)]
    return head + "\n" + generated.rstrip("\n") + "\n" + text[end:]


def run_benchmarks(executable, filter_regex, repetitions, out_path, log_path):
    """One run of a moonshade-bench: its repetitions in JSON in out_path, its
    console in log_path; the figures, or {} when it ran no benchmark."""
    if os.path.exists(out_path):
        os.remove(out_path)
    command = [executable, f"--benchmark_out={out_path}", "--benchmark_out_format=json",
               f"--benchmark_repetitions={repetitions}",
               "--benchmark_display_aggregates_only=true"]
    if filter_regex:
        command.append(f"--benchmark_filter={filter_regex}")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with open(log_path, "w", encoding="utf-8") as log:
        subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, env=env, check=True)
    return read_run(out_path)


def read_run(out_path):
    """The figures and the context of a run's JSON file; none when it is
    missing or empty, as a filter that matches none of its benchmarks
    leaves it."""
    if not os.path.exists(out_path) or os.path.getsize(out_path) == 0:
        return {}, {}
    with open(out_path, encoding="utf-8") as f:
        document = json.load(f)
    return figures_from_json(document), document.get("context", {})


def command_compare(args):
    os.makedirs(args.work, exist_ok=True)
    base_runs, tree_runs, contexts = [], [], []
    for pair in range(args.pairs):
        # Base first in even pairs, tree first in odd ones.
        order = [("base", args.base), ("tree", args.tree)]
        if pair % 2:
            order.reverse()
        for side, executable in order:
            stem = os.path.join(args.work, f"{side}-{pair + 1}")
            if args.reuse_runs:
                figures, context = read_run(stem + ".json")
            else:
                print(f"pair {pair + 1}/{args.pairs}: {side} ...", flush=True)
                figures, context = run_benchmarks(executable, args.filter, args.repetitions,
                                                  stem + ".json", stem + ".log")
            (base_runs if side == "base" else tree_runs).append(figures)
            contexts.append(context)
    comparisons = compare(base_runs, tree_runs)
    print()
    print(f"{plural(args.pairs, 'pair')} of runs, {plural(args.repetitions, 'repetition')} "
          "each; figures are medians of the runs' medians of real time.")
    for line in console_table(comparisons, args.base_label, args.tree_label):
        print(line)
    print()
    for line in yardstick_lines(base_runs, tree_runs, args.base_label, args.tree_label):
        print(line)
    print()
    print(criterion_text(args.pairs))
    machine = machine_text(contexts)
    if machine:
        print(f"Runs{machine}.")
    if args.markdown:
        with open(args.markdown, "w", encoding="utf-8") as f:
            f.write(markdown(comparisons, base_runs, tree_runs, args.base_label,
                             args.tree_label, contexts, args.repetitions))
        print(f"Markdown table: {args.markdown} (make bench-readme puts it into README.md)")
    return 0


def command_readme(args):
    with open(args.markdown, encoding="utf-8") as f:
        generated = f.read()
    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    updated = replace_between_markers(text, generated)
    with open(args.readme, "w", encoding="utf-8") as f:
        f.write(updated)
    print(f"{args.readme}: the Performance table replaced from {args.markdown}")
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    run = commands.add_parser("compare", help="run both builds' benchmarks alternately")
    run.add_argument("--base", required=True, help="the base build's moonshade-bench")
    run.add_argument("--tree", required=True, help="this tree's moonshade-bench")
    run.add_argument("--base-label", default="base")
    run.add_argument("--tree-label", default="tree")
    run.add_argument("--pairs", type=int, default=5)
    run.add_argument("--repetitions", type=int, default=5)
    run.add_argument("--filter", default="", help="a --benchmark_filter regular expression")
    run.add_argument("--work", required=True, help="folder for the runs' JSON and logs")
    run.add_argument("--markdown", help="write the README's table to this file")
    run.add_argument("--reuse-runs", action="store_true",
                     help="read the runs an earlier compare left in --work instead of running")
    readme = commands.add_parser("readme", help="put a --markdown table into README.md")
    readme.add_argument("--markdown", required=True)
    readme.add_argument("--readme", required=True)
    args = parser.parse_args(argv)
    if args.command == "compare":
        if args.pairs < 1 or args.repetitions < 1:
            parser.error("--pairs and --repetitions must be at least 1")
        return command_compare(args)
    return command_readme(args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
