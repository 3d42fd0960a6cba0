/*
 * Pins how colour refinement and k-dimensional Weisfeiler-Leman certificates behave: their fixed
 * hash values, text form, signature ordering, colour numbering and worked results on small graphs.
 * TestGraph is a minimal directed multigraph with lookups for vertices, out-edges, targets and
 * property numbers, and it lists arbitrary vertex numbers out of order. make_graph numbers
 * vertices from 0. The last tests run the same computations on StaticGraph, its backward view and
 * DynamicGraph. They show that edge direction counts, that edge properties do not, and that
 * vertices are identified by their own numbers.
 */
#include "velka/graphs/color_refinement/color_table.hpp"
#include "velka/graphs/color_refinement/compute_certificate.hpp"
#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"
#include "velka/graphs/weisfeiler_leman/compute_certificate.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cr = velka::graphs::color_refinement;
namespace wl = velka::graphs::weisfeiler_leman;

namespace {

/// A directed multigraph with arbitrary vertex numbers, as a dynamic graph has after removals.
struct TestGraph
{
    // Keys are vertex numbers; the value is what get_vertex reports as the property index, which
    // the worked examples show as each vertex's first colour.
    std::map<std::uint32_t, std::uint32_t> property_of;  // vertex -> property number
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;

    std::vector<std::uint32_t> get_vertex_indices() const
    {
        std::vector<std::uint32_t> result;
        // Descending order checks that certificates do not depend on the order the graph lists its
        // vertices: TupleIndicesArePositions expects position 0 to be vertex 3 although 7 comes
        // first.
        for (auto it = property_of.rbegin(); it != property_of.rend(); ++it)  // not sorted on purpose
            result.push_back(it->first);
        return result;
    }
    std::vector<std::uint32_t> get_out_edge_indices(std::uint32_t v) const
    {
        std::vector<std::uint32_t> result;
        // Scans every edge on each call; a parallel edge keeps its own index, so a pair listed
        // twice is reported twice.
        for (std::uint32_t e = 0; e < edges.size(); ++e)
            if (edges[e].first == v)
                result.push_back(e);
        return result;
    }
    std::uint32_t get_target(std::uint32_t e) const { return edges[e].second; }
    const int& get_vertex_property(std::uint32_t) const { return dummy; }
    struct Vertex
    {
        std::uint32_t property_index;
        std::uint32_t get_property_index() const { return property_index; }
    };
    Vertex get_vertex(std::uint32_t v) const { return { property_of.at(v) }; }

    // Copies the graph and swaps the ends of each edge, keeping edge indices, for the direction
    // tests.
    TestGraph reversed() const
    {
        auto result = *this;
        for (auto& [s, t] : result.edges)
            std::swap(s, t);
        return result;
    }

    int dummy = 0;
};

// Vertex v gets properties[v], so vertex numbers run from 0 to n-1 with no gaps.
TestGraph make_graph(std::vector<std::uint32_t> properties, std::vector<std::pair<std::uint32_t, std::uint32_t>> edges)
{
    TestGraph g;
    for (std::uint32_t v = 0; v < properties.size(); ++v)
        g.property_of[v] = properties[v];
    g.edges = std::move(edges);
    return g;
}

using CrCertificate = cr::Certificate<int>;

wl::Signature<2> wl2(std::uint32_t color, std::vector<std::array<std::uint32_t, 2>> neighbors) { return { color, std::move(neighbors) }; }
wl::Signature<3> wl3(std::uint32_t color, std::vector<std::array<std::uint32_t, 3>> neighbors) { return { color, std::move(neighbors) }; }

}

