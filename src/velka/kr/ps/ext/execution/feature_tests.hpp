#pragma once

// The tests that rule conditions and sketch-rule effects make of feature values. A
// concept feature's value is the number of objects of its concept, a boolean feature's
// 0 or 1, a numerical feature's its unsigned number (0xFFFFFFFF, the unreachable
// distance, is an ordinary number here). Kinds are numbered as the alternatives of the
// concrete condition and concrete effect variants.

#include <cstdint>

namespace velka::kr::ps::ext {

enum class ConditionKind : std::uint8_t
{
    ConceptEqualZero = 0,
    ConceptGreaterZero = 1,
    BooleanPositive = 2,
    BooleanNegative = 3,
    NumericalEqualZero = 4,
    NumericalGreaterZero = 5,
};

enum class EffectKind : std::uint8_t
{
    ConceptIncreases = 0,
    ConceptDecreases = 1,
    ConceptUnchanged = 2,
    BooleanPositive = 3,
    BooleanNegative = 4,
    BooleanUnchanged = 5,
    NumericalIncreases = 6,
    NumericalDecreases = 7,
    NumericalUnchanged = 8,
};

constexpr bool condition_holds(ConditionKind kind, std::uint64_t value) noexcept
{
    switch (kind)
    {
        case ConditionKind::ConceptEqualZero:
        case ConditionKind::BooleanNegative:
        case ConditionKind::NumericalEqualZero: return value == 0;
        default: return value != 0;
    }
}

/// Whether the effect reads the feature at the source state too (the positive and
/// negative effects look at the target only).
constexpr bool effect_reads_source(EffectKind kind) noexcept
{
    return kind != EffectKind::BooleanPositive && kind != EffectKind::BooleanNegative;
}

/// `source` is ignored by the effects that do not read it.
constexpr bool effect_holds(EffectKind kind, std::uint64_t source, std::uint64_t target) noexcept
{
    switch (kind)
    {
        case EffectKind::ConceptIncreases:
        case EffectKind::NumericalIncreases: return source < target;
        case EffectKind::ConceptDecreases:
        case EffectKind::NumericalDecreases: return target < source;
        case EffectKind::BooleanPositive: return target != 0;
        case EffectKind::BooleanNegative: return target == 0;
        default: return source == target;
    }
}

}
