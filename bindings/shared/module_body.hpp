#pragma once

// Runs an extension's module body so that every failure reaches the interpreter as the
// exception NB_MODULE turns into ImportError, and the interpreter keeps running.
//
// nanobind registers classes, enumerations and functions in functions that may not throw:
// an error while it stores a new object into its module (a raising __setattr__ of an
// object standing in sys.modules, memory running out) ends the process. So the body only
// ever registers into plain module objects, and it only starts when there is room for it:
// - Instances of module subclasses standing in sys.modules under the extension's name are
//   taken out before the body runs; the body creates plain modules in their place, and when
//   it has finished their contents are stored into the original objects with ordinary,
//   checked attribute assignments, and the originals return to sys.modules.
// - The body needs a few MiB; it starts only once 32 MiB of address space can be mapped, and
//   raises std::bad_alloc otherwise (an address-space limit is the usual way to run short).
// - A body runs at most once per process: a second run (a reload, an import after the
//   module was removed from sys.modules, or a retry after a failed import) would register
//   types that nanobind already has, which it cannot recover from either.

#include <nanobind/nanobind.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace roravoz::shared {

namespace detail {

inline constexpr std::size_t module_body_address_space = std::size_t(32) << 20;

inline void check_room_for_module_body()
{
    void* probe = ::mmap(nullptr, module_body_address_space, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        throw std::bad_alloc();
    ::munmap(probe, module_body_address_space);
}

inline std::size_t count_dots(const std::string& name) { return std::size_t(std::count(name.begin(), name.end(), '.')); }

/// The instances of module subclasses in sys.modules below `prefix`, taken out of it,
/// parents before children.
inline std::vector<std::pair<std::string, nanobind::object>> take_out_foreign_submodules(const std::string& prefix)
{
    nanobind::handle modules(PyImport_GetModuleDict());
    std::vector<std::pair<std::string, nanobind::object>> taken;
    nanobind::object keys = nanobind::steal(PyDict_Keys(modules.ptr()));
    if (!keys.is_valid())
        throw nanobind::python_error();
    for (nanobind::handle key : keys)
    {
        if (!PyUnicode_Check(key.ptr()))
            continue;
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(key.ptr(), &size);
        if (!text)
        {
            // Not a name any module of ours can have.
            PyErr_Clear();
            continue;
        }
        std::string name(text, std::size_t(size));
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        PyObject* value = PyDict_GetItemWithError(modules.ptr(), key.ptr());
        if (!value)
        {
            if (PyErr_Occurred())
                throw nanobind::python_error();
            continue;
        }
        // The interpreter replaces an object that is no module at all by a new module.
        if (!PyModule_Check(value) || PyModule_CheckExact(value))
            continue;
        taken.emplace_back(std::move(name), nanobind::borrow(value));
    }
    std::stable_sort(taken.begin(), taken.end(), [](const auto& a, const auto& b) { return count_dots(a.first) < count_dots(b.first); });
    // Only once every object is held: a failure before this point changes nothing.
    for (const auto& [name, object] : taken)
        if (PyDict_DelItemString(modules.ptr(), name.c_str()) != 0)
            throw nanobind::python_error();
    return taken;
}

/// Puts the taken objects back into sys.modules, each in place of the plain module the body
/// filled for it (if any) and with that module's contents; a failure leaves the rest out.
inline void put_back_foreign_submodules(const std::vector<std::pair<std::string, nanobind::object>>& taken, bool copy_contents)
{
    nanobind::handle modules(PyImport_GetModuleDict());
    for (const auto& [name, original] : taken)
    {
        PyObject* filled = PyDict_GetItemString(modules.ptr(), name.c_str());
        if (copy_contents && filled && PyModule_Check(filled))
        {
            // The functions of the filled module refer to it as their scope: it must live on,
            // whatever becomes of sys.modules.
            nanobind::borrow(filled).release();
            // A snapshot: the original's __setattr__ is Python code that may change anything.
            nanobind::object contents = nanobind::steal(PyDict_Items(PyModule_GetDict(filled)));
            if (!contents.is_valid())
                throw nanobind::python_error();
            for (nanobind::handle item : contents)
            {
                nanobind::handle key = PyTuple_GET_ITEM(item.ptr(), 0);
                nanobind::handle value = PyTuple_GET_ITEM(item.ptr(), 1);
                const std::string attribute = nanobind::str(key).c_str();
                if (attribute.size() >= 4 && attribute.starts_with("__") && attribute.ends_with("__"))
                    continue;
                if (PyObject_SetAttr(original.ptr(), key.ptr(), value.ptr()) != 0)
                    throw nanobind::python_error();
            }
        }
        if (PyDict_SetItemString(modules.ptr(), name.c_str(), original.ptr()) != 0)
            throw nanobind::python_error();
        if (copy_contents)
        {
            const auto dot = name.rfind('.');
            PyObject* parent = PyDict_GetItemString(modules.ptr(), name.substr(0, dot).c_str());
            if (parent && PyObject_SetAttrString(parent, name.c_str() + dot + 1, original.ptr()) != 0)
                throw nanobind::python_error();
        }
    }
}

}

/// Runs `body(module)` under the rules above. `ran_before` is the extension's own flag.
template<typename Body>
void run_module_body(nanobind::module_& module, bool& ran_before, Body&& body)
{
    if (ran_before)
        throw std::runtime_error("The extension " + std::string(nanobind::str(module.attr("__name__")).c_str())
                                 + " was already initialised in this process and cannot be initialised again; restart the interpreter to import it anew.");
    detail::check_room_for_module_body();
    const auto prefix = std::string(nanobind::str(module.attr("__name__")).c_str()) + ".";
    const auto taken = detail::take_out_foreign_submodules(prefix);
    ran_before = true;
    try
    {
        body(module);
    }
    catch (...)
    {
        // Restoring must not hide the body's error; a second failure here keeps the first.
        nanobind::error_scope keep_error;
        try
        {
            detail::put_back_foreign_submodules(taken, false);
        }
        catch (...)
        {
        }
        throw;
    }
    detail::put_back_foreign_submodules(taken, true);
}

}
