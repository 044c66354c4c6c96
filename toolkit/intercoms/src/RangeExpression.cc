/*
 * Evaluates a range such as "x >= 0 && x < 10" by recursive descent. Tokenize turns the text into
 * numbers, names and operators, followed by an end token. Then one function per precedence level
 * (||, &&, == !=, the relations, unary, primary) calls the next tighter level. Comparisons and
 * logic yield 1 or 0. Any syntax error or unknown name throws, and Holds turns that into an error
 * text and false.
 */
#include "detail/RangeExpression.hh"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace detail {

namespace {
struct Token {
  enum Kind { number, name, op, end } kind;
  G4String text;
  G4double value = 0.;
};

class Parser {
 public:
  // Only a reference to the variables is kept, so they must outlive the parser; Holds uses the
  // parser within a single expression.
  Parser(const G4String& expression, const std::vector<RangeExpression::Variable>& variables)
      : variables_(variables) {
    Tokenize(expression);
  }

  G4double Parse() {
    const G4double value = Or();
    // Leftover tokens fail, so "x > 0 )" gives "unexpected ')'".
    if (tokens_[pos_].kind != Token::end) Fail("unexpected '" + tokens_[pos_].text + "'");
    return value;
  }

 private:
  [[noreturn]] static void Fail(const G4String& why) { throw std::invalid_argument(why); }

  void Tokenize(const G4String& s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const char c = s[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
        char* stop = nullptr;
        // strtod also reads an exponent, so "1e3" is one token. A lone "." consumes nothing and
        // fails.
        const G4double v = std::strtod(s.c_str() + i, &stop);
        const std::size_t n = static_cast<std::size_t>(stop - (s.c_str() + i));
        if (n == 0) Fail("malformed number at '" + s.substr(i) + "'");
        tokens_.push_back({Token::number, s.substr(i, n), v});
        i += n;
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        std::size_t j = i;
        while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) {
          ++j;
        }
        tokens_.push_back({Token::name, s.substr(i, j - i)});
        i = j;
      } else {
        static const char* const twoChar[] = {"<=", ">=", "==", "!=", "&&", "||"};
        G4String op(1, c);
        // A two-character operator wins over its first character, so "<=" is one token, not "<"
        // followed by "=".
        for (const char* candidate : twoChar) {
          if (s.compare(i, 2, candidate) == 0) op = candidate;
        }
        // A lone character outside <>!()+- fails, so a single '=' or '&' is rejected.
        if (G4String("<>!()+-").find(c) == G4String::npos && op.size() == 1) {
          Fail(G4String("unexpected character '") + c + "'");
        }
        tokens_.push_back({Token::op, op});
        i += op.size();
      }
    }
    // The end token lets the parser read tokens_[pos_] without a bounds check.
    tokens_.push_back({Token::end, "end of expression"});
  }

  G4bool Accept(const char* op) {
    if (tokens_[pos_].kind == Token::op && tokens_[pos_].text == op) {
      ++pos_;
      return true;
    }
    return false;
  }

  G4double Or() {
    G4double left = And();
    while (Accept("||")) {
      const G4double right = And();
      // Both sides are always evaluated, so an unknown name on the right fails even when the left
      // side is already true.
      left = (left != 0. || right != 0.) ? 1. : 0.;
    }
    return left;
  }

  G4double And() {
    G4double left = Equality();
    while (Accept("&&")) {
      const G4double right = Equality();
      left = (left != 0. && right != 0.) ? 1. : 0.;
    }
    return left;
  }

  G4double Equality() {
    G4double left = Relational();
    while (true) {
      if (Accept("==")) {
        left = (left == Relational()) ? 1. : 0.;
      } else if (Accept("!=")) {
        left = (left != Relational()) ? 1. : 0.;
      } else {
        return left;
      }
    }
  }

  G4double Relational() {
    G4double left = Unary();
    // Operators of one level apply from left to right on the 0/1 results: "0 < x < 10" compares (0
    // < x) with 10.
    while (true) {
      if (Accept("<=")) {
        left = (left <= Unary()) ? 1. : 0.;
      } else if (Accept(">=")) {
        left = (left >= Unary()) ? 1. : 0.;
      } else if (Accept("<")) {
        left = (left < Unary()) ? 1. : 0.;
      } else if (Accept(">")) {
        left = (left > Unary()) ? 1. : 0.;
      } else {
        return left;
      }
    }
  }

  G4double Unary() {
    // Only unary + and - exist; there is no binary arithmetic. So "x - 1" fails with "unexpected
    // '-'".
    if (Accept("-")) return -Unary();
    if (Accept("+")) return Unary();
    if (Accept("!")) return Unary() == 0. ? 1. : 0.;
    return Primary();
  }

  G4double Primary() {
    const Token& t = tokens_[pos_];
    if (t.kind == Token::number) {
      ++pos_;
      return t.value;
    }
    if (t.kind == Token::name) {
      ++pos_;
      for (const auto& v : variables_) {
        if (v.name == t.text) return v.value;
      }
      Fail("unknown parameter name '" + t.text + "'");
    }
    if (Accept("(")) {
      const G4double value = Or();
      if (!Accept(")")) Fail("missing ')'");
      return value;
    }
    // Reached on an operator or on the end token: "x >" gives "... not 'end of expression'".
    Fail("a number or a parameter name expected, not '" + t.text + "'");
  }

  const std::vector<RangeExpression::Variable>& variables_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};
}  // namespace

G4bool RangeExpression::Holds(const G4String& expression, const std::vector<Variable>& variables,
                              G4String& error) {
  error.clear();
  try {
    // Any non-zero result holds. With x = 5, "x >= 0 && x < 10" gives 1 && 1, which is 1.
    return Parser(expression, variables).Parse() != 0.;
  } catch (const std::invalid_argument& e) {
    error = "malformed range '" + expression + "': " + e.what();
    return false;
  }
}

}  // namespace detail
