"""Every option class of both packages reads and writes `max_time` by one rule."""

import datetime
import math

import pytest

import pydremo
from roravoz import datasets

OPTION_CLASSES = [
    datasets.StateGraphGenerationOptions,
    pydremo.GroundBrFSOptions,
    pydremo.LiftedBrFSOptions,
    pydremo.GroundIWOptions,
    pydremo.LiftedIWOptions,
]

TWO_SECONDS = datetime.timedelta(seconds=2)


class Seconds(float):
    pass


class Delta(datetime.timedelta):
    pass


# (value written, what it reads back as) or (value written, the error it raises).
CASES = [
    (None, None),
    (1.5, datetime.timedelta(seconds=1, microseconds=500000)),
    (Seconds(2.0), TWO_SECONDS),
    (0.0, datetime.timedelta(0)),
    (1e-9, datetime.timedelta(0)),
    (-1.5e-6, datetime.timedelta(microseconds=-1)),
    (-1.5, datetime.timedelta(seconds=-1.5)),
    (-9.2e9, datetime.timedelta(seconds=-9.2e9)),
    (datetime.timedelta(microseconds=1), datetime.timedelta(microseconds=1)),
    (Delta(seconds=3), datetime.timedelta(seconds=3)),
    (datetime.timedelta(days=106751), datetime.timedelta(days=106751)),
    (datetime.timedelta(days=-106751), datetime.timedelta(days=-106751)),
    (math.nan, ValueError),
    (math.inf, OverflowError),
    (-math.inf, OverflowError),
    (1e10, OverflowError),
    (-1e10, OverflowError),
    (datetime.timedelta(days=106752), OverflowError),
    (datetime.timedelta(days=999999999), OverflowError),
    (datetime.timedelta.max, OverflowError),
    (datetime.timedelta.min, OverflowError),
    (5, TypeError),
    (True, TypeError),
    ("1", TypeError),
]


@pytest.mark.parametrize("options_class", OPTION_CLASSES, ids=lambda c: c.__name__)
@pytest.mark.parametrize("value, expected", CASES)
def test_max_time_is_converted_by_one_rule(options_class, value, expected):
    options = options_class()
    assert options.max_time is None
    options.max_time = 2.0
    if isinstance(expected, type) and issubclass(expected, Exception):
        with pytest.raises(expected):
            options.max_time = value
        assert options.max_time == TWO_SECONDS
    else:
        options.max_time = value
        assert options.max_time == expected
