/*
 * Prepares, for each action schema's conditional effects, a way to list the atoms an action
 * touches, and applies those lists to a successor. The constructor gives each effect one of two
 * listers, or neither. An effect with no extra parameters, equalities or static literals gets an
 * unjoined test on the action's binding. An effect whose extra bindings are few enough gets an
 * instance enumerator over its static literals. make_effect_atoms fills an entry with numbered
 * literals, deletes and adds for each instance, noting atoms not yet in the registry.
 * apply_effect_atoms reads that entry back in the same order: it tests the literals, clears
 * deletes in the successor and collects adds in m_adds.
 */
#include "dremo/planning/successors/lifted_effects.hpp"

#include <algorithm>

namespace dremo::planning {

namespace {

/// How many bindings an effect's extra parameters have before its static literals narrow them.
std::size_t extra_bindings(const ConditionalEffectPattern& effect)
{
    // The product saturates at max_extra_bindings + 1, which keeps it from overflowing; callers
    // only compare it against the maximum. Example: domains of 10 and 10 with a maximum of 50 give
    // 51.
    std::size_t product = 1;
    for (const auto& domain : effect.extra_parameter_domains)
        product = std::min(product * domain.size(), ActionEffectAtoms::max_extra_bindings + 1);
    return product;
}

}

LiftedEffects::LiftedEffects(const Task<LiftedTag>& task) : m_no_atoms(task.get_atoms())
{
    const auto& schemas = task.get_model().schemas;
    m_effect_filters.resize(schemas.size());
    for (const auto& schema : schemas)
    {
        auto& effects = m_effect_atoms.emplace_back();
        auto& tests = m_effect_tests.emplace_back();
        auto& instances = m_effect_instances.emplace_back();
        for (const auto& effect : schema.conditional_effects)
        {
            auto& test = tests.emplace_back();
            auto& instance = instances.emplace_back();
            const auto& literals = effect.condition.literals;
            // The test path applies when the action's binding is the effect's only instance and
            // nothing static needs checking.
            if (effect.extra_parameter_domains.empty() && effect.condition.equalities.empty()
                && std::none_of(literals.begin(), literals.end(), [](const LiteralPattern& l) { return l.atom.kind == PredicateKind::Static; }))
                test = UnjoinedCondition::literals_of(effect.condition, task.get_num_objects());
            else if (extra_bindings(effect) <= ActionEffectAtoms::max_extra_bindings)
            {
                // Its instances are the bindings its static literals admit (the literals of
                // derived predicates static atoms decide among them).
                ConditionPattern static_part { {}, effect.condition.equalities };
                for (const auto& literal : task.static_for_joins(effect.condition).literals)
                    if (literal.atom.kind == PredicateKind::Static)
                        static_part.literals.push_back(literal);
                // Schema parameters come first and extra parameters after them, so each full
                // binding begins with the action's binding.
                auto domains = schema.parameter_domains;
                domains.insert(domains.end(), effect.extra_parameter_domains.begin(), effect.extra_parameter_domains.end());
                instance.emplace(static_part, std::move(domains), schema.arity(), task.get_join_static_atom_set());
            }
            auto& [deletes, adds] = effects.emplace_back();
            for (const auto& p : effect.delete_effects)
                deletes.emplace_back(p, task.get_num_objects());
            for (const auto& p : effect.add_effects)
                adds.emplace_back(p, task.get_num_objects());
        }
        // A schema lists its effect atoms only when it has effects and every effect has a test or
        // an instance enumerator.
        bool all_listed = true;
        for (std::size_t e = 0; e < tests.size(); ++e)
            all_listed = all_listed && (tests[e] || instances[e]);
        m_lists_effect_atoms.push_back(!tests.empty() && all_listed);
    }
}

void LiftedEffects::make_effect_atoms(const Task<LiftedTag>& task, std::uint32_t schema, std::span<const std::uint32_t> binding, std::size_t registered, ActionEffectAtoms::Entry& entry)
{
    const auto& registry = task.get_atoms();
    entry.literals.clear();
    entry.deletes.clear();
    entry.adds.clear();
    entry.effects.clear();
    entry.too_many = false;
    bool all_numbered = true;
    // An atom not found in the registry is stored as missing, and the entry is then not complete.
    auto number = [&](std::optional<std::uint32_t> atom) {
        all_numbered = all_numbered && atom.has_value();
        return atom.value_or(ActionEffectAtoms::missing);
    };
    const auto& effects = task.get_model().schemas[schema].conditional_effects;
    auto add_instance = [&](std::uint32_t e, std::span<const std::uint32_t> full, bool listed) {
        auto& counts = entry.effects.emplace_back();
        counts.effect = e;
        counts.listed = listed;
        // Static literals were settled when the instance was enumerated.
        for (const auto& literal : effects[e].condition.literals)
            if (literal.atom.kind != PredicateKind::Static)
            {
                const auto objects = objects_of(literal.atom.terms, full);
                entry.literals.push_back({ number(registry.find(literal.atom.kind, literal.atom.predicate, objects)), literal.atom.kind, literal.polarity });
                ++counts.num_literals;
            }
        auto& [deletes, adds] = m_effect_atoms[schema][e];
        for (auto& p : deletes)
            entry.deletes.push_back(number(p.find(registry, full)));
        for (auto& p : adds)
            entry.adds.push_back(number(p.find(registry, full)));
        counts.num_deletes = static_cast<std::uint32_t>(deletes.size());
        counts.num_adds = static_cast<std::uint32_t>(adds.size());
    };
    for (std::uint32_t e = 0; e < effects.size() && !entry.too_many; ++e)
    {
        // A test effect's only instance is the binding itself, marked unlisted so its missing adds
        // can be interned later.
        if (m_effect_tests[schema][e])
        {
            add_instance(e, binding, false);
            continue;
        }
        m_effect_instances[schema][e]->match(m_no_atoms, binding, false, [&](std::span<const std::uint32_t> full) {
            // Reaching max_instances marks the entry too_many, and later calls of the callback
            // return at once.
            if (entry.too_many || entry.effects.size() >= ActionEffectAtoms::max_instances)
            {
                entry.too_many = true;
                return;
            }
            add_instance(e, full, true);
        });
    }
    // A too_many entry keeps no instances.
    if (entry.too_many)
    {
        entry.literals.clear();
        entry.deletes.clear();
        entry.adds.clear();
        entry.effects.clear();
        // Which instances the static atoms admit does not change.
        all_numbered = true;
    }
    // When some atom is missing, the entry keeps the caller's registered value instead of
    // complete.
    entry.registered = all_numbered ? ActionEffectAtoms::complete : registered;
}

bool LiftedEffects::apply_effect_atoms(Task<LiftedTag>& task,
                                       std::uint32_t schema,
                                       std::span<const std::uint32_t> binding,
                                       ActionEffectAtoms::Entry& entry,
                                       const SourceState& source,
                                       std::vector<std::uint64_t>& successor)
{
    // The three cursors walk the entry's flat arrays in instance order. They advance by each
    // instance's counts whether or not it fires.
    std::size_t literal = 0;
    std::size_t deleted = 0;
    std::size_t added = 0;
    for (const auto& counts : entry.effects)
    {
        bool fires = true;
        for (std::uint32_t i = 0; i < counts.num_literals && fires; ++i)
        {
            const auto& l = entry.literals[literal + i];
            // A missing atom counts as not holding: a positive literal on it fails and a negative
            // one passes.
            fires = (l.atom != ActionEffectAtoms::missing && source.holds(l.kind, l.atom)) == l.polarity;
        }
        if (fires)
        {
            for (std::uint32_t i = 0; i < counts.num_deletes; ++i)
                if (const auto atom = entry.deletes[deleted + i]; atom != ActionEffectAtoms::missing)
                    reset_bit(successor, atom);
            for (std::uint32_t i = 0; i < counts.num_adds; ++i)
            {
                auto& atom = entry.adds[added + i];
                if (atom == ActionEffectAtoms::missing)
                {
                    // A listed instance with a missing add ends the call with false. Deletes
                    // already cleared and adds already pushed stay in place.
                    if (counts.listed)
                        return false;
                    // The interned number is written back into the entry, so later applications of
                    // this entry find the add numbered.
                    atom = m_effect_atoms[schema][counts.effect].second[i].intern(task.get_atoms(), binding);
                }
                m_adds.push_back(atom);
            }
        }
        literal += counts.num_literals;
        deleted += counts.num_deletes;
        added += counts.num_adds;
    }
    return true;
}

}
