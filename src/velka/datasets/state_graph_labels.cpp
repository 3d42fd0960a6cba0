/*
 * Turns an edge label into "(schema object ...)" text followed by its cost, looking up the ground
 * action, the binding's owning repository, the schema and each bound object's name.
 */
#include "velka/datasets/state_graph_labels.hpp"

#include <fmt/format.h>

namespace velka::datasets {

std::string format_edge_label(const StateGraphEdgeLabel& label)
{
    using dremo::formalism::ObjectTag;
    using dremo::formalism::planning::GroundAction;
    using ObjectIndex = quon::Index<quon::formalism::Object<ObjectTag>>;

    const auto& repository = label.action.get_repository();
    const auto& ground_action = repository.get(label.action.get_index());
    const auto [binding_owner, row] = repository.get_binding_with_owner(ground_action.action, ground_action.binding);
    const auto& schema = binding_owner.get(ground_action.action);

    std::string text = "(";
    text += schema.name;
    const auto arity = schema.parameters.size();
    // Stops at the shorter of schema arity and binding row, so a row longer than the parameter
    // list prints only its first arity objects.
    for (std::size_t i = 0; i < arity && i < row.size(); ++i)
    {
        text += ' ';
        text += binding_owner.get(ObjectIndex { row[i] }).name;
    }
    fmt::format_to(std::back_inserter(text), ")\ncost={}", label.cost);
    return text;
}

}
