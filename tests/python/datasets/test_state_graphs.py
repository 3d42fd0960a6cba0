import datetime
import gc
import math

import pytest

import pydremo
from roravoz import datasets

from .conftest import annotate, generate, generate_result, load

TAGS = ["ground", "lifted"]
UNIT = datasets.StateGraphCostMode.UNIT_COST
ACTION = datasets.StateGraphCostMode.ACTION_COST


def vertex_texts(graph):
    forward = graph.get_forward_graph()
    return [str(forward).split("\n")[2 + v] for v in range(forward.get_num_vertices())]


def edges(graph):
    """(source, target, edge label text) of every edge, in edge order."""
    forward = graph.get_forward_graph()
    return [
        (forward.get_source(e), forward.get_target(e), str(forward.get_edge_property(e)))
        for e in forward.get_edge_indices()
    ]


def annotations(graph):
    forward = graph.get_forward_graph()
    labels = [forward.get_vertex_property(v) for v in forward.get_vertex_indices()]
    return [(l.goal_distance, l.is_initial, l.is_goal, l.is_alive, l.is_unsolvable) for l in labels]


def test_tag_dependent_names_are_registered_in_order():
    bases = [
        "TaskClass", "TaskSearchContext", "TaskClassSearchContexts",
    ]
    graph_bases = [
        "StateGraphVertexLabel", "AnnotatedStateGraphVertexLabel", "StateGraphBuilder", "StaticStateGraph",
        "BackwardStateGraphView", "StateGraph", "AnnotatedStateGraphBuilder", "StaticAnnotatedStateGraph",
        "BackwardAnnotatedStateGraphView", "AnnotatedStateGraph", "DynamicAnnotatedStateGraph",
        "StateGraphGenerationResult",
    ]
    functions = ["generate_{}_state_graph", "generate_{}_state_graph_result", "annotate_{}_state_graph"]
    expected = ["StateGraphCostMode", "EquivalencePolicyMode"]
    expected += [p + b for p in ["Ground", "Lifted"] for b in bases]
    expected += ["StateGraphGenerationOptions", "StateGraphEdgeLabel"]
    for prefix, word in [("Ground", "ground"), ("Lifted", "lifted")]:
        expected += [prefix + b for b in graph_bases] + [f.format(word) for f in functions]
    expected += [
        "EquivalenceGraphGenerationOptions", "EquivalenceVertexLabel", "AnnotatedEquivalenceVertexLabel",
        "EquivalenceEdgeLabel", "EquivalenceGraphBuilder", "StaticEquivalenceGraph", "BackwardEquivalenceGraphView",
        "EquivalenceGraph", "AnnotatedEquivalenceGraphBuilder", "StaticAnnotatedEquivalenceGraph",
        "BackwardAnnotatedEquivalenceGraphView", "AnnotatedEquivalenceGraph",
    ]
    registered = [name for name in vars(datasets) if not name.startswith("__")]
    assert registered == expected


@pytest.mark.parametrize("tag", TAGS)
def test_switch_state_graph_and_its_annotation(switch, tag):
    context = switch.context(tag)
    graph = generate(tag, context)
    forward = graph.get_forward_graph()
    assert (forward.get_num_vertices(), forward.get_num_edges()) == (4, 5)
    initial = forward.get_vertex_property(0)
    assert initial.state.get_index() == context.successor_generator.get_initial_node().get_state().get_index()
    assert sorted(text for _, _, text in edges(graph)) == sorted(
        ["(turn-on a)\ncost=5", "(break)\ncost=1", "(turn-off a)\ncost=1", "(break)\ncost=1", "(turn-off a)\ncost=1"]
    )

    unit = annotate(tag, context, graph, UNIT)
    by_cost = annotate(tag, context, graph, ACTION)
    # Vertex 0 is the initial state (switch off, not broken); the states where the switch is
    # on are goals; the broken switch that is off is a dead end.
    rows = {}
    for v, (row_unit, row_cost) in enumerate(zip(annotations(unit), annotations(by_cost))):
        on = row_unit[2]
        rows.setdefault(("goal" if on else ("dead" if row_unit[4] else "alive")), []).append((v, row_unit, row_cost))
    assert [v for v, _, _ in rows["alive"]] == [0]
    assert rows["alive"][0][1] == (1.0, True, False, True, False)
    assert rows["alive"][0][2] == (5.0, True, False, True, False)
    assert [r for _, r, _ in rows["goal"]] == [(0.0, False, True, False, False)] * 2
    assert [r for _, r, _ in rows["dead"]] == [(math.inf, False, False, False, True)]
    assert [r for _, _, r in rows["dead"]] == [(math.inf, False, False, False, True)]


