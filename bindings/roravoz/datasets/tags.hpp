/*
 * Maps the ground and lifted planning tags to a capitalized prefix and a lowercase word, which are
 * used to build Python class and function names so that one template binder yields both variants.
 * For example, tag_class_name<LiftedTag>("TaskClass") gives "LiftedTaskClass". Any other tag fails
 * to compile, because the primary template is only declared.
 */
#pragma once

#include "velka/datasets/planning.hpp"

#include <string>

namespace roravoz::bindings::datasets {

template<typename Tag>
struct TagWords;

template<>
struct TagWords<dremo::planning::GroundTag>
{
    static constexpr const char* prefix = "Ground";
    static constexpr const char* word = "ground";
};

template<>
struct TagWords<dremo::planning::LiftedTag>
{
    static constexpr const char* prefix = "Lifted";
    static constexpr const char* word = "lifted";
};

/// "Ground"/"Lifted" followed directly by the base name.
template<typename Tag>
std::string tag_class_name(const char* base)
{
    return std::string(TagWords<Tag>::prefix) + base;
}

/// verb, then "ground"/"lifted", then the suffix: "generate_" + "ground" + "_state_graph".
template<typename Tag>
std::string tag_function_name(const char* verb, const char* suffix)
{
    return std::string(verb) + TagWords<Tag>::word + suffix;
}

}
