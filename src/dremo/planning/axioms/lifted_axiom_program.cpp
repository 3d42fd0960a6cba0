/*
 * Compiles a lifted task's axioms into flat tables and evaluates them per state by looking up
 * precomputed slots. compile first tries substituting single-reader derived predicates into their
 * readers, and falls back to the axioms as given if nothing was substituted or the result exceeds
 * the size limits. compile_axioms enumerates each axiom's static bindings once, recording its
 * head's slot and its tests' slots, then groups those entries by the slot of each positive
 * literal. evaluate marks the state's fluent atoms and fires components in order: first
 * non-recursive axioms from their cheapest positive literal, then recursive readers until none
 * advances. It then maps the wanted true slots to derived atom numbers and clears the truth it
 * set.
 */
#include "dremo/planning/axioms/lifted_axiom_program.hpp"

#include <algorithm>
#include <bit>
#include <iterator>

namespace dremo::planning {

namespace {

// Thrown from the size checks inside compile_axioms, including from the matcher's callback, and
// caught there so the whole compilation gives up with nullptr.
struct TooLarge
{
};

// Whether any body literal, of either polarity, reads the given derived predicate.
bool reads(const AxiomModel& axiom, std::uint32_t derived_predicate)
{
    return std::any_of(axiom.body.literals.begin(), axiom.body.literals.end(), [&](const LiteralPattern& literal) {
        return literal.atom.kind == PredicateKind::Derived && literal.atom.predicate == derived_predicate;
    });
}

/// Substitutes into its reader a derived predicate not wanted in the result that
/// one axiom derives from atoms other than its own and one literal reads, positively,
/// beside another derived literal over the same variables (`a(x, y)` beside `b(x, y)`)
/// in an axiom with no other variables: the reader's bindings are then the predicate's
/// bindings, no more, so its atoms are never stored, and the reader tests one body
/// only where the other's atom holds. Repeated until no predicate qualifies; a reader
/// keeps at most its last such pair. Whether any was substituted.
bool unfold_single_readers(std::vector<AxiomModel>& axioms, std::vector<std::vector<std::uint32_t>>& components, const std::vector<bool>& wanted)
{
    // An empty wanted stands for every derived predicate being wanted, as in compile_axioms, so no
    // predicate may be substituted away.
    if (wanted.empty())
        return false;
    bool any = false;
    // Each substitution erases a component and shifts the indices being scanned, so the scan stops
    // after one and restarts from the first component until a full pass substitutes nothing.
    for (bool unfolded = true; unfolded;)
    {
        unfolded = false;
        for (std::size_t c = 0; c < components.size() && !unfolded; ++c)
        {
            if (components[c].size() != 1)
                continue;
            const auto& definition = axioms[components[c][0]];
            const auto predicate = definition.head.predicate;
            // A wanted predicate must keep its own atoms, and a definition that reads its own head
            // has no single body to substitute.
            if ((predicate < wanted.size() && wanted[predicate]) || reads(definition, predicate))
                continue;
            // Head terms must be distinct variables so that each can be renamed to the matching
            // term of the read literal; seen marks them for the renaming below, e.g. head p(x0,
            // x2) marks 0 and 2.
            std::vector<bool> seen(definition.arity(), false);
            const bool distinct_variables = std::all_of(definition.head.terms.begin(), definition.head.terms.end(), [&](const Term& term) {
                if (!term.is_variable || seen[term.value])
                    return false;
                seen[term.value] = true;
                return true;
            });
            if (!distinct_variables)
                continue;
            // Counts reading literals, not axioms, across all components, so an axiom that reads
            // the predicate twice also rules it out.
            std::size_t num_readers = 0;
            std::size_t reader_component = 0;
            for (std::size_t d = 0; d < components.size(); ++d)
                for (const auto x : components[d])
                    for (const auto& literal : axioms[x].body.literals)
                        if (literal.atom.kind == PredicateKind::Derived && literal.atom.predicate == predicate && ++num_readers == 1)
                            reader_component = d;
            // Exactly one literal may read the predicate, and its axiom must form a component by
            // itself.
            if (num_readers != 1 || components[reader_component].size() != 1)
                continue;
            auto& reader = axioms[components[reader_component][0]];
            if (reads(reader, reader.head.predicate))
                continue;
            const auto read = std::find_if(reader.body.literals.begin(), reader.body.literals.end(), [&](const LiteralPattern& literal) {
                return literal.atom.kind == PredicateKind::Derived && literal.atom.predicate == predicate;
            });
            const auto& terms = read->atom.terms;
            std::vector<bool> read_variables(reader.arity(), false);
            for (const auto& term : terms)
                if (term.is_variable)
                    read_variables[term.value] = true;
            // The read literal must be positive and have only variables, it must mention every
            // variable of the reader, and another positive derived literal of a different
            // predicate must have the same terms; e.g. r(x, y) :- a(x, y), b(x, y) qualifies for
            // a.
            const bool beside_another = read->polarity && std::all_of(terms.begin(), terms.end(), [](const Term& term) { return term.is_variable; })
                                        && std::find(read_variables.begin(), read_variables.end(), false) == read_variables.end()
                                        && std::any_of(reader.body.literals.begin(), reader.body.literals.end(), [&](const LiteralPattern& literal) {
                                               return literal.polarity && literal.atom.kind == PredicateKind::Derived && literal.atom.predicate != predicate
                                                      && literal.atom.terms == terms;
                                           });
            if (!beside_another)
                continue;
            // The definition's head variables become the reader's, within the domains of both;
            // its other variables become new variables of the reader.
            std::vector<Term> renamed(definition.arity());
            // Each variable of the definition outside its head gets the reader's next fresh
            // variable index, and its domain is appended to match.
            for (std::uint32_t v = 0; v < definition.arity(); ++v)
                if (!seen[v])
                {
                    renamed[v] = Term::variable(reader.arity());
                    reader.parameter_domains.push_back(definition.parameter_domains[v]);
                }
            // Head variable k maps to the k-th term of the read literal, and that reader
            // variable's domain narrows to the intersection of both domains; set_intersection
            // needs both domains sorted.
            for (std::size_t k = 0; k < terms.size(); ++k)
            {
                const auto v = definition.head.terms[k].value;
                renamed[v] = terms[k];
                auto& domain = reader.parameter_domains[terms[k].value];
                const auto& allowed = definition.parameter_domains[v];
                std::vector<std::uint32_t> both;
                std::set_intersection(domain.begin(), domain.end(), allowed.begin(), allowed.end(), std::back_inserter(both));
                domain = std::move(both);
            }
            auto rename = [&](Term term) { return term.is_variable ? renamed[term.value] : term; };
            // The read literal is replaced by the definition's renamed literals and equalities.
            // terms refers into the erased literal and is not used after this line.
            reader.body.literals.erase(read);
            for (auto literal : definition.body.literals)
            {
                for (auto& term : literal.atom.terms)
                    term = rename(term);
                reader.body.literals.push_back(std::move(literal));
            }
            for (auto equality : definition.body.equalities)
            {
                equality.lhs = rename(equality.lhs);
                equality.rhs = rename(equality.rhs);
                reader.body.equalities.push_back(equality);
            }
            // The definition's axiom stays in axioms, but with its component gone it is never
            // compiled.
            components.erase(components.begin() + static_cast<std::ptrdiff_t>(c));
            unfolded = any = true;
        }
    }
    return any;
}

}

// Works on a copy of the model's axioms, because unfolding rewrites readers in place.
std::unique_ptr<LiftedAxiomProgram> LiftedAxiomProgram::compile(const Task<LiftedTag>& task,
                                                                const std::vector<std::vector<std::uint32_t>>& components,
                                                                const std::vector<bool>& wanted)
{
    auto axioms = task.get_model().axioms;
    auto substituted = components;
    // When nothing was substituted the copy is unchanged, so the original components apply.
    if (!unfold_single_readers(axioms, substituted, wanted))
        return compile_axioms(task, axioms, components, wanted);
    // Substituted bodies join more: past the limits, the axioms as they stand may still fit.
    if (auto program = compile_axioms(task, axioms, substituted, wanted))
        return program;
    // Recompiles from the model's own axioms, because the copy's readers were rewritten; the
    // result is nullptr if even these exceed the limits.
    return compile_axioms(task, task.get_model().axioms, components, wanted);
}

// Returns nullptr when the tables, the enumerated bindings or the grouped entries pass max_slots
// or max_words. m_axioms is laid out component by component, and each component lists its axioms'
// positions in it.
std::unique_ptr<LiftedAxiomProgram> LiftedAxiomProgram::compile_axioms(const Task<LiftedTag>& task,
                                                                       const std::vector<AxiomModel>& axioms,
                                                                       const std::vector<std::vector<std::uint32_t>>& components,
                                                                       const std::vector<bool>& wanted)
{
    std::unique_ptr<LiftedAxiomProgram> program(new LiftedAxiomProgram());
    auto& p = *program;
    p.m_task = &task;
    // Each argument is one digit in base m_radix; the radix is at least 1, so a task without
    // objects still gives every table one slot.
    p.m_radix = std::max<std::uint32_t>(task.get_num_objects(), 1);
    std::size_t num_slots = 0;
    std::size_t num_words = 0;
    // One table per predicate of a kind, shared by every axiom that mentions it. Its slots follow
    // all earlier tables' slots, so slot numbers are global and index m_truth directly.
    auto table_for = [&](const AtomPattern& atom) {
        auto& tables = p.m_table_by_predicate[atom.kind == PredicateKind::Fluent ? 0 : 1];
        if (atom.predicate >= tables.size())
            tables.resize(std::size_t(atom.predicate) + 1, none);
        if (tables[atom.predicate] != none)
            return tables[atom.predicate];
        // The size is the radix raised to the arity, checked after each multiplication to keep it
        // bounded: with 50 objects and arity 3, the table has 125000 slots.
        std::size_t size = 1;
        for (std::size_t i = 0; i < atom.terms.size(); ++i)
            if ((size *= p.m_radix) > max_slots)
                throw TooLarge {};
        if ((num_slots += size) > max_slots)
            throw TooLarge {};
        tables[atom.predicate] = static_cast<std::uint32_t>(p.m_tables.size());
        p.m_tables.push_back(Table { atom.kind,
                                     atom.predicate,
                                     static_cast<std::uint32_t>(atom.terms.size()),
                                     static_cast<std::uint32_t>(num_slots - size),
                                     static_cast<std::uint32_t>(size) });
        return tables[atom.predicate];
    };
    // The first term is the least significant digit: with radix 10 and bound objects (3, 7), the
    // code is 7 * 10 + 3 = 73.
    auto slot_of = [&](std::uint32_t table, const std::vector<Term>& terms, std::span<const std::uint32_t> binding) {
        std::uint32_t code = 0;
        for (auto i = terms.size(); i-- > 0;)
            code = code * p.m_radix + (terms[i].is_variable ? binding[terms[i].value] : terms[i].value);
        return p.m_tables[table].first_slot + code;
    };
    try
    {
        for (const auto& component : components)
        {
            std::vector<std::uint32_t> own_heads;
            for (const auto x : component)
                own_heads.push_back(axioms[x].head.predicate);
            // Components are compiled in the order given, and evaluate fires them in that same
            // order.
            auto& positions = p.m_components.emplace_back().axioms;
            for (const auto x : component)
            {
                const auto& model = axioms[x];
                positions.push_back(static_cast<std::uint32_t>(p.m_axioms.size()));
                auto& axiom = p.m_axioms.emplace_back();
                axiom.head_table = table_for(model.head);
                ConditionPattern static_part;
                static_part.equalities = model.body.equalities;
                std::vector<const LiteralPattern*> tested;
                // Positive tests come first, so the first num_positive entries of tested are the
                // literals that by_literal groups by.
                for (const bool polarity : { true, false })
                    for (const auto& literal : model.body.literals)
                        if (literal.atom.kind != PredicateKind::Static && literal.polarity == polarity)
                            tested.push_back(&literal);
                for (const auto& literal : model.body.literals)
                    if (literal.atom.kind == PredicateKind::Static)
                        static_part.literals.push_back(literal);
                std::vector<std::uint32_t> test_tables;
                std::uint32_t num_positive = 0;
                for (const auto* literal : tested)
                {
                    test_tables.push_back(table_for(literal->atom));
                    num_positive += literal->polarity ? 1 : 0;
                    // Only a positive literal over one of the component's head predicates sets
                    // this; evaluate then skips the axiom in its first pass, and fire_readers
                    // fires it instead.
                    axiom.reads_own_heads = axiom.reads_own_heads
                                            || (literal->polarity && literal->atom.kind == PredicateKind::Derived
                                                && std::find(own_heads.begin(), own_heads.end(), literal->atom.predicate) != own_heads.end());
                }
                p.m_components.back().recursive = p.m_components.back().recursive || axiom.reads_own_heads;
                const auto num_tests = static_cast<std::uint32_t>(tested.size());
                // Each entry holds the head slot followed by one slot per tested literal.
                const auto stride = 1 + num_tests;
                // Parameters no positive static literal of two or more arguments
                // binds are enumerated over their domains, whatever the negated
                // ones then rule out.
                std::vector<bool> joined(model.parameter_domains.size(), false);
                for (const auto& literal : static_part.literals)
                    if (literal.polarity && literal.atom.terms.size() >= 2)
                        for (const auto& term : literal.atom.terms)
                            if (term.is_variable)
                                joined[term.value] = true;
                // Rejects a body whose unjoined variables alone would give more than max_words
                // bindings, before the matcher enumerates them; an empty domain counts as 1 here.
                std::size_t enumerated = 1;
                for (std::size_t v = 0; v < joined.size(); ++v)
                    if (!joined[v] && (enumerated *= std::max<std::size_t>(model.parameter_domains[v].size(), 1)) > max_words)
                        throw TooLarge {};
                // Every binding as an entry: its head's slot, then its tests' slots.
                std::vector<std::uint32_t> entries;
                const ConditionMatcher matcher(static_part, model.parameter_domains, 0, task.get_static_atom_set());
                matcher.match(task.get_static_atom_set(), {}, false, [&](std::span<const std::uint32_t> binding) {
                    // Charges each binding for its copies: one per positive group, or one in the
                    // single group when there are no positive tests.
                    if ((num_words += stride * std::max<std::size_t>(num_positive, 1)) > max_words)
                        throw TooLarge {};
                    entries.push_back(slot_of(axiom.head_table, model.head.terms, binding));
                    for (std::size_t j = 0; j < tested.size(); ++j)
                        entries.push_back(slot_of(test_tables[j], tested[j]->atom.terms, binding));
                });
                const auto num_entries = static_cast<std::uint32_t>(entries.size() / stride);
                // Without positive tests, all entries stay in the single group all, with one range
                // covering them.
                if (num_positive == 0)
                {
                    axiom.all.num_tests = num_tests;
                    axiom.all.shape = shape_of(0, num_tests);
                    axiom.all.offsets = { 0, num_entries };
                    axiom.all.entries = std::move(entries);
                    continue;
                }
                // Per positive literal, the entries grouped by its slot (a counting sort).
                for (std::uint32_t j = 0; j < num_positive; ++j)
                {
                    // The offsets cost one word per slot of the literal's table, plus one.
                    const auto& table = p.m_tables[test_tables[j]];
                    if ((num_words += table.size + 1) > max_words)
                        throw TooLarge {};
                    auto& group = axiom.by_literal.emplace_back();
                    group.table = test_tables[j];
                    group.num_positive = num_positive - 1;
                    group.num_tests = num_tests - 1;
                    group.shape = shape_of(group.num_positive, group.num_tests);
                    // offsets[code + 1] first counts the entries with that code, then becomes a
                    // prefix sum, so code c's entries lie in [offsets[c], offsets[c + 1]). E.g.
                    // table size 3 and codes 2, 0, 2 give counts [0, 1, 0, 2] and sums [0, 1, 1,
                    // 3].
                    group.offsets.assign(std::size_t(table.size) + 1, 0);
                    auto code_of = [&](std::uint32_t e) { return entries[std::size_t(e) * stride + 1 + j] - table.first_slot; };
                    for (std::uint32_t e = 0; e < num_entries; ++e)
                        ++group.offsets[code_of(e) + 1];
                    // mean_group is the mean size of the non-empty groups, rounded up (2 in that
                    // example); fire_all uses it to estimate which literal selects the fewest
                    // entries.
                    const auto num_groups = std::size_t(std::count_if(group.offsets.begin() + 1, group.offsets.end(), [](std::uint32_t n) { return n > 0; }));
                    if (num_groups > 0)
                        group.mean_group = static_cast<std::uint32_t>((num_entries + num_groups - 1) / num_groups);
                    for (std::size_t i = 1; i < group.offsets.size(); ++i)
                        group.offsets[i] += group.offsets[i - 1];
                    // Grouped entries drop the grouped literal's slot, which the group already
                    // implies: each has num_tests words, the head followed by the other tests in
                    // order.
                    group.entries.resize(std::size_t(num_entries) * num_tests);
                    // next holds each code's next free position, so entries keep their enumeration
                    // order within a group.
                    auto next = group.offsets;
                    for (std::uint32_t e = 0; e < num_entries; ++e)
                    {
                        auto* out = group.entries.data() + std::size_t(next[code_of(e)]++) * num_tests;
                        const auto* in = entries.data() + std::size_t(e) * stride;
                        for (std::uint32_t k = 0; k < stride; ++k)
                            if (k != 1 + j)
                                *out++ = in[k];
                    }
                }
            }
        }
    }
    catch (const TooLarge&)
    {
        return nullptr;
    }
    // Derived tables may be interleaved with fluent ones, so m_atom_of_slot covers slots up to the
    // end of the last derived table. It caches each slot's derived atom number across calls.
    std::size_t derived_slots = 0;
    for (const auto& table : p.m_tables)
        derived_slots = std::max<std::size_t>(derived_slots, table.kind == PredicateKind::Derived ? table.first_slot + table.size : 0);
    p.m_atom_of_slot.assign(derived_slots, none);
    for (std::uint32_t t = 0; t < p.m_tables.size(); ++t)
    {
        const auto& table = p.m_tables[t];
        // With an empty wanted, every derived table is reported.
        if (table.kind == PredicateKind::Derived && (wanted.empty() || (table.predicate < wanted.size() && wanted[table.predicate])))
            p.m_wanted_tables.push_back(t);
    }
    // m_truth holds one flag per slot. Each table's stack of true slots is allocated once with
    // room for all of the table's slots, so it never moves while firing reads it.
    p.m_truth.assign(num_slots, 0);
    p.m_true_slots.resize(p.m_tables.size());
    for (std::size_t t = 0; t < p.m_tables.size(); ++t)
        p.m_true_slots[t].items.reset(new std::uint32_t[std::size_t(p.m_tables[t].size) + 1]);
    for (auto& component : p.m_components)
    {
        std::vector<std::uint32_t> head_tables;
        for (const auto x : component.axioms)
            head_tables.push_back(p.m_axioms[x].head_table);
        // A component's readers are the groups keyed by a literal over one of its own head tables;
        // fire_readers advances each of them along that table's stack.
        for (const auto x : component.axioms)
            for (std::uint32_t g = 0; g < p.m_axioms[x].by_literal.size(); ++g)
                if (const auto table = p.m_axioms[x].by_literal[g].table; std::find(head_tables.begin(), head_tables.end(), table) != head_tables.end())
                    component.readers.push_back({ x, g });
        // m_fired_from is shared by all components, so it is sized for the component with the most
        // readers.
        p.m_fired_from.resize(std::max(p.m_fired_from.size(), component.readers.size()));
    }
    return program;
}

// Encodes the objects the same way slot_of does, so a fluent atom and a literal with the same
// objects land in the same slot; returns none, none when no axiom reads the atom's predicate.
std::pair<std::uint32_t, std::uint32_t> LiftedAxiomProgram::table_and_slot_of_fluent_atom(std::uint32_t atom) const
{
    const auto& registry = m_task->get_atoms();
    const auto table = table_of(PredicateKind::Fluent, registry.predicate(PredicateKind::Fluent, atom));
    if (table == none)
        return { none, none };
    const auto objects = registry.objects(PredicateKind::Fluent, atom);
    std::uint32_t code = 0;
    for (auto i = objects.size(); i-- > 0;)
        code = code * m_radix + objects[i];
    return { table, m_tables[table].first_slot + code };
}

// Fires every binding of an axiom that the current truth allows.
void LiftedAxiomProgram::fire_all(const Axiom& axiom)
{
    if (axiom.by_literal.empty())
    {
        fire(axiom, axiom.all, 0);
        return;
    }
    // From the positive literal whose true atoms select the fewest entries, as far as their mean tells.
    const Bindings* start = nullptr;
    // The estimate is the number of true atoms in the literal's table times its mean group size;
    // e.g. 4 true atoms with mean 10 beat 100 with mean 1. On a tie, the first group is kept.
    std::uint64_t fewest = 0;
    for (const auto& group : axiom.by_literal)
        if (const auto entries = std::uint64_t(m_true_slots[group.table].size) * group.mean_group; !start || entries < fewest)
        {
            start = &group;
            fewest = entries;
        }
    // The loop's shape is chosen once, not per group.
    with_test_counts(start->shape, [&](auto positive, auto negative) [[gnu::always_inline]] {
        fire_groups<decltype(positive)::value, decltype(negative)::value>(axiom, *start, 0);
    });
}

// Fires the entry groups selected by each true slot of start's table, from stack position from
// onward. It returns the position it reached, which fire_readers resumes from.
template<int Positive, int Negative>
std::size_t LiftedAxiomProgram::fire_groups(const Axiom& axiom, const Bindings& start, std::size_t from)
{
    const auto first_slot = m_tables[start.table].first_slot;
    // Indexed: firing may add to the stack of the axiom's head, which may be this one.
    const auto& slots = m_true_slots[start.table];
    // Once all its heads hold (a head without arguments, say), the rest would derive nothing.
    const auto& heads = m_true_slots[axiom.head_table];
    const auto num_heads = m_tables[axiom.head_table].size;
    auto i = from;
    // slots.size is read on every pass, so atoms that this firing pushes are also visited.
    // Stopping once every head slot is true can leave i short of the stack's size.
    for (; i < slots.size && heads.size < num_heads; ++i)
        fire_entries<Positive, Negative>(axiom, start, slots.items[i] - first_slot);
    return i;
}

void LiftedAxiomProgram::fire_readers(const Component& component)
{
    // The stacks of the component's heads are its agenda: each reader fires from
    // every atom derived once, and firing may add atoms behind those it reads.
    std::fill_n(m_fired_from.begin(), component.readers.size(), 0);
    // Sweeps all readers until a full sweep advances none, so every reader has consumed every atom
    // on its stack, including atoms other readers added.
    for (bool fired = true; fired;)
    {
        fired = false;
        for (std::size_t r = 0; r < component.readers.size(); ++r)
        {
            const auto& axiom = m_axioms[component.readers[r].axiom];
            const auto& bindings = axiom.by_literal[component.readers[r].group];
            const auto from = m_fired_from[r];
            with_test_counts(bindings.shape, [&](auto positive, auto negative) [[gnu::always_inline]] {
                m_fired_from[r] = fire_groups<decltype(positive)::value, decltype(negative)::value>(axiom, bindings, from);
            });
            // A reader that stopped early because all its heads hold keeps the same from, and so
            // does not count as progress.
            fired = fired || m_fired_from[r] != from;
        }
    }
}

// Clears only the slots on the stacks, so the cost follows the number of true atoms, not the table
// sizes, and m_truth is all zero again for the next call.
void LiftedAxiomProgram::reset_truth()
{
    for (auto& slots : m_true_slots)
    {
        for (std::size_t i = 0; i < slots.size; ++i)
            m_truth[slots.items[i]] = 0;
        slots.size = 0;
    }
}

// Needs m_truth to be all zero on entry; every exit path restores that through reset_truth.
bool LiftedAxiomProgram::evaluate(std::span<const std::uint64_t> fluent, DynamicBitset& derived)
{
    const auto& registry = m_task->get_atoms();
    const auto registered = registry.registration_order(PredicateKind::Fluent);
    // Maps only the fluent atoms registered since the last call to their table and slot; resizing
    // to the registry's bound gives not-yet-mapped entries none.
    if (m_fluent_atoms_seen < registered.size())
    {
        m_fluent_atom_slots.resize(registry.index_bound(PredicateKind::Fluent), { none, none });
        for (auto i = m_fluent_atoms_seen; i < registered.size(); ++i)
            m_fluent_atom_slots[registered[i]] = table_and_slot_of_fluent_atom(registered[i]);
        m_fluent_atoms_seen = static_cast<std::uint32_t>(registered.size());
    }
    try
    {
        // Marks each true fluent atom that has a table; atoms beyond the map, or of predicates no
        // axiom reads, are skipped.
        for (std::size_t b = 0; b < fluent.size(); ++b)
            for (auto word = fluent[b]; word; word &= word - 1)
            {
                const auto atom = b * 64 + std::countr_zero(word);
                if (atom < m_fluent_atom_slots.size() && m_fluent_atom_slots[atom].first != none)
                    make_true(m_fluent_atom_slots[atom].first, m_fluent_atom_slots[atom].second);
            }
        // Components run in compiled order, so each one sees the heads of the components before it
        // already complete.
        for (const auto& component : m_components)
        {
            // A component's own atoms are all false when it starts, so an axiom
            // reading them positively first fires from the atoms derived here.
            for (const auto x : component.axioms)
                if (!m_axioms[x].reads_own_heads)
                    fire_all(m_axioms[x]);
            if (component.recursive)
                fire_readers(component);
        }
        // m_result is rebuilt from scratch, with room for every derived atom numbered so far.
        m_result.clear();
        m_result.resize(registry.index_bound(PredicateKind::Derived));
        for (const auto t : m_wanted_tables)
        {
            const auto& table = m_tables[t];
            const auto& slots = m_true_slots[t];
            for (std::size_t i = 0; i < slots.size; ++i)
            {
                const auto slot = slots.items[i];
                auto& atom = m_atom_of_slot[slot];
                // On first sight of a slot, decodes its objects least significant digit first, as
                // slot_of encoded them (code 73 with radix 10 gives (3, 7)), and looks up the atom
                // number.
                if (atom == none)
                {
                    m_objects.resize(table.arity);
                    auto code = slot - table.first_slot;
                    for (auto& object : m_objects)
                    {
                        object = code % m_radix;
                        code /= m_radix;
                    }
                    const auto known = registry.find(PredicateKind::Derived, table.predicate, m_objects);
                    // A true atom with no number yet cannot be reported, so the evaluation is
                    // abandoned and derived is left untouched.
                    if (!known)
                    {
                        reset_truth();
                        return false;
                    }
                    atom = *known;
                }
                m_result.set(atom);
            }
        }
    }
    catch (...)
    {
        // An exception from marking, firing or the registry still clears the truth before it
        // propagates, so the next call starts clean.
        reset_truth();
        throw;
    }
    reset_truth();
    // The swap hands over the result without copying; m_result takes the caller's old set, which
    // is cleared on the next call.
    std::swap(derived, m_result);
    return true;
}

}
