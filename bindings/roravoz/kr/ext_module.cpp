/*
 * Fills kr.dl.ext in order: index classes, register data, description checks, then the constructor
 * repository.
 */
#include "kr/ext.hpp"
#include "kr/registration.hpp"

namespace roravoz::bindings {

void bind_dl_ext_module(nanobind::module_& ext)
{
    bind_ext_index_classes(ext);
    bind_concept_register_data(ext);
    bind_ext_description_checks(ext);
    bind_ext_constructor_repository(ext);
}

}
