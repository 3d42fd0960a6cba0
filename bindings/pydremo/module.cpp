/*
 * Defines the _pydremo extension module, whose body installs the Python interrupt hook and then
 * binds the formalism classes before the planning ones.
 */
#include "module.hpp"
#include "module_body.hpp"
#include "python_interrupt.hpp"

namespace {

bool module_body_ran = false;

void bind_pydremo_module(nanobind::module_& m)
{
    roravoz::shared::install_python_interrupt_hook();
    pydremo::bindings::bind_formalism(m);
    pydremo::bindings::bind_planning(m);
}

}

NB_MODULE(_pydremo, m) { roravoz::shared::run_module_body(m, module_body_ran, &bind_pydremo_module); }
