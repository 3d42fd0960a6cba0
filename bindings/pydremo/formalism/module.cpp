/*
 * Binds the formalism indices, then its views, then its loaders into one module.
 */
#include "bindings.hpp"
#include "module.hpp"

namespace nb = nanobind;

namespace pydremo::bindings {

void bind_formalism(nb::module_& m)
{
    bind_formalism_indices(m);
    bind_formalism_views(m);
    bind_formalism_loaders(m);
}

}