// Default-constructed values of all five types share one hash, and the three certificates holding
// one empty round share another, so these hashes follow contents rather than type.
TEST(CertificateHash, FixedValues)
{
    CrCertificate one_round;
    one_round.round_summaries = { { { { 0, {} }, 1 } } };
    one_round.colors = { { 0, 0 } };
    CrCertificate empty_round;
    empty_round.round_summaries = { {} };
    wl::Certificate<2> wl_empty_round;
    wl_empty_round.round_summaries = { {} };
    wl::Certificate<3> wl3_empty_round;
    wl3_empty_round.round_summaries = { {} };

    const std::pair<std::uint64_t, std::uint64_t> cases[] = {
        { quon::Hash<wl::Signature<2>> {}({}), 177902196469ULL },
        { quon::Hash<wl::Signature<3>> {}({}), 177902196469ULL },
        { quon::Hash<CrCertificate> {}({}), 177902196469ULL },
        { quon::Hash<wl::Certificate<2>> {}({}), 177902196469ULL },
        { quon::Hash<wl::Certificate<3>> {}({}), 177902196469ULL },
        { quon::Hash<wl::Signature<2>> {}(wl2(1, { { 0, 1 } })), 351106236677ULL },
        { quon::Hash<wl::Signature<3>> {}(wl3(2, { { 0, 1, 1 }, { 1, 1, 2 } })), 730886005642937ULL },
        { quon::Hash<CrCertificate> {}(one_round), 23029786738674ULL },
        { quon::Hash<CrCertificate> {}(empty_round), 176330871933ULL },
        { quon::Hash<wl::Certificate<2>> {}(wl_empty_round), 176330871933ULL },
        { quon::Hash<wl::Certificate<3>> {}(wl3_empty_round), 176330871933ULL },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

// A signature prints as (colour, [arrays]); a certificate prints its name, with the dimension for
// Weisfeiler-Leman, then its rounds as lists of (signature, count) and its colors as pairs.
TEST(CertificateText, Examples)
{
    CrCertificate cr_certificate;
    cr_certificate.round_summaries = { { { { 0, { 0 } }, 2 } } };
    cr_certificate.colors = { { 0, 0 }, { 0, 1 } };
    wl::Certificate<2> wl_certificate;
    wl_certificate.round_summaries = { { { wl2(0, { { 0, 0 } }), 4 } } };
    wl_certificate.colors = { { 0, 3 } };

    const std::pair<std::string, std::string> cases[] = {
        { fmt::format("{}", wl3(2, { { 0, 1, 1 }, { 1, 1, 2 } })), "(2, [[0, 1, 1], [1, 1, 2]])" },
        { fmt::format("{}", wl::Signature<2> {}), "(0, [])" },
        { fmt::format("{}", cr_certificate), "ColorRefinementCertificate(round_summaries=[[((0, [0]), 2)]], colors=[(0, 0), (0, 1)])" },
        { fmt::format("{}", wl_certificate), "WeisfeilerLeman2Certificate(round_summaries=[[((0, [[0, 0]]), 4)]], colors=[(0, 3)])" },
        { fmt::format("{}", CrCertificate {}), "ColorRefinementCertificate(round_summaries=[], colors=[])" },
        { fmt::format("{}", wl::Certificate<3> {}), "WeisfeilerLeman3Certificate(round_summaries=[], colors=[])" },
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// Colours compare first; with equal colours the neighbour lists compare element by element, a
// prefix sorts before its extensions, and the order within a list is significant.
TEST(SignatureOrder, ColorFirstThenArraysWithPrefixFirst)
{
    EXPECT_LT(wl2(0, { { 9, 9 } }), wl2(1, {}));
    EXPECT_LT(wl2(1, { { 0, 1 } }), wl2(1, { { 0, 1 }, { 0, 0 } }));
    EXPECT_LT(wl2(1, { { 0, 1 }, { 0, 0 } }), wl2(1, { { 0, 2 } }));
    EXPECT_NE(wl2(1, { { 2, 1 }, { 0, 0 } }), wl2(1, { { 0, 0 }, { 2, 1 } }));
}

// Each new key takes the next number from 0, a repeated key gets its old number back, and clear
// restarts numbering at 0.
TEST(ColorTable, NumbersKeysByFirstAppearance)
{
    cr::ColorTable<std::vector<std::uint32_t>> table;
    EXPECT_EQ(table.get_or_create({ 5 }), 0u);
    EXPECT_EQ(table.get_or_create({}), 1u);
    EXPECT_EQ(table.get_or_create({ 5 }), 0u);
    EXPECT_EQ(table.get_key(1), std::vector<std::uint32_t> {});
    table.clear();
    EXPECT_EQ(table.get_or_create({}), 0u);
}

// Each case gives per-round summaries of (signature, count), where a signature is a vertex's
// colour plus its out-neighbours' colours, and the final colors as (colour, vertex) pairs.
TEST(ColorRefinement, WorkedExamples)
{
    struct Case
    {
        const char* name;
        TestGraph graph;
        std::vector<cr::RoundSummary> round_summaries;
        cr::VertexColors colors;
    };
    // The first round shows the raw property number 1 as the colour; the second shows it
    // renumbered to 0.
    TestGraph gapped;  // vertex 0 (property 0) of a two-vertex dynamic graph was removed
    gapped.property_of[1] = 1;

    // Path: both vertices start at colour 0. Vertex 0 sees [0] through its edge and vertex 1 sees
    // [], so round one gives (0, []) number 0 and (0, [0]) number 1. Round two keeps the same two
    // classes, leaving vertex 1 with colour 0 and vertex 0 with colour 1.
    const Case cases[] = {
        { "empty", {}, { {} }, {} },
        { "path", make_graph({ 0, 0 }, { { 0, 1 } }), { { { { 0, {} }, 1 }, { { 0, { 0 } }, 1 } }, { { { 0, {} }, 1 }, { { 1, { 0 } }, 1 } } }, { { 0, 1 }, { 1, 0 } } },
        { "no edges", make_graph({ 1, 0, 1 }, {}), { { { { 0, {} }, 1 }, { { 1, {} }, 2 } } }, { { 0, 1 }, { 1, 0 }, { 1, 2 } } },
        { "gapped", gapped, { { { { 1, {} }, 1 } }, { { { 0, {} }, 1 } } }, { { 0, 1 } } },
        { "parallel and self-loop",
          make_graph({ 0, 0 }, { { 0, 1 }, { 0, 1 }, { 1, 1 } }),
          { { { { 0, { 0 } }, 1 }, { { 0, { 0, 0 } }, 1 } }, { { { 0, { 0 } }, 1 }, { { 1, { 0, 0 } }, 1 } } },
          { { 0, 1 }, { 1, 0 } } },
    };
    // In the last case above, the two parallel edges put 0 twice in vertex 0's list and the
    // self-loop gives vertex 1 [0], so colour refinement counts every edge.
    for (const auto& c : cases)
    {
        const auto certificate = cr::compute_certificate(c.graph);
        EXPECT_EQ(certificate.round_summaries, c.round_summaries) << c.name;
        EXPECT_EQ(certificate.colors, c.colors) << c.name;
    }
}

// Only out-edges count. Forward, leaves 1 and 2 have no out-edges and share colour 0 while vertex
// 0 gets 1. Backward, vertex 0 is the only sink and takes colour 0.
TEST(ColorRefinement, DirectionMatters)
{
    const auto graph = make_graph({ 0, 0, 0 }, { { 0, 1 }, { 0, 2 } });
    const auto forward = cr::compute_certificate(graph);
    const auto backward = cr::compute_certificate(graph.reversed());
    EXPECT_NE(forward, backward);
    EXPECT_EQ(forward.colors, (cr::VertexColors { { 0, 1 }, { 0, 2 }, { 1, 0 } }));
    EXPECT_EQ(backward.colors, (cr::VertexColors { { 0, 0 }, { 1, 1 }, { 1, 2 } }));
}

// Here colors pair a colour with a tuple index. One vertex at k = 3 has the single tuple (0, 0, 0)
// and k * n = 3 neighbour arrays. Two isolated vertices at k = 2 put diagonal tuples 0 and 3 in
// one class and tuples 1 and 2 in the other after a single round.
TEST(WeisfeilerLeman, WorkedExamples)
{
    const auto empty = wl::compute_certificate<2>(TestGraph {});
    EXPECT_EQ(empty.round_summaries, (std::vector<wl::RoundSummary<2>> { {} }));
    EXPECT_TRUE(empty.colors.empty());

    const auto single = wl::compute_certificate<3>(make_graph({ 0 }, {}));
    EXPECT_EQ(single.round_summaries, (std::vector<wl::RoundSummary<3>> { { { wl3(0, { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 } }), 1 } } }));
    EXPECT_EQ(single.colors, (wl::TupleColors { { 0, 0 } }));

    const auto pair = wl::compute_certificate<2>(make_graph({ 0, 0 }, {}));
    EXPECT_EQ(pair.round_summaries,
              (std::vector<wl::RoundSummary<2>> {
                  { { wl2(0, { { 0, 0 }, { 0, 0 }, { 1, 1 }, { 1, 1 } }), 2 }, { wl2(1, { { 0, 1 }, { 0, 1 }, { 1, 0 }, { 1, 0 } }), 2 } } }));
    EXPECT_EQ(pair.colors, (wl::TupleColors { { 0, 0 }, { 0, 3 }, { 1, 1 }, { 1, 2 } }));
}

// Initial colours are listed by tuple index t0 + n * t1 and numbered by first appearance in that
// order.
TEST(WeisfeilerLeman, InitialColorsFollowPatterns)
{
    // Self-loop at position 1: byte (a, b) is set exactly where t_a = t_b = 1.
    EXPECT_EQ(wl::compute_initial_colors<2>(make_graph({ 0, 0 }, { { 1, 1 } })), (std::vector<std::uint32_t> { 0, 1, 2, 3 }));
    EXPECT_EQ(wl::compute_initial_colors<2>(make_graph({ 0, 0 }, {})), (std::vector<std::uint32_t> { 0, 1, 1, 0 }));
    // Edge 0 -> 1: tuple (0, 1) (index 2) and (1, 0) (index 1) differ.
    EXPECT_EQ(wl::compute_initial_colors<2>(make_graph({ 0, 0 }, { { 0, 1 } })), (std::vector<std::uint32_t> { 0, 1, 2, 0 }));
    // Property numbers come first.
    EXPECT_EQ(wl::compute_initial_colors<2>(make_graph({ 1, 0 }, {})), (std::vector<std::uint32_t> { 0, 1, 2, 3 }));
}

// The graphs differ only by a second 0 -> 1 edge, yet the certificates match for k = 2 and k = 3.
// With n = 3 there are 3^2 = 9 tuples, and each signature holds k * n = 6 arrays.
TEST(WeisfeilerLeman, ParallelEdgesCountOnceAndListsHoldKTimesN)
{
    const auto once = make_graph({ 0, 1, 0 }, { { 0, 1 }, { 1, 2 } });
    const auto twice = make_graph({ 0, 1, 0 }, { { 0, 1 }, { 0, 1 }, { 1, 2 } });
    const auto c2 = wl::compute_certificate<2>(once);
    EXPECT_EQ(c2, wl::compute_certificate<2>(twice));
    EXPECT_EQ(wl::compute_certificate<3>(once), wl::compute_certificate<3>(twice));
    EXPECT_EQ(c2.colors.size(), 9u);
    for (const auto& round : c2.round_summaries)
        for (const auto& [signature, count] : round)
            EXPECT_EQ(signature.neighbor_colors.size(), 6u);
}

TEST(WeisfeilerLeman, TupleIndicesArePositions)
{
    TestGraph g;
    g.property_of[7] = 0;
    g.property_of[3] = 1;
    g.edges = { { 3, 7 } };
    const auto certificate = wl::compute_certificate<2>(g);
    // Position 0 is vertex 3 (property 1), position 1 is vertex 7: tuple (0, 0) has index 0.
    EXPECT_EQ(wl::compute_initial_colors<2>(g), (std::vector<std::uint32_t> { 0, 1, 2, 3 }));
    // All four initial colours differ, and each tuple's final colour equals its initial one.
    EXPECT_EQ(certificate.colors, (wl::TupleColors { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 3 } }));
}

// Position 0 is the least significant digit in base n, so 1 + 4*2 + 16*3 with n = 4 decodes to (1,
// 2, 3). Tuple counts are n^k: 5^2 = 25, and 0 vertices give 0. For 2^22 vertices at k = 3 the
// count 2^66 exceeds 64 bits, and the call throws std::bad_alloc.
TEST(WeisfeilerLeman, TupleArithmetic)
{
    EXPECT_EQ(wl::decode_tuple_index<3>(1 + 4 * 2 + 16 * 3, 4), (std::array<std::uint32_t, 3> { 1, 2, 3 }));
    EXPECT_EQ(wl::get_num_tuples<3>(0), 0u);
    EXPECT_EQ(wl::get_num_tuples<2>(5), 25u);
    EXPECT_THROW(wl::get_num_tuples<3>(std::uint64_t(1) << 22), std::bad_alloc);
}

namespace {

using Builder = velka::graphs::StaticGraphBuilder<std::uint32_t, std::uint32_t>;
using Static = velka::graphs::StaticGraph<std::uint32_t, std::uint32_t>;
using Backward = velka::graphs::BackwardStaticGraphView<Static>;
using Dynamic = velka::graphs::DynamicGraph<std::uint32_t, std::uint32_t>;

// Edge properties count up from 0 in list order; reverse swaps each edge's ends but keeps that
// numbering.
Static make_static(const std::vector<std::uint32_t>& properties, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& edges, bool reverse = false)
{
    Builder builder;
    for (const auto p : properties)
        builder.add_vertex(p);
    std::uint32_t edge_property = 0;
    for (auto [s, t] : edges)
    {
        if (reverse)
            std::swap(s, t);
        builder.add_directed_edge(s, t, edge_property++);
    }
    return Static(builder);
}

}

// The edge list includes a self-loop and a repeated edge; the backward view must match the graph
// built with reversed edges and differ from the forward one.
TEST(GraphCertificates, BackwardViewGivesTheReversedGraphsCertificates)
{
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> edges = { { 0, 1 }, { 0, 2 }, { 2, 2 }, { 3, 0 }, { 3, 0 } };
    const auto forward = make_static({ 5, 5, 7, 5 }, edges);
    const auto reversed = make_static({ 5, 5, 7, 5 }, edges, true);
    const Backward backward(forward);

    EXPECT_EQ(cr::compute_certificate(backward), cr::compute_certificate(reversed));
    EXPECT_NE(cr::compute_certificate(backward), cr::compute_certificate(forward));
    EXPECT_EQ(wl::compute_certificate<2>(backward), wl::compute_certificate<2>(reversed));
    EXPECT_EQ(wl::compute_certificate<3>(backward), wl::compute_certificate<3>(reversed));
}

TEST(GraphCertificates, EdgePropertiesNeverMatter)
{
    Builder a;
    Builder b;
    for (auto* builder : { &a, &b })
    {
        builder->add_vertex(0);
        builder->add_vertex(1);
    }
    a.add_directed_edge(0, 1, 7);
    a.add_directed_edge(1, 0, 7);
    b.add_directed_edge(0, 1, 8);
    b.add_directed_edge(1, 0, 9);
    EXPECT_EQ(cr::compute_certificate(Static(a)), cr::compute_certificate(Static(b)));
    EXPECT_EQ(wl::compute_certificate<2>(Static(a)), wl::compute_certificate<2>(Static(b)));
}

// Property values are numbered by first use, so both 11s share property 1. After vertex 0 is
// removed, the remaining vertices keep numbers 1 and 2, and the first round starts from colour 1.
TEST(GraphCertificates, DynamicGraphUsesItsOwnVertexNumbers)
{
    Dynamic graph;
    graph.add_vertex(10);  // property 0, removed below
    graph.add_vertex(11);  // property 1
    graph.add_vertex(11);
    graph.add_directed_edge(1, 2, 0);
    graph.remove_vertex(0);

    const auto certificate = cr::compute_certificate(graph);
    EXPECT_EQ(certificate.round_summaries, (std::vector<cr::RoundSummary> { { { { 1, {} }, 1 }, { { 1, { 1 } }, 1 } }, { { { 0, {} }, 1 }, { { 1, { 0 } }, 1 } } }));
    EXPECT_EQ(certificate.colors, (cr::VertexColors { { 0, 2 }, { 1, 1 } }));

    // Positions 0 and 1 are vertices 1 and 2; the edge runs from position 0 to position 1.
    EXPECT_EQ(wl::compute_initial_colors<2>(graph), (std::vector<std::uint32_t> { 0, 1, 2, 0 }));
}
