import datetime
import math

import pytest

from roravoz import datasets


def test_enumerations_have_fixed_values_and_are_not_integers():
    assert datasets.StateGraphCostMode.UNIT_COST.value == 0
    assert datasets.StateGraphCostMode.ACTION_COST.value == 1
    assert datasets.EquivalencePolicyMode.IDENTITY.value == 0
    assert datasets.EquivalencePolicyMode.GI.value == 1
    assert [m.name for m in datasets.StateGraphCostMode] == ["UNIT_COST", "ACTION_COST"]
    assert not (datasets.StateGraphCostMode.UNIT_COST == 0)
    for name in ["UNIT_COST", "ACTION_COST", "IDENTITY", "GI"]:
        assert not hasattr(datasets, name)
    assert datasets.StateGraphCostMode.__doc__ is None
    assert datasets.EquivalencePolicyMode.__doc__ is None


def test_options_defaults():
    options = datasets.StateGraphGenerationOptions()
    assert options.max_num_states == 4294967295
    assert options.max_time is None
    with pytest.raises(TypeError):
        datasets.StateGraphGenerationOptions(5)


@pytest.mark.parametrize(
    "value, expected",
    [
        (1.5, datetime.timedelta(seconds=1, microseconds=500000)),
        (datetime.timedelta(microseconds=1), datetime.timedelta(microseconds=1)),
        (1e-9, datetime.timedelta(0)),
        (-1.5e-6, datetime.timedelta(microseconds=-1)),
        (-1.5, datetime.timedelta(days=-1, seconds=86398, microseconds=500000)),
        (datetime.timedelta(days=3, seconds=7), datetime.timedelta(days=3, seconds=7)),
        (None, None),
    ],
)
def test_max_time_conversion(value, expected):
    options = datasets.StateGraphGenerationOptions()
    options.max_time = value
    assert options.max_time == expected


def test_max_time_accepts_subclasses_and_rejects_other_types():
    class Seconds(float):
        pass

    class Delta(datetime.timedelta):
        pass

    options = datasets.StateGraphGenerationOptions()
    options.max_time = Seconds(2.0)
    assert options.max_time == datetime.timedelta(seconds=2)
    options.max_time = Delta(seconds=3)
    assert options.max_time == datetime.timedelta(seconds=3)
    for bad in [5, "1", True]:
        with pytest.raises(TypeError):
            options.max_time = bad
    assert options.max_time == datetime.timedelta(seconds=3)
    options.max_time = None
    assert options.max_time is None


@pytest.mark.parametrize(
    "value, error",
    [
        (math.nan, ValueError),
        (math.inf, OverflowError),
        (-math.inf, OverflowError),
        (1e10, OverflowError),
        (datetime.timedelta(days=200000), OverflowError),
        (datetime.timedelta.max, OverflowError),
    ],
)
def test_max_time_that_does_not_fit_raises_and_keeps_the_old_value(value, error):
    options = datasets.StateGraphGenerationOptions()
    options.max_time = 2.0
    with pytest.raises(error):
        options.max_time = value
    assert options.max_time == datetime.timedelta(seconds=2)


def test_max_time_at_the_edge_of_the_range():
    options = datasets.StateGraphGenerationOptions()
    options.max_time = datetime.timedelta(days=106751)
    assert options.max_time == datetime.timedelta(days=106751)
    options.max_time = -9.2e9
    assert options.max_time == datetime.timedelta(seconds=-9.2e9)


@pytest.mark.parametrize("value", [0, 4294967295, 17])
def test_max_num_states_accepts_u32(value):
    options = datasets.StateGraphGenerationOptions()
    options.max_num_states = value
    assert options.max_num_states == value


@pytest.mark.parametrize("value", [-1, 4294967296, 1.0, None])
def test_max_num_states_rejects_everything_else(value):
    options = datasets.StateGraphGenerationOptions()
    with pytest.raises(TypeError):
        options.max_num_states = value
    assert options.max_num_states == 4294967295
