/*
 * Keeps a sorted map from priority to a queue of items, so the front of the first queue is the
 * next to go. Adding a at 2, then b and c at 1, gives back b, c, a.
 */
#pragma once

#include <deque>
#include <map>
#include <stdexcept>
#include <utility>

// Hands out the item with the lowest priority number first, and among equals the oldest.
template <class T>
class PrioQueue {
 public:
  void Enqueue(T item, int prio) {
    storage[prio].push_back(std::move(item));
    ++total_size;
  }

  T Dequeue() {
    if (IsEmpty()) throw std::logic_error("Please check that priorityQueue is not empty before dequeing");
    return Dequeue(storage.begin()->first);
  }

  // Throws std::out_of_range when nothing waits at this priority.
  T Dequeue(int prio) {
    std::deque<T>& queue = storage.at(prio);
    T item = std::move(queue.front());
    queue.pop_front();
    // Peek and the other Dequeue go straight to the first queue in the map, so an empty one must
    // not stay.
    if (queue.empty()) storage.erase(prio);
    --total_size;
    return item;
  }

  const T& Peek() const {
    if (IsEmpty()) throw std::logic_error("Please check that priorityQueue is not empty before peeking");
    return storage.begin()->second.front();
  }

  bool IsEmpty() const { return total_size == 0; }
  int Count() const { return total_size; }

 private:
  // Holds no empty queue.
  std::map<int, std::deque<T>> storage;
  int total_size = 0;
};
