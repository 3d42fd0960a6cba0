#include "kr/dl/cnf_grammar/cnf_grammar_bindings.hpp"
#include "kr/dl/flavour_binders.hpp"
#include "velka/kr/dl/cnf_grammar/records.hpp"

namespace roravoz::bindings {

void bind_cnf_grammar_data_classes(nanobind::module_& module)
{
    namespace cnf = velka::kr::dl::cnf_grammar;
    dl_flavour::bind_data_classes<cnf::KindRecords>(module);
    // The category records show their index only: the variant naming the kind has no property.
    quon::for_each_type(cnf::per_category_t<cnf::Constructor> {},
                        [&]<typename X>()
                        {
                            using Record = quon::Data<X>;
                            nanobind::class_<Record>(module, dl_flavour::keep_name(velka::kr::dl::language::record_name<X>() + "Data"))
                                .def("__init__", [](Record* self) { new (self) Record {}; })
                                .def_rw("index", &Record::index);
                        });
    dl_flavour::bind_data_classes<cnf::per_category_t<cnf::NonTerminal>>(module);
}

}
