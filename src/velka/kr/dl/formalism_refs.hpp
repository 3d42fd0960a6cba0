#pragma once

// The planning-formalism types that DL records refer to by index.

#include "quon/index.hpp"

namespace dremo::formalism {
struct StaticTag;
struct FluentTag;
struct DerivedTag;
struct ObjectTag;
template<typename P>
struct Predicate;
}

namespace quon::formalism {
template<typename T>
struct Object;
}

namespace velka::kr::dl {

template<typename P>
using PredicateIndex = quon::Index<dremo::formalism::Predicate<P>>;
using ObjectIndex = quon::Index<quon::formalism::Object<dremo::formalism::ObjectTag>>;

}

namespace quon::formalism {
class Repository;
}
