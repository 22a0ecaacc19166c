// What the analyser needs of C++11 beyond C++98 (scoped enums, member initialisers, brace
// lists, nullptr, range-for, <cstdint>, std::to_string, std::strtoull): a compiler
// that builds this is taken to build the analyser; one that does not would stop at the
// first of these.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

enum class Colour { red, green };

struct Pair {
  std::string name;
  int value;
};

struct Setting {
  std::string name = "x";
  int value = 0;
};

int main() {
  std::vector<Pair> settings = {{"a", 1}, {"b", 2}};
  std::int64_t sum = 0;
  for (const Pair& pair : settings) {
    sum += pair.value;
  }
  const Setting one;
  const char* none = nullptr;
  Colour colour = Colour::green;
  return (std::to_string(settings.size()) == "2" && none == nullptr && colour == Colour::green &&
          one.name == "x" && sum == 3 && std::strtoull("3", nullptr, 10) == 3)
             ? 0
             : 1;
}
