"""Python code called back during a graph operation cannot corrupt the graph."""

import gc

import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

IN_USE = "cannot be modified while an operation on it"


class Mutating:
    """A property whose __eq__ or __repr__ runs `action` (hash collides with every Mutating)."""

    def __init__(self, action=None):
        self.action = action

    def __hash__(self):
        return 1

    def __eq__(self, other):
        if self.action:
            self.action()
        return False

    def __repr__(self):
        if self.action:
            self.action()
        return "m"


@pytest.mark.parametrize(
    "mutate",
    [
        lambda g: g.add_vertex(),
        lambda g: g.clear(),
        lambda g: g.remove_vertex(0),
        lambda g: g.remove_edge(0),
        lambda g: g.add_directed_edge(0, 0),
    ],
)
def test_visitor_cannot_modify_the_dynamic_graph_it_traverses(mutate):
    graph, _ = make_dynamic(3, [(0, 1), (1, 2)])

    class Visitor(graphs.DynamicGraphTraversalVisitor):
        def examine_edge(self, edge):
            mutate(graph)

    for traversal in (graphs.breadth_first_visit, graphs.depth_first_visit):
        with pytest.raises(RuntimeError, match=IN_USE):
            traversal(graph, [0], Visitor())
    assert graph.get_num_vertices() == 3 and graph.get_num_edges() == 2
    graph.add_vertex()


def test_visitor_may_read_the_graph_and_modify_it_after_the_traversal():
    graph, _ = make_dynamic(3, [(0, 1), (1, 2)])
    seen = []

    class Visitor(graphs.DynamicGraphTraversalVisitor):
        def discover_vertex(self, vertex):
            seen.append((graph.get_vertex_property(vertex), str(graph).count("->")))

    graphs.breadth_first_visit(graph, [0], Visitor())
    assert seen == [("v0", 2), ("v1", 2), ("v2", 2)]
    graph.remove_vertex(1)


@pytest.mark.parametrize("cls", [graphs.DynamicGraph, graphs.StaticGraphBuilder])
def test_eq_cannot_modify_the_graph_it_is_inserted_into(cls):
    graph = cls()
    graph.add_vertex(Mutating(lambda: graph.add_vertex("nested")))
    with pytest.raises(RuntimeError, match=IN_USE):
        graph.add_vertex(Mutating())
    assert graph.get_num_vertices() == 1


def test_eq_may_modify_another_graph():
    graph, other = graphs.DynamicGraph(), graphs.DynamicGraph()
    graph.add_vertex(Mutating(lambda: other.add_vertex("x")))
    graph.add_vertex(Mutating())
    assert graph.get_num_vertices() == 2 and other.get_num_vertices() == 1


@pytest.mark.parametrize("cls", [graphs.DynamicGraph, graphs.StaticGraphBuilder])
def test_repr_cannot_modify_the_graph_being_printed(cls):
    graph = cls()
    graph.add_vertex(Mutating(lambda: graph.clear()))
    graph.add_vertex("b")
    with pytest.raises(RuntimeError, match=IN_USE):
        str(graph)
    assert graph.get_num_vertices() == 2


def test_repr_may_print_the_same_graph_again():
    graph = graphs.DynamicGraph()
    texts = []

    def print_once():
        if not texts:
            texts.append(None)
            texts.append(str(graph))

    graph.add_vertex(Mutating(print_once))
    outer = str(graph)
    assert texts[1] == outer


def test_eq_cannot_modify_the_builder_a_graph_is_built_from():
    builder = make_builder(2, [])
    armed = []
    builder.add_directed_edge(0, 1, Mutating(lambda: armed and builder.add_directed_edge(0, 0, "x")))
    builder.add_directed_edge(1, 0, Mutating())
    builder.add_directed_edge(0, 0, Mutating())
    armed.append(True)
    # The graph stores the edges in a new order, which compares the properties again.
    with pytest.raises(RuntimeError, match=IN_USE):
        graphs.StaticGraph(builder)
    assert builder.get_num_edges() == 3
    armed.clear()
    assert graphs.StaticGraph(builder).get_num_edges() == 3


