/*
 * Tests how denotations are interned: a repository gives each distinct denotation one index per
 * kind, stores equal bit words once in a pool, and keeps pooled vectors at fixed addresses as
 * pages are added. It also checks that a builder's record pool hands back a released record with
 * its words cleared, and that evaluations keep tail bits clear so that complements land on the
 * same index as their equals. A replaced global operator new counts every allocation of the test
 * program, which lets the last test show that a second pass over all states allocates nothing.
 */
#include "fixture.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts the allocations of the test program, to show that warm evaluations make none
// (not under AddressSanitizer, which owns operator new).
namespace {
// Atomic so that allocations on any thread are counted; only ever incremented, and read as a
// before/after difference.
std::atomic<std::uint64_t> allocations { 0 };
}

#if !defined(__SANITIZE_ADDRESS__)
// Replaces the global operator new for the whole test binary; a zero-byte request asks malloc for
// one byte so that a null result can only mean failure.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Both delete forms must use std::free because the replacement new takes memory from malloc; the
// sized form ignores its size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace semantics_test {
namespace {

Denotation<ConceptTag> concept_over(std::uint32_t n, std::vector<std::uint32_t> members)
{
    Denotation<ConceptTag> d;
    d.num_objects = n;
    // Zeroing every word first leaves only the listed members set, and also clears the unused bits
    // past n in the last word.
    d.bits.assign(num_words(n), 0);
    for (const auto m : members)
        d.span().set(m);
    return d;
}

TEST(DenotationRepository, EqualDenotationsShareAnIndexAndTheObjectCountIsPartOfTheKey)
{
    DenotationRepositoryFactory factory;
    const auto first = factory.create();
    const auto second = factory.create();
    // The factory numbers repositories in creation order, starting at 0.
    EXPECT_EQ(first->get_index(), 0u);
    EXPECT_EQ(second->get_index(), 1u);
    auto& repository = *first;

    auto a = concept_over(5, { 0, 3 });
    auto b = concept_over(5, { 0, 3 });
    auto c = concept_over(6, { 0, 3 });  // same words, other object count
    auto [r1, i1, new1] = repository.get_or_create(a);
    auto [r2, i2, new2] = repository.get_or_create(b);
    auto [r3, i3, new3] = repository.get_or_create(c);
    EXPECT_EQ(r1, &repository);
    EXPECT_EQ(i1, 0u);
    EXPECT_TRUE(new1);
    EXPECT_EQ(i2, 0u);
    EXPECT_FALSE(new2);
    // get_or_create writes the found index back into the denotation it was given.
    EXPECT_EQ(b.index.value, 0u);
    EXPECT_EQ(i3, 1u);
    EXPECT_TRUE(new3);
    // a and c have equal words but different object counts, so they get indices 0 and 1 while
    // sharing one pool vector.
    EXPECT_EQ(repository.get_pool().size(), 1u) << "equal words are pooled once";

    // A role with the same words shares the pool vector but is numbered on its own.
    Denotation<RoleTag> role;
    role.num_objects = 1;
    role.bits = { 6 };
    auto concept_one = concept_over(1, {});
    concept_one.bits = { 6 };  // not a valid 1-object set, but the pool only sees words
    // Roles are numbered apart from concepts, so this is role 0 even though concepts 0 and 1
    // exist; its word vector is new to the pool.
    auto [rr, role_index, role_new] = repository.get_or_create(role);
    EXPECT_EQ(role_index, 0u);
    EXPECT_EQ(repository.get_pool().size(), 2u);
    // Its words match the role's, so the pool stays at two vectors, but it becomes concept 2.
    repository.get_or_create(concept_one);
    EXPECT_EQ(repository.get_pool().size(), 2u);

    // No objects: no words, one pool vector of length 0.
    auto empty = concept_over(0, {});
    auto [re, empty_index, empty_new] = repository.get_or_create(empty);
    // Concept 3 follows a, c and concept_one.
    EXPECT_EQ(empty_index, 3u);
    EXPECT_EQ(repository.get_pool()[repository.get(DenotationIndex<ConceptTag> { empty_index }).bits_id].size(), 0u);
    EXPECT_EQ(to_string(DenotationView<ConceptTag>(DenotationIndex<ConceptTag> { empty_index }, &repository)), "concept{}");

    // Booleans: at most two records, in order of first appearance; numericals keep 0xFFFFFFFF.
    Denotation<BooleanTag> truth;
    truth.value = true;
    // Element 1 of the returned tuple is the index.
    EXPECT_EQ(std::get<1>(repository.get_or_create(truth)), 0u);
    truth.value = false;
    EXPECT_EQ(std::get<1>(repository.get_or_create(truth)), 1u);
    truth.value = true;
    EXPECT_EQ(std::get<1>(repository.get_or_create(truth)), 0u);
    EXPECT_EQ(repository.size<BooleanTag>(), 2u);
    Denotation<NumericalTag> number;
    // The largest uint32 is stored and printed as an ordinary value.
    number.value = 0xFFFFFFFF;
    const auto [rn, number_index, number_new] = repository.get_or_create(number);
    EXPECT_EQ(repository.get(DenotationIndex<NumericalTag> { number_index }).value, 0xFFFFFFFFu);
    EXPECT_EQ(to_string(DenotationView<NumericalTag>(DenotationIndex<NumericalTag> { number_index }, &repository)), "4294967295");
    // Only one numerical record exists, so index 5 is out of range.
    EXPECT_THROW(repository.get(DenotationIndex<NumericalTag> { 5 }), std::out_of_range);
}

TEST(DenotationRepository, PoolPagesGrowByDoublingAndVectorsNeverMove)
{
    DenotationRepository repository(0);
    std::vector<const unsigned*> starts;
    for (std::uint32_t i = 0; i < 200; ++i)
    {
        // 100 objects need 4 words; 200 vectors at 20 bytes take 4000 bytes, more than the 3072 of
        // the first two pages and less than the 7168 of three.
        auto d = concept_over(100, { i % 100, (i * 7) % 100 });
        // Word 3 set to i keeps vectors apart even where two values of i give the same member
        // bits, for example i and i + 100.
        d.bits[3] = i;  // make each vector distinct
        const auto [r, index, inserted] = repository.get_or_create(d);
        // The start address is recorded now and compared after all 200 insertions.
        starts.push_back(repository.get_concept_denotation_bits(DenotationIndex<ConceptTag> { index }).words);
    }
    // 200 vectors of 4 words take 20 bytes each: pages of 1024, 2048 and 4096 bytes.
    EXPECT_EQ(repository.get_pool().get_pool().num_pages(), 3u);
    for (std::uint32_t i = 0; i < 200; ++i)
        EXPECT_EQ(repository.get_concept_denotation_bits(DenotationIndex<ConceptTag> { i }).words, starts[i]);
}

TEST(Builder, RecordsAreReusedLastInFirstOutAndReacquiredRecordsAreZeroed)
{
    Builder builder;
    auto& pool = builder.get_pool<RoleTag>();
    Denotation<RoleTag>* first = nullptr;
    {
        // The argument is the number of words, as the 10-word result of the later acquire shows.
        auto handle = pool.acquire(100);
        first = handle.get();
        EXPECT_EQ(pool.num_owned(), 1u);
        for (auto& w : handle->bits)
            w = 0xFFFFFFFF;
        // The moved-from handle is left empty, so the record goes back to the pool once, when the
        // moved-to handle leaves scope.
        auto moved = std::move(handle);
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(pool.num_free(), 1u);
    const auto again = pool.acquire(10);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(pool.num_owned(), 1u);
    // The all-ones words written before release are gone: the record comes back resized to 10 zero
    // words, with its index reset.
    EXPECT_EQ(again->bits, std::vector<std::uint32_t>(10, 0));
    EXPECT_EQ(again->index.value, no_denotation_index);
    const auto none = pool.acquire(0);
    EXPECT_TRUE(none->bits.empty());
}

TEST(Evaluation, TailBitsStayClearSoComplementsInternLikeTheirEquals)
{
    // 33 objects: c_top is 0xFFFFFFFF 0x00000001, and c_not c_bot equals it.
    std::string objects;
    for (int i = 0; i < 33; ++i)
        objects += " b" + std::to_string(i);
    // b0 to b32 give 33 objects, so only bit 0 of the second word lies inside the set.
    const auto task = Task::from_texts(R"((define (domain d) (:predicates (p ?x) (q ?x ?y)) (:action a :parameters (?x) :precondition (p ?x) :effect (not (p ?x)))))",
                                       "(define (problem p) (:domain d) (:objects" + objects + ") (:init (p b0)) (:goal (and)))");
    Evaluator e(task->domain);
    const auto top = e.evaluate(e.parse<ConceptTag>("(c_top)"), task->ground.state(0));
    const auto words = e.denotations->get_concept_denotation_bits(top.get_index());
    EXPECT_EQ(words.words[0], 0xFFFFFFFFu);
    EXPECT_EQ(words.words[1], 1u);
    // A lifted state and a ground state share the same repository, so equal results get equal
    // indices.
    EXPECT_EQ(e.evaluate(e.parse<ConceptTag>("(c_not (c_bot))"), task->lifted.state(0)).get_index(), top.get_index());
    EXPECT_EQ(e.evaluate(e.parse<ConceptTag>("(c_atomic_state \"p\" false)"), task->lifted.state(0)).get_index().value, 1u);
    const auto universal = e.evaluate(e.parse<RoleTag>("(r_universal)"), task->ground.state(0));
    EXPECT_EQ(e.evaluate(e.parse<RoleTag>("(r_complement (r_atomic_state \"q\"))"), task->lifted.state(0)).get_index(), universal.get_index());
    // No q atom holds, so the negated relation is every pair, the same record as r_universal.
    EXPECT_EQ(e.evaluate(e.parse<RoleTag>("(r_atomic_state \"q\" false)"), task->ground.state(0)).get_index(), universal.get_index());
    // 33 times 33 is 1089 pairs.
    EXPECT_EQ(e.evaluate(e.parse<NumericalTag>("(n_count (r_universal))"), task->ground.state(0)).get_data().value, 33u * 33u);
    EXPECT_EQ(e.denotations->size<RoleTag>(), 1u);
}

TEST(Evaluation, ATaskWithoutObjectsGivesEmptyDenotations)
{
    // No objects are declared, so every concept and role has no words.
    const auto task = Task::from_texts(R"((define (domain d) (:predicates (p)) (:action a :parameters () :precondition (p) :effect (not (p)))))",
                                       "(define (problem p) (:domain d) (:init (p)) (:goal (and)))");
    Evaluator e(task->domain);
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>> {
             { "(c_top)", "concept{}" },
             { "(c_not (c_bot))", "concept{}" },
             { "(r_universal)", "role{}" },
             { "(r_reflexive_transitive_closure (r_universal))", "role{}" },
             { "(n_count (c_top))", "0" },
             { "(n_distance (c_top) (r_universal) (c_top))", "4294967295" },
             { "(b_atomic_state \"p\" true)", "true" },
         })
    {
        EXPECT_EQ(e.evaluate_text(text, task->ground.state(0)), expected) << text;
        EXPECT_EQ(e.evaluate_text(text, task->lifted.state(0)), expected) << text;
    }
    // Every concept result, on both kinds of state, interns to the single empty record.
    EXPECT_EQ(e.denotations->size<ConceptTag>(), 1u);
    EXPECT_EQ(e.denotations->get_pool().size(), 1u) << "no words: one pool vector of length 0";
}

TEST(Evaluation, AWarmEvaluationBorrowsNoNewRecords)
{
    const auto task = Task::from_files(std::string(RORAVOZ_DATA_DIR) + "/blocks4/domain.pddl", std::string(RORAVOZ_DATA_DIR) + "/blocks4/p01.pddl");
    // Every state is generated first, so the loops below cover the whole state space.
    task->ground.expand_all();
    Evaluator e(task->domain);
    const auto view = e.parse<NumericalTag>(
        R"((n_distance (c_atomic_state "clear") (r_transitive_closure (r_atomic_state "on")) (c_some (r_inverse (r_atomic_state "on")) (c_top))))");
    const auto role = e.parse<RoleTag>(R"((r_reflexive_transitive_closure (r_or (r_atomic_state "on") (r_inverse (r_atomic_state "on")))))");
    // One evaluation before reading the pool sizes lets the pools reach their working size.
    e.evaluate(view, task->ground.state(0));
    const auto owned = e.builder.get_pool<ConceptTag>().num_owned() + e.builder.get_pool<RoleTag>().num_owned();
    for (std::uint32_t s = 0; s < task->ground.states->size(); ++s)
    {
        e.evaluate(view, task->ground.state(s));
        e.evaluate(role, task->ground.state(s));
    }
    // A full pass over all states takes no new records from either pool.
    EXPECT_EQ(e.builder.get_pool<ConceptTag>().num_owned() + e.builder.get_pool<RoleTag>().num_owned(), owned);
    // Every denotation is interned now: a second pass allocates nothing at all.
    const auto before = allocations.load();
    for (std::uint32_t s = 0; s < task->ground.states->size(); ++s)
    {
        e.evaluate(view, task->ground.state(s));
        e.evaluate(role, task->ground.state(s));
    }
    EXPECT_EQ(allocations.load(), before);
}

}
}
