#pragma once

// Syntactic complexity of features and sketches: a feature adds 1 to the complexity of its
// DL constructor (as the semantics flavour counts it), a sketch sums its features, each
// counted once.

#include "velka/kr/ps/base/repository.hpp"

#include <cstdint>

namespace velka::kr::ps {

template<typename FK>
std::uint64_t syntactic_complexity(const View<ConcreteFeatureOf<FK>>& feature);
template<typename FK>
std::uint64_t syntactic_complexity(const View<FeatureOf<FK>>& feature);

/// The sum over the sketch's features, each once, in order of first use.
std::uint64_t syntactic_complexity(const SketchView& sketch);

}
