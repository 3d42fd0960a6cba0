import gc

import pytest

from roravoz import graphs

from .conftest import make_builder, make_dynamic

EVENTS = [
    "initialize_vertex",
    "start_vertex",
    "discover_vertex",
    "examine_vertex",
    "examine_edge",
    "tree_edge",
    "non_tree_edge",
    "gray_target",
    "black_target",
    "back_edge",
    "forward_or_cross_edge",
    "finish_vertex",
]

VISITOR_CLASSES = [graphs.DynamicGraphTraversalVisitor, graphs.StaticGraphTraversalVisitor,
                   graphs.BackwardStaticGraphViewTraversalVisitor]


def recording_visitor(base):
    class Recorder(base):
        def __init__(self):
            super().__init__()
            self.events = []

    for name in EVENTS:
        setattr(Recorder, name, lambda self, index, name=name: self.events.append((name, index)))
    return Recorder()


def test_breadth_first_events_with_a_repeated_source():
    graph = graphs.StaticGraph(make_builder(2, [(0, 1)]))
    visitor = recording_visitor(graphs.StaticGraphTraversalVisitor)
    assert graphs.breadth_first_visit(graph, [0, 0], visitor) is None
    assert visitor.events == [
        ("initialize_vertex", 0), ("initialize_vertex", 1),
        ("discover_vertex", 0), ("discover_vertex", 0),
        ("examine_vertex", 0), ("examine_edge", 0), ("tree_edge", 0), ("discover_vertex", 1), ("finish_vertex", 0),
        ("examine_vertex", 0), ("examine_edge", 0), ("non_tree_edge", 0), ("gray_target", 0), ("finish_vertex", 0),
        ("examine_vertex", 1), ("finish_vertex", 1),
    ]


def test_depth_first_events_with_back_and_cross_edges():
    # edges 0: 0->1, 1: 1->0, 2: 2->1
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (1, 0), (2, 1)]))
    visitor = recording_visitor(graphs.StaticGraphTraversalVisitor)
    graphs.depth_first_visit(graph, [0], visitor)
    assert visitor.events == [
        ("initialize_vertex", 0), ("initialize_vertex", 1), ("initialize_vertex", 2),
        ("start_vertex", 0), ("discover_vertex", 0), ("examine_edge", 0), ("tree_edge", 0), ("discover_vertex", 1),
        ("examine_edge", 1), ("back_edge", 1), ("finish_vertex", 1), ("finish_vertex", 0),
        ("start_vertex", 2), ("discover_vertex", 2), ("examine_edge", 2), ("forward_or_cross_edge", 2), ("finish_vertex", 2),
    ]


def test_depth_first_from_a_later_vertex_starts_there_first():
    graph = graphs.StaticGraph(make_builder(3, [(0, 1), (2, 1)]))
    visitor = recording_visitor(graphs.StaticGraphTraversalVisitor)
    graphs.depth_first_visit(graph, [2, 0, 1], visitor)
    starts = [index for name, index in visitor.events if name == "start_vertex"]
    assert starts == [2, 0]


def test_no_sources():
    graph = graphs.StaticGraph(make_builder(2, [(0, 1)]))
    visitor = recording_visitor(graphs.StaticGraphTraversalVisitor)
    graphs.breadth_first_visit(graph, [], visitor)
    assert visitor.events == [("initialize_vertex", 0), ("initialize_vertex", 1)]
    visitor.events.clear()
    graphs.depth_first_visit(graph, [], visitor)
    assert visitor.events == []


def test_backward_view_events_carry_the_viewed_graph_indices():
    bidirectional = graphs.BidirectionalStaticGraph(make_builder(3, [(1, 0), (2, 1)]))
    visitor = recording_visitor(graphs.BackwardStaticGraphViewTraversalVisitor)
    graphs.breadth_first_visit(bidirectional.get_backward_graph(), [0], visitor)
    tree = [index for name, index in visitor.events if name == "tree_edge"]
    # forward edges after renumbering: 0: 1->0, 1: 2->1
    assert tree == [0, 1]


