#include "module.hpp"
#include "python_interrupt.hpp"

NB_MODULE(_pydremo, m)
{
    roravoz::shared::install_python_interrupt_hook();
    pydremo::bindings::bind_formalism(m);
    pydremo::bindings::bind_planning(m);
}
