#pragma once

// The semantics flavour's constructor repository seen through views: the prefix text of a
// stored constructor ("@c_and @c_atomic_state \"p\" @c_top") and its syntactic complexity
// (the size of its constructor tree, where number restrictions and role fillers count 1).

#include "velka/kr/dl/constructor_repository.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/language/repository.hpp"

#include <cstdint>
#include <string>

namespace velka::kr::dl::semantics {

using ConstructorRepository = BasicConstructorRepository<BaseFamilyTag>;
using ConstructorRepositoryFactory = BasicConstructorRepositoryFactory<BaseFamilyTag>;
using SemanticsFlavour = ConstructorFlavour<BaseFamilyTag>;

/// The 49 kind records in kind order.
using KindRecords = language::kind_records_t<SemanticsFlavour>;
/// The kind records of category C in kind order.
template<typename C>
using category_kinds_t = dl::category_kinds_t<BaseFamilyTag, C>;
/// The four category records: Constructor<BaseFamilyTag, C>.
using CategoryRecords = language::constructor_records_t<SemanticsFlavour>;
/// Every record kind of the repository, kinds first.
using RecordKinds = quon::concat_t<KindRecords, CategoryRecords>;
/// The index of any record of the repository.
using AnyRecord = language::index_variant_of_t<RecordKinds>;

/// A stored record and a share of its repository.
template<typename X>
using RecordView = language::View<ConstructorRepository, X>;

/// The prefix text of a stored kind or category record. Throws std::out_of_range for an
/// index the repository does not hold and std::runtime_error "variant::apply: no value"
/// for an empty variant met anywhere below.
std::string constructor_text(const ConstructorRepository& repository, AnyRecord record);

/// The size of the constructor tree below a stored record, each shared sub-constructor
/// counted as often as it occurs (saturating at 2^64 - 1); the same errors as the text.
std::uint64_t syntactic_complexity(const ConstructorRepository& repository, AnyRecord record);

template<typename X>
std::string to_text(const RecordView<X>& view)
{
    return constructor_text(view.get_repository(), AnyRecord(view.get_index()));
}

template<typename X>
std::uint64_t syntactic_complexity(const RecordView<X>& view)
{
    return syntactic_complexity(view.get_repository(), AnyRecord(view.get_index()));
}

}
