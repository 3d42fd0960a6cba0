/*
 * Provides the kind names used in repository messages, the construction of child repositories, and
 * helpers over planning records. These helpers create ground actions and axioms through interned
 * bindings, map FDR facts back to atoms, print atoms and ground actions, and test object types. A
 * child repository starts each kind's numbering at the parent's current size. It also flags the
 * parent as having a child, and check_not_frozen refuses additions to a frozen repository with a
 * message naming that case.
 */
#include "dremo/formalism/repository.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace quon::formalism {

namespace {
// An atomic counter gives each repository a distinct number even when repositories are created
// concurrently; relaxed ordering is enough because only uniqueness matters.
std::atomic<std::uint32_t> next_repository_number { 0 };
}

// Each expansion specializes kind_name for one record kind, giving the text used in error messages
// such as check_not_frozen's.
#define DREMO_KIND_NAME(K, text)            \
    template<>                              \
    const char* kind_name<K>() noexcept     \
    {                                       \
        return text;                        \
    }

DREMO_KIND_NAME(df::Type, "type")
DREMO_KIND_NAME(Object<df::ObjectTag>, "object")
DREMO_KIND_NAME(df::Function, "function")
DREMO_KIND_NAME(df::Predicate<df::StaticTag>, "static predicate")
DREMO_KIND_NAME(df::Predicate<df::FluentTag>, "fluent predicate")
DREMO_KIND_NAME(df::Predicate<df::DerivedTag>, "derived predicate")
DREMO_KIND_NAME(df::GroundAtom<df::StaticTag>, "static ground atom")
DREMO_KIND_NAME(df::GroundAtom<df::FluentTag>, "fluent ground atom")
DREMO_KIND_NAME(df::GroundAtom<df::DerivedTag>, "derived ground atom")
DREMO_KIND_NAME(df::GroundLiteral<df::StaticTag>, "static ground literal")
DREMO_KIND_NAME(df::GroundLiteral<df::FluentTag>, "fluent ground literal")
DREMO_KIND_NAME(df::GroundLiteral<df::DerivedTag>, "derived ground literal")
DREMO_KIND_NAME(df::FDRVariable<df::FluentTag>, "FDR variable")
DREMO_KIND_NAME(dfp::GroundConjunctiveCondition, "ground conjunctive condition")
DREMO_KIND_NAME(dfp::Action, "action schema")
DREMO_KIND_NAME(dfp::Axiom, "axiom")
DREMO_KIND_NAME(dfp::GroundAction, "ground action")
DREMO_KIND_NAME(dfp::GroundAxiom, "ground axiom")
DREMO_KIND_NAME(dfp::Domain, "domain")
DREMO_KIND_NAME(dfp::Task, "task")
DREMO_KIND_NAME(dfp::FDRTask, "FDR task")

#undef DREMO_KIND_NAME

Repository::Repository(std::shared_ptr<const Repository> parent) :
    m_parent(std::move(parent)),
    m_number(next_repository_number.fetch_add(1, std::memory_order_relaxed))
{
    if (m_parent)
    {
        m_parent->m_has_children.store(true, std::memory_order_relaxed);
        // Each slot's first_index is set to the parent's size for that kind. For example, with 5
        // objects in the parent, the child's first object gets index 5.
        std::apply([&](auto&... slots) { ((slots.first_index = m_parent->size<typename std::remove_cvref_t<decltype(slots)>::Kind>()), ...); },
                   m_slots);
    }
}

void Repository::check_not_frozen(const char* what) const
{
    if (is_frozen())
        throw std::logic_error(fmt::format("Cannot add a new {} to a repository that already has a child repository.", what));
}

std::pair<const Repository*, std::uint64_t> get_action_binding(const RecordView<dfp::GroundAction>& action)
{
    const auto& repository = action.get_repository();
    const auto& record = repository.get(action.get_index());
    // The binding row may live in an ancestor repository, so the owner is returned along with it.
    const auto& owner = repository.get_binding_with_owner(record.action, record.binding).first;
    // Packs the action index into the high 32 bits and the binding row into the low 32. For
    // example, action 3 with binding 7 gives (3 << 32) | 7.
    return { &owner, (std::uint64_t(record.action.value) << 32) | record.binding };
}

}

