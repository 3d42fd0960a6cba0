import math

import pytest

from roravoz import datasets

MASK = (1 << 64) - 1


def hash_combine(seed, value):
    return (seed ^ ((value + 0x9E3779B9 + (seed << 6) + (seed >> 2)) & MASK)) & MASK


def record_hash(*members):
    seed = len(members)
    for m in members:
        seed = hash_combine(seed, m)
    return (seed + 0x9E3779B9) & MASK


def test_new_labels_have_the_documented_defaults_and_texts():
    vertex = datasets.EquivalenceVertexLabel()
    assert (vertex.state_graph_index, vertex.state_vertex_index) == (0, 0)
    assert str(vertex) == repr(vertex) == "state_graph=0\nstate_vertex=0"
    assert vertex == datasets.EquivalenceVertexLabel()
    assert hash(vertex) == record_hash(0, 0) == vertex.__hash__()

    annotated = datasets.AnnotatedEquivalenceVertexLabel()
    assert annotated.goal_distance == math.inf
    assert not any([annotated.is_initial, annotated.is_goal, annotated.is_alive, annotated.is_unsolvable])
    assert str(annotated) == (
        "state_graph=0\nstate_vertex=0\ngoal_distance=inf\ninitial=false\ngoal=false\nalive=false\nunsolvable=false"
    )


def test_annotated_label_text_and_hash():
    label = datasets.AnnotatedEquivalenceVertexLabel()
    label.state_graph_index = 2
    label.state_vertex_index = 9
    label.goal_distance = 3
    assert isinstance(label.goal_distance, float)
    label.is_alive = True
    assert str(label).splitlines() == [
        "state_graph=2", "state_vertex=9", "goal_distance=3", "initial=false", "goal=false", "alive=true",
        "unsolvable=false",
    ]
    other = datasets.AnnotatedEquivalenceVertexLabel()
    other.state_graph_index, other.state_vertex_index, other.goal_distance, other.is_alive = 2, 9, 3.0, True
    assert label == other and hash(label) == hash(other)


@pytest.mark.parametrize(
    "lhs, rhs, equal",
    [(math.nan, math.nan, True), (math.nan, 1.0, False), (0.0, -0.0, True), (1.0, 2.0, False)],
)
def test_annotated_goal_distance_equality(lhs, rhs, equal):
    a, b = datasets.AnnotatedEquivalenceVertexLabel(), datasets.AnnotatedEquivalenceVertexLabel()
    a.goal_distance, b.goal_distance = lhs, rhs
    assert (a == b) is equal
    if equal:
        assert hash(a) == hash(b)


def test_zero_distance_hashes_as_zero():
    label = datasets.AnnotatedEquivalenceVertexLabel()
    label.goal_distance = -0.0
    assert label.__hash__() == record_hash(0, 0, 0, 0, 0, 0, 0)


def test_vertex_and_edge_labels_with_same_numbers_hash_alike_but_differ():
    vertex, edge = datasets.EquivalenceVertexLabel(), datasets.EquivalenceEdgeLabel()
    vertex.state_graph_index, vertex.state_vertex_index = 4, 5
    edge.state_graph_index, edge.state_edge_index = 4, 5
    assert vertex.__hash__() == edge.__hash__() == record_hash(4, 5)
    assert str(edge) == "state_graph=4\nstate_edge=5"
    with pytest.raises(TypeError):
        vertex == edge
    with pytest.raises(TypeError):
        vertex == 5
    assert vertex.__eq__(other=datasets.EquivalenceVertexLabel()) is False


@pytest.mark.parametrize(
    "field, value",
    [("is_goal", 1), ("state_graph_index", -1), ("state_graph_index", 4294967296), ("goal_distance", "x")],
)
def test_field_writes_of_the_wrong_kind_raise_type_error(field, value):
    label = datasets.AnnotatedEquivalenceVertexLabel()
    before = str(label)
    with pytest.raises(TypeError):
        setattr(label, field, value)
    assert str(label) == before


@pytest.mark.parametrize(
    "cls",
    [datasets.EquivalenceVertexLabel, datasets.AnnotatedEquivalenceVertexLabel, datasets.EquivalenceEdgeLabel,
     datasets.EquivalenceGraphGenerationOptions],
)
def test_constructors_take_no_arguments(cls):
    with pytest.raises(TypeError):
        cls(1)


def test_equivalence_options_share_their_nested_state_graph_options():
    options = datasets.EquivalenceGraphGenerationOptions()
    assert options.policy_mode == datasets.EquivalencePolicyMode.IDENTITY
    nested = options.state_graph_options
    assert nested.max_num_states == 4294967295
    nested.max_num_states = 12
    assert options.state_graph_options.max_num_states == 12
    del options
    assert nested.max_num_states == 12
    replacement = datasets.StateGraphGenerationOptions()
    replacement.max_time = 1.0
    holder = datasets.EquivalenceGraphGenerationOptions()
    holder.state_graph_options = replacement
    replacement.max_time = 2.0
    assert holder.state_graph_options.max_time.total_seconds() == 1.0
    holder.policy_mode = datasets.EquivalencePolicyMode.GI
    assert holder.policy_mode == datasets.EquivalencePolicyMode.GI
