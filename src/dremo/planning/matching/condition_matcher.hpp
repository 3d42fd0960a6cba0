#pragma once

#include "dremo/planning/matching/atom_set.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace dremo::planning {

/// Enumerates the bindings of a condition's parameters under which the
/// condition holds in an atom set: a backtracking join over the positive
/// literals, ordered once so that each literal after the first shares bound
/// arguments with the earlier ones. A join step reads only the atoms that agree
/// with the smallest group of its bound arguments; parameter domains are
/// pre-filtered by the unary static literals, and the remaining checks run as
/// soon as their parameters are bound. Matching allocates nothing for
/// conditions of up to `inline_parameters` parameters.
class ConditionMatcher
{
public:
    /// `parameter_domains` covers every parameter; the first `num_given` are fixed by the caller.
    /// `first_join`, when given, is the literal the join starts from if it has parameters to bind.
    /// With `join_static_literals_once`, static literals that share parameters are
    /// joined with each other here, once, into a table of the bindings of their
    /// parameters (with the equalities and negative static literals over those
    /// parameters applied), which a join then reads as one static step; and a
    /// static step whose bound arguments determine its other ones goes right after
    /// they are bound. The bindings a match emits are the same, possibly in another order.
    ConditionMatcher(const ConditionPattern& condition,
                     std::vector<std::vector<std::uint32_t>> parameter_domains,
                     std::uint32_t num_given,
                     const AtomSet& static_atoms,
                     std::optional<std::uint32_t> first_join = std::nullopt,
                     bool join_static_literals_once = false);

    /// The literal of the condition the join starts from, if any literal binds
    /// parameters and the join does not start from a table of static bindings.
    std::optional<std::uint32_t> first_join_literal() const noexcept
    {
        if (m_join_order.empty() || m_join_order.front().literal >= m_num_condition_literals)
            return std::nullopt;
        return m_join_order.front().literal;
    }
    /// Orders the atoms a static step reads for each objects of its bound
    /// arguments by the objects they bind, parameter by parameter, so that a
    /// join whose earlier steps go in order emits its bindings in lexicographic
    /// order and its caller need not sort them. The bindings stay the same.
    void order_static_groups_by_binding();

    /// The literals joined one after another to bind parameters.
    std::size_t num_join_steps() const noexcept { return m_join_order.size(); }
    std::uint32_t num_parameters() const noexcept { return static_cast<std::uint32_t>(m_domains.size()); }
    /// The objects a parameter can take in a binding, in increasing order.
    const std::vector<std::uint32_t>& parameter_domain(std::uint32_t parameter) const noexcept { return m_domains[parameter]; }
    /// Those of every parameter.
    std::span<const std::vector<std::uint32_t>> parameter_domains() const noexcept { return m_domains; }
    /// False when static atoms alone rule out every binding.
    bool is_statically_satisfiable() const noexcept { return m_satisfiable; }

    /// Calls `emit(binding)` for every binding extending `given`. In relaxed mode
    /// negative fluent and derived literals are ignored.
    template<typename Emit>
    void match(const AtomSet& atoms, std::span<const std::uint32_t> given, bool relaxed, Emit&& emit) const
    {
        match(atoms, given, relaxed, {}, emit);
    }
    /// Adds to a set of atoms, for each join step, a filter of the atoms whose
    /// arguments the step accepts, so that matching with these filters reads only
    /// those atoms. The filters hold while the set stays masked.
    std::vector<std::uint32_t> add_filters(AtomSet& atoms) const;
    /// As above, with the filters `add_filters` gave for `atoms` (or none).
    template<typename Emit>
    void match(const AtomSet& atoms, std::span<const std::uint32_t> given, bool relaxed, std::span<const std::uint32_t> filters, Emit&& emit) const
    {
        match_with_first_atoms(atoms, given, relaxed, filters, nullptr, emit);
    }
    /// As above, with the first join step reading only `first_atoms` (atoms of
    /// its literal's predicate) instead of all true atoms: a fixpoint passes
    /// the atoms new since its last round.
    template<typename Emit>
    void match_from(const AtomSet& atoms, std::span<const std::uint32_t> first_atoms, Emit&& emit, bool relaxed = false) const
    {
        if (!m_join_order.empty())
            match_with_first_atoms(atoms, {}, relaxed, {}, &first_atoms, emit);
    }

private:
    template<typename Emit>
    void match_with_first_atoms(const AtomSet& atoms,
                                std::span<const std::uint32_t> given,
                                bool relaxed,
                                std::span<const std::uint32_t> filters,
                                const std::span<const std::uint32_t>* first_atoms,
                                Emit& emit) const
    {
        if (!m_satisfiable)
            return;
        const auto n = m_domains.size();
        std::uint32_t local[inline_parameters];
        std::vector<std::uint32_t> heap;
        std::uint32_t* binding = local;
        if (n > inline_parameters)
        {
            heap.resize(n);
            binding = heap.data();
        }
        std::fill(binding, binding + n, unbound);
        for (std::size_t i = 0; i < given.size() && i < n; ++i)
            binding[i] = given[i];
        for (std::uint32_t i = 0; i < m_num_given; ++i)
            if (!m_domain_sets[i].test(binding[i]))
                return;
        const auto num_steps = m_join_order.size();
        // Nothing left to check or enumerate after the last step: it emits its bindings itself.
        const bool last_step_emits = m_free_parameters.empty() && m_checks[num_steps].empty() && m_checks[num_steps + 1].empty();
        Search search { this, &atoms, relaxed, binding, n, filters.size() == num_steps ? filters.data() : nullptr, num_steps, last_step_emits };
        if (first_atoms)
            search.run_first_step_from(*first_atoms, emit);
        else
            search.run(0, emit);
    }