def test_dot_text_of_the_lifted_switch_graph(switch):
    context = switch.context("lifted")
    graph = generate("lifted", context)
    assert str(graph) == repr(graph) == (
        "digraph G {\n"
        "  rankdir=LR;\n"
        '  v0 [label="state=0"];\n'
        '  v1 [label="state=1"];\n'
        '  v2 [label="state=2"];\n'
        '  v3 [label="state=3"];\n'
        '  v0 -> v1 [label="(turn-on a)\\ncost=5"];\n'
        '  v0 -> v2 [label="(break)\\ncost=1"];\n'
        '  v1 -> v0 [label="(turn-off a)\\ncost=1"];\n'
        '  v1 -> v3 [label="(break)\\ncost=1"];\n'
        '  v3 -> v2 [label="(turn-off a)\\ncost=1"];\n'
        "}\n"
    )
    annotated = annotate("lifted", context, graph, UNIT)
    assert str(annotated).split("\n")[2] == (
        '  v0 [label="state=0\\ngoal_distance=1\\ninitial=true\\ngoal=false\\nalive=true\\nunsolvable=false"];'
    )
    assert str(annotated).split("\n")[4] == (
        '  v2 [label="state=2\\ngoal_distance=inf\\ninitial=false\\ngoal=false\\nalive=false\\nunsolvable=true"];'
    )
    assert str(annotated.get_backward_graph()).split("\n")[7] == '  v2 -> v0 [label="(break)\\ncost=1"];'


def test_edge_labels_compare_and_hash_by_action_and_cost(switch):
    graph = generate("lifted", switch.context("lifted")).get_forward_graph()
    labels = [graph.get_edge_property(e) for e in graph.get_edge_indices()]
    again = [graph.get_edge_property(e) for e in graph.get_edge_indices()]
    assert labels[0] is not again[0] and labels[0] == again[0] and hash(labels[0]) == hash(again[0])
    assert not (labels[0] != again[0])
    assert labels[0].__eq__(other=again[0]) is True
    assert labels[0] != labels[1]
    # The two transitions by turn-off differ in their source state but not in action and cost.
    assert labels[2] == labels[4] and labels[2].action.get_index() == labels[4].action.get_index()
    assert labels[0].cost == 5.0 and isinstance(labels[0].cost, float)
    with pytest.raises(TypeError):
        labels[0] == 5
    with pytest.raises(AttributeError):
        labels[0].cost = 2.0

    mask = (1 << 64) - 1

    def combine(seed, value):
        return (seed ^ ((value + 0x9E3779B9 + (seed << 6) + (seed >> 2)) & mask)) & mask

    index = int(labels[1].action.get_index())
    expected = combine(combine(2, (1 ^ (index + 0x9E3779F9)) + 0x9E3779B9), hash_double(1.0))
    assert labels[1].__hash__() == (expected + 0x9E3779B9) & mask


def hash_double(value):
    """libstdc++'s std::hash<double>: murmur-style _Hash_bytes over the 8 bytes, seed 0xc70f6907."""
    import struct

    mask = (1 << 64) - 1
    mul = 0xC6A4A7935BD1E995
    data = struct.pack("<d", value)
    h = 0xC70F6907 ^ ((len(data) * mul) & mask)
    k = struct.unpack("<Q", data)[0]
    k = (k * mul) & mask
    k ^= k >> 47
    k = (k * mul) & mask
    h ^= k
    h = (h * mul) & mask
    h ^= h >> 47
    h = (h * mul) & mask
    h ^= h >> 47
    return h


@pytest.mark.parametrize("tag", TAGS)
def test_vertex_labels_are_copies_without_equality(switch, tag):
    graph = generate(tag, switch.context(tag)).get_forward_graph()
    first, second = graph.get_vertex_property(1), graph.get_vertex_property(1)
    assert first is not second and first != second
    assert first.state == second.state
    for name in [f"{tag.capitalize()}StateGraphVertexLabel", f"{tag.capitalize()}AnnotatedStateGraphVertexLabel",
                 "StateGraphEdgeLabel", f"{tag.capitalize()}StateGraphGenerationResult"]:
        with pytest.raises(TypeError):
            getattr(datasets, name)()
    with pytest.raises(AttributeError):
        first.state = second.state


@pytest.mark.parametrize("tag", TAGS)
def test_generating_again_from_the_same_context_gives_the_same_graph(tag):
    context = load("gripper", "p01.pddl").context(tag)
    first = str(generate(tag, context))
    assert str(generate(tag, context)) == first


