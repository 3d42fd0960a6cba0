/*
 * Checks the dataset labels. An edge label prints its ground action by walking from a task
 * repository to the domain repository it was built on. It prints the action's schema name followed
 * by one object name per schema parameter, then the cost on its own line. The tests also pin the
 * exact hash values of edge, state, vertex and equivalence labels. They check the equality rules
 * for costs, where the two zeros are equal and NaN equals NaN, and that the repository pointer
 * plays no part in equality.
 */
#include "velka/datasets/equivalence_labels.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/graphs/records.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace dremo::formalism;
using namespace dremo::formalism::planning;
using quon::Data;
using quon::formalism::Repository;
using velka::datasets::StateGraphEdgeLabel;

namespace {

// get_or_create returns a pair whose first member is the stored record; only its index is kept.
ObjectIndex add_object(Repository& repository, const std::string& name) { return repository.get_or_create(Data<ObjectKind> { {}, name, {} }).first.index; }

// Parameters are named ?p0, ?p1 and so on with empty types; only their number matters here,
// because it limits how many bound objects an action prints.
ActionIndex add_schema(Repository& repository, const std::string& name, std::size_t arity)
{
    Data<Action> schema {};
    schema.name = name;
    for (std::size_t i = 0; i < arity; ++i)
        schema.parameters.push_back(Parameter { "?p" + std::to_string(i), {} });
    return repository.get_or_create(schema).first.index;
}

// The repository defaults to null; the hash and equality tests use null labels, so those tests
// need no repository.
StateGraphEdgeLabel edge_label(std::uint32_t action, double cost, const Repository* repository = nullptr)
{
    return StateGraphEdgeLabel { velka::datasets::GroundActionView(GroundActionIndex { action }, repository), cost };
}

template<typename T>
std::uint64_t store_hash(const T& value)
{
    return velka::graphs::PropertyStoreHash<T> {}(value);
}

}

TEST(DatasetsLabels, EdgeTextWalksTheRepositoryChain)
{
    // Schemas and a constant live in the domain's repository, the task's objects, bindings
    // and ground actions in the task's repository below it.
    auto domain = std::make_shared<Repository>();
    const auto a = add_object(*domain, "a");
    const auto move = add_schema(*domain, "move", 2);
    const auto wait = add_schema(*domain, "wait", 0);
    const auto drop = add_schema(*domain, "drop", 1);
    // The task repository is built on top of the domain one, so lookups for "move" and "a" made
    // through the task repository reach the domain records.
    auto task = std::make_shared<Repository>(domain);
    const auto b = add_object(*task, "b");

    const auto& moved = get_or_create_ground_action(*task, move, { a.value, b.value });
    // The cost is printed in its shortest form: 1.0 becomes cost=1 and 0.5 becomes cost=0.5.
    EXPECT_EQ(fmt::format("{}", edge_label(moved.index.value, 1.0, task.get())), "(move a b)\ncost=1");
    const auto& waited = get_or_create_ground_action(*task, wait, {});
    EXPECT_EQ(fmt::format("{}", edge_label(waited.index.value, 0.5, task.get())), "(wait)\ncost=0.5");

    // A row longer than the schema's parameter list prints the first parameter-count objects.
    const auto binding = task->get_or_create_binding(drop, { b.value, a.value }).first;
    const auto& dropped = task->get_or_create(Data<GroundAction> { {}, drop, binding }).first;
    EXPECT_EQ(fmt::format("{}", edge_label(dropped.index.value, 2.0, task.get())), "(drop b)\ncost=2");
    // The width applies to the whole text: "(wait)\ncost=1" is 13 characters, so 7 blanks are
    // added to reach 20.
    EXPECT_EQ(fmt::format("{:>20}", edge_label(waited.index.value, 1.0, task.get())), "       (wait)\ncost=1");
}

TEST(DatasetsLabels, EdgeLabelHashesAndEquality)
{
    // These values are the same as the ones pinned for hash_state_identity(0, 0) and
    // hash_vertex_label below.
    EXPECT_EQ(velka::datasets::value_hash(edge_label(0, 0.0)), 0x7703125c94u);
    EXPECT_EQ(store_hash(edge_label(0, 0.0)), 0x783f815045u);
    EXPECT_EQ(velka::datasets::value_hash(edge_label(7, 0.0)), 0x770312763du);

    Repository one, two;
    // Labels with the same action and cost are equal even when they point to different
    // repositories.
    EXPECT_EQ(edge_label(3, 1.0, &one), edge_label(3, 1.0, &two));
    EXPECT_EQ(edge_label(3, 0.0), edge_label(3, -0.0));
    EXPECT_EQ(velka::datasets::value_hash(edge_label(3, 0.0)), velka::datasets::value_hash(edge_label(3, -0.0)));
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(edge_label(3, nan), edge_label(3, nan));
    // NaN and -NaN costs hash alike, just as 0.0 and -0.0 do above.
    EXPECT_EQ(velka::datasets::value_hash(edge_label(3, nan)), velka::datasets::value_hash(edge_label(3, -nan)));
    EXPECT_FALSE(edge_label(3, nan) == edge_label(3, 1.0));
    EXPECT_FALSE(edge_label(3, 1.0) == edge_label(4, 1.0));
}

TEST(DatasetsLabels, StateAndVertexLabelHashes)
{
    const auto state = velka::datasets::hash_state_identity(0, 0);
    EXPECT_EQ(state, 0x7703125c94u);
    const auto vertex = velka::datasets::hash_vertex_label(state);
    EXPECT_EQ(vertex, 0x783f815045u);
    EXPECT_EQ(quon::hash_record(vertex), 0x797bf043f8u);
}

TEST(DatasetsLabels, EquivalenceLabelsHashTheirNumbersRaw)
{
    velka::datasets::EquivalenceVertexLabel vertex { 4, 5 };
    velka::datasets::EquivalenceEdgeLabel edge { 4, 5 };
    // Vertex and edge equivalence labels with the same two numbers hash alike.
    EXPECT_EQ(velka::datasets::value_hash(vertex), velka::datasets::value_hash(edge));
    EXPECT_EQ(velka::datasets::value_hash(velka::datasets::EquivalenceVertexLabel {}), 0x296bcc16f5u);
    // The store hash of an equivalence label is hash_record applied to its value hash.
    EXPECT_EQ(store_hash(vertex), quon::hash_record(velka::datasets::value_hash(vertex)));
}