    static constexpr std::uint32_t unbound = 0xFFFFFFFF;
    static constexpr std::size_t inline_parameters = 32;

    struct Check
    {
        enum class Kind : std::uint8_t { Literal, Equality, StaticTable, StaticBindings } kind;
        std::uint32_t index;  ///< literal, equality, static table or literal of static bindings
    };

    /// The bindings of the parameters of static literals joined once per task:
    /// rows of `arity` objects, sorted, read by a join step as the atoms of a
    /// static literal over those parameters.
    struct StaticBindings
    {
        std::uint32_t arity;
        std::vector<std::uint32_t> rows;
        std::size_t size() const noexcept { return arity == 0 ? 0 : rows.size() / arity; }
        std::span<const std::uint32_t> row(std::uint32_t i) const noexcept { return { rows.data() + std::size_t(i) * arity, arity }; }
        bool contains(std::span<const std::uint32_t> objects) const noexcept;
    };
    static constexpr std::uint32_t no_bindings = 0xFFFFFFFF;
    void join_static_literals(std::vector<bool>& absorbed, std::vector<bool>& equality_absorbed, const AtomSet& static_atoms);
    /// The atoms of a static literal, or the row numbers of its bindings table.
    std::vector<std::uint32_t> static_atoms_of(std::uint32_t literal, const AtomSet& static_atoms) const;
    std::span<const std::uint32_t> static_objects(std::uint32_t literal, std::uint32_t atom, const AtomSet& static_atoms) const
    {
        const auto table = m_literal_bindings[literal];
        return table == no_bindings ? static_atoms.registry().objects(PredicateKind::Static, atom) : m_static_bindings[table].row(atom);
    }

    /// A static literal checked with all arguments bound, as a bit table over
    /// its argument tuples (objects read in base `radix`).
    struct StaticTable
    {
        std::uint32_t literal;
        std::uint32_t radix;
        DynamicBitset holds;
    };

    /// A positive literal joined at one step, and the argument positions whose
    /// objects are known when the step starts (constants and earlier bindings).
    struct JoinStep
    {
        struct Binding
        {
            std::uint32_t position;
            std::uint32_t variable;
        };
        struct Comparison
        {
            std::uint32_t position;
            Term term;  ///< a constant or a variable bound earlier (possibly by this step)
        };
        std::uint32_t literal;
        std::uint32_t bindings_table = no_bindings;  ///< the table of static bindings the step reads, if any
        std::vector<std::uint32_t> known_positions;
        std::vector<Binding> bindings;        ///< first occurrences of the variables this step binds
        std::vector<Comparison> comparisons;  ///< the other argument positions
        std::vector<std::uint32_t> new_variables;
        std::uint32_t narrowest_binding = 0;  ///< the binding whose parameter has the fewest objects
        /// A static step's atoms whose bound arguments lie in their parameters'
        /// domains and whose constants agree, grouped by the objects at the key
        /// positions (`keyed`; bound parameters, read as digits of the radices)
        /// as ranges [key_offsets[k], key_offsets[k + 1]).
        bool prefiltered = false;
        bool keyed = false;
        std::vector<std::uint32_t> key_positions;
        std::vector<std::uint32_t> key_radices;
        std::vector<std::uint32_t> key_offsets;
        std::vector<std::uint32_t> static_atoms;
    };

