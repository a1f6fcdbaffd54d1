#!/usr/bin/env python3
"""The generated tables hold every number exactly as the plans computed it."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "tablegen"))

from tablegen import cell_text, to_csv


class CellText(unittest.TestCase):
    def test_numbers_are_written_in_plain_digits_that_read_back_the_same(self):
        cases = [
            (1.0, "1"),
            (-0.0, "0"),
            (2.5, "2.5"),
            (0.85, "0.85"),
            (1_000_000.0, "1000000"),
            (1_234_567.0, "1234567"),
            (1_234_567.25, "1234567.25"),
            (1e20, "100000000000000000000"),
            (1e-05, "0.00001"),
            (-0.125, "-0.125"),
            (1 / 3, "0.3333333333333333"),
        ]
        for number, text in cases:
            with self.subTest(number=number):
                self.assertEqual(cell_text(number), text)
                self.assertEqual(float(text), number)

    def test_other_cells_are_left_to_the_writer(self):
        for cell in (7, 12_345_678, "None", "1, 2"):
            self.assertEqual(cell_text(cell), cell)

    def test_a_number_that_no_table_can_hold_is_refused(self):
        for number in (float("nan"), float("inf"), -float("inf")):
            with self.subTest(number=number), self.assertRaises(ValueError):
                cell_text(number)

    def test_a_table_writes_its_cells_so(self):
        rows = [{"Id": "a", "Gold": 2_500_000.0, "Rate": 0.1 + 0.2, "Count": 3}]
        self.assertEqual(to_csv(rows), "Id,Gold,Rate,Count\na,2500000,0.30000000000000004,3")


if __name__ == "__main__":
    unittest.main()
