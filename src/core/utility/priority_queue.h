#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/text.h"

namespace ashfall {

/// A binary heap with the item that compares lowest in front. Items compare through `CompareTo`, which may
/// put each of two equal items after the other: that is why the standard heap is not used.
template <class T>
class PriorityQueue {
public:
    void Enqueue(T item) {
        data.push_back(std::move(item));
        for (std::size_t child = data.size() - 1; child > 0 && compare(child, parent_of(child)) < 0;) {
            std::swap(data[child], data[parent_of(child)]);
            child = parent_of(child);
        }
    }

    /// Throws std::out_of_range when the queue is empty, as Peek does.
    T Dequeue() {
        std::swap(data.at(0), data.at(data.size() - 1));
        T front = std::move(data.back());
        data.pop_back();
        sink_front();
        return front;
    }

    const T& Peek() const { return data.at(0); }
    int Count() const { return static_cast<int>(data.size()); }

    /// For items that have a `ToString` of their own.
    std::string ToString() const {
        std::string text;
        for (const T& item : data) text += item.ToString() + " ";
        return text + format("count = {}", data.size());
    }

    /// Whether no item comes after one of its children.
    bool IsConsistent() const {
        for (std::size_t child = 1; child < data.size(); ++child) {
            if (compare(parent_of(child), child) > 0) return false;
        }
        return true;
    }

private:
    static std::size_t parent_of(std::size_t child) { return (child - 1) / 2; }
    int compare(std::size_t first, std::size_t second) const { return data[first].CompareTo(data[second]); }

    void sink_front() {
        std::size_t parent = 0;
        for (std::size_t child = 1; child < data.size(); child = 2 * parent + 1) {
            if (child + 1 < data.size() && compare(child + 1, child) < 0) ++child;
            if (compare(parent, child) <= 0) return;
            std::swap(data[parent], data[child]);
            parent = child;
        }
    }

    std::vector<T> data;
};

}  // namespace ashfall
