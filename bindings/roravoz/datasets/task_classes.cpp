#include "datasets/datasets.hpp"
#include "datasets/tags.hpp"
#include "datasets/task_search_context_caster.hpp"
#include "velka/datasets/task_search_context.hpp"

#include <nanobind/stl/shared_ptr.h>
#include <nanobind/stl/vector.h>

namespace nb = nanobind;
using namespace nb::literals;

namespace roravoz::bindings::datasets {

namespace {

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

    nb::class_<Context>(m, tag_class_name<Tag>("TaskSearchContext").c_str())
        .def(nb::new_([]() { return std::shared_ptr<Context>(new Context()); }))
        .def(nb::new_([](std::shared_ptr<Task> task, std::shared_ptr<quon::ExecutionContext> execution_context)
                      { return velka::datasets::create_task_search_context<Tag>(std::move(task), std::move(execution_context)); }),
             "task"_a,
             "execution_context"_a)
        .def_rw("task", &Context::task)
        .def_rw("execution_context", &Context::execution_context)
        .def_rw("axiom_evaluator", &Context::axiom_evaluator)
        .def_rw("state_repository", &Context::state_repository)
        .def_rw("successor_generator", &Context::successor_generator);

    nb::class_<TaskClassSearchContexts<Tag>>(m, tag_class_name<Tag>("TaskClassSearchContexts").c_str())
        .def(nb::init<>())
        .def(nb::init<const TaskClass<Tag>&, std::shared_ptr<quon::ExecutionContext>>(), "task_class"_a, "execution_context"_a)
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
