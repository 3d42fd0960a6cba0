#include "dremo/planning/successor_generator.hpp"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace dremo::planning {

namespace {

void set_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos)
{
    const auto i = pos / 64;
    if (i >= blocks.size())
        blocks.resize(std::size_t(i) + 1, 0);
    blocks[i] |= std::uint64_t(1) << (pos % 64);
}

constexpr std::size_t max_masked_blocks = 8;
constexpr std::size_t max_other_starts = 3;
constexpr std::size_t max_isolated_start = 2;

/// Per schema, the most selective positive fluent literal of its precondition
/// whose arguments are all constants (its trigger), and per fluent atom the
/// schemas it triggers. A trigger becomes an atom number once the registry
/// numbers its atom: until then no state holds it.
class SchemaIndex
{
public:
    void build(const TaskModel& model)
    {
        std::vector<std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>> ground_literals(model.schemas.size());
        // How many schemas need each ground atom: the rarer, the fewer states select the schema.
        std::map<std::pair<std::uint32_t, std::vector<std::uint32_t>>, std::uint32_t> uses;
        for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
            for (const auto& literal : model.schemas[i].precondition.literals)
            {
                const auto& terms = literal.atom.terms;
                if (!literal.polarity || literal.atom.kind != PredicateKind::Fluent
                    || std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.is_variable; }))
                    continue;
                std::vector<std::uint32_t> objects;
                for (const auto& t : terms)
                    objects.push_back(t.value);
                ++uses[{ literal.atom.predicate, objects }];
                ground_literals[i].emplace_back(literal.atom.predicate, std::move(objects));
            }
        m_pending.clear();
        m_always.clear();
        for (std::uint32_t i = 0; i < model.schemas.size(); ++i)
        {
            auto& literals = ground_literals[i];
            if (literals.empty())
            {
                m_always.push_back(i);
                continue;
            }
            auto rarest = std::min_element(literals.begin(), literals.end(), [&](const auto& a, const auto& b) { return uses[a] < uses[b]; });
            auto& [predicate, objects] = *rarest;
            if (predicate >= m_pending.size())
                m_pending.resize(std::size_t(predicate) + 1);
            m_pending[predicate].push_back(Trigger { std::move(objects), i });
            ++m_num_triggered;
        }
    }

    bool empty() const noexcept { return m_num_triggered == 0; }

    /// Replaces `out` by the schemas to try in a state, ascending.
    void select(const AtomRegistry& registry, std::span<const std::uint64_t> fluent_blocks, std::vector<std::uint32_t>& out)
    {
        const auto registered = registry.registration_order(PredicateKind::Fluent);
        for (; m_num_seen < registered.size(); ++m_num_seen)
            resolve(registry, registered[m_num_seen]);
        out.assign(m_always.begin(), m_always.end());
        const auto num_blocks = std::min(fluent_blocks.size(), (m_by_atom.size() + 63) / 64);
        for (std::size_t b = 0; b < num_blocks; ++b)
            for (auto word = fluent_blocks[b]; word; word &= word - 1)
            {
                const auto atom = b * 64 + std::size_t(std::countr_zero(word));
                if (atom < m_by_atom.size())
                    out.insert(out.end(), m_by_atom[atom].begin(), m_by_atom[atom].end());
            }
        std::sort(out.begin(), out.end());
    }

private:
    struct Trigger
    {
        std::vector<std::uint32_t> objects;
        std::uint32_t schema;
    };

    void resolve(const AtomRegistry& registry, std::uint32_t atom)
    {
        const auto predicate = registry.predicate(PredicateKind::Fluent, atom);
        if (predicate >= m_pending.size() || m_pending[predicate].empty())
            return;
        const auto objects = registry.objects(PredicateKind::Fluent, atom);
        auto& pending = m_pending[predicate];
        for (auto it = pending.begin(); it != pending.end();)
        {
            if (std::equal(it->objects.begin(), it->objects.end(), objects.begin(), objects.end()))
            {
                if (atom >= m_by_atom.size())
                    m_by_atom.resize(std::size_t(atom) + 1);
                m_by_atom[atom].push_back(it->schema);
                it = pending.erase(it);
            }
            else
                ++it;
        }
    }

    std::vector<std::uint32_t> m_always;                ///< schemas without a trigger
    std::vector<std::vector<Trigger>> m_pending;        ///< per predicate: triggers whose atom has no number yet
    std::vector<std::vector<std::uint32_t>> m_by_atom;  ///< per fluent atom: the schemas it triggers
    std::size_t m_num_seen = 0;                         ///< registered atoms already resolved
    std::size_t m_num_triggered = 0;
};

