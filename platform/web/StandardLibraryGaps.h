#pragma once

// The web build's C++ library predates two things the product code uses:
// std::make_unique_for_overwrite and std::from_chars for floating point. The build adds this
// header to every source there (and only there), so the product code calls the standard
// names. Where the library has them, this header adds nothing.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <version>

namespace std {

#if !defined(__cpp_lib_smart_ptr_for_overwrite)
template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() {
  return unique_ptr<T>(new T);  // NOLINT(cppcoreguidelines-owning-memory): the standard's own
}

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t count) {
  return unique_ptr<T>(new remove_extent_t<T>[count]);  // NOLINT(cppcoreguidelines-owning-memory)
}
#endif

#if !defined(__cpp_lib_to_chars)
// Decimal and exponent forms as chars_format::general reads them: no leading blank or plus
// sign, no hexadecimal.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const string text(first, last);
  const bool refused = text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '+' ||
                       text.find_first_of("xX") != string::npos;
  char* stop = nullptr;
  errno = 0;
  const double read = refused ? 0.0 : strtod(text.c_str(), &stop);
  if (refused || stop == text.c_str()) return {first, errc::invalid_argument};
  const char* end = first + (stop - text.c_str());
  if (errno == ERANGE) return {end, errc::result_out_of_range};
  value = read;
  return {end, errc{}};
}
#endif

}  // namespace std
