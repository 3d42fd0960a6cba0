#pragma once

// Syntactic complexity: the number of constructor nodes of a DL constructor, where number
// restrictions and role fillers count 1 whatever their arguments; a feature adds 1 to its
// constructor's count, a sketch sums its features, each counted once.

#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/ps/base/repository.hpp"

#include <cstdint>

namespace velka::kr::ps {

/// Counts every occurrence of a shared sub-constructor. Iterative, so safe at any depth.
template<typename C>
std::uint64_t syntactic_complexity(const kr::dl::semantics::ConstructorView<BaseFamilyTag, C>& constructor);

template<typename FK>
std::uint64_t syntactic_complexity(const View<ConcreteFeatureOf<FK>>& feature);
template<typename FK>
std::uint64_t syntactic_complexity(const View<FeatureOf<FK>>& feature);

/// The sum over the sketch's features, each once, in order of first use.
std::uint64_t syntactic_complexity(const SketchView& sketch);

}
