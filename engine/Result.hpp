#pragma once
// A value, or the reason there is none: the one way every layer of the
// program says that something failed, from the ephemeris up. The shape of
// std::expected (C++23), which this compiler's library does not have in
// C++20 yet.

#include <string>
#include <utility>
#include <variant>

namespace engine {

// Why something failed, in a sentence a user or a log can read.
struct Failure {
    std::string Reason;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value converts
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool Ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return Ok(); }

    const T& operator*() const& { return std::get<0>(state_); }
    T& operator*() & { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }

    // Empty while there is a value.
    const std::string& Reason() const noexcept {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).Reason;
    }
    Failure Error() const { return {Reason()}; }

private:
    std::variant<T, Failure> state_;
};

// Success with nothing to return.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : reason_(std::move(failure.Reason)), ok_(false) {}

    bool Ok() const noexcept { return ok_; }
    explicit operator bool() const noexcept { return ok_; }
    const std::string& Reason() const noexcept { return reason_; }
    Failure Error() const { return {reason_}; }

private:
    std::string reason_;
    bool ok_ = true;
};

}  // namespace engine
