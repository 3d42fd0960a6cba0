#include "datasets/datasets.hpp"
#include "velka/datasets/options.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nanobind/stl/chrono.h>
#include <stdexcept>

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

namespace {

constexpr std::int64_t nanoseconds_per_second = 1'000'000'000;
constexpr std::int64_t nanoseconds_per_day = 86'400 * nanoseconds_per_second;

[[noreturn]] void throw_does_not_fit() { throw std::overflow_error("max_time does not fit into a signed 64-bit count of nanoseconds."); }

}

nb::object max_time_to_python(const std::optional<std::chrono::nanoseconds>& max_time)
{
    if (!max_time)
        return nb::none();
    // Division truncates toward zero; the timedelta constructor normalises the parts.
    const auto n = max_time->count();
    const auto days = n / nanoseconds_per_day;
    const auto r = n % nanoseconds_per_day;
    const auto seconds = r / nanoseconds_per_second;
    const auto microseconds = (r % nanoseconds_per_second) / 1000;
    auto* result = nb::detail::pack_timedelta(static_cast<int>(days), static_cast<int>(seconds), static_cast<int>(microseconds));
    if (!result)
        throw nb::python_error();
    return nb::steal(result);
}

std::optional<std::chrono::nanoseconds> max_time_from_python(nb::handle value)
{
    if (value.is_none())
        return std::nullopt;
    int days = 0, seconds = 0, microseconds = 0;
    if (nb::detail::unpack_timedelta(value.ptr(), &days, &seconds, &microseconds))
    {
        std::int64_t n = 0;
        if (__builtin_mul_overflow(std::int64_t(days), std::int64_t(86'400), &n) || __builtin_add_overflow(n, std::int64_t(seconds), &n)
            || __builtin_mul_overflow(n, std::int64_t(1'000'000), &n) || __builtin_add_overflow(n, std::int64_t(microseconds), &n)
            || __builtin_mul_overflow(n, std::int64_t(1000), &n))
            throw_does_not_fit();
        return std::chrono::nanoseconds(n);
    }
    if (PyFloat_Check(value.ptr()))
    {
        const double scaled = PyFloat_AsDouble(value.ptr()) * 1e9;
        if (std::isnan(scaled))
            throw std::invalid_argument("max_time must not be NaN.");
        // +-2^63 are exact doubles; everything in [-2^63, 2^63) converts without overflow.
        if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
            throw_does_not_fit();
        return std::chrono::nanoseconds(static_cast<std::int64_t>(scaled));
    }
    throw nb::type_error("max_time must be a datetime.timedelta, a float number of seconds or None.");
}

void bind_state_graph_generation_options(nb::module_& m)
{
    using velka::datasets::StateGraphGenerationOptions;

    nb::class_<StateGraphGenerationOptions>(m, "StateGraphGenerationOptions")
        .def(nb::init<>())
        .def_rw("max_num_states", &StateGraphGenerationOptions::max_num_states)
        .def_prop_rw(
            "max_time",
            [](const StateGraphGenerationOptions& self) { return max_time_to_python(self.max_time); },
            [](StateGraphGenerationOptions& self, nb::handle value) { self.max_time = max_time_from_python(value); },
            nb::arg("value").none());
}

}
