/*
 * Computes an action's cost under a binding of its parameters. The cost is the action's constant
 * plus, for each cost function, the value that the task's `:init` assigns to that function applied
 * to the bound objects.
 */
#include "dremo/planning/tasks/action_cost.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace dremo::planning {

namespace df = formalism;
namespace dfp = formalism::planning;

double evaluate_cost(const dfp::Repository& repository, dfp::TaskIndex task, const quon::Data<dfp::Action>& action, const std::vector<std::uint32_t>& binding)
{
    // The constant part is returned alone when there are no cost functions, so the task record is
    // never fetched in that case.
    double cost = action.cost.constant;
    if (action.cost.functions.empty())
        return cost;
    const auto& task_record = repository.get(task);
    for (const auto& f : action.cost.functions)
    {
        std::vector<std::uint32_t> objects;
        for (const auto& t : f.terms)
        {
            // A term is either a parameter index into `binding` or an object index. With a binding
            // of 2 objects, a term naming parameter 2 throws here before `binding` is read out of
            // range.
            if (t.is_parameter() && t.value >= binding.size())
                throw std::out_of_range(fmt::format("The binding of action '{}' has {} objects, fewer than its parameters", action.name, binding.size()));
            objects.push_back(t.is_parameter() ? binding[t.value] : t.value);
        }
        // This is a linear scan of all `:init` function values. It needs the same function and
        // exactly the same object sequence in the same order.
        const auto it = std::find_if(task_record.function_values.begin(),
                                     task_record.function_values.end(),
                                     [&](const dfp::FunctionValue& v) { return v.function == f.function && v.objects == objects; });
        if (it == task_record.function_values.end())
        {
            // The name is built only on failure, for example "(road a b". The format string adds
            // the closing parenthesis.
            std::string term = "(" + repository.get(f.function).name;
            for (const auto o : objects)
                term += " " + repository.get(df::ObjectIndex { o }).name;
            throw std::invalid_argument(fmt::format("The cost of action '{}' needs the value of {}), which ':init' does not give", action.name, term));
        }
        // Each function term adds its value, so a function listed twice in the cost counts twice.
        cost += it->value;
    }
    return cost;
}

}
