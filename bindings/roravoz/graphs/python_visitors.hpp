/*
 * Provides the nanobind trampoline that lets a Python subclass of a graph's traversal visitor
 * receive the traversal events. The C++ traversal calls the virtual events, and each override
 * forwards the vertex or edge number to the Python method of the same name.
 */
#pragma once

#include "graphs/python_graphs.hpp"
#include "velka/graphs/bgl/traversal_visitor.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/trampoline.h>

#include <cstdint>

namespace velka::graphs {

/// Delivers the events of a traversal to the overriding methods of a Python subclass.
/// Whether an event is overridden is looked up on its first delivery and remembered.
template<typename G>
class PyTraversalVisitor : public bgl::TraversalVisitor<G>
{
public:
    // The 12 sizes the trampoline's cache of override lookups, one slot for each of the twelve
    // events overridden below.
    NB_TRAMPOLINE(bgl::TraversalVisitor<G>, 12);

    // When the Python subclass does not define the event, NB_OVERRIDE calls the base class's event
    // instead. A Python exception raised by an override leaves the traversal as
    // nanobind::python_error.
    void initialize_vertex(std::uint32_t vertex) override { NB_OVERRIDE(initialize_vertex, vertex); }
    void start_vertex(std::uint32_t vertex) override { NB_OVERRIDE(start_vertex, vertex); }
    void discover_vertex(std::uint32_t vertex) override { NB_OVERRIDE(discover_vertex, vertex); }
    void examine_vertex(std::uint32_t vertex) override { NB_OVERRIDE(examine_vertex, vertex); }
    void examine_edge(std::uint32_t edge) override { NB_OVERRIDE(examine_edge, edge); }
    void tree_edge(std::uint32_t edge) override { NB_OVERRIDE(tree_edge, edge); }
    void non_tree_edge(std::uint32_t edge) override { NB_OVERRIDE(non_tree_edge, edge); }
    void gray_target(std::uint32_t edge) override { NB_OVERRIDE(gray_target, edge); }
    void black_target(std::uint32_t edge) override { NB_OVERRIDE(black_target, edge); }
    void back_edge(std::uint32_t edge) override { NB_OVERRIDE(back_edge, edge); }
    void forward_or_cross_edge(std::uint32_t edge) override { NB_OVERRIDE(forward_or_cross_edge, edge); }
    void finish_vertex(std::uint32_t vertex) override { NB_OVERRIDE(finish_vertex, vertex); }
};

}
