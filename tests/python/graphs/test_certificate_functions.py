import pytest

from roravoz import graphs

KINDS = ["dynamic", "static", "backward"]


def build(kind, properties, edges, edge_property=None):
    """A graph of the given kind whose out-edges are `edges`; the backward view is built
    from the reversed edges so that its own out-edges are `edges` again."""
    if kind == "dynamic":
        graph = graphs.DynamicGraph()
        for p in properties:
            graph.add_vertex(p)
        for s, t in edges:
            graph.add_directed_edge(s, t, edge_property)
        return graph
    builder = graphs.StaticGraphBuilder()
    for p in properties:
        builder.add_vertex(p)
    for s, t in edges:
        if kind == "backward":
            s, t = t, s
        builder.add_directed_edge(s, t, edge_property)
    if kind == "static":
        return graphs.StaticGraph(builder)
    return graphs.BidirectionalStaticGraph(builder).get_backward_graph()


def plain(round_summaries):
    """WL round summaries with each signature replaced by (colour, neighbour colours)."""
    return [[((s.color, s.neighbor_colors), count) for s, count in summary] for summary in round_summaries]


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize(
    "properties, edges, round_summaries, colors",
    [
        ([], [], [[]], []),
        (["a"], [], [[((0, []), 1)]], [(0, 0)]),
        (
            ["x", "x"],
            [(0, 1)],
            [[((0, []), 1), ((0, [0]), 1)], [((0, []), 1), ((1, [0]), 1)]],
            [(0, 1), (1, 0)],
        ),
        (
            [0, 0],
            [(0, 1), (0, 1), (1, 1)],
            [[((0, [0]), 1), ((0, [0, 0]), 1)], [((0, [0]), 1), ((1, [0, 0]), 1)]],
            [(0, 1), (1, 0)],
        ),
        ([1, 1.0, True], [], [[((0, []), 3)]], [(0, 0), (0, 1), (0, 2)]),
        (["b", "a", "b"], [], [[((0, []), 2), ((1, []), 1)]], [(0, 0), (0, 2), (1, 1)]),
    ],
)
def test_color_refinement_examples(kind, properties, edges, round_summaries, colors):
    certificate = graphs.color_refinement_certificate(build(kind, properties, edges))
    assert isinstance(certificate, graphs.ColorRefinementCertificate)
    assert certificate.get_round_summaries() == round_summaries
    assert certificate.get_colors() == colors


@pytest.mark.parametrize(
    "function, properties, value",
    [
        (graphs.color_refinement_certificate, ["a"], 23029786738674),
        (graphs.color_refinement_certificate, [], 176330871933),
        (graphs.weisfeiler_leman_2_certificate, [], 176330871933),
        (graphs.weisfeiler_leman_3_certificate, [], 176330871933),
    ],
)
@pytest.mark.parametrize("kind", KINDS)
def test_certificate_hash_values(kind, function, properties, value):
    assert function(build(kind, properties, [])).__hash__() == value


def test_color_refinement_after_removal_renumbers_once():
    graph = graphs.DynamicGraph()
    graph.add_vertex("removed")
    graph.add_vertex("kept")
    graph.remove_vertex(0)
    certificate = graphs.color_refinement_certificate(graph)
    assert certificate.get_round_summaries() == [[((1, []), 1)], [((0, []), 1)]]
    assert certificate.get_colors() == [(0, 1)]
    assert str(certificate) == "ColorRefinementCertificate(round_summaries=[[((1, []), 1)], [((0, []), 1)]], colors=[(0, 1)])"


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize(
    "function, k, properties, round_summaries, colors",
    [
        (graphs.weisfeiler_leman_2_certificate, 2, [], [[]], []),
        (graphs.weisfeiler_leman_3_certificate, 3, [], [[]], []),
        (graphs.weisfeiler_leman_3_certificate, 3, ["v"], [[((0, [[0, 0, 0]] * 3), 1)]], [(0, 0)]),
        (
            graphs.weisfeiler_leman_2_certificate,
            2,
            ["v", "v"],
            [[((0, [[0, 0], [0, 0], [1, 1], [1, 1]]), 2), ((1, [[0, 1], [0, 1], [1, 0], [1, 0]]), 2)]],
            [(0, 0), (0, 3), (1, 1), (1, 2)],
        ),
    ],
)
def test_weisfeiler_leman_examples(kind, function, k, properties, round_summaries, colors):
    certificate = function(build(kind, properties, []))
    assert type(certificate).__name__ == f"WeisfeilerLeman{k}Certificate"
    assert plain(certificate.get_round_summaries()) == round_summaries
    assert certificate.get_colors() == colors


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize("function, k", [(graphs.weisfeiler_leman_2_certificate, 2), (graphs.weisfeiler_leman_3_certificate, 3)])
def test_weisfeiler_leman_ignores_parallel_edges_and_lists_k_times_n_arrays(kind, function, k):
    edges = [(0, 1), (1, 2), (2, 2)]
    once = function(build(kind, ["a", "b", "a"], edges, "e"))
    twice = function(build(kind, ["a", "b", "a"], edges + [(0, 1)], "f"))
    assert once == twice
    assert once.__hash__() == twice.__hash__()
    assert len(once.get_colors()) == 3**k
    assert all(len(s.neighbor_colors) == k * 3 for summary in once.get_round_summaries() for s, _ in summary)