    struct Search
    {
        const ConditionMatcher* self;
        const AtomSet* atoms;
        bool relaxed;
        std::uint32_t* binding;
        std::size_t num_parameters;
        const std::uint32_t* filters;  ///< per join step, or null
        std::size_t num_steps;
        bool last_step_emits;

        template<typename Emit>
        void run_next(std::size_t step, Emit& emit)
        {
            if (last_step_emits && step + 1 == num_steps)
                emit(std::span<const std::uint32_t>(binding, num_parameters));
            else
                run(step + 1, emit);
        }

        bool checks_hold(std::size_t stage) const
        {
            for (const auto& check : self->m_checks[stage])
            {
                switch (check.kind)
                {
                    case Check::Kind::Equality:
                    {
                        const auto& e = self->m_equalities[check.index];
                        if ((value_of(e.lhs) == value_of(e.rhs)) != e.polarity)
                            return false;
                        break;
                    }
                    case Check::Kind::StaticTable:
                    {
                        const auto& table = self->m_static_tables[check.index];
                        const auto& literal = self->m_literals[table.literal];
                        std::size_t slot = 0;
                        bool in_range = true;
                        for (const auto& t : literal.atom.terms)
                        {
                            const auto o = value_of(t);
                            in_range = in_range && o < table.radix;
                            slot = slot * table.radix + o;
                        }
                        if ((in_range && table.holds.test(slot)) != literal.polarity)
                            return false;
                        break;
                    }
                    case Check::Kind::StaticBindings:
                    {
                        const auto& literal = self->m_literals[check.index];
                        std::uint32_t objects[inline_parameters];
                        const auto arity = std::min(literal.atom.terms.size(), inline_parameters);
                        for (std::size_t i = 0; i < arity; ++i)
                            objects[i] = value_of(literal.atom.terms[i]);
                        if (!self->m_static_bindings[self->m_literal_bindings[check.index]].contains(std::span<const std::uint32_t>(objects, arity)))
                            return false;
                        break;
                    }
                    case Check::Kind::Literal:
                    {
                        const auto& literal = self->m_literals[check.index];
                        if (relaxed && !literal.polarity && literal.atom.kind != PredicateKind::Static)
                            break;
                        if (!literal_holds(literal))
                            return false;
                        break;
                    }
                }
            }
            return true;
        }
        bool literal_holds(const LiteralPattern& literal) const
        {
            const auto& terms = literal.atom.terms;
            const auto kind = literal.atom.kind;
            if (kind == PredicateKind::Static || (terms.size() != 1 && terms.size() != 2) || !atoms->masked(kind))
                return literal_holds_by_objects(literal);
            // The masks of one or two arguments single out the atom: tested without
            // copying the objects out, as joins test such literals for every binding.
            const auto predicate = literal.atom.predicate;
            const auto* first = atoms->argument_mask(kind, predicate, 0, value_of(terms[0]));
            const auto* second = terms.size() == 2 ? atoms->argument_mask(kind, predicate, 1, value_of(terms[1])) : first;
            bool holds = false;
            if (first && second)
            {
                const auto& truth = atoms->truth(kind).blocks();
                const auto n = std::min(truth.size(), atoms->mask_width(kind));
                for (std::size_t b = 0; b < n && !holds; ++b)
                    holds = (truth[b] & first[b] & second[b]) != 0;
            }
            return holds == literal.polarity;
        }
        bool literal_holds_by_objects(const LiteralPattern& literal) const;
        std::uint32_t value_of(const Term& term) const { return term.is_variable ? binding[term.value] : term.value; }