@pytest.mark.parametrize(
    "domain, num_states, has_dead_ends",
    [("blocks4", 22, False), ("blocks3", 13, False), ("blocks-derived", 22, False), ("gripper", 28, False),
     ("spanner", 15, True), ("childsnack", 12, True), ("logistics", 56, False), ("ferry", 6, False)],
)
def test_ground_and_lifted_state_graphs_agree_with_the_planning_library(domain, num_states, has_dead_ends):
    planning = load(domain, "p01.pddl")
    summaries = {}
    for tag in TAGS:
        context = planning.context(tag)
        result = generate_result(tag, context, datasets.StateGraphGenerationOptions())
        assert result.status == pydremo.SearchStatus.EXHAUSTED
        forward = result.graph.get_forward_graph()
        assert (forward.get_num_vertices(), forward.get_num_edges()) == breadth_first_counts(context)
        assert forward.get_vertex_property(0).state == context.successor_generator.get_initial_node().get_state()

        summary = []
        for cost_mode in [UNIT, ACTION]:
            annotated = annotate(tag, context, result.graph, cost_mode)
            rows = annotations(annotated)
            assert [r[1] for r in rows] == [True] + [False] * (len(rows) - 1)
            assert all((r[0] == 0.0) == r[2] for r in rows)
            check_goal_distances(annotated, cost_mode)
            assert any(r[4] for r in rows) == has_dead_ends
            summary.append(sorted(r[0] for r in rows))
        # Breadth-first search of the planning library finds a shortest plan.
        plan = pydremo.find_solution_brfs(context.task, context.successor_generator).plan
        assert annotations(annotate(tag, context, result.graph, UNIT))[0][0] == plan.get_length()
        summaries[tag] = (forward.get_num_vertices(), forward.get_num_edges(), summary)
    assert summaries["ground"] == summaries["lifted"]
    assert summaries["ground"][0] == num_states


def breadth_first_counts(context):
    """States and transitions reachable from the initial node through the successor generator."""
    generator = context.successor_generator
    start = generator.get_initial_node()
    seen = {start.get_state().get_index()}
    queue = [start]
    transitions = 0
    while queue:
        node = queue.pop()
        for labeled in generator.get_labeled_successor_nodes(node):
            transitions += 1
            successor = labeled.get_node()
            if successor.get_state().get_index() not in seen:
                seen.add(successor.get_state().get_index())
                queue.append(successor)
    return len(seen), transitions


def check_goal_distances(annotated, cost_mode):
    """Goal distances satisfy the Bellman equations over the forward edges."""
    forward = annotated.get_forward_graph()
    rows = annotations(annotated)

    def weight(e):
        return 1.0 if cost_mode == UNIT else forward.get_edge_property(e).cost

    for v in forward.get_vertex_indices():
        best = min((rows[forward.get_target(e)][0] + weight(e) for e in forward.get_out_edge_indices(v)), default=math.inf)
        assert rows[v][0] == pytest.approx(0.0 if rows[v][2] else best)
        assert rows[v][4] == math.isinf(rows[v][0])
        assert rows[v][3] == (not rows[v][2] and not rows[v][4])


@pytest.mark.parametrize("tag", TAGS)
def test_limits_give_the_partial_graph_and_the_status(tag):
    planning = load("blocks4", "p01.pddl")
    options = datasets.StateGraphGenerationOptions()
    options.max_num_states = 5
    result = generate_result(tag, planning.context(tag), options)
    assert result.status == pydremo.SearchStatus.OUT_OF_STATES
    assert result.graph.get_forward_graph().get_num_vertices() == 5

    options.max_num_states = 22
    assert generate_result(tag, planning.context(tag), options).status == pydremo.SearchStatus.EXHAUSTED

    options.max_num_states = 0
    result = generate_result(tag, planning.context(tag), options)
    assert result.status == pydremo.SearchStatus.OUT_OF_STATES
    assert result.graph.get_forward_graph().get_num_vertices() == 0

    options = datasets.StateGraphGenerationOptions()
    options.max_time = datetime.timedelta(0)
    result = generate_result(tag, planning.context(tag), options)
    assert result.status == pydremo.SearchStatus.OUT_OF_TIME
    assert result.graph.get_forward_graph().get_num_vertices() < 22


def test_result_graph_keeps_the_result_alive(switch):
    result = generate_result("ground", switch.context("ground"), datasets.StateGraphGenerationOptions())
    graph = result.graph
    backward = graph.get_backward_graph()
    del result, graph
    gc.collect()
    assert backward.get_num_vertices() == 4
    assert "(turn-on a)" in str(backward)


@pytest.mark.parametrize("tag", TAGS)
def test_graphs_and_labels_keep_the_task_alive(switch_files, tag):
    from .conftest import Planning

    planning = Planning(*switch_files)
    context = planning.context(tag)
    graph = generate(tag, context)
    annotated = annotate(tag, context, graph, UNIT)
    label = graph.get_forward_graph().get_edge_property(0)
    action = label.action
    del planning, context
    gc.collect()
    assert "(break)" in str(graph) and "goal_distance=inf" in str(annotated)
    # A label copy alone keeps the formalism repository its action refers into.
    del graph, annotated
    gc.collect()
    assert str(label) == "(turn-on a)\ncost=5"
    assert str(action) == "(turn-on a)"
    del label
    gc.collect()
    assert str(action) == "(turn-on a)"


