#include "datasets/datasets.hpp"
#include "datasets/tags.hpp"
#include "datasets/task_search_context_caster.hpp"
#include "use_locks.hpp"
#include "velka/datasets/task_search_context.hpp"

#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/vector.h>

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace nb = nanobind;
using namespace nb::literals;

namespace roravoz::bindings::datasets {

namespace {

/// Runs `make` holding the families of `tasks`: making a context's state repository and
/// successor generator reads and grows its task's records (the atom registry, the binding
/// tree its generators share), as a search of the family in another thread may be doing.
template<typename Task, typename Make>
auto holding_families_of(const std::vector<std::shared_ptr<Task>>& tasks, Make&& make)
{
    std::vector<dremo::planning::UseMutex*> mutexes;
    for (const auto& task : tasks)
        if (task)
            mutexes.push_back(&task->get_use_mutex());
    dremo::planning::UseLocks locks;
    roravoz::shared::lock_families(locks, mutexes);
    return make();
}

template<typename Tag>
void bind_task_classes_of(nb::module_& m)
{
    using velka::datasets::TaskClass;
    using velka::datasets::TaskClassSearchContexts;
    using velka::datasets::TaskSearchContext;
    using Task = dremo::planning::Task<Tag>;
    using Context = TaskSearchContext<Tag>;

    nb::class_<TaskClass<Tag>>(m, tag_class_name<Tag>("TaskClass").c_str())
        .def(nb::init<>())
        .def_rw("tasks", &TaskClass<Tag>::tasks);

    nb::class_<Context> context_class(m, tag_class_name<Tag>("TaskSearchContext").c_str());
    // nb::new_ names the class parameter "cls" only when the function has named arguments;
    // this is its zero-argument form spelled out with that name.
    nb::detail::wrap_base_new(context_class, false);
    context_class.def_static(
        "__new__",
        [](nb::handle) { return std::shared_ptr<Context>(new Context()); },
        "cls"_a,
        nb::call_policy<nb::detail::new_returntype_fixup_policy>());
    context_class.def("__init__", [](nb::handle) {});
    context_class
        .def(nb::new_(
                 [](std::shared_ptr<Task> task, std::shared_ptr<quon::ExecutionContext> execution_context)
                 {
                     return holding_families_of(std::vector { task },
                                                [&] { return velka::datasets::create_task_search_context<Tag>(std::move(task), std::move(execution_context)); });
                 }),
             "task"_a,
             "execution_context"_a)
        ;
    // A running call reads the members through the context; replacing one under it would free what it reads.
    const auto member = [&context_class](const char* name, auto pointer)
    {
        using Member = std::remove_cvref_t<decltype(std::declval<Context&>().*pointer)>;
        context_class.def_prop_rw(
            name,
            [pointer](const Context& context) { return context.*pointer; },
            [pointer](Context& context, Member value)
            {
                if (context.is_in_use())
                    throw std::runtime_error("The task search context is in use by another call.");
                context.*pointer = std::move(value);
            });
    };
    member("task", &Context::task);
    member("execution_context", &Context::execution_context);
    member("axiom_evaluator", &Context::axiom_evaluator);
    member("state_repository", &Context::state_repository);
    member("successor_generator", &Context::successor_generator);

    nb::class_<TaskClassSearchContexts<Tag>>(m, tag_class_name<Tag>("TaskClassSearchContexts").c_str())
        .def(nb::init<>())
        .def(
            "__init__",
            [](TaskClassSearchContexts<Tag>* self, const TaskClass<Tag>& task_class, std::shared_ptr<quon::ExecutionContext> execution_context)
            {
                // A copy: waiting for the families lets other threads run, and change the class's list.
                const auto tasks = task_class;
                holding_families_of(tasks.tasks, [&] { return new (self) TaskClassSearchContexts<Tag>(tasks, std::move(execution_context)); });
            },
            "task_class"_a,
            "execution_context"_a)
        .def_rw("contexts", &TaskClassSearchContexts<Tag>::contexts);
}

}

template bool load_shared_task_search_context<dremo::planning::GroundTag>(
    nb::handle, std::uint8_t, nb::detail::cleanup_list*, std::shared_ptr<velka::datasets::TaskSearchContext<dremo::planning::GroundTag>>&);
template bool load_shared_task_search_context<dremo::planning::LiftedTag>(
    nb::handle, std::uint8_t, nb::detail::cleanup_list*, std::shared_ptr<velka::datasets::TaskSearchContext<dremo::planning::LiftedTag>>&);

void bind_task_classes(nb::module_& m)
{
    bind_task_classes_of<dremo::planning::GroundTag>(m);
    bind_task_classes_of<dremo::planning::LiftedTag>(m);
}

}