/// A positive fluent or derived literal of a precondition that shares no parameter
/// with the other positive literals, which bind parameters: the bindings are its
/// atoms crossed with theirs. Joined after them, its atoms are looked up again for
/// every partial binding; joined first, the others are joined again for each of its
/// atoms, which pays when it has very few (a robot's free hands).
std::optional<std::uint32_t> isolated_literal(const ConditionPattern& condition)
{
    const auto& literals = condition.literals;
    // Unary static literals narrow their parameter's domain instead of being joined.
    auto joins = [](const LiteralPattern& l) {
        return l.polarity && !(l.atom.kind == PredicateKind::Static && l.atom.terms.size() == 1)
               && std::any_of(l.atom.terms.begin(), l.atom.terms.end(), [](const Term& t) { return t.is_variable; });
    };
    auto shares_variable = [](const LiteralPattern& a, const LiteralPattern& b) {
        return std::any_of(a.atom.terms.begin(), a.atom.terms.end(), [&](const Term& t) {
            return t.is_variable && std::find(b.atom.terms.begin(), b.atom.terms.end(), t) != b.atom.terms.end();
        });
    };
    std::optional<std::uint32_t> found;
    std::size_t num_joined = 0;
    for (std::uint32_t i = 0; i < literals.size(); ++i)
    {
        if (!joins(literals[i]))
            continue;
        ++num_joined;
        if (found || literals[i].atom.kind == PredicateKind::Static)
            continue;
        bool isolated = true;
        for (std::uint32_t j = 0; j < literals.size() && isolated; ++j)
            isolated = j == i || !joins(literals[j]) || !shares_variable(literals[i], literals[j]);
        if (isolated)
            found = i;
    }
    return num_joined > 1 ? found : std::nullopt;
}

void reset_bit(std::vector<std::uint64_t>& blocks, std::uint32_t pos) noexcept
{
    const auto i = pos / 64;
    if (i < blocks.size())
        blocks[i] &= ~(std::uint64_t(1) << (pos % 64));
}

}

template<typename Tag>
struct SuccessorGenerator<Tag>::Scratch
{
    explicit Scratch(const AtomRegistry& registry) : atoms(registry) {}

    /// Copies the state's fluent and derived blocks: interning successors may move the
    /// repository's storage while they are read.
    void load_source(const StateRepository<Tag>& repository, std::uint32_t state)
    {
        repository.check_index(state);
        const auto fluent = repository.get_fluent_blocks(state, source_derived_atoms);
        const auto derived = repository.get_derived_blocks(state, source_derived_atoms);
        source.assign(fluent.begin(), fluent.end());
        source_derived.assign(derived.begin(), derived.end());
    }

    std::vector<std::uint64_t> source;
    std::vector<std::uint64_t> source_derived;
    DerivedAtomsBuffer source_derived_atoms;
    std::vector<std::uint64_t> successor;
    std::vector<std::uint32_t> candidates;
    std::vector<std::uint32_t> adds;
    std::vector<std::uint32_t> bindings;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> order;
    std::vector<char> effect_fires;
    AtomSet atoms;

