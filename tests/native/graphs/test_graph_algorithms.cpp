/*
 * Exercises the bgl traversal, component and shortest-path wrappers on static, bidirectional and
 * dynamic graphs, and checks the DOT text output. Recorder logs each visitor callback as a short
 * string, so the traversal tests compare whole event sequences. One of those sequences comes
 * through a VisitorAdapter driven by Boost's own depth_first_visit. make_graph gives vertex v
 * property v and every edge property 0.
 */
#include "velka/graphs/bgl/algorithms.hpp"
#include "velka/graphs/dot.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace velka::graphs;
using Builder = StaticGraphBuilder<std::uint32_t, std::uint32_t>;
using Graph = StaticGraph<std::uint32_t, std::uint32_t>;
using Bidirectional = BidirectionalStaticGraph<std::uint32_t, std::uint32_t>;
using Dynamic = DynamicGraph<std::uint32_t, std::uint32_t>;
// Marks a vertex with no predecessor: breadth_first_search reports it for its source, while
// dijkstra_shortest_paths below reports a source as its own predecessor.
constexpr auto none = bgl::no_vertex;

// Every call here lists edges grouped by ascending source, so each edge's index in the static
// graph equals its list position.
Graph make_graph(std::uint32_t n, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edges)
{
    Builder builder;
    for (std::uint32_t v = 0; v < n; ++v)
        builder.add_vertex(v);
    for (const auto& [s, t] : edges)
        builder.add_directed_edge(s, t, 0);
    return Graph(builder);
}

/// Records the events of a traversal as text.
template<typename G>
class Recorder : public bgl::TraversalVisitor<G>
{
public:
    std::vector<std::string> events;
    void initialize_vertex(std::uint32_t v) override { events.push_back("init " + std::to_string(v)); }
    void start_vertex(std::uint32_t v) override { events.push_back("start " + std::to_string(v)); }
    void discover_vertex(std::uint32_t v) override { events.push_back("discover " + std::to_string(v)); }
    void examine_vertex(std::uint32_t v) override { events.push_back("examine " + std::to_string(v)); }
    void examine_edge(std::uint32_t e) override { events.push_back("edge " + std::to_string(e)); }
    void tree_edge(std::uint32_t e) override { events.push_back("tree " + std::to_string(e)); }
    void non_tree_edge(std::uint32_t e) override { events.push_back("non-tree " + std::to_string(e)); }
    void gray_target(std::uint32_t e) override { events.push_back("gray " + std::to_string(e)); }
    void black_target(std::uint32_t e) override { events.push_back("black " + std::to_string(e)); }
    void back_edge(std::uint32_t e) override { events.push_back("back " + std::to_string(e)); }
    void forward_or_cross_edge(std::uint32_t e) override { events.push_back("cross " + std::to_string(e)); }
    void finish_vertex(std::uint32_t v) override { events.push_back("finish " + std::to_string(v)); }
};

// Every vertex is initialised before the search starts. Vertex 2 is unreachable from source 0, yet
// it still gets its own start event after the first tree finishes.
TEST(Traversals, DepthFirstEventsFollowTheSearchOrder)
{
    // 0 -> 1, 1 -> 0 (back edge), 2 -> 1 (cross edge from the second root)
    const auto g = make_graph(3, { { 0, 1 }, { 1, 0 }, { 2, 1 } });
    Recorder<Graph> recorder;
    const std::vector<std::uint32_t> sources { 0 };
    bgl::depth_first_visit(g, sources, recorder);
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "init 0", "init 1", "init 2", "start 0", "discover 0", "edge 0", "tree 0", "discover 1",
                                                           "edge 1", "back 1", "finish 1", "finish 0", "start 2", "discover 2",
                                                           "edge 2", "cross 2", "finish 2" }));
}

