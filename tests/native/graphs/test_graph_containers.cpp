/*
 * Checks the graph containers against small hand-built graphs. A StaticGraph or
 * BidirectionalStaticGraph is built from a StaticGraphBuilder, either by copy or by move. Building
 * groups the edges by source behind out offsets, and the bidirectional graph adds a backward view
 * that reads the forward graph. DynamicGraph reuses freed vertex and edge numbers and removes the
 * edges incident to a removed vertex. Builders, graphs and dynamic graphs are also checked for how
 * they reject bad indices and for how they restart after clear or after being moved from.
 */
#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace velka::graphs;
using Builder = StaticGraphBuilder<std::uint32_t, std::uint32_t>;
using Graph = StaticGraph<std::uint32_t, std::uint32_t>;
using Bidirectional = BidirectionalStaticGraph<std::uint32_t, std::uint32_t>;
using Dynamic = DynamicGraph<std::uint32_t, std::uint32_t>;

// Copies any range with begin() and end() into a vector, so that index ranges returned by the
// graphs can be compared with EXPECT_EQ.
template<typename Range>
std::vector<std::uint32_t> to_vector(const Range& range)
{
    return std::vector<std::uint32_t>(range.begin(), range.end());
}

template<typename Range>
std::vector<std::uint32_t> sorted(const Range& range)
{
    // Sorts a copy, for results whose order the test does not fix, such as edge numbers taken from
    // a free list.
    auto v = to_vector(range);
    std::sort(v.begin(), v.end());
    return v;
}

/// Every record and property of two graphs, for comparing a moved build with a copied one.
std::vector<std::uint32_t> contents(const Graph& graph)
{
    // Vertices go first as (property index, property), then edges as (source, target, property
    // index, property), then the out offsets, so two graphs compare equal only if their edge
    // numbering agrees as well.
    std::vector<std::uint32_t> values;
    for (const auto v : graph.get_vertex_indices())
        values.insert(values.end(), { graph.get_vertex(v).property_index, graph.get_vertex_property(v) });
    for (const auto e : graph.get_edge_indices())
        values.insert(values.end(), { graph.get_source(e), graph.get_target(e), graph.get_edge(e).property_index, graph.get_edge_property(e) });
    values.insert(values.end(), graph.get_out_offsets().begin(), graph.get_out_offsets().end());
    return values;
}

// Three vertices with properties 7, 8 and 7, so the third shares an interned property with the
// first; edge e gets property 100 + e % 2.
Builder make_builder(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edges)
{
    Builder builder;
    for (const auto property : { 7u, 8u, 7u })
        builder.add_vertex(property);
    for (std::uint32_t e = 0; e < edges.size(); ++e)
        builder.add_directed_edge(edges[e].first, edges[e].second, 100 + e % 2);
    return builder;
}

TEST(StaticGraph, BuildingFromAMovedBuilderGivesTheCopysGraphAndEmptiesTheBuilder)
{
    // The empty third case moves a builder that holds vertices but no edges.
    const std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> cases {
        { { 0, 1 }, { 0, 2 }, { 1, 1 }, { 2, 0 } },  // grouped by source: the records are taken over
        { { 2, 0 }, { 0, 1 }, { 1, 1 }, { 0, 2 } },  // not grouped: copied
        {},
    };
    for (const auto& edges : cases)
    {
        // Each case builds two equal builders: one stays intact for the copied reference graphs
        // and the other is moved from.
        const auto source = make_builder(edges);
        const Graph copied(source);
        auto moved_from = make_builder(edges);
        const Bidirectional moved(std::move(moved_from));
        EXPECT_EQ(contents(moved.get_forward_graph()), contents(copied));
        // The backward view of the moved build must list the same in-edges as a bidirectional
        // graph built by copy from the untouched builder.
        EXPECT_EQ(moved.get_backward_graph().get_in_edges(), Bidirectional(source).get_backward_graph().get_in_edges());
        // After the move the builder is empty but usable: numbering restarts at 0 and the new
        // property 9 can be read back.
        EXPECT_EQ(moved_from.get_num_vertices(), 0u);
        EXPECT_EQ(moved_from.get_num_edges(), 0u);
        EXPECT_EQ(moved_from.add_vertex(9), 0u);
        EXPECT_EQ(moved_from.get_vertex_property(0), 9u);
    }
}

