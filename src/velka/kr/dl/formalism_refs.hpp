#pragma once

// The planning-formalism types that DL records refer to by index.

#include "dremo/formalism/records.hpp"
#include "dremo/formalism/repository.hpp"
#include "quon/index.hpp"

namespace velka::kr::dl {

template<typename P>
using PredicateIndex = quon::Index<dremo::formalism::Predicate<P>>;
using ObjectIndex = quon::Index<quon::formalism::Object<dremo::formalism::ObjectTag>>;

}