// Source 0 is discovered and examined once for each time it is listed. On the second examination
// vertex 1 is still queued, so edge 0 is reported as a non-tree edge to a gray target.
TEST(Traversals, BreadthFirstEventsIncludeRepeatedSources)
{
    const auto g = make_graph(2, { { 0, 1 } });
    Recorder<Graph> recorder;
    const std::vector<std::uint32_t> sources { 0, 0 };
    bgl::breadth_first_visit(g, sources, recorder);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string> { "init 0", "init 1", "discover 0", "discover 0", "examine 0", "edge 0", "tree 0", "discover 1",
                                          "finish 0", "examine 0", "edge 0", "non-tree 0", "gray 0", "finish 0", "examine 1",
                                          "finish 1" }));
}

// No init events appear, because the caller fills the shared colour map with white. The visit from
// 3 reports its edge to the finished vertex 1 as a cross edge.
TEST(Traversals, NativeVisitorsDriveBoostVisitsWithASharedColourMap)
{
    // Two visits share one colour map: the second does not enter vertices the first reached.
    const auto g = make_graph(4, { { 0, 1 }, { 1, 2 }, { 2, 1 }, { 3, 1 } });
    Recorder<Graph> recorder;
    auto colors = bgl::make_vertex_values<Graph>(g, boost::white_color);
    auto color_map = bgl::make_property_map(colors);
    boost::depth_first_visit(g, 0u, bgl::VisitorAdapter<Graph>(recorder), color_map);
    boost::depth_first_visit(g, 3u, bgl::VisitorAdapter<Graph>(recorder), color_map);
    EXPECT_EQ(recorder.events, (std::vector<std::string> { "start 0", "discover 0", "edge 0", "tree 0", "discover 1", "edge 1", "tree 1",
                                                           "discover 2", "edge 2", "back 2", "finish 2", "finish 1", "finish 0",
                                                           "start 3", "discover 3", "edge 3", "cross 3", "finish 3" }));
}

// Vertices 0 and 1 form a cycle and share a component. For the dynamic graph only the grouping and
// vertex 2's number are checked. Source 9 is out of range, and the same cycle makes
// topological_sort throw not_a_dag.
TEST(Algorithms, StaticAndDynamicGraphsAgree)
{
    const auto g = make_graph(3, { { 0, 1 }, { 1, 0 }, { 1, 2 } });
    Dynamic d;
    for (std::uint32_t v = 0; v < 3; ++v)
        d.add_vertex(v);
    d.add_directed_edge(0, 1, 0);
    d.add_directed_edge(1, 0, 0);
    d.add_directed_edge(1, 2, 0);

    const auto [count, components] = bgl::strong_components(g);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(components, (std::vector<std::uint64_t> { 1, 1, 0 }));
    const auto [dynamic_count, dynamic_components] = bgl::strong_components(d);
    EXPECT_EQ(dynamic_count, 2u);
    EXPECT_EQ(dynamic_components.at(2), 0u);
    EXPECT_EQ(dynamic_components.at(0), dynamic_components.at(1));

    const std::vector<std::uint32_t> sources { 0 };
    const auto [predecessors, distances] = bgl::breadth_first_search(g, sources);
    EXPECT_EQ(predecessors, (std::vector<std::uint32_t> { none, 0, 1 }));
    EXPECT_EQ(distances, (std::vector<std::uint32_t> { 0, 1, 2 }));
    const auto [dynamic_predecessors, dynamic_distances] = bgl::breadth_first_search(d, sources);
    EXPECT_EQ(dynamic_predecessors.at(2), 1u);
    EXPECT_EQ(dynamic_distances.at(2), 2u);

    const std::vector<std::uint32_t> bad_sources { 0, 9 };
    EXPECT_THROW(bgl::depth_first_search(g, bad_sources), std::out_of_range);
    EXPECT_THROW(bgl::depth_first_search(d, bad_sources), std::out_of_range);
    EXPECT_THROW(bgl::topological_sort(g), boost::not_a_dag);
}

