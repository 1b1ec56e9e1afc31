#include "common/font_faces.h"

#include <map>
#include <utility>

namespace {

std::map<AnsiString, std::vector<AnsiString>>& substitutes() {
  static std::map<AnsiString, std::vector<AnsiString>> table;
  return table;
}

}  // namespace

void SetFontSubstitutes(const AnsiString& name, std::vector<AnsiString> faces) {
  substitutes()[name] = std::move(faces);
}

std::vector<AnsiString> FacesFor(const TFont& font) {
  const auto found = substitutes().find(font.Name);
  if (found == substitutes().end() || found->second.empty()) return {font.Name};
  return found->second;
}