    /// The atom filters of the join steps of each schema's precondition and of each conditional effect.
    std::vector<std::vector<std::uint32_t>> schema_filters;
    std::vector<std::vector<std::vector<std::uint32_t>>> effect_filters;
    /// Per schema, per conditional effect: its delete and add patterns.
    std::vector<std::vector<std::pair<std::vector<PatternAtoms>, std::vector<PatternAtoms>>>> effect_atoms;
    /// Per schema, per conditional effect over the schema's parameters alone whose
    /// condition reads only fluent and derived literals: the condition's literals,
    /// looked up directly by the action's binding instead of through a join.
    std::vector<std::vector<std::optional<UnjoinedCondition>>> effect_tests;
    /// Per schema whose precondition joins nothing (schemas without parameters,
    /// as tasks ground by their authors have by the hundreds, among them).
    std::vector<std::optional<UnjoinedCondition>> unjoined_preconditions;

    bool source_holds(PredicateKind kind, std::uint32_t atom) const noexcept
    {
        return test_bit(kind == PredicateKind::Fluent ? source : source_derived, atom);
    }

    /// Schemas whose precondition needs a fluent atom without parameters are
    /// tried only in states where that atom holds: tasks ground by their authors
    /// have hundreds of such schemas, of which a state selects a few.
    SchemaIndex schema_index;
    std::vector<std::uint32_t> schemas;

    /// Per schema whose precondition has an isolated literal: a matcher that starts from
    /// that literal, taken in states where the literal has at most `max_isolated_start` atoms.
    std::vector<std::optional<ConditionMatcher>> isolated_starts;
    std::vector<std::vector<std::uint32_t>> isolated_start_filters;
    /// Per schema of more than one parameter whose bindings the task packs into words.
    std::vector<char> keyed_schemas;

    /// Per schema: matchers of its precondition that start the join from
    /// another fluent or derived literal, with their filters. Per state the
    /// join starts from whichever literal has the fewest true atoms, so that a
    /// schema whose moving piece is one atom among many clear cells starts
    /// from the piece.
    std::vector<std::vector<ConditionMatcher>> other_starts;
    std::vector<std::vector<std::vector<std::uint32_t>>> other_start_filters;
};

