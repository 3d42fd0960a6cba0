#pragma once

// The one way bindings run a call on a task search context: holding it for the call
// (a second call on it is refused with RuntimeError) and serialized with every other
// use of its task family, from any thread.

#include "use_locks.hpp"
#include "velka/datasets/task_search_context.hpp"

#include <memory>
#include <optional>

namespace roravoz::bindings::datasets {

/// `ReleaseInterpreter`: the call itself runs without the interpreter lock too, and the
/// context is held only inside that stretch, so that a thread stopped there at shutdown
/// holds nothing another thread could wait for. A missing context is left for the call
/// to refuse.
template<bool ReleaseInterpreter, typename Tag, typename Call>
auto call_holding_context(const std::shared_ptr<velka::datasets::TaskSearchContext<Tag>>& context, Call&& call)
{
    using Use = velka::datasets::TaskSearchContextUse<Tag>;
    if constexpr (ReleaseInterpreter)
        return roravoz::shared::without_interpreter([&] {
            std::optional<Use> use;
            if (context)
                use.emplace(*context);
            return call();
        });
    else
    {
        std::optional<Use> use;
        if (context)
            roravoz::shared::emplace_without_interpreter(use, *context);
        return call();
    }
}

}
