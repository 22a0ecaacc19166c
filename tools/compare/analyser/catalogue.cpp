// The message table, and how a message is said: see catalogue.hpp.
#include "catalogue.hpp"

#include <cstddef>
#include <stdexcept>

namespace compare {

namespace {

struct Message {
  Key key;
  const char* name;
  const char* plural;
  const char* texts[2][2]; // [en, es][one, other]
};

// The rows come from the same list that makes the enum Key, in the same order, so a key's number
// is its row; message_of relies on this.
const Message messages[] = {
#define MESSAGE(key, plural, en, en_plural, es, es_plural)                                 \
  {Key::key, #key, plural, {{en, en_plural}, {es, es_plural}}},
#include "messages.inc"
#undef MESSAGE
};

const std::size_t message_count = sizeof messages / sizeof messages[0];

const Message& message_of(Key key) {
  std::size_t index = static_cast<std::size_t>(key);
  // A negative key turns into a huge index here, so the one test below catches it too.
  if (index >= message_count) {
    throw std::logic_error("the message catalogue has no such key");
  }
  return messages[index];
}

bool is_name_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string say(const std::string& language, Key key, const Values& values) {
  const Message& message = message_of(key);
  int form = 0;
  // An empty plural means one form only, the first. Otherwise the second form stands unless a
  // value of that name is exactly "1"; a count that was not given also reads as the second.
  if (*message.plural != '\0') {
    form = 1;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i].name == message.plural && values[i].text == "1") {
        form = 0;
      }
    }
  }
  const std::string templ = message.texts[language == "es" ? 1 : 0][form];
  // Each {name} in turn; from a "{" that starts no placeholder, the rest is as it is.
  std::string text;
  std::size_t at = 0;
  while (at < templ.size()) {
    std::size_t open = templ.find('{', at);
    if (open == std::string::npos) {
      break;
    }
    std::size_t end = open + 1;
    while (end < templ.size() && is_name_byte(templ[end])) {
      ++end;
    }
    // Stops at "{}", at a name that is never closed and at one with another byte in it, such as
    // "{Line}".
    if (end == open + 1 || end == templ.size() || templ[end] != '}') {
      break;
    }
    const std::string name = templ.substr(open + 1, end - open - 1);
    const Value* value = nullptr;
    // No break: of two values with the same name, the last one counts.
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i].name == name) {
        value = &values[i];
      }
    }
    if (value == nullptr) {
      throw std::logic_error("message '" + std::string(message.name) + "' wants {" + name +
                             "}");
    }
    // In "line {line}:", open is 5 and end is 10, so "line " and the value are added and at
    // becomes 11. Only templ is searched, so braces inside a value stay as they are.
    text += templ.substr(at, open - at);
    text += value->text;
    at = end + 1;
  }
  return text + templ.substr(at);
}

std::string key_name(Key key) { return message_of(key).name; }

std::vector<Key> all_keys() {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < message_count; ++i) {
    keys.push_back(messages[i].key);
  }
  return keys;
}

std::string template_of(Key key, const std::string& language, int form) {
  return message_of(key).texts[language == "es" ? 1 : 0][form == 0 ? 0 : 1];
}

std::string plural_of(Key key) { return message_of(key).plural; }

} // namespace compare