@pytest.mark.parametrize("tag", TAGS)
def test_empty_context_members_raise_value_error(switch, tag):
    prefix = tag.capitalize()
    empty = getattr(datasets, f"{prefix}TaskSearchContext")()
    with pytest.raises(ValueError):
        generate(tag, empty)
    graph = generate(tag, switch.context(tag))
    with pytest.raises(ValueError):
        annotate(tag, empty, graph, UNIT)
    partial = getattr(datasets, f"{prefix}TaskSearchContext")()
    partial.task = switch.ground if tag == "ground" else switch.lifted
    with pytest.raises(ValueError):
        generate(tag, partial)


def test_annotation_with_another_context_of_the_same_task(switch):
    graph = generate("ground", switch.context("ground"))
    other = switch.context("ground")
    assert annotations(annotate("ground", other, graph, UNIT)) == annotations(annotate("ground", switch.context("ground"), graph, UNIT))
    assert annotations(annotate("ground", other, graph, UNIT))[0][1]


def test_annotation_of_a_graph_of_another_task_raises(switch):
    blocks = load("blocks4", "p01.pddl")
    graph = generate("lifted", switch.context("lifted"))
    with pytest.raises(ValueError):
        annotate("lifted", blocks.context("lifted"), graph, UNIT)


def test_arguments_of_the_wrong_kind_raise_type_error(switch):
    ground = switch.context("ground")
    lifted = switch.context("lifted")
    with pytest.raises(TypeError):
        datasets.generate_ground_state_graph(lifted)
    with pytest.raises(TypeError):
        datasets.generate_ground_state_graph(None)
    with pytest.raises(TypeError):
        datasets.generate_ground_state_graph(ground, None)
    graph = datasets.generate_ground_state_graph(context=ground, options=datasets.StateGraphGenerationOptions())
    with pytest.raises(TypeError):
        datasets.annotate_ground_state_graph(ground, graph.get_forward_graph(), UNIT)
    annotated = datasets.annotate_ground_state_graph(ground, graph, UNIT)
    with pytest.raises(TypeError):
        datasets.annotate_ground_state_graph(ground, annotated, UNIT)
    with pytest.raises(TypeError):
        datasets.annotate_ground_state_graph(ground, graph)
    again = datasets.annotate_ground_state_graph(context=ground, graph=graph, cost_mode=UNIT)
    assert again is not annotated and str(again) == str(annotated)


def test_empty_state_graph_classes():
    assert datasets.GroundStateGraph().get_forward_graph().get_num_vertices() == 0
    assert datasets.GroundStateGraph().get_backward_graph().get_num_edges() == 0
    assert str(datasets.GroundStaticStateGraph(datasets.GroundStateGraphBuilder())) == "digraph G {\n  rankdir=LR;\n}\n"
    assert not hasattr(datasets.GroundStateGraph, "get_num_vertices")
    assert not hasattr(datasets.GroundAnnotatedStateGraph, "get_num_vertices")
    with pytest.raises(TypeError):
        datasets.GroundBackwardStateGraphView()
    with pytest.raises(TypeError):
        datasets.GroundStaticStateGraph(datasets.LiftedStateGraphBuilder())
    with pytest.raises(TypeError):
        datasets.GroundStaticAnnotatedStateGraph(datasets.GroundStateGraphBuilder())
    with pytest.raises(IndexError):
        datasets.GroundDynamicAnnotatedStateGraph().get_vertex_property(0)
    with pytest.raises(TypeError):
        datasets.GroundStateGraph().get_forward_graph().get_out_degree(-1)


@pytest.mark.parametrize("tag", TAGS)
@pytest.mark.parametrize(
    "member, refused",
    [
        ("successor_generator", "successor generator"),
        ("state_repository", "state repository"),
        ("axiom_evaluator", "axiom evaluator"),
        # The planning objects stay those of the old task.
        ("task", "axiom evaluator"),
    ],
)
def test_context_with_a_member_of_another_task_is_refused(switch, tag, member, refused):
    context = switch.context(tag)
    graph = generate(tag, context)
    other = load("blocks4", "p01.pddl").context(tag)
    own = getattr(context, member)
    setattr(context, member, getattr(other, member))
    message = rf"^The task search context's {refused} belongs to another task than the context's task\.$"
    with pytest.raises(ValueError, match=message):
        generate(tag, context)
    with pytest.raises(ValueError, match=message):
        generate_result(tag, context, datasets.StateGraphGenerationOptions())
    with pytest.raises(ValueError, match=message):
        annotate(tag, context, graph, UNIT)
    setattr(context, member, own)
    assert generate(tag, context).get_forward_graph().get_num_vertices() == 4