@pytest.mark.parametrize(
    "function",
    [graphs.color_refinement_certificate, graphs.weisfeiler_leman_2_certificate, graphs.weisfeiler_leman_3_certificate],
)
def test_backward_view_gives_the_reversed_graphs_certificate(function):
    edges = [(0, 1), (0, 2), (3, 0), (3, 0), (2, 2)]
    properties = ["p", "p", "q", "p"]
    builder = graphs.StaticGraphBuilder()
    for p in properties:
        builder.add_vertex(p)
    for s, t in edges:
        builder.add_directed_edge(s, t)
    backward = graphs.BidirectionalStaticGraph(builder).get_backward_graph()
    reversed_graph = build("static", properties, [(t, s) for s, t in edges])
    assert function(backward) == function(reversed_graph)
    assert function(backward) == function(build("dynamic", properties, [(t, s) for s, t in edges]))


def test_color_refinement_follows_edge_direction():
    forward = graphs.color_refinement_certificate(build("static", [0, 0], [(0, 1)]))
    assert forward.get_colors() == [(0, 1), (1, 0)]
    backward = graphs.color_refinement_certificate(build("static", [0, 0], [(1, 0)]))
    assert backward.get_colors() == [(0, 0), (1, 1)]
    assert forward != backward


def test_edge_properties_never_matter():
    for function in (graphs.color_refinement_certificate, graphs.weisfeiler_leman_2_certificate):
        assert function(build("dynamic", [0, 1], [(0, 1), (1, 0)], "x")) == function(
            build("dynamic", [0, 1], [(0, 1), (1, 0)], "y")
        )


def test_weisfeiler_leman_tuple_indices_are_positions_of_dynamic_vertices():
    graph = graphs.DynamicGraph()
    for p in range(8):
        graph.add_vertex(p)
    for v in (0, 1, 2, 4, 5, 6):
        graph.remove_vertex(v)
    graph.add_directed_edge(3, 7)
    certificate = graphs.weisfeiler_leman_2_certificate(graph)
    assert sorted(j for _, j in certificate.get_colors()) == [0, 1, 2, 3]
    assert certificate == graphs.weisfeiler_leman_2_certificate(build("static", [3, 7], [(0, 1)]))
    cr = graphs.color_refinement_certificate(graph)
    assert sorted(v for _, v in cr.get_colors()) == [3, 7]


def test_certificate_outlives_its_graph():
    graph = build("dynamic", ["a", "b"], [(0, 1)])
    certificate = graphs.color_refinement_certificate(graph)
    expected = str(certificate)
    del graph
    assert str(certificate) == expected


@pytest.mark.parametrize(
    "function",
    [graphs.color_refinement_certificate, graphs.weisfeiler_leman_2_certificate, graphs.weisfeiler_leman_3_certificate],
)
@pytest.mark.parametrize(
    "argument",
    [lambda: graphs.BidirectionalStaticGraph(), lambda: graphs.StaticGraphBuilder(), lambda: 0, lambda: None],
)
def test_other_arguments_match_no_overload(function, argument):
    with pytest.raises(TypeError):
        function(argument())


MASK = 2**64 - 1
GOLDEN = 0x9E3779B9


def combine(seed, value):
    return (seed ^ (value + GOLDEN + (seed << 6) + (seed >> 2))) & MASK


def hash_sequence(items, hash_item):
    seed = len(items)
    for item in items:
        seed = combine(seed, hash_item(item))
    return seed


def hash_pair(first, second):
    return combine(combine(0, first), second)


def hash_neighbors(neighbors):
    return hash_sequence(neighbors, lambda n: n if isinstance(n, int) else hash_sequence(n, int))


def hash_certificate(round_summaries, colors, hash_signature):
    seed = combine(2, hash_sequence(colors, lambda c: hash_pair(*c)))
    seed = combine(seed, hash_sequence(round_summaries, lambda r: hash_sequence(r, lambda e: hash_pair(hash_signature(e[0]), e[1]))))
    return (seed + GOLDEN) & MASK


def hash_color_refinement_signature(signature):
    return hash_pair(signature[0], hash_neighbors(signature[1]))


def hash_weisfeiler_leman_signature(signature):
    return (combine(combine(2, signature[0]), hash_neighbors(signature[1])) + GOLDEN) & MASK


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize(
    "function, hash_signature, to_plain",
    [
        (graphs.color_refinement_certificate, hash_color_refinement_signature, lambda r: r),
        (graphs.weisfeiler_leman_2_certificate, hash_weisfeiler_leman_signature, plain),
        (graphs.weisfeiler_leman_3_certificate, hash_weisfeiler_leman_signature, plain),
    ],
)
def test_hash_follows_the_combining_rules(kind, function, hash_signature, to_plain):
    assert hash_certificate([], [], hash_signature) == 177902196469
    certificate = function(build(kind, ["x", "x", "y"], [(0, 1), (1, 2), (2, 0), (2, 2)]))
    expected = hash_certificate(to_plain(certificate.get_round_summaries()), certificate.get_colors(), hash_signature)
    assert certificate.__hash__() == expected
