#pragma once

// What a sketch or module-program procedure reads without the interpreter lock besides its
// search context: the repository of its sketch or program and that repository's DL
// constructors. Held for the call (taken under the interpreter lock), they refuse to take
// records or be cleared meanwhile, with RuntimeError.

#include <type_traits>
#include <utility>

namespace roravoz::bindings {

template<typename View>
class ProcedureReadHolds
{
    using Repository = std::remove_cvref_t<decltype(std::declval<const View&>().get_repository())>;
    using DlRepository = std::remove_cvref_t<decltype(*std::declval<const View&>().get_repository().get_dl_repository())>;

public:
    explicit ProcedureReadHolds(const View& view) :
        m_repository(view.get_repository()), m_dl_repository(*view.get_repository().get_dl_repository())
    {
    }

private:
    typename Repository::ReadHold m_repository;
    typename DlRepository::ReadHold m_dl_repository;
};

}