template<typename Tag>
SuccessorGenerator<Tag>::SuccessorGenerator(unsigned int number,
                                            std::shared_ptr<Task<Tag>> task,
                                            std::shared_ptr<quon::ExecutionContext> execution_context,
                                            std::shared_ptr<StateRepository<Tag>> state_repository) :
    m_number(number),
    m_task(std::move(task)),
    m_execution_context(std::move(execution_context)),
    m_state_repository(std::move(state_repository))
{
    if (!m_task)
        throw std::invalid_argument("SuccessorGenerator: the task is empty.");
    if (!m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the state repository is empty.");
    if (m_state_repository->get_task() != m_task)
        throw std::invalid_argument("SuccessorGenerator: the state repository belongs to another task.");
    m_scratch = std::make_unique<Scratch>(m_task->get_atoms());
    std::vector<bool> fluent_read;
    std::vector<bool> derived_read;
    for (const auto& schema : m_task->get_model().schemas)
    {
        AtomSet::mark_predicates(schema.precondition, fluent_read, derived_read);
        for (const auto& effect : schema.conditional_effects)
            AtomSet::mark_predicates(effect.condition, fluent_read, derived_read);
    }
    // An empty mark list would mean "group all"; a predicate number no atom has marks "none".
    fluent_read.resize(fluent_read.size() + 1, false);
    derived_read.resize(derived_read.size() + 1, false);
    m_scratch->atoms.group_only(PredicateKind::Fluent, std::move(fluent_read));
    m_scratch->atoms.group_only(PredicateKind::Derived, std::move(derived_read));
    if constexpr (std::is_same_v<Tag, LiftedTag>)
    {
        // Small states are cheaper to intersect with masks than to regroup for every state.
        m_scratch->atoms.use_masks(PredicateKind::Fluent, max_masked_blocks);
        m_scratch->atoms.use_masks(PredicateKind::Derived, max_masked_blocks);
        const auto& schemas = m_task->get_model().schemas;
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            m_scratch->keyed_schemas.push_back(schemas[i].arity() > 1 && m_task->packs_bindings(i));
            m_scratch->schema_filters.push_back(m_task->get_schema_matchers()[i].add_filters(m_scratch->atoms));
            auto& isolated_start = m_scratch->isolated_starts.emplace_back();
            auto& filters = m_scratch->isolated_start_filters.emplace_back();
            if (const auto isolated = isolated_literal(schemas[i].precondition))
            {
                isolated_start.emplace(schemas[i].precondition, schemas[i].parameter_domains, 0, m_task->get_static_atom_set(), *isolated);
                if (isolated_start->first_join_literal() == m_task->get_schema_matchers()[i].first_join_literal())
                    isolated_start.reset();
                else
                    filters = isolated_start->add_filters(m_scratch->atoms);
            }
        }
        for (const auto& matchers : m_task->get_effect_matchers())
        {
            auto& filters = m_scratch->effect_filters.emplace_back();
            for (const auto& matcher : matchers)
                filters.push_back(matcher.add_filters(m_scratch->atoms));
        }
        m_scratch->schema_index.build(m_task->get_model());
        m_scratch->other_starts.resize(schemas.size());
        m_scratch->other_start_filters.resize(schemas.size());
        for (std::uint32_t i = 0; i < schemas.size(); ++i)
        {
            const auto& literals = schemas[i].precondition.literals;
            std::vector<std::uint32_t> starts;
            if (const auto first = m_task->get_schema_matchers()[i].first_join_literal())
                starts.push_back(*first);
            else
                continue;
            // The join starts from a literal of fewest parameters; only literals of more
            // parameters, passed over for that, may hold fewer atoms in a state. Comparing
            // starts costs time per state, so schemas without such literals keep their order.
            const auto num_variables = [](const LiteralPattern& literal) {
                std::vector<std::uint32_t> variables;
                for (const auto& t : literal.atom.terms)
                    if (t.is_variable && std::find(variables.begin(), variables.end(), t.value) == variables.end())
                        variables.push_back(t.value);
                return variables.size();
            };
            const auto first_variables = num_variables(literals[starts.front()]);
            for (std::uint32_t j = 0; j < literals.size() && starts.size() <= max_other_starts; ++j)
            {
                const auto& literal = literals[j];
                if (!literal.polarity || literal.atom.kind == PredicateKind::Static || num_variables(literal) <= first_variables)
                    continue;
                ConditionMatcher matcher(schemas[i].precondition, schemas[i].parameter_domains, 0, m_task->get_static_atom_set(), j);
                const auto first = matcher.first_join_literal();
                if (!first || std::find(starts.begin(), starts.end(), *first) != starts.end())
                    continue;
                starts.push_back(*first);
                m_scratch->other_start_filters[i].push_back(matcher.add_filters(m_scratch->atoms));
                m_scratch->other_starts[i].push_back(std::move(matcher));
            }
        }
        m_scratch->schemas.resize(m_task->get_model().schemas.size());
        std::iota(m_scratch->schemas.begin(), m_scratch->schemas.end(), 0U);
    }
    for (std::uint32_t i = 0; i < m_task->get_model().schemas.size(); ++i)
    {
        const auto& schema = m_task->get_model().schemas[i];
        auto& unjoined = m_scratch->unjoined_preconditions.emplace_back();
        if constexpr (std::is_same_v<Tag, LiftedTag>)
            unjoined = UnjoinedCondition::of(schema.precondition, m_task->get_schema_matchers()[i], m_task->get_num_objects());
        auto& effects = m_scratch->effect_atoms.emplace_back();
        auto& tests = m_scratch->effect_tests.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            auto& test = tests.emplace_back();
            const auto& literals = effect.condition.literals;
            if (effect.extra_parameter_domains.empty() && effect.condition.equalities.empty()
                && std::none_of(literals.begin(), literals.end(), [](const LiteralPattern& l) { return l.atom.kind == PredicateKind::Static; }))
                test = UnjoinedCondition::literals_of(effect.condition, m_task->get_num_objects());
            auto& [deletes, adds] = effects.emplace_back();
            for (const auto& p : effect.delete_effects)
                deletes.emplace_back(p, m_task->get_num_objects());
            for (const auto& p : effect.add_effects)
                adds.emplace_back(p, m_task->get_num_objects());
        }
    }
}

