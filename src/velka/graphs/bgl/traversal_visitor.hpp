#pragma once

#include <cstdint>

namespace velka::graphs::bgl {

/// Receives the events of a breadth-first or depth-first traversal of a graph of kind
/// G, each with one vertex or edge index of G. Every event does nothing by default.
template<typename G>
class TraversalVisitor
{
public:
    virtual ~TraversalVisitor() = default;

    virtual void initialize_vertex(std::uint32_t vertex) { (void) vertex; }
    virtual void start_vertex(std::uint32_t vertex) { (void) vertex; }
    virtual void discover_vertex(std::uint32_t vertex) { (void) vertex; }
    virtual void examine_vertex(std::uint32_t vertex) { (void) vertex; }
    virtual void examine_edge(std::uint32_t edge) { (void) edge; }
    virtual void tree_edge(std::uint32_t edge) { (void) edge; }
    virtual void non_tree_edge(std::uint32_t edge) { (void) edge; }
    virtual void gray_target(std::uint32_t edge) { (void) edge; }
    virtual void black_target(std::uint32_t edge) { (void) edge; }
    virtual void back_edge(std::uint32_t edge) { (void) edge; }
    virtual void forward_or_cross_edge(std::uint32_t edge) { (void) edge; }
    virtual void finish_vertex(std::uint32_t vertex) { (void) vertex; }
};

}
