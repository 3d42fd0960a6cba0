#include "module.hpp"

NB_MODULE(_pydremo, m)
{
    pydremo::bindings::bind_formalism(m);
    pydremo::bindings::bind_planning(m);
}