namespace dremo::formalism::planning {

const quon::Data<GroundAction>& get_or_create_ground_action(Repository& repository, ActionIndex schema, const std::vector<std::uint32_t>& objects)
{
    // The object row is interned per schema, and the ground action is identified by schema and
    // row, so the same objects always yield the same record.
    const auto binding = repository.get_or_create_binding(schema, objects).first;
    return repository.get_or_create(quon::Data<GroundAction> { {}, schema, binding }).first;
}

const quon::Data<GroundAxiom>& get_or_create_ground_axiom(Repository& repository, AxiomIndex axiom, const std::vector<std::uint32_t>& objects)
{
    const auto binding = repository.get_or_create_binding(axiom, objects).first;
    return repository.get_or_create(quon::Data<GroundAxiom> { {}, axiom, binding }).first;
}

// Value 0 means no atom holds; value v maps to atoms[v - 1], so value 2 gives atoms[1]. A value
// past the list throws.
std::optional<GroundAtomIndex<FluentTag>> get_atom(const Repository& repository, const quon::Data<FDRFact<FluentTag>>& fact)
{
    if (fact.value == 0)
        return std::nullopt;
    const auto& variable = repository.get(fact.variable);
    if (fact.value > variable.atoms.size())
        throw std::out_of_range(fmt::format("Value {} of FDR variable {} is out of range.", fact.value, fact.variable.value));
    return variable.atoms[fact.value - 1];
}

namespace {
// Prints at most n objects, so a row longer than n is cut to its first n entries.
std::string row_text(const Repository& repository, const std::string& name, const std::vector<std::uint32_t>& objects, std::size_t n)
{
    std::string text = "(" + name;
    for (std::size_t i = 0; i < n && i < objects.size(); ++i)
        text += " " + repository.get(ObjectIndex { objects[i] }).name;
    return text + ")";
}
}

template<IsPredicateKind P>
std::string to_string(const Repository& repository, GroundAtomIndex<P> atom)
{
    const auto& record = repository.get(atom);
    return row_text(repository, repository.get(record.predicate).name, record.objects, record.objects.size());
}

template std::string to_string<StaticTag>(const Repository&, GroundAtomIndex<StaticTag>);
template std::string to_string<FluentTag>(const Repository&, GroundAtomIndex<FluentTag>);
template std::string to_string<DerivedTag>(const Repository&, GroundAtomIndex<DerivedTag>);

std::string to_string(const Repository& repository, GroundActionIndex action)
{
    const auto& record = repository.get(action);
    // Names are resolved through the repository that owns the binding row.
    const auto& [owner, row] = repository.get_binding_with_owner(record.action, record.binding);
    const auto& schema = owner.get(record.action);
    return row_text(owner, schema.name, row, schema.parameters.size());
}

// Walks the type hierarchy depth-first from the object's own types. For example, for a truck whose
// parent is vehicle, asking for {vehicle} succeeds on the second type visited. The seen list stops
// a type from being expanded twice.
bool has_type(const Repository& repository, ObjectIndex object, const std::vector<TypeIndex>& types)
{
    std::vector<TypeIndex> pending = repository.get(object).types;
    std::vector<TypeIndex> seen;
    while (!pending.empty())
    {
        const auto type = pending.back();
        pending.pop_back();
        if (std::find(seen.begin(), seen.end(), type) != seen.end())
            continue;
        seen.push_back(type);
        if (std::find(types.begin(), types.end(), type) != types.end())
            return true;
        const auto& parents = repository.get(type).parents;
        pending.insert(pending.end(), parents.begin(), parents.end());
    }
    return false;
}

std::vector<std::uint32_t> objects_of_types(const Repository& repository, TaskIndex task, const std::vector<TypeIndex>& types)
{
    const auto& task_record = repository.get(task);
    const auto& domain = repository.get(task_record.domain);
    std::vector<std::uint32_t> result;
    // Domain constants come first and task objects second, matching the object numbering; an empty
    // types list selects every object.
    for (const auto& list : { &domain.objects, &task_record.objects })
        for (const auto object : *list)
            if (types.empty() || has_type(repository, object, types))
                result.push_back(object.value);
    return result;
}

std::uint32_t get_num_objects(const Repository& repository, TaskIndex task)
{
    const auto& task_record = repository.get(task);
    // The sum is converted with to_uint_checked rather than a plain cast.
    return quon::to_uint_checked(repository.get(task_record.domain).objects.size() + task_record.objects.size());
}

}
