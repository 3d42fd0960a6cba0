#pragma once

// Feature generation from a normal-form grammar.
//
// Features are enumerated level by level: a constructor derived from a non-terminal by
// one derivation rule has size 1 plus the sizes of its arguments, and level k builds
// every constructor of size k from the features of smaller sizes that the rule's
// argument non-terminals hold. Each candidate is evaluated over every given state, its
// arguments' stored values taken as they are (one kind applied per candidate and state);
// its signature is the list of its values. A candidate is kept when no earlier feature of
// its category has the same signature; otherwise it is pruned, and the earlier feature
// stands in for it (it denotes the same on every state), so later candidates built on it
// are still found. Substitution rules pass the features of a non-terminal at each level
// to the non-terminals they define.
//
// The candidates of a level depend only on smaller features, so batches of them are
// evaluated on several threads at once; they are then kept or pruned one by one in the
// order they were found, so the result does not depend on the number of threads. The
// helper threads touch nothing of the host: the calling thread alone polls for
// interruption, and a failure in a candidate's evaluation is thrown when its turn comes.
// A kept feature stores one value per state, a set or relation that needs more than a
// word as an id of its distinct words.
//
// Only kept features are stored in the output repository, in the order they are found,
// so a smaller complexity bound yields a prefix of the features of a larger one. Every
// kept feature's syntactic complexity is at most the bound. With no states every
// signature is empty, so at most one feature per category is kept.

#include "dremo/planning/states/state_repository.hpp"
#include "velka/kr/dl/cnf_grammar/repository.hpp"
#include "velka/kr/dl/constructor_repository.hpp"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace velka::kr::dl::cnf_grammar {

struct GenerateStatistics
{
    std::uint64_t num_generated = 0;
    std::uint64_t num_pruned = 0;
    std::uint64_t num_kept = 0;
    std::chrono::nanoseconds total_time { 0 };
};

struct GenerateOptions
{
    /// Largest constructor size enumerated; 0 enumerates nothing.
    std::uint64_t max_syntactic_complexity = 0;
    /// No limit when unset; a limit of zero or less stops at the first candidate.
    std::optional<std::chrono::nanoseconds> max_time;
    /// Threads that evaluate candidates, the calling one included; 0 takes the hardware's
    /// concurrency, at most 8. The features and their order do not depend on it.
    std::uint32_t num_threads = 0;
};

enum class GenerateStatus : std::int32_t
{
    COMPLETED = 0,
    OUT_OF_TIME = 1,
};

template<typename F, typename C>
using FeatureView = language::View<dl::BasicConstructorRepository<F>, dl::Constructor<F, C>>;

template<typename F>
struct GenerateResultsFor
{
    GenerateStatistics statistics;
    GenerateStatus status = GenerateStatus::COMPLETED;
    std::vector<FeatureView<F, ConceptTag>> concepts;
    std::vector<FeatureView<F, RoleTag>> roles;
    std::vector<FeatureView<F, BooleanTag>> booleans;
    std::vector<FeatureView<F, NumericalTag>> numericals;
};

using GenerateResults = GenerateResultsFor<BaseFamilyTag>;

}

namespace velka::kr::dl::cnf_grammar::base {

/// Generates the features of `grammar` over `states` (of one planning domain, possibly of
/// several tasks) into `output`. Throws std::invalid_argument when the grammar, the states
/// and `output` do not all belong to one planning domain; `output` then is unchanged.
template<typename Tag>
GenerateResults generate(const GrammarView& grammar,
                         const std::vector<dremo::planning::StateView<Tag>>& states,
                         dl::BasicConstructorRepository<BaseFamilyTag>& output,
                         const GenerateOptions& options);

}
