/*
 * Builds Graphviz DOT digraphs from each graph kind and lets fmt print any of them. DotWriter
 * accumulates the header, one line per vertex and edge, and the closing brace. format_indexed_dot
 * feeds it from the index-ordered kinds, and the dynamic overload feeds it from its tables. A
 * backward view prints its forward graph's records with each edge's ends swapped, and a
 * bidirectional graph prints only its forward graph.
 */
#pragma once

// DOT text of every graph kind, generic over the property types: a label is the
// property's "{}" text, escaped.

#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace velka::graphs {

/// Backslash before newline, double quote and backslash; carriage returns dropped.
inline std::string escape_dot_label(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
            case '\n': result += "\\n"; break;
            case '"': result += "\\\""; break;
            case '\\': result += "\\\\"; break;
            // Dropping carriage returns turns the text "a\r\nb" into the label a\nb, a single
            // escaped line break.
            case '\r': break;
            default: result += c;
        }
    }
    return result;
}

namespace detail {

class DotWriter
{
public:
    // The doubled brace is fmt's escape for a literal "{", and rankdir=LR lays the graph out left
    // to right.
    explicit DotWriter(std::string_view name) { fmt::format_to(std::back_inserter(m_text), "digraph {} {{\n  rankdir=LR;\n", name); }

    template<typename P>
    void vertex(std::uint32_t v, const P& property)
    {
        const auto label = escape_dot_label(fmt::format("{}", property));
        // Node ids are the vertex index prefixed with v, so vertex 3 becomes v3, the id that edge
        // lines refer to.
        fmt::format_to(std::back_inserter(m_text), "  v{} [label=\"{}\"];\n", v, label);
    }

    template<typename P>
    void edge(std::uint32_t tail, std::uint32_t head, const P& property)
    {
        const auto label = escape_dot_label(fmt::format("{}", property));
        fmt::format_to(std::back_inserter(m_text), "  v{} -> v{} [label=\"{}\"];\n", tail, head, label);
    }

    std::string finish()
    {
        m_text += "}\n";
        // Moves the buffer out instead of copying it, so the writer holds no usable document
        // afterwards.
        return std::move(m_text);
    }

private:
    std::string m_text;
};

/// Vertices and edges in index order; edges printed from `tail_of` to `head_of`.
template<typename Records, typename VertexProperties, typename EdgeProperties>
std::string format_indexed_dot(const Records& graph, const VertexProperties& vertex_properties, const EdgeProperties& edge_properties,
                               bool reversed, std::string_view name)
{
    DotWriter writer(name);
    // Labels come through property_index, so vertices sharing a property index print the same
    // label.
    for (const auto& vertex : graph.get_vertices())
        writer.vertex(vertex.index, vertex_properties[vertex.property_index]);
    for (const auto& edge : graph.get_edges())
        writer.edge(reversed ? edge.target : edge.source, reversed ? edge.source : edge.target, edge_properties[edge.property_index]);
    return writer.finish();
}

}

template<typename V, typename E>
std::string format_graph_dot(const StaticGraphBuilder<V, E>& graph, std::string_view name)
{
    return detail::format_indexed_dot(graph, graph.get_vertex_properties(), graph.get_edge_properties(), false, name);
}

template<typename V, typename E>
std::string format_graph_dot(const StaticGraph<V, E>& graph, std::string_view name)
{
    return detail::format_indexed_dot(graph, graph.get_vertex_properties(), graph.get_edge_properties(), false, name);
}

template<typename G>
std::string format_graph_dot(const BackwardStaticGraphView<G>& graph, std::string_view name)
{
    const auto& forward = graph.get_graph();
    // Uses the forward graph's own records and properties with reversed set, so the view needs no
    // records of its own.
    return detail::format_indexed_dot(forward, forward.get_vertex_properties(), forward.get_edge_properties(), true, name);
}

template<typename V, typename E>
std::string format_graph_dot(const BidirectionalStaticGraph<V, E>& graph, std::string_view name)
{
    // Only the forward graph is printed, so each edge appears once, in its forward direction.
    return format_graph_dot(graph.get_forward_graph(), name);
}

/// Vertices and edges in the iteration order of the graph's tables.
template<typename V, typename E>
std::string format_graph_dot(const DynamicGraph<V, E>& graph, std::string_view name)
{
    detail::DotWriter writer(name);
    const auto& vertex_properties = graph.get_vertex_properties();
    const auto& edge_properties = graph.get_edge_properties();
    // The table key names the node, so node ids match the edge.source and edge.target values
    // printed below.
    for (const auto& [v, vertex] : graph.get_vertices())
        writer.vertex(v, vertex_properties[vertex.property_index]);
    for (const auto& [e, edge] : graph.get_edges())
        writer.edge(edge.source, edge.target, edge_properties[edge.property_index]);
    return writer.finish();
}

namespace detail {

template<typename G>
struct GraphDotFormatter : fmt::formatter<std::string_view>
{
    template<typename FormatContext>
    auto format(const G& graph, FormatContext& ctx) const -> decltype(ctx.out())
    {
        // Every formatted graph is named G. Formatting the text as a string_view applies any width
        // or alignment spec to the whole document.
        const auto text = format_graph_dot(graph, "G");
        return fmt::formatter<std::string_view>::format(std::string_view(text), ctx);
    }
};

}

}

// These specialisations make fmt::format("{}", graph) yield the DOT text for each graph kind.
template<typename V, typename E>
struct fmt::formatter<velka::graphs::StaticGraphBuilder<V, E>> : velka::graphs::detail::GraphDotFormatter<velka::graphs::StaticGraphBuilder<V, E>>
{
};

template<typename V, typename E>
struct fmt::formatter<velka::graphs::StaticGraph<V, E>> : velka::graphs::detail::GraphDotFormatter<velka::graphs::StaticGraph<V, E>>
{
};

template<typename G>
struct fmt::formatter<velka::graphs::BackwardStaticGraphView<G>> : velka::graphs::detail::GraphDotFormatter<velka::graphs::BackwardStaticGraphView<G>>
{
};

template<typename V, typename E>
struct fmt::formatter<velka::graphs::BidirectionalStaticGraph<V, E>> :
    velka::graphs::detail::GraphDotFormatter<velka::graphs::BidirectionalStaticGraph<V, E>>
{
};

template<typename V, typename E>
struct fmt::formatter<velka::graphs::DynamicGraph<V, E>> : velka::graphs::detail::GraphDotFormatter<velka::graphs::DynamicGraph<V, E>>
{
};
