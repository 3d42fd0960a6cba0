#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace roravoz::bindings {

namespace detail {

/// Graphs with an operation in progress that may call back into Python.
inline std::vector<const void*>& graphs_in_use()
{
    static std::vector<const void*> graphs;
    return graphs;
}

}

/// Marks a graph as in use for the lifetime of the object: while a traversal with a
/// Python visitor, a text with Python reprs or an insertion comparing Python properties
/// runs, Python code must not modify the graph under it. Needs the interpreter lock.
class GraphUse
{
public:
    explicit GraphUse(const void* graph) : m_graph(graph) { detail::graphs_in_use().push_back(graph); }
    GraphUse(const GraphUse&) = delete;
    GraphUse& operator=(const GraphUse&) = delete;
    ~GraphUse()
    {
        auto& graphs = detail::graphs_in_use();
        graphs.erase(std::find(graphs.rbegin(), graphs.rend(), m_graph).base() - 1);
    }

private:
    const void* m_graph;
};

/// Refuses to modify a graph that an operation in progress is using (RuntimeError).
inline void require_graph_not_in_use(const void* graph)
{
    const auto& graphs = detail::graphs_in_use();
    if (std::find(graphs.begin(), graphs.end(), graph) != graphs.end())
        throw std::runtime_error("The graph cannot be modified while an operation on it (a traversal, its text or an insertion) is in progress.");
}

/// Refuses if the graph is in use, then marks it in use for the modification itself.
class GraphModification
{
public:
    explicit GraphModification(const void* graph) : m_use((require_graph_not_in_use(graph), graph)) {}

private:
    GraphUse m_use;
};

}