        template<typename Emit>
        void run(std::size_t step, Emit& emit)
        {
            if (!self->m_checks[step].empty() && !checks_hold(step))
                return;
            if (step == num_steps)
            {
                enumerate_free(0, emit);
                return;
            }
            const auto& join = self->m_join_order[step];
            // Every static step reads its atoms filtered once per task.
            if (join.prefiltered)
            {
                run_static_step(join, step, emit);
                return;
            }
            const auto& literal = self->m_literals[join.literal];
            const auto kind = literal.atom.kind;
            const auto predicate = literal.atom.predicate;
            const AtomSet& source = *atoms;
            const auto& registry = source.registry();

            const auto arity = literal.atom.terms.size();
            const std::uint64_t* filter = nullptr;
            const bool masked = source.masked(kind);
            if (filters && filters[step] != AtomSet::no_filter && masked)
                filter = source.filter_mask(kind, filters[step]);
            auto try_atom = [&](std::uint32_t atom) {
                const auto objects = registry.objects(kind, atom);
                if (objects.size() != arity)
                    return;
                for (const auto& b : join.bindings)
                {
                    const auto object = objects[b.position];
                    if (!self->m_domain_sets[b.variable].test(object))
                        return;
                    binding[b.variable] = object;
                }
                for (const auto& c : join.comparisons)
                    if (value_of(c.term) != objects[c.position])
                        return;
                run_next(step, emit);
            };
            auto try_atoms = [&](std::span<const std::uint32_t> candidates) {
                for (const auto atom : candidates)
                    try_atom(atom);
            };

            if (masked)
            {
                // The truth set, the predicate's mask and the masks of the known
                // arguments intersected a block at a time.
                const auto* mask = filter ? filter : source.predicate_mask(kind, predicate);
                if (!mask)
                    return;
                constexpr std::size_t max_masks = 8;
                const std::uint64_t* by_argument[max_masks];
                std::size_t num_masks = 0;
                for (const auto position : join.known_positions)
                {
                    if (num_masks == max_masks)
                        break;
                    by_argument[num_masks] = source.argument_mask(kind, predicate, position, value_of(literal.atom.terms[position]));
                    if (!by_argument[num_masks])
                        return;
                    ++num_masks;
                }
                const auto& truth = source.truth(kind).blocks();
                const auto n = std::min(truth.size(), source.mask_width(kind));
                for (std::size_t b = 0; b < n; ++b)
                {
                    auto word = truth[b] & mask[b];
                    for (std::size_t i = 0; i < num_masks && word; ++i)
                        word &= by_argument[i][b];
                    if (!filter)
                    {
                        for (; word; word &= word - 1)
                            try_atom(static_cast<std::uint32_t>(b * 64 + std::countr_zero(word)));
                        continue;
                    }
                    // A filter admits only atoms of the literal's predicate whose
                    // arguments lie in the domains of the parameters they bind.
                    for (; word; word &= word - 1)
                        bind_and_run(join, registry.objects(kind, static_cast<std::uint32_t>(b * 64 + std::countr_zero(word))), step, emit);
                }
                for (const auto v : join.new_variables)
                    binding[v] = unbound;
                return;
            }

            std::span<const std::uint32_t> candidates(source.atoms_of(kind, predicate));
            for (const auto position : join.known_positions)
            {
                const auto group = source.atoms_with(kind, predicate, position, value_of(literal.atom.terms[position]));
                if (group.size() < candidates.size())
                    candidates = group;
                if (candidates.empty())
                    return;
            }
            // With nothing known, a parameter of a few objects picks the atoms
            // through their groups instead of a scan of the predicate.
            const auto& narrowest = join.bindings.empty() ? join.bindings.end() : join.bindings.begin() + join.narrowest_binding;
            if (join.known_positions.empty() && narrowest != join.bindings.end()
                && 2 * self->m_domains[narrowest->variable].size() < candidates.size())
            {
                for (const auto object : self->m_domains[narrowest->variable])
                    try_atoms(source.atoms_with(kind, predicate, narrowest->position, object));
            }
            else
                try_atoms(candidates);
            for (const auto v : join.new_variables)
                binding[v] = unbound;
        }

        bool comparisons_hold(const JoinStep& join, std::span<const std::uint32_t> objects) const
        {
            for (const auto& c : join.comparisons)
                if (value_of(c.term) != objects[c.position])
                    return false;
            return true;
        }

        /// Binds the step's parameters to an atom's objects known to lie in their
        /// domains and, where the step's other arguments agree, runs the next step.
        template<typename Emit>
        void bind_and_run(const JoinStep& join, std::span<const std::uint32_t> objects, std::size_t step, Emit& emit)
        {
            for (const auto& b : join.bindings)
                binding[b.variable] = objects[b.position];
            if (comparisons_hold(join, objects))
                run_next(step, emit);
        }