TEST(Algorithms, ShortestPathsOnTheBackwardView)
{
    Builder builder;
    for (std::uint32_t v = 0; v < 3; ++v)
        builder.add_vertex(v);
    builder.add_directed_edge(0, 1, 0);
    builder.add_directed_edge(1, 2, 0);
    builder.add_directed_edge(0, 2, 0);
    const Bidirectional graph(builder);
    // Static edge order: 0 -> 1, 0 -> 2, 1 -> 2.
    std::vector<double> weights { 2.0, 5.0, 1.0 };
    // Weights are indexed by static edge index, so 0 -> 2 costs 5 and 1 -> 2 costs 1. From 0,
    // reaching 2 through 1 costs 2 + 1 = 3.
    const std::vector<std::uint32_t> sources { 0 };
    const auto [predecessors, distances] = bgl::dijkstra_shortest_paths(graph.get_forward_graph(), weights, sources);
    EXPECT_EQ(predecessors, (std::vector<std::uint32_t> { 0, 0, 1 }));
    EXPECT_EQ(distances, (std::vector<double> { 0.0, 2.0, 3.0 }));

    const std::vector<std::uint32_t> targets { 2 };
    // Searching the backward graph from target 2 gives each vertex's remaining distance to 2 and,
    // as its predecessor, the next vertex on the way there.
    const auto [next, remaining] = bgl::dijkstra_shortest_paths(graph.get_backward_graph(), weights, targets);
    EXPECT_EQ(next, (std::vector<std::uint32_t> { 1, 2, 2 }));
    EXPECT_EQ(remaining, (std::vector<double> { 3.0, 1.0, 0.0 }));

    // The backward matrix is the forward one transposed; 2 cannot reach 0, which gives
    // infinite_distance.
    const auto forward = bgl::floyd_warshall_all_pairs_shortest_paths(graph.get_forward_graph(), weights);
    const auto backward = bgl::floyd_warshall_all_pairs_shortest_paths(graph.get_backward_graph(), weights);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_EQ(forward[i][j], backward[j][i]);
    EXPECT_EQ(forward[0][2], 3.0);
    EXPECT_EQ(forward[2][0], bgl::infinite_distance);
}

// The builder prints edges in insertion order, the static graph groups them by source, and the
// backward view reverses each edge while keeping its label.
TEST(Dot, PrintsBuilderEdgesAsGivenAndStaticEdgesGrouped)
{
    Builder builder;
    builder.add_vertex(7);
    builder.add_vertex(8);
    builder.add_directed_edge(1, 0, 1);
    builder.add_directed_edge(0, 1, 2);
    EXPECT_EQ(fmt::format("{}", builder), "digraph G {\n  rankdir=LR;\n  v0 [label=\"7\"];\n  v1 [label=\"8\"];\n"
                                          "  v1 -> v0 [label=\"1\"];\n  v0 -> v1 [label=\"2\"];\n}\n");
    const Bidirectional graph(builder);
    EXPECT_EQ(fmt::format("{}", graph), "digraph G {\n  rankdir=LR;\n  v0 [label=\"7\"];\n  v1 [label=\"8\"];\n"
                                        "  v0 -> v1 [label=\"2\"];\n  v1 -> v0 [label=\"1\"];\n}\n");
    EXPECT_EQ(format_graph_dot(graph.get_backward_graph(), "H"), "digraph H {\n  rankdir=LR;\n  v0 [label=\"7\"];\n  v1 [label=\"8\"];\n"
                                                                  "  v1 -> v0 [label=\"2\"];\n  v0 -> v1 [label=\"1\"];\n}\n");
    // Quotes and backslashes gain a backslash, and the CR LF pair becomes the two characters
    // backslash and n.
    EXPECT_EQ(escape_dot_label("a\"b\\c\r\nd"), "a\\\"b\\\\c\\nd");
    // An empty graph prints only the header and the rankdir line.
    EXPECT_EQ(fmt::format("{}", Dynamic {}), "digraph G {\n  rankdir=LR;\n}\n");
}

}