@pytest.mark.parametrize("cls", [graphs.StaticGraph, graphs.BidirectionalStaticGraph])
def test_equality_that_changes_its_answer_cannot_break_a_built_graph(cls):
    class Fickle:
        """Unequal to another Fickle the first time it is asked, equal afterwards."""

        answers = 0

        def __hash__(self):
            return 1

        def __eq__(self, other):
            Fickle.answers += 1
            return Fickle.answers > 1

        def __repr__(self):
            return "f"

    builder = graphs.StaticGraphBuilder()
    first, second = Fickle(), Fickle()
    builder.add_vertex(first)
    builder.add_vertex(second)
    graph = cls(builder)
    if cls is graphs.BidirectionalStaticGraph:
        graph = graph.get_forward_graph()
    # The graph's store merged the two; both vertices refer to the one value it kept.
    assert graph.get_vertex_property(0) is first
    assert graph.get_vertex_property(1) is first
    assert str(graph).count('[label="f"]') == 2


def test_destructor_run_by_clear_cannot_modify_the_graph():
    graph = graphs.DynamicGraph()
    attempts = []

    class Finalized:
        def __del__(self):
            try:
                graph.add_vertex("from __del__")
            except RuntimeError as error:
                attempts.append(str(error))

    graph.add_vertex(Finalized())
    gc.collect()
    graph.clear()
    gc.collect()
    assert len(attempts) == 1 and IN_USE in attempts[0]
    assert graph.get_num_vertices() == 0
    assert graph.add_vertex() == 0


def test_hash_is_taken_once_when_the_property_is_wrapped():
    class HashOnce:
        calls = 0

        def __hash__(self):
            HashOnce.calls += 1
            if HashOnce.calls > 1:
                raise AssertionError("hashed again")
            return 5

    graph = graphs.DynamicGraph()
    graph.add_vertex(HashOnce())
    for i in range(1000):
        graph.add_vertex(i)
    assert graph.get_num_vertices() == 1001
    assert HashOnce.calls == 1


def test_visitor_traversing_a_static_graph_cannot_reinitialize_it(path_graph):
    class Visitor(graphs.StaticGraphTraversalVisitor):
        def discover_vertex(self, vertex):
            path_graph.__init__(graphs.StaticGraphBuilder())

    with pytest.raises(TypeError), pytest.warns(RuntimeWarning):
        graphs.depth_first_visit(path_graph, [0], Visitor())
    assert path_graph.get_num_vertices() == 3


@pytest.mark.parametrize(
    "make",
    [
        lambda: graphs.DynamicGraph(),
        lambda: graphs.StaticGraphBuilder(),
    ],
)
def test_graphs_in_reference_cycles_with_their_properties_are_collected(make):
    import weakref

    class Node:
        pass

    graph = make()
    node = Node()
    node.graph = graph
    graph.add_vertex(node)
    static = graphs.StaticGraph(graph) if isinstance(graph, graphs.StaticGraphBuilder) else None
    bidirectional = graphs.BidirectionalStaticGraph(graph) if static is not None else None
    if static is not None:
        node.static = static
        node.bidirectional = bidirectional
    alive = weakref.ref(node)
    del graph, node, static, bidirectional
    gc.collect()
    assert alive() is None


@pytest.mark.parametrize("cls", [graphs.DynamicGraph, graphs.StaticGraphBuilder])
def test_garbage_collection_run_while_clear_releases_properties(cls):
    class Collecting:
        def __del__(self):
            gc.collect()

    graph = cls()
    for i in range(50):
        graph.add_vertex((i, object()))
        graph.add_vertex(Collecting())
    gc.collect()
    graph.clear()
    assert graph.get_num_vertices() == 0
    gc.collect()
