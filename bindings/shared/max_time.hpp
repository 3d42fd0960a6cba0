#pragma once

// The one conversion of a time limit (`max_time`) between Python and a signed 64-bit count
// of nanoseconds, used by every option class of both extensions. It accepts a
// datetime.timedelta (or a subclass), a float of seconds (or a subclass), truncated toward
// zero to whole nanoseconds, and None (no limit); an int and anything else raise TypeError.
// Every step is checked: NaN raises ValueError, a value that does not fit raises
// OverflowError, and a failed write leaves the old value in place. A negative limit is a
// limit that has already passed.

#include <nanobind/nanobind.h>
#include <nanobind/stl/chrono.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace roravoz::shared {

namespace detail {

constexpr std::int64_t nanoseconds_per_second = 1'000'000'000;
constexpr std::int64_t nanoseconds_per_day = 86'400 * nanoseconds_per_second;

[[noreturn]] inline void throw_max_time_does_not_fit()
{
    throw std::overflow_error("max_time does not fit into a signed 64-bit count of nanoseconds.");
}

}

inline nanobind::object max_time_to_python(const std::optional<std::chrono::nanoseconds>& max_time)
{
    if (!max_time)
        return nanobind::none();
    // Division truncates toward zero; the timedelta constructor normalises the parts.
    const auto n = max_time->count();
    const auto days = n / detail::nanoseconds_per_day;
    const auto r = n % detail::nanoseconds_per_day;
    const auto seconds = r / detail::nanoseconds_per_second;
    const auto microseconds = (r % detail::nanoseconds_per_second) / 1000;
    auto* result = nanobind::detail::pack_timedelta(static_cast<int>(days), static_cast<int>(seconds), static_cast<int>(microseconds));
    if (!result)
        throw nanobind::python_error();
    return nanobind::steal(result);
}

inline std::optional<std::chrono::nanoseconds> max_time_from_python(nanobind::handle value)
{
    if (value.is_none())
        return std::nullopt;
    int days = 0, seconds = 0, microseconds = 0;
    if (nanobind::detail::unpack_timedelta(value.ptr(), &days, &seconds, &microseconds))
    {
        std::int64_t n = 0;
        if (__builtin_mul_overflow(std::int64_t(days), std::int64_t(86'400), &n) || __builtin_add_overflow(n, std::int64_t(seconds), &n)
            || __builtin_mul_overflow(n, std::int64_t(1'000'000), &n) || __builtin_add_overflow(n, std::int64_t(microseconds), &n)
            || __builtin_mul_overflow(n, std::int64_t(1000), &n))
            detail::throw_max_time_does_not_fit();
        return std::chrono::nanoseconds(n);
    }
    if (PyFloat_Check(value.ptr()))
    {
        const double scaled = PyFloat_AsDouble(value.ptr()) * 1e9;
        if (std::isnan(scaled))
            throw std::invalid_argument("max_time must not be NaN.");
        // +-2^63 are exact doubles; everything in [-2^63, 2^63) converts without overflow.
        if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
            detail::throw_max_time_does_not_fit();
        return std::chrono::nanoseconds(static_cast<std::int64_t>(scaled));
    }
    throw nanobind::type_error("max_time must be a datetime.timedelta, a float number of seconds or None.");
}

/// Adds the read-write property `max_time` over an optional-nanoseconds member.
template<typename Class, typename Owner>
Class& def_max_time(Class& cls, std::optional<std::chrono::nanoseconds> Owner::* member, const char* doc = nullptr)
{
    auto get = [member](const Owner& self) { return max_time_to_python(self.*member); };
    auto set = [member](Owner& self, nanobind::handle value) { self.*member = max_time_from_python(value); };
    if (doc)
        cls.def_prop_rw("max_time", get, set, nanobind::arg("value").none(), doc);
    else
        cls.def_prop_rw("max_time", get, set, nanobind::arg("value").none());
    return cls;
}

}