TEST(StaticGraph, AMovedBuilderWithAnEdgeToAMissingVertexIsRefused)
{
    // Vertices are only 0 to 2, so target 5 must throw on the move path as it does on the copy
    // path.
    auto builder = make_builder({ { 0, 5 } });
    EXPECT_THROW(Graph(std::move(builder)), std::out_of_range);
}

TEST(StaticGraph, GroupsEdgesBySourceAndBuildsTheBackwardView)
{
    Builder builder;
    builder.add_vertex(10);
    builder.add_vertex(11);
    // Edges are added out of source order: 1->0 (100), 0->1 (101) and 0->0 (102).
    builder.add_directed_edge(1, 0, 100);
    builder.add_directed_edge(0, 1, 101);
    builder.add_directed_edge(0, 0, 102);

    const Bidirectional graph(builder);
    const auto& forward = graph.get_forward_graph();
    // After grouping, forward edge 0 is 0->1, edge 1 is 0->0 and edge 2 is 1->0, so vertex 0 owns
    // [0, 2) and vertex 1 owns [2, 3).
    EXPECT_EQ(forward.get_out_offsets(), (std::vector<std::uint32_t> { 0, 2, 3 }));
    EXPECT_EQ(forward.get_source(0), 0u);
    EXPECT_EQ(forward.get_target(0), 1u);
    EXPECT_EQ(forward.get_target(1), 0u);
    EXPECT_EQ(forward.get_source(2), 1u);
    EXPECT_EQ(forward.get_edge_property(0), 101u);
    // Property indices follow the new edge order: edge 0 carries 101 at index 0, and edge 2 (1->0,
    // property 100) has index 2.
    EXPECT_EQ(forward.get_edge(0).property_index, 0u);
    EXPECT_EQ(forward.get_edge(2).property_index, 2u);

    const auto& backward = graph.get_backward_graph();
    // Vertex 0 is entered by 0->0 and 1->0, and vertex 1 only by 0->1, so the in-offsets are again
    // {0, 2, 3}.
    EXPECT_EQ(backward.get_in_offsets(), (std::vector<std::uint32_t> { 0, 2, 3 }));
    // In-edges hold forward edge numbers: vertex 0 gets forward edges 1 and 2, and vertex 1 gets
    // forward edge 0.
    EXPECT_EQ(backward.get_in_edges(), (std::vector<std::uint32_t> { 1, 2, 0 }));
    // In the backward view, the out-edges of a vertex are the forward edges that enter it.
    EXPECT_EQ(to_vector(backward.get_out_edge_indices(0)), (std::vector<std::uint32_t> { 1, 2 }));
    // Forward edge 2 is 1->0, and the backward view reports it reversed.
    EXPECT_EQ(backward.get_source(2), 0u);
    EXPECT_EQ(backward.get_target(2), 1u);
}

TEST(StaticGraph, RejectsEdgesToMissingVerticesAndOutOfRangeReads)
{
    Builder builder;
    builder.add_vertex(0);
    builder.add_directed_edge(0, 7, 0);
    // The builder holds only vertex 0, so the edge to 7 must make the build throw.
    EXPECT_THROW(Graph { builder }, std::out_of_range);

    const Graph empty;
    // A graph without vertices still keeps one offset entry, 0.
    EXPECT_EQ(empty.get_out_offsets(), (std::vector<std::uint32_t> { 0 }));
    EXPECT_THROW(empty.get_out_degree(0), std::out_of_range);
    EXPECT_THROW(empty.get_source(0), std::out_of_range);
    // Only vertex 0 exists in the builder, so property 1 is out of range.
    EXPECT_THROW(builder.get_vertex_property(1), std::out_of_range);
}

TEST(StaticGraph, MovedBidirectionalGraphKeepsItsViewOnTheNewObject)
{
    Builder builder;
    builder.add_vertex(0);
    builder.add_vertex(1);
    builder.add_directed_edge(0, 1, 5);
    auto original = std::make_unique<Bidirectional>(builder);
    Bidirectional moved(std::move(*original));
    // Destroying the original leaves nothing for a backward view to read if it still pointed at
    // the old object.
    original.reset();
    // The backward view of the moved graph must refer to the moved graph's own forward graph.
    EXPECT_EQ(&moved.get_backward_graph().get_graph(), &moved.get_forward_graph());
    // Edge 0->1 reversed gives vertex 1 one out-edge in the backward view.
    EXPECT_EQ(moved.get_backward_graph().get_out_degree(1), 1u);
    EXPECT_EQ(moved.get_backward_graph().get_edge_property(0), 5u);
}

