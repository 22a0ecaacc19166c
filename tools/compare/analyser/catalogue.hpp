// The messages of the reader's check, in English and in Spanish. Their one table is
// tools/compare/messages.cmake, which the glue reads too; the build turns it into
// messages.inc, one MESSAGE(key, plural, en, en_plural, es, es_plural) a key, so that a key
// is a name the compiler knows.
#ifndef COMPARE_CATALOGUE_HPP
#define COMPARE_CATALOGUE_HPP

#include <string>
#include <vector>

namespace compare {

enum class Key {
#define MESSAGE(key, plural, en, en_plural, es, es_plural) key,
#include "messages.inc"
#undef MESSAGE
};

// A placeholder's value: {name} in a message is replaced by text.
struct Value {
  std::string name;
  std::string text;
};
typedef std::vector<Value> Values;

// The message key in language (en or es; any other reads as en), each placeholder
// replaced by its value, put in as it is. With a plural, the count's value picks the form:
// the first for "1", the second for any other. A placeholder with no value is an error of
// the program, and throws std::logic_error.
std::string say(const std::string& language, Key key, const Values& values = Values());

// The key's name, as the table writes it; "" for no key.
std::string key_name(Key key);

// Every key, in the order of the table.
std::vector<Key> all_keys();

// One text of a key: language en or es, and form 0 (one) or 1 (other, "" without a
// plural); and the name of its plural's count, "" when it has none.
std::string template_of(Key key, const std::string& language, int form);
std::string plural_of(Key key);

} // namespace compare

#endif
