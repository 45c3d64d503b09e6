"""The benchmark comparison's arithmetic, its reading of Google Benchmark's
JSON, its judgement of the spread and its tables (scripts/bench_compare.py,
found through PYTHONPATH)."""

import itertools
import unittest

import bench_compare as bc


def entry(name, real_time, unit="us", run_type="iteration", aggregate=None, **counters):
    """One benchmark entry as Google Benchmark writes it."""
    e = {"name": name if aggregate is None else f"{name}_{aggregate}", "run_name": name,
         "run_type": run_type, "repetitions": 3, "threads": 1, "iterations": 100,
         "real_time": real_time, "cpu_time": real_time * 0.9, "time_unit": unit}
    if aggregate is not None:
        e["aggregate_name"] = aggregate
        e["aggregate_unit"] = "time"
    e.update(counters)
    return e


def run(**times_ns):
    """A run's figures: benchmark name to real time in nanoseconds."""
    return {name.replace("__", "/"): bc.RunFigure(ns) for name, ns in times_ns.items()}


class MedianTest(unittest.TestCase):
    def test_median(self):
        cases = {
            "one value": ([7.0], 7.0),
            "odd count, unsorted": ([5.0, 1.0, 3.0], 3.0),
            "even count takes the middle two's mean": ([4.0, 1.0, 3.0, 2.0], 2.5),
            "an outlier does not move it": ([1.0, 2.0, 1000.0], 2.0),
        }
        for name, (values, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(bc.median(values), expected)

    def test_median_of_nothing_is_an_error(self):
        with self.assertRaises(ValueError):
            bc.median([])


class FiguresFromJsonTest(unittest.TestCase):
    def test_documents(self):
        cases = {
            "repetitions: their median, in nanoseconds": (
                [entry("redisplay", 400.0), entry("redisplay", 500.0), entry("redisplay", 450.0)],
                {"redisplay": (450_000.0, {})}),
            "the repetitions win over the aggregates": (
                [entry("refresh", 1.0, "ms"), entry("refresh", 3.0, "ms"),
                 entry("refresh", 2.0, "ms"),
                 entry("refresh", 9.0, "ms", "aggregate", "median"),
                 entry("refresh", 9.0, "ms", "aggregate", "mean")],
                {"refresh": (2e6, {})}),
            "aggregates only: the median, not the mean": (
                [entry("refresh", 200.0, "ns", "aggregate", "median"),
                 entry("refresh", 250.0, "ns", "aggregate", "mean"),
                 entry("refresh", 5.0, "ns", "aggregate", "stddev")],
                {"refresh": (200.0, {})}),
            "a single run": ([entry("open", 0.5, "s")], {"open": (5e8, {})}),
            "counters: their medians, the standard keys left out": (
                [entry("redisplay_screen/800x600", 100.0, pixels=300000, allocs=2.0),
                 entry("redisplay_screen/800x600", 120.0, pixels=300000, allocs=4.0),
                 entry("redisplay_screen/800x600", 110.0, pixels=300000, allocs=3.0)],
                {"redisplay_screen/800x600": (110_000.0, {"pixels": 300000, "allocs": 3.0})}),
            "a failed benchmark is left out": (
                [entry("redisplay", 1.0), dict(entry("broken", 1.0), error_occurred=True,
                                               error_message="no picture")],
                {"redisplay": (1000.0, {})}),
            "manual time keeps its run name": (
                [entry("build_picture/manual_time", 187.0)],
                {"build_picture/manual_time": (187_000.0, {})}),
            "no benchmarks at all": ([], {}),
        }
        for name, (entries, expected) in cases.items():
            with self.subTest(name):
                figures = bc.figures_from_json({"context": {}, "benchmarks": entries})
                self.assertEqual({k: (v.ns, v.counters) for k, v in figures.items()}, expected)


class VerdictTest(unittest.TestCase):
    def test_verdicts(self):
        cases = {
            "overlapping ranges are within the spread": ([10, 12, 14], [11, 13, 15],
                                                         "within spread"),
            "disjoint, tree lower: faster": ([10, 11, 12], [7, 8, 9], "faster, beyond spread"),
            "disjoint, tree higher: slower": ([10, 11, 12], [13, 14, 20],
                                              "slower, beyond spread"),
            "ranges that touch overlap": ([10, 11, 12], [8, 9, 10], "within spread"),
            "one side's range inside the other's": ([5, 20], [10, 11], "within spread"),
            "missing on the base: tree only": ([], [10, 11], "tree only"),
            "missing on the tree: base only": ([10, 11], [], "base only"),
            "neither side": ([], [], "not run"),
            "one run on a side has no range": ([10], [20, 21], "one run: no spread"),
        }
        for name, (base, tree, expected) in cases.items():
            with self.subTest(name):
                self.assertEqual(bc.verdict(base, tree), expected)

    def test_chance_of_disjoint_ranges_matches_counting_orderings(self):
        # Every way of ranking n base and n tree figures drawn alike is as
        # likely as any other; count those whose ranges do not overlap.
        for n in (1, 2, 3, 4):
            with self.subTest(pairs=n):
                orderings = list(itertools.permutations(["b"] * n + ["t"] * n))
                disjoint = sum(1 for o in orderings
                               if max(i for i, s in enumerate(o) if s == "t")
                               < min(i for i, s in enumerate(o) if s == "b")
                               or max(i for i, s in enumerate(o) if s == "b")
                               < min(i for i, s in enumerate(o) if s == "t"))
                self.assertAlmostEqual(bc.disjoint_chance(n, n), disjoint / len(orderings))


class CompareTest(unittest.TestCase):
    def setUp(self):
        # The base lacks the newer benchmark redisplay_screen/800x600.
        self.base = [run(redisplay=400.0, qt_yardstick=500.0),
                     run(redisplay=420.0, qt_yardstick=490.0)]
        self.tree = [run(redisplay=300.0, qt_yardstick=510.0, redisplay_screen__800x600=100.0),
                     run(redisplay=310.0, qt_yardstick=480.0, redisplay_screen__800x600=120.0)]
        self.tree[0]["redisplay_screen/800x600"].counters = {"pixels": 500_000.0}
        self.tree[1]["redisplay_screen/800x600"].counters = {"pixels": 500_000.0}

    def test_rows(self):
        rows = {c.name: c for c in bc.compare(self.base, self.tree)}
        cases = {
            "redisplay": (410.0, 305.0, 305.0 / 410.0, "faster, beyond spread"),
            "qt_yardstick": (495.0, 495.0, 1.0, "within spread"),
            "redisplay_screen/800x600": (None, 110.0, None, "tree only"),
        }
        for name, (base, tree, ratio, verdict) in cases.items():
            with self.subTest(name):
                c = rows[name]
                self.assertEqual(c.base_median(), base)
                self.assertEqual(c.tree_median(), tree)
                if ratio is None:
                    self.assertIsNone(c.ratio())
                else:
                    self.assertAlmostEqual(c.ratio(), ratio)
                self.assertEqual(c.verdict(), verdict)
        self.assertEqual(rows["redisplay_screen/800x600"].tree_counters, {"pixels": 500_000.0})

    def test_order_of_registration_tree_first(self):
        # Random interleaving reports the benchmarks in any order; the rows
        # follow the tree's registration, then what only the base has.
        tree = bc.figures_from_json({"benchmarks": [
            dict(entry("qt_yardstick", 1.0), family_index=4),
            dict(entry("screen/b", 1.0), family_index=8, per_family_instance_index=1),
            dict(entry("redisplay", 1.0), family_index=0),
            dict(entry("screen/a", 1.0), family_index=8, per_family_instance_index=0)]})
        base = bc.figures_from_json({"benchmarks": [
            dict(entry("gone_later", 1.0), family_index=9),
            dict(entry("qt_yardstick", 1.0), family_index=3),
            dict(entry("gone", 1.0), family_index=1)]})
        self.assertEqual([c.name for c in bc.compare([base], [tree])],
                         ["redisplay", "qt_yardstick", "screen/a", "screen/b", "gone",
                          "gone_later"])

    def test_yardstick_ratio_per_side(self):
        middle, ratios = bc.ratio_of(self.base, "redisplay", "qt_yardstick")
        self.assertEqual(ratios, [400.0 / 500.0, 420.0 / 490.0])
        self.assertAlmostEqual(middle, (400.0 / 500.0 + 420.0 / 490.0) / 2)
        self.assertIsNone(bc.ratio_of([run(redisplay=1.0)], "redisplay", "qt_yardstick"))
        lines = bc.yardstick_lines(self.base, [run(refresh=1.0)], "b", "t")
        self.assertIn("base b: 0.829 (runs 0.800 to 0.857)", lines[0])
        self.assertIn("tree t: not run", lines[1])


class FormatTest(unittest.TestCase):
    def test_times(self):
        cases = {
            "nanoseconds": (512.0, "512 ns"),
            "microseconds, three digits": (465_432.0, "465 µs"),
            "milliseconds with a decimal": (23_140_000.0, "23.1 ms"),
            "seconds with two decimals": (1_234_000_000.0, "1.23 s"),
            "missing": (None, "-"),
        }
        for name, (ns, text) in cases.items():
            with self.subTest(name):
                self.assertEqual(bc.format_time(ns), text)

    def test_console_table_aligns_its_columns(self):
        comparisons = bc.compare([run(a=1000.0)], [run(a=1000.0, longer_name=5.0)])
        lines = bc.console_table(comparisons, "b", "t")
        last_cells = ["difference"] + [c.verdict() for c in comparisons]
        self.assertEqual(len({len(line) - len(last) for line, last in zip(lines, last_cells)}), 1)
        self.assertTrue(lines[2].startswith("longer_name ") and lines[2].endswith("tree only"))


class MarkdownTest(unittest.TestCase):
    def test_tables(self):
        base = [run(redisplay=400_000.0, qt_yardstick=500_000.0)] * 2
        tree = [run(redisplay=200_000.0, qt_yardstick=500_000.0,
                    redisplay_screen__3840x2160=2_000_000.0,
                    redisplay_screen__800x600=1_000_000.0)] * 2
        tree[0]["redisplay_screen/3840x2160"].counters = {"pixels": 1_600_000.0}
        tree[0]["redisplay_screen/800x600"].counters = {"pixels": 100_000.0}
        text = bc.markdown(bc.compare(base, tree), base, tree, "bd80b91", "abc1234+changes",
                           [{"num_cpus": 2, "mhz_per_cpu": 2100, "date": "2026-12-14T15:00:00",
                             "load_avg": [3.46, 2.0, 1.0]}, {}, {"load_avg": [1.04, 5.0, 5.0]},
                            {"num_cpus": 2, "mhz_per_cpu": 2100, "date": "2026-12-14T15:10:00",
                             "load_avg": [2.5, 2.0, 1.0]}], 9)
        for expected in [
                "Medians of 2 runs of each build on 2 processors at 2100 MHz, 2026-12-14, "
                "load average 1.0 to 3.5 as the runs started,",
                "each run's figure is the median of its 9 repetitions",
                "| benchmark | base `bd80b91` | tree `abc1234+changes` | tree / base | difference |",
                "| `redisplay` | 400 µs | 200 µs | 0.500 | faster, beyond spread |",
                "| `qt_yardstick` | 500 µs | 500 µs | 1.000 | within spread |",
                "| `redisplay_screen/3840x2160` | - | 2.00 ms | - | tree only |",
                "- redisplay / qt_yardstick, tree `abc1234+changes`: 0.400",
                "| `redisplay_screen/3840x2160` | 1,600,000 | 2.00 ms | 1.25 ms | 16.00, 2.00 |",
                "| `redisplay_screen/800x600` | 100,000 | 1.00 ms | 10.0 ms | 1.00, 1.00 |"]:
            with self.subTest(expected):
                self.assertIn(expected, text)

    def test_no_pixel_table_without_a_pixels_counter(self):
        runs = [run(redisplay=1.0)]
        self.assertNotIn("per megapixel", bc.markdown(bc.compare(runs, runs), runs, runs,
                                                      "b", "t", [], 1))


class ReadmeTest(unittest.TestCase):
    README = ("# Title\n\n## Performance\n\nIntro.\n\n" + bc.README_BEGIN + "\nold table\n"
              + bc.README_END + "\n\nThe page's rows.\n")

    def test_replaces_only_between_the_markers(self):
        updated = bc.replace_between_markers(self.README, "| new | table |\n")
        self.assertEqual(updated, self.README.replace("old table", "| new | table |"))
        self.assertEqual(bc.replace_between_markers(updated, "| new | table |\n"), updated)

    def test_missing_or_misplaced_markers_are_an_error(self):
        cases = {
            "no markers": "# Title\n",
            "no end": bc.README_BEGIN + "\n",
            "end before begin": bc.README_END + "\n" + bc.README_BEGIN + "\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                bc.replace_between_markers(text, "x\n")


if __name__ == "__main__":
    unittest.main()
