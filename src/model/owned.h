// A member that everyone reads and only its owner's operations write, so that
// a write from anywhere else does not compile. Key is a class whose
// constructor only those operations can reach; they pass one to Write().
// Holder is the type the member sits in: it alone may copy-assign the member,
// so that a whole Country or Game still copies. Owned holds just the value
// and every access is inline, so it costs nothing at run time.
#pragma once

#include <cstddef>
#include <ranges>
#include <type_traits>

namespace kordanth {

template <class T, class Key, class Holder> class Owned {
public:
  constexpr Owned() = default;
  constexpr Owned(const Owned &) = default;

  constexpr operator const T &() const noexcept { return value_; }
  constexpr const T *operator->() const noexcept requires std::is_class_v<T> { return &value_; }

  // Tables read as the arrays they hold.
  constexpr decltype(auto)
  operator[](std::size_t i) const noexcept requires std::ranges::random_access_range<const T> {
    return value_[i];
  }
  constexpr auto begin() const noexcept requires std::ranges::range<const T> {
    return value_.begin();
  }
  constexpr auto end() const noexcept requires std::ranges::range<const T> { return value_.end(); }
  constexpr auto size() const noexcept requires std::ranges::sized_range<const T> {
    return value_.size();
  }

  // Compared as the value; not defaulted, as the deck's cards have no ==.
  // Two members compare without going through the conversion, so that a
  // != between them has one best match whichever way round it is read.
  constexpr bool operator==(const T &other) const { return value_ == other; }
  constexpr bool operator==(const Owned &other) const { return value_ == other.value_; }

  constexpr T &Write(Key) noexcept { return value_; }

private:
  friend Holder;
  constexpr explicit Owned(const T &value) : value_(value) {}
  constexpr Owned &operator=(const Owned &) = default;

  T value_{};
};

} // namespace kordanth