template<typename Tag>
SuccessorGenerator<Tag>::~SuccessorGenerator() = default;

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_initial_node()
{
    return Node<Tag>(m_state_repository->get_initial_state(), 0.0);
}

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_node(std::uint32_t state_index)
{
    return Node<Tag>(m_state_repository->get_state(state_index), 0.0);
}

template<typename Tag>
std::vector<LabeledNode<Tag>> SuccessorGenerator<Tag>::get_labeled_successor_nodes(const Node<Tag>& node)
{
    if (node.get_state().get_state_repository() != m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the node's state belongs to another state repository.");
    std::vector<Transition> transitions;
    expand(node.get_state().get_index().value, transitions);
    std::vector<LabeledNode<Tag>> result;
    result.reserve(transitions.size());
    for (const auto& t : transitions)
        result.emplace_back(make_action_view(*t.action), Node<Tag>(m_state_repository->get_state(t.successor), node.get_g() + t.action->cost));
    return result;
}

template<>
void SuccessorGenerator<GroundTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    s.load_source(repository, state);
    const auto num_variables = m_task->get_num_variables();
    s.source.resize(DynamicBitset::num_blocks_for(num_variables), 0);

    auto fluent_holds = [&](std::uint32_t v) { return test_bit(s.source, v); };
    auto derived_holds = [&](std::uint32_t a) { return test_bit(s.source_derived, a); };
    s.candidates.clear();
    m_task->get_action_match_tree().collect([&](std::uint32_t p) { return p < num_variables ? fluent_holds(p) : derived_holds(p - num_variables); },
                                            s.candidates);
    std::sort(s.candidates.begin(), s.candidates.end());

    const auto& actions = m_task->get_actions();
    for (const auto c : s.candidates)
    {
        const auto& action = actions[c];
        s.successor = s.source;
        if (action.conditional_effects.empty())
        {
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            for (const auto v : action.add)
                set_bit(s.successor, v);
        }
        else
        {
            // Conditions read the source state; all deletes go before all adds.
            const auto& effects = action.conditional_effects;
            s.effect_fires.resize(effects.size());
            for (std::size_t e = 0; e < effects.size(); ++e)
                s.effect_fires[e] = effects[e].condition.holds(fluent_holds, derived_holds);
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            for (std::size_t e = 0; e < effects.size(); ++e)
                if (s.effect_fires[e])
                    for (const auto v : effects[e].del)
                        reset_bit(s.successor, v);
            for (const auto v : action.add)
                set_bit(s.successor, v);
            for (std::size_t e = 0; e < effects.size(); ++e)
                if (s.effect_fires[e])
                    for (const auto v : effects[e].add)
                        set_bit(s.successor, v);
        }
        out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
    }
}