        /// A static step reads its list of atoms (or rows of static bindings)
        /// filtered once: each has the literal's arity and arguments in the domains
        /// of the parameters they bind.
        template<typename Emit>
        void run_static_step(const JoinStep& join, std::size_t step, Emit& emit)
        {
            std::span<const std::uint32_t> candidates(join.static_atoms);
            if (join.keyed)
            {
                const auto& terms = self->m_literals[join.literal].atom.terms;
                std::size_t key = 0;
                for (std::size_t i = 0; i < join.key_positions.size(); ++i)
                {
                    const auto object = value_of(terms[join.key_positions[i]]);
                    if (object >= join.key_radices[i])
                        return;
                    key = key * join.key_radices[i] + object;
                }
                candidates = candidates.subspan(join.key_offsets[key], join.key_offsets[key + 1] - join.key_offsets[key]);
            }
            if (candidates.empty())
                return;
            const auto* table = join.bindings_table == no_bindings ? nullptr : &self->m_static_bindings[join.bindings_table];
            const auto& registry = self->m_static_atoms->registry();
            for (const auto atom : candidates)
                bind_and_run(join, table ? table->row(atom) : registry.objects(PredicateKind::Static, atom), step, emit);
            for (const auto v : join.new_variables)
                binding[v] = unbound;
        }

        /// The first join step over the given atoms, then the rest of the join as usual.
        template<typename Emit>
        void run_first_step_from(std::span<const std::uint32_t> candidates, Emit& emit)
        {
            if (!self->m_checks[0].empty() && !checks_hold(0))
                return;
            const auto& join = self->m_join_order.front();
            const auto& literal = self->m_literals[join.literal];
            const auto& registry = atoms->registry();
            for (const auto atom : candidates)
            {
                const auto objects = registry.objects(literal.atom.kind, atom);
                if (objects.size() != literal.atom.terms.size())
                    continue;
                bool accepted = true;
                for (const auto& b : join.bindings)
                {
                    accepted = accepted && self->m_domain_sets[b.variable].test(objects[b.position]);
                    binding[b.variable] = objects[b.position];
                }
                for (const auto& c : join.comparisons)
                    accepted = accepted && value_of(c.term) == objects[c.position];
                if (accepted)
                    run(1, emit);
            }
            for (const auto v : join.new_variables)
                binding[v] = unbound;
        }

        template<typename Emit>
        void enumerate_free(std::size_t i, Emit& emit)
        {
            if (i == self->m_free_parameters.size())
            {
                const auto last = num_steps + 1;
                if (self->m_checks[last].empty() || checks_hold(last))
                    emit(std::span<const std::uint32_t>(binding, num_parameters));
                return;
            }
            const auto p = self->m_free_parameters[i];
            for (const auto object : self->m_domains[p])
            {
                binding[p] = object;
                enumerate_free(i + 1, emit);
            }
            binding[p] = unbound;
        }
    };

    std::vector<LiteralPattern> m_literals;
    std::vector<EqualityPattern> m_equalities;
    std::vector<std::vector<std::uint32_t>> m_domains;
    std::vector<DynamicBitset> m_domain_sets;
    std::uint32_t m_num_given;
    const AtomSet* m_static_atoms;
    std::vector<JoinStep> m_join_order;             ///< positive literals joined, in order
    std::vector<std::uint32_t> m_free_parameters;   ///< parameters no joined literal binds
    std::vector<std::vector<Check>> m_checks;       ///< per stage: before join step i, or after enumeration (last)
    std::vector<StaticTable> m_static_tables;
    std::vector<StaticBindings> m_static_bindings;
    std::vector<std::uint32_t> m_literal_bindings;  ///< per literal: its table of static bindings, or no_bindings
    std::uint32_t m_num_condition_literals = 0;     ///< the literals after them stand for tables of static bindings
    bool m_satisfiable = true;
};

/// The distinct parameters among terms, in order of first mention.
std::vector<std::uint32_t> variables_of(const std::vector<Term>& terms);

/// Per parameter, its domain as a set of objects.
std::vector<DynamicBitset> domain_sets_of(const std::vector<std::vector<std::uint32_t>>& parameter_domains);

}
