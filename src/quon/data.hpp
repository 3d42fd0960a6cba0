#pragma once

namespace quon {

/// The record of one kind T: its own quon::Index<T> as member `index`, then its members.
/// Every record kind specializes this template. Records that a repository stores by
/// content also offer `identifying_members()`: a tuple of references to every member
/// except `index`, which drives their content hash and equality.
template<typename T>
struct Data;

}
