#pragma once

#include <algorithm>
#include <vector>

namespace ashfall {

/// A list for indices that come from files and saves: one outside it throws std::out_of_range.
template <class T>
class CheckedList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    decltype(auto) operator[](int index) { return this->at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }

    int count() const { return static_cast<int>(this->size()); }
    bool has_index(int index) const { return index >= 0 && index < count(); }

    /// -1 when the value is not in the list.
    int index_of(const T& value) const {
        const auto found = std::find(this->begin(), this->end(), value);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
};

}  // namespace ashfall
