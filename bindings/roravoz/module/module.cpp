#include "module/submodules.hpp"
#include "module_body.hpp"
#include "python_interrupt.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_top_level_module(nb::module_& m)
{
    roravoz::shared::install_python_interrupt_hook();
    auto graphs = m.def_submodule("graphs");
    bind_graphs_module(graphs);
    auto datasets = m.def_submodule("datasets");
    bind_datasets_module(datasets);
    auto kr = m.def_submodule("kr");
    bind_kr_module(kr);
}

}

namespace {

bool module_body_ran = false;

}

// NB_MODULE gives multi-phase initialisation with a single exec slot; the exec
// step turns a Python error into ImportError("Encountered an error while
// initializing the extension.") chained to the original, and any other
// std::exception into ImportError carrying its own message. run_module_body keeps
// every failure of the body on that path instead of inside nanobind.
NB_MODULE(_roravoz, m) { roravoz::shared::run_module_body(m, module_body_ran, &roravoz::bindings::bind_top_level_module); }
