#pragma once
// Included first in every file of the web build: the few C++20 library pieces that
// emscripten's libc++ (LLVM 14) lacks, in the standard's own shape, so that the code
// stays written against the standard.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
// from_chars and to_chars for floating point, which libc++ 14 has for integers only:
// strtod over a terminated copy, snprintf (the web build runs in the "C" locale).
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
namespace std {
template <class F>
    requires(is_same_v<F, float> || is_same_v<F, double>)
from_chars_result from_chars(const char* first, const char* last, F& value, chars_format = chars_format::general) {
    const string text(first, last);
    if (text.empty() || text[0] == ' ' || text[0] == '+' || (text[0] == '\t')) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, errc{}};
}

// Shortest to_chars for float: the fewest significant digits that read back as the
// same value.
#include <cstdio>
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[32];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = text[i];
    return {first + length, errc{}};
}
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_jthread)
#include <thread>
#include <utility>
namespace std {
// A thread that joins when it goes. (The web build has no threads: constructing one
// throws system_error, as std::thread does there.)
class jthread {
public:
    jthread() noexcept = default;
    template <class F, class... Args>
    explicit jthread(F&& f, Args&&... args) : thread(std::forward<F>(f), std::forward<Args>(args)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (thread.joinable()) thread.join();
        thread = std::move(other.thread);
        return *this;
    }
    ~jthread() {
        if (thread.joinable()) thread.join();
    }
    bool joinable() const noexcept { return thread.joinable(); }
    void join() { thread.join(); }

private:
    std::thread thread;
};
}  // namespace std
#endif