template<>
void SuccessorGenerator<LiftedTag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    out.clear();
    auto& s = *m_scratch;
    auto& repository = *m_state_repository;
    auto& task = *m_task;
    s.load_source(repository, state);
    s.atoms.assign(PredicateKind::Fluent, s.source);
    s.atoms.assign(PredicateKind::Derived, s.source_derived);

    const auto& model = task.get_model();
    if (!s.schema_index.empty())
        s.schema_index.select(task.get_atoms(), s.source, s.schemas);
    for (const auto schema : s.schemas)
    {
        const auto arity = model.schemas[schema].arity();
        s.bindings.clear();
        // Bindings that pack into a word are kept as their keys: sorted as plain
        // numbers and looked up in the task by them.
        const bool keyed = s.keyed_schemas[schema];
        if (keyed)
            s.keys.clear();
        std::size_t count = 0;
        auto collect = [&](std::span<const std::uint32_t> binding) __attribute__((always_inline)) {
            if (keyed)
                s.keys.push_back(task.pack_binding(binding));
            else
                s.bindings.insert(s.bindings.end(), binding.begin(), binding.end());
            ++count;
        };
        const ConditionMatcher* matcher = &task.get_schema_matchers()[schema];
        std::span<const std::uint32_t> filters = s.schema_filters[schema];
        if (auto& unjoined = s.unjoined_preconditions[schema])
            unjoined->enumerate(
                task.get_atoms(),
                *matcher,
                [&](PredicateKind kind, std::uint32_t atom) { return s.source_holds(kind, atom); },
                collect);
        else if (const auto& isolated = s.isolated_starts[schema];
                 isolated && isolated->first_step_size(s.atoms, s.isolated_start_filters[schema]) <= max_isolated_start)
        {
            matcher = &*isolated;
            filters = s.isolated_start_filters[schema];
        }
        else if (!s.other_starts[schema].empty())
        {
            auto fewest = matcher->first_step_size(s.atoms, filters);
            // A start of one atom joins about as cheaply as any: comparing further costs more.
            for (std::size_t k = 0; k < s.other_starts[schema].size() && fewest > 1; ++k)
                if (const auto size = s.other_starts[schema][k].first_step_size(s.atoms, s.other_start_filters[schema][k]); size < fewest)
                {
                    fewest = size;
                    matcher = &s.other_starts[schema][k];
                    filters = s.other_start_filters[schema][k];
                }
        }
        if (!s.unjoined_preconditions[schema])
            matcher->match(s.atoms, {}, false, filters, collect);
        if (keyed)
        {
            if (!std::is_sorted(s.keys.begin(), s.keys.end()))
                std::sort(s.keys.begin(), s.keys.end());
        }
        else
        {
            s.order.resize(count);
            std::iota(s.order.begin(), s.order.end(), 0U);
            auto binding_less = [&](std::uint32_t a, std::uint32_t b) {
                return std::lexicographical_compare(s.bindings.begin() + std::size_t(a) * arity,
                                                    s.bindings.begin() + std::size_t(a + 1) * arity,
                                                    s.bindings.begin() + std::size_t(b) * arity,
                                                    s.bindings.begin() + std::size_t(b + 1) * arity);
            };
            if (arity > 0 && count > 1 && !std::is_sorted(s.order.begin(), s.order.end(), binding_less))
                std::sort(s.order.begin(), s.order.end(), binding_less);
        }
        if (keyed)
            s.bindings.resize(arity);
        const auto& effect_matchers = task.get_effect_matchers()[schema];
        for (std::size_t i = 0; i < count; ++i)
        {
            std::span<const std::uint32_t> binding;
            if (keyed)
            {
                task.unpack_binding(s.keys[i], s.bindings);
                binding = s.bindings;
            }
            else
                binding = std::span<const std::uint32_t>(s.bindings.data() + std::size_t(s.order[i]) * arity, arity);
            const auto& action = task.get_or_create_action(schema, binding);
            s.successor = s.source;
            for (const auto v : action.del)
                reset_bit(s.successor, v);
            // Conditional effects read the source state; their adds go last so that they win over deletes.
            s.adds.clear();
            for (std::uint32_t e = 0; e < effect_matchers.size(); ++e)
            {
                auto& [deletes, adds] = s.effect_atoms[schema][e];
                auto fire = [&](std::span<const std::uint32_t> full) {
                    for (auto& p : deletes)
                        if (const auto atom = p.find(task.get_atoms(), full))
                            reset_bit(s.successor, *atom);
                    for (auto& p : adds)
                        s.adds.push_back(p.intern(task.get_atoms(), full));
                };
                if (auto& tests = s.effect_tests[schema][e])
                {
                    if (tests->holds(task.get_atoms(), binding, [&](PredicateKind kind, std::uint32_t atom) { return s.source_holds(kind, atom); }))
                        fire(binding);
                    continue;
                }
                effect_matchers[e].match(s.atoms, binding, false, s.effect_filters[schema][e], fire);
            }
            for (const auto v : action.add)
                set_bit(s.successor, v);
            for (const auto v : s.adds)
                set_bit(s.successor, v);
            out.push_back(Transition { &action, repository.get_or_create_state(s.successor).first });
        }
    }
}

template class SuccessorGenerator<GroundTag>;
template class SuccessorGenerator<LiftedTag>;

}