def test_dynamic_graph_visitor():
    graph, edges = make_dynamic(3, [(0, 1), (1, 2)])
    visitor = recording_visitor(graphs.DynamicGraphTraversalVisitor)
    graphs.breadth_first_visit(graph, [0], visitor)
    assert [index for name, index in visitor.events if name == "discover_vertex"] == [0, 1, 2]
    assert [index for name, index in visitor.events if name == "tree_edge"] == edges


def test_only_overridden_events_reach_python():
    class Discoveries(graphs.StaticGraphTraversalVisitor):
        def __init__(self):
            super().__init__()
            self.seen = []

        def discover_vertex(self, vertex):
            self.seen.append(vertex)
            return "ignored"

    graph = graphs.StaticGraph(make_builder(3, [(0, 2), (2, 1)]))
    visitor = Discoveries()
    graphs.breadth_first_visit(graph, [0], visitor)
    assert visitor.seen == [0, 2, 1]


@pytest.mark.parametrize("cls", VISITOR_CLASSES)
def test_plain_visitor_events_do_nothing(cls):
    visitor = cls()
    for name in EVENTS:
        assert getattr(visitor, name)(3) is None
    with pytest.raises(TypeError):
        visitor.tree_edge(-1)


def test_plain_visitor_traversal_returns_none(path_graph):
    assert graphs.breadth_first_visit(path_graph, [0], graphs.StaticGraphTraversalVisitor()) is None


def test_event_called_directly_reaches_the_override():
    class Visitor(graphs.StaticGraphTraversalVisitor):
        def discover_vertex(self, vertex):
            self.last = vertex

    visitor = Visitor()
    visitor.discover_vertex(3)
    assert visitor.last == 3


def test_raising_override_aborts_the_traversal(path_graph):
    class Visitor(graphs.StaticGraphTraversalVisitor):
        count = 0

        def discover_vertex(self, vertex):
            Visitor.count += 1
            if vertex == 1:
                raise KeyError("stop")

    with pytest.raises(KeyError, match="stop"):
        graphs.breadth_first_visit(path_graph, [0], Visitor())
    assert Visitor.count == 2
    with pytest.raises(KeyError, match="stop"):
        graphs.depth_first_visit(path_graph, [0], Visitor())


def test_override_calling_super_does_not_recurse(path_graph):
    class Visitor(graphs.StaticGraphTraversalVisitor):
        def __init__(self):
            super().__init__()
            self.calls = 0

        def tree_edge(self, edge):
            self.calls += 1
            super().tree_edge(edge)

    visitor = Visitor()
    graphs.depth_first_visit(path_graph, [0], visitor)
    assert visitor.calls == 2
    visitor.tree_edge(0)
    assert visitor.calls == 3


def test_override_decisions_are_remembered(path_graph):
    class Overriding(graphs.StaticGraphTraversalVisitor):
        def finish_vertex(self, vertex):
            pass

    class NotOverriding(graphs.StaticGraphTraversalVisitor):
        pass

    seen = []
    for cls in (Overriding, NotOverriding):
        visitor = cls()
        graphs.breadth_first_visit(path_graph, [0], visitor)
        visitor.finish_vertex = lambda vertex, cls=cls: seen.append((cls.__name__, vertex))
        graphs.breadth_first_visit(path_graph, [0], visitor)
    assert seen == [("Overriding", 0), ("Overriding", 1), ("Overriding", 2)]


def test_visitor_of_another_graph_kind_is_a_type_error(path_graph):
    with pytest.raises(TypeError):
        graphs.breadth_first_visit(path_graph, [0], graphs.DynamicGraphTraversalVisitor())


def test_visitor_lives_while_the_traversal_uses_it(path_graph):
    class Visitor(graphs.StaticGraphTraversalVisitor):
        def discover_vertex(self, vertex):
            gc.collect()

    graphs.depth_first_visit(path_graph, [0], Visitor())
