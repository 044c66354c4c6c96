// G4String: std::string with the extra members Geant4 11 code still uses (case conversion,
// stripping, containment, a C-string conversion), and the G4StrUtil free functions that
// replace them. Everything else is plain std::string.

#ifndef G4String_hh
#define G4String_hh

#include <istream>
#include <string>
#include <string_view>

#include "G4Types.hh"

class G4String : public std::string {
 public:
  enum caseCompare { exact, ignoreCase };
  enum stripType { leading, trailing, both };

  using std::string::string;
  using std::string::operator=;
  using std::string::operator[];

  G4String() = default;
  G4String(const std::string& str) : std::string(str) {}
  G4String(std::string&& str) : std::string(std::move(str)) {}
  G4String(const G4String&) = default;
  G4String(G4String&&) = default;
  G4String& operator=(const G4String&) = default;
  G4String& operator=(G4String&&) = default;
  ~G4String() = default;

  operator const char*() const { return c_str(); }

  // Integer indexing would otherwise be ambiguous between std::string and the C-string
  // conversion above.
  reference operator[](int pos) { return std::string::operator[](static_cast<size_type>(pos)); }
  const_reference operator[](int pos) const {
    return std::string::operator[](static_cast<size_type>(pos));
  }

  G4int compareTo(std::string_view str, caseCompare mode = exact) const;
  std::istream& readLine(std::istream& is, G4bool skipWhite = true);
  G4String& remove(size_type pos);
  G4bool contains(const std::string& str) const;
  G4bool contains(char ch) const;
  G4String strip(G4int stripType = trailing, char ch = ' ');
  void toLower();
  void toUpper();
};

namespace G4StrUtil {
void to_lower(G4String& str);
G4String to_lower_copy(G4String str);
void to_upper(G4String& str);
G4String to_upper_copy(G4String str);

void lstrip(G4String& str, char ch = ' ');
void rstrip(G4String& str, char ch = ' ');
void strip(G4String& str, char ch = ' ');
G4String lstrip_copy(G4String str, char ch = ' ');
G4String rstrip_copy(G4String str, char ch = ' ');
G4String strip_copy(G4String str, char ch = ' ');

G4bool contains(const G4String& str, std::string_view ss);
G4bool contains(const G4String& str, char ss);
G4bool contains(const G4String& str, const char* ss);
G4bool contains(const G4String& str, const G4String& ss);

G4bool starts_with(const G4String& str, std::string_view ss);
G4bool starts_with(const G4String& str, G4String::value_type ss);
G4bool starts_with(const G4String& str, const char* ss);
G4bool starts_with(const G4String& str, const G4String& ss);

G4bool ends_with(const G4String& str, std::string_view ss);
G4bool ends_with(const G4String& str, G4String::value_type ss);
G4bool ends_with(const G4String& str, const char* ss);
G4bool ends_with(const G4String& str, const G4String& ss);

// Erases like std::string::erase but never throws: a position past the end erases nothing.
void safe_erase(G4String& str, G4String::size_type index = 0,
                G4String::size_type count = G4String::npos);

// Reads one line; with skipWhite, leading white space is dropped and lines that are empty
// after that are skipped.
std::istream& readline(std::istream& is, G4String& str, G4bool skipWhite = true);

// Case-insensitive three-way comparison (negative, zero or positive).
G4int icompare(std::string_view lhs, std::string_view rhs);
}  // namespace G4StrUtil

#endif
