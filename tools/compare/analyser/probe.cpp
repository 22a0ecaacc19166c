// What the analyser needs of C++11: if this builds, so does it.
#include <memory>
#include <stdexcept>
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
  std::unique_ptr<Setting> one(new Setting());
  const char* none = nullptr;
  Colour colour = Colour::green;
  auto count = [&settings]() { return settings.size(); };
  return (std::to_string(count()) == "2" && none == nullptr && colour == Colour::green &&
          one->name == "x")
             ? 0
             : 1;
}