TEST(StaticGraphBuilder, InternsPropertiesAndRestartsAfterClear)
{
    Builder builder;
    EXPECT_EQ(builder.add_vertex(4), 0u);
    // Two vertices get numbers 0 and 1 but share property index 0, because property 4 is interned
    // once.
    EXPECT_EQ(builder.add_vertex(4), 1u);
    EXPECT_EQ(builder.get_vertex(1).property_index, 0u);
    // An undirected edge adds two directed edges, numbered 0 and 1, which share the interned
    // property 3 at index 0.
    EXPECT_EQ(builder.add_undirected_edge(0, 1, 3), (std::pair<std::uint32_t, std::uint32_t> { 0, 1 }));
    EXPECT_EQ(builder.get_edge(1).property_index, 0u);
    builder.clear();
    // clear drops both records and properties: numbering restarts at 0 and only property 9
    // remains.
    EXPECT_EQ(builder.add_vertex(9), 0u);
    EXPECT_EQ(builder.get_vertex_properties().size(), 1u);
}

TEST(DynamicGraph, ReusesNumbersMostRecentlyFreedFirst)
{
    Dynamic graph;
    for (std::uint32_t i = 0; i < 3; ++i)
        graph.add_vertex(i);
    // Numbers 0 and 2 are freed in that order, so 2 is handed out first, then 0, and only then a
    // fresh 3.
    graph.remove_vertex(0);
    graph.remove_vertex(2);
    EXPECT_EQ(graph.add_vertex(7), 2u);
    EXPECT_EQ(graph.add_vertex(7), 0u);
    EXPECT_EQ(graph.add_vertex(7), 3u);
    graph.clear();
    EXPECT_EQ(graph.add_vertex(1), 0u);
}

TEST(DynamicGraph, RemovesSelfLoopsOnceAndIncidentEdges)
{
    Dynamic graph;
    const auto a = graph.add_vertex(0);
    const auto b = graph.add_vertex(1);
    const auto loop = graph.add_directed_edge(a, a, 0);
    const auto [ab, ba] = graph.add_undirected_edge(a, b, 1);
    // The loop counts once among a's out-edges and once among its in-edges; ab is the other
    // out-edge and ba the other in-edge.
    EXPECT_EQ(graph.get_out_degree(a), 2u);
    EXPECT_EQ(graph.get_in_degree(a), 2u);
    // Removing a must drop the loop once and both edges to b.
    graph.remove_vertex(a);
    EXPECT_FALSE(graph.contains_edge(loop));
    EXPECT_FALSE(graph.contains_edge(ab));
    EXPECT_FALSE(graph.contains_edge(ba));
    EXPECT_EQ(graph.get_out_degree(b), 0u);
    EXPECT_EQ(graph.get_in_degree(b), 0u);
    EXPECT_EQ(graph.get_num_edges(), 0u);
    // The three freed edge numbers and one fresh number come back; the list is sorted because the
    // reuse order depends on the order of removal.
    EXPECT_EQ(sorted(std::vector<std::uint32_t> { graph.add_directed_edge(b, b, 0), graph.add_directed_edge(b, b, 0),
                                                  graph.add_directed_edge(b, b, 0), graph.add_directed_edge(b, b, 0) }),
              (std::vector<std::uint32_t> { 0, 1, 2, 3 }));
}

TEST(DynamicGraph, FailedEdgeLeavesNothingBehind)
{
    Dynamic graph;
    const auto a = graph.add_vertex(0);
    EXPECT_THROW(graph.add_directed_edge(a, 5, 0), std::out_of_range);
    EXPECT_THROW(graph.add_directed_edge(5, a, 0), std::out_of_range);
    EXPECT_THROW(graph.add_undirected_edge(a, 5, 0), std::out_of_range);
    // A rejected edge must leave no record, no degree and no stored property.
    EXPECT_EQ(graph.get_num_edges(), 0u);
    EXPECT_EQ(graph.get_out_degree(a), 0u);
    EXPECT_EQ(graph.get_in_degree(a), 0u);
    EXPECT_EQ(graph.get_edge_properties().size(), 0u);
    // Getting 0 here shows that the failed attempts used up no edge number.
    EXPECT_EQ(graph.add_directed_edge(a, a, 0), 0u);
    try
    {
        graph.get_source(9);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        // An unknown edge number fails in the hash map's at(), whose own message is passed
        // through.
        EXPECT_STREQ(e.what(), "phmap at(): lookup non-existent key");
    }
}

}
