#include "testing/test_file_isolation.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>

namespace calyx::testing {
namespace {

struct Token {
    std::string_view text;  // a word, a literal or one punctuator ("::" counts as one)
    size_t end = 0;         // offset just past the token
    int line = 0;
    bool word = false;
};

struct Directive {
    std::string_view name;      // define, undef, include, pragma, ...
    std::string_view argument;  // the macro's name, or the quoted include's path without the quotes
    size_t argumentOffset = 0;
    std::string words;                    // a #pragma's words, one blank between, without comments
    bool mentionsPragmaOperator = false;  // `_Pragma` anywhere in the line
    int line = 0;
};

bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// Splits the file into the tokens that decide its scopes and the
// preprocessor lines; comments and the contents of literals are passed
// over, so that neither a `}` nor a `namespace {` in them counts.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    void run() {
        bool lineStart = true;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
                lineStart = true;
            } else if (c == '\\' && peek(1) == '\n') {
                m_pos += 2;
                ++m_line;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_pos;
            } else if (c == '/' && peek(1) == '/') {
                skipLineComment();
            } else if (c == '/' && peek(1) == '*') {
                skipBlockComment();
            } else if (lineStart && (c == '#' || (c == '%' && peek(1) == ':'))) {
                readDirective();
            } else {
                readToken();
                lineStart = false;
            }
        }
    }

    std::vector<Token> tokens;
    std::vector<Directive> directives;

private:
    char peek(size_t ahead) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }

    void skipLineComment() {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && peek(1) == '\n') {
                ++m_line;
                ++m_pos;
            }
            ++m_pos;
        }
    }

    void skipBlockComment() {
        m_pos += 2;
        while (m_pos < m_text.size() && !(m_text[m_pos] == '*' && peek(1) == '/')) {
            if (m_text[m_pos] == '\n')
                ++m_line;
            ++m_pos;
        }
        m_pos = std::min(m_pos + 2, m_text.size());
    }

    // A quoted literal from its opening quote; a line ends an unterminated one.
    void skipQuoted(char quote) {
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) {
                if (m_text[m_pos + 1] == '\n')
                    ++m_line;
                ++m_pos;
            }
            ++m_pos;
        }
        if (m_pos < m_text.size() && m_text[m_pos] == quote)
            ++m_pos;
    }

    // R"delimiter( ... )delimiter" from its opening quote.
    void skipRaw() {
        const size_t open = m_text.find('(', m_pos);
        if (open == std::string_view::npos) {
            m_pos = m_text.size();
            return;
        }
        const std::string closing = ")" + std::string(m_text.substr(m_pos + 1, open - m_pos - 1)) + "\"";
        const size_t close = m_text.find(closing, open);
        const size_t end = close == std::string_view::npos ? m_text.size() : close + closing.size();
        m_line += static_cast<int>(std::count(m_text.begin() + m_pos, m_text.begin() + end, '\n'));
        m_pos = end;
    }

    void readToken() {
        const size_t start = m_pos;
        const int line = m_line;
        const char c = m_text[m_pos];
        bool word = false;
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1))))) {
            // A number, with its digit separators (1'000) and exponent signs.
            while (m_pos < m_text.size()) {
                const char d = m_text[m_pos];
                if ((d == 'e' || d == 'E' || d == 'p' || d == 'P') && (peek(1) == '+' || peek(1) == '-'))
                    m_pos += 2;
                else if (isWordChar(d) || d == '.' || (d == '\'' && isWordChar(peek(1))))
                    ++m_pos;
                else
                    break;
            }
        } else if (isWordChar(c)) {
            while (m_pos < m_text.size() && isWordChar(m_text[m_pos]))
                ++m_pos;
            const std::string_view prefix = m_text.substr(start, m_pos - start);
            const char next = m_pos < m_text.size() ? m_text[m_pos] : '\0';
            if (next == '"' && !prefix.empty() && prefix.back() == 'R' &&
                (prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR"))
                skipRaw();
            else if ((next == '"' || next == '\'') &&
                     (prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L"))
                skipQuoted(next);
            else
                word = true;
        } else if (c == '"' || c == '\'') {
            skipQuoted(c);
        } else if (c == ':' && peek(1) == ':') {
            m_pos += 2;
        } else {
            ++m_pos;
        }
        tokens.push_back({m_text.substr(start, m_pos - start), m_pos, line, word});
    }

    // A preprocessor line, up to its unspliced end. `%:` is `#`, and a
    // comment may stand anywhere a blank may: `#/**/define` defines.
    void readDirective() {
        Directive directive;
        directive.line = m_line;
        m_pos += m_text[m_pos] == '#' ? 1 : 2;
        skipBlanks();
        directive.name = readWord();
        skipBlanks();
        if (directive.name == "define" || directive.name == "undef") {
            directive.argumentOffset = m_pos;
            directive.argument = readWord();
        } else if (directive.name == "include" && peek(0) == '"') {
            const size_t close = m_text.find_first_of("\"\n", m_pos + 1);
            if (close != std::string_view::npos && m_text[close] == '"') {
                directive.argumentOffset = m_pos + 1;
                directive.argument = m_text.substr(m_pos + 1, close - m_pos - 1);
                m_pos = close + 1;
            }
        }
        const bool pragma = directive.name == "pragma";
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && peek(1) == '\n') {
                m_pos += 2;
                ++m_line;
            } else if (m_text[m_pos] == '/' && peek(1) == '*') {
                skipBlockComment();
                appendBlank(directive.words);
            } else if (m_text[m_pos] == '/' && peek(1) == '/') {
                skipLineComment();
            } else if (m_text[m_pos] == '"' || m_text[m_pos] == '\'') {
                const size_t start = m_pos;
                skipQuoted(m_text[m_pos]);
                if (pragma)
                    directive.words.append(m_text.substr(start, m_pos - start));
            } else if (isWordChar(m_text[m_pos])) {
                const std::string_view word = readWord();
                directive.mentionsPragmaOperator |= word == "_Pragma";
                if (pragma)
                    directive.words.append(word);
            } else {
                if (pragma) {
                    if (std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                        appendBlank(directive.words);
                    else
                        directive.words.push_back(m_text[m_pos]);
                }
                ++m_pos;
            }
        }
        directives.push_back(directive);
    }

    static void appendBlank(std::string& words) {
        if (!words.empty() && words.back() != ' ')
            words.push_back(' ');
    }

    void skipBlanks() {
        while (m_pos < m_text.size()) {
            if (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')
                ++m_pos;
            else if (m_text[m_pos] == '\\' && peek(1) == '\n') {
                m_pos += 2;
                ++m_line;
            } else if (m_text[m_pos] == '/' && peek(1) == '*')
                skipBlockComment();
            else
                break;
        }
    }

    std::string_view readWord() {
        const size_t start = m_pos;
        while (m_pos < m_text.size() && isWordChar(m_text[m_pos]))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
};

std::string describe(const Token& first, const std::vector<std::string_view>& named) {
    std::string where = "at file scope";
    if (!named.empty()) {
        where = "in namespace ";
        for (size_t i = 0; i < named.size(); ++i)
            where += (i ? "::" : "") + std::string(named[i]);
    }
    const auto outside = [&where](const std::string& what, const char* inside) {
        return what + " " + where +
               ", outside the file's anonymous namespace: in the unity build the folder's other test files see it, "
               "and their calls may reach it (or its calls theirs). Put it inside `namespace {`" +
               inside + ", which the build names after the file.";
    };
    if (first.text.starts_with("TEST") || first.text.starts_with("TYPED_TEST") ||
        first.text.starts_with("INSTANTIATE_"))
        return outside("a test", "");
    if (first.text == "static")
        return outside("a `static` declaration", " (without `static`)");
    if (first.text == "using")
        return outside("a `using` line", "");
    return outside("a declaration (`" + std::string(first.text) + "` ...)", "");
}

// The tokens of one declaration from `i`: up to a `;` or the `}` that closes
// its body. A `}` that closes the enclosing namespace ends it untaken.
size_t skipDeclaration(const std::vector<Token>& tokens, size_t i) {
    int depth = 0;
    for (; i < tokens.size(); ++i) {
        const std::string_view t = tokens[i].text;
        if (t == "(" || t == "[" || t == "{") {
            ++depth;
        } else if (t == ")" || t == "]" || t == "}") {
            if (depth == 0)
                return i;
            if (--depth == 0 && t == "}")
                return i + 1;
        } else if (t == ";" && depth == 0) {
            return i + 1;
        }
    }
    return i;
}

// Past an attribute list (`[[maybe_unused]]`) from `i`, if one starts there.
size_t skipAttributes(const std::vector<Token>& tokens, size_t i) {
    while (i + 1 < tokens.size() && tokens[i].text == "[" && tokens[i + 1].text == "[") {
        int depth = 0;
        for (; i < tokens.size(); ++i) {
            if (tokens[i].text == "[")
                ++depth;
            else if (tokens[i].text == "]" && --depth == 0)
                break;
        }
        ++i;
    }
    return i;
}

// The pragmas whose state the copy saves before the file and restores after
// it. The file may not pop what it did not push (that would undo an earlier
// file's state), and must pop what it pushes where the restore would
// otherwise take its push; the copy's packing push is labelled, and its pop
// of that label unwinds any pushes of the file's with it.
struct PragmaStack {
    const char* push;
    const char* pop;
    bool pushMustBePopped;
    const char* save;     // written before the file, or nothing
    const char* restore;  // written after it
};

constexpr PragmaStack kPragmaStacks[] = {
    {"pack(push", "pack(pop", false, "#pragma pack(push, calyx_test_file)", "#pragma pack(pop, calyx_test_file)"},
    {"GCC diagnostic push", "GCC diagnostic pop", true, "#pragma GCC diagnostic push",
     "#pragma GCC diagnostic pop"},
    // Only GCC has optimisation options; clang would warn of an unknown pragma.
    {"GCC push_options", "GCC pop_options", true, "#ifndef __clang__\n#pragma GCC push_options\n#endif",
     "#ifndef __clang__\n#pragma GCC pop_options\n#endif"},
    {"GCC visibility push", "GCC visibility pop", true, nullptr, nullptr},
    {"push_macro", "pop_macro", true, nullptr, nullptr},
};

// Pragmas that change nothing a later file sees, or whose state the copy
// restores whatever the file did.
constexpr const char* kPragmasKeptApart[] = {
    "once", "message", "GCC warning", "GCC error", "pack", "GCC diagnostic", "GCC optimize", "GCC target",
};

// A pragma's words with blanks only where two words meet: "pack ( push, 1 )"
// reads "pack(push,1)".
std::string normalizedWords(std::string_view words) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == ' ' &&
            !(i > 0 && isWordChar(words[i - 1]) && i + 1 < words.size() && isWordChar(words[i + 1])))
            continue;
        out.push_back(words[i]);
    }
    return out;
}

bool startsWithWords(std::string_view words, std::string_view prefix) {
    return words.starts_with(prefix) && (words.size() == prefix.size() || !isWordChar(words[prefix.size()]));
}

void checkPragmas(const std::vector<Directive>& directives, std::vector<IsolationProblem>& problems) {
    int depth[std::size(kPragmaStacks)] = {};
    int opened[std::size(kPragmaStacks)] = {};
    for (const Directive& directive : directives) {
        if (directive.mentionsPragmaOperator)
            problems.push_back({directive.line,
                                "`_Pragma` in a directive: the build cannot tell what state it changes for the "
                                "folder's next test files. Write it as a #pragma line."});
        if (directive.name != "pragma")
            continue;
        const std::string words = normalizedWords(directive.words);
        bool known = false;
        for (size_t k = 0; k < std::size(kPragmaStacks); ++k) {
            if (startsWithWords(words, kPragmaStacks[k].push)) {
                if (depth[k]++ == 0)
                    opened[k] = directive.line;
                known = true;
            } else if (startsWithWords(words, kPragmaStacks[k].pop)) {
                if (depth[k]-- == 0) {
                    problems.push_back({directive.line, "`#pragma " + std::string(kPragmaStacks[k].pop) +
                                                            "` without a push of this file's: it would undo "
                                                            "state of the folder's earlier test files"});
                    depth[k] = 0;
                }
                known = true;
            }
        }
        for (const char* kept : kPragmasKeptApart)
            known |= startsWithWords(words, kept);
        if (!known)
            problems.push_back({directive.line, "`#pragma " + std::string(words) +
                                                    "`: the build cannot keep its effect from the folder's "
                                                    "next test files"});
    }
    for (size_t k = 0; k < std::size(kPragmaStacks); ++k) {
        if (depth[k] > 0 && kPragmaStacks[k].pushMustBePopped)
            problems.push_back({opened[k], "`#pragma " + std::string(kPragmaStacks[k].push) +
                                               "` not popped before the end of the file: its state would "
                                               "reach the folder's next test files"});
    }
}

}  // namespace

IsolatedTestFile isolateTestFile(std::string_view text, std::string_view fileNamespace,
                                 const std::function<std::string(std::string_view)>& besideSource) {
    Scanner scanner(text);
    scanner.run();
    const std::vector<Token>& tokens = scanner.tokens;

    IsolatedTestFile result;
    std::map<size_t, std::pair<size_t, std::string>> edits;  // offset -> (length replaced, new text)

    // Outside the anonymous namespaces only named namespaces may open and
    // close; everything within an anonymous one is the file's own. An
    // anonymous namespace becomes `<file's namespace> { namespace {`: apart
    // from the other files' and still internal, so that an unused helper
    // is still reported.
    std::vector<std::string_view> named;
    int innerDepth = 0;  // braces open within an anonymous namespace, itself included
    bool anonymousSeen = false;
    for (size_t i = 0; i < tokens.size();) {
        const Token& token = tokens[i];
        if (token.text == "_Pragma")
            result.problems.push_back({token.line,
                                       "`_Pragma`: the build cannot tell what state it changes for the folder's "
                                       "next test files. Write it as a #pragma line."});
        if (innerDepth > 0) {
            if (token.text == "{")
                ++innerDepth;
            else if (token.text == "}" && --innerDepth == 0)
                edits[token.end] = {0, " }"};
            ++i;
            continue;
        }
        const size_t afterAttributes = token.text == "namespace" ? skipAttributes(tokens, i + 1) : i + 1;
        if (token.text == "namespace" && afterAttributes < tokens.size() && tokens[afterAttributes].text == "{") {
            edits[token.end] = {0, " " + std::string(fileNamespace) + " { namespace"};
            anonymousSeen = true;
            innerDepth = 1;
            i = afterAttributes + 1;
            continue;
        }
        if (token.text == "namespace") {
            // namespace a::b::c {
            size_t j = i + 1;
            std::vector<std::string_view> names;
            while (j < tokens.size() && tokens[j].word) {
                names.push_back(tokens[j].text);
                if (j + 1 < tokens.size() && tokens[j + 1].text == "::")
                    j += 2;
                else
                    break;
            }
            if (!names.empty() && j + 1 < tokens.size() && tokens[j + 1].text == "{") {
                // One closing brace closes the whole `a::b::c`.
                const char* first = names.front().data();
                named.emplace_back(first, static_cast<size_t>(names.back().data() + names.back().size() - first));
                i = j + 2;
                continue;
            }
        }
        if (token.text == "}") {
            if (named.empty())
                result.problems.push_back(
                    {token.line, "a `}` that closes nothing: the file's braces do not balance"});
            else
                named.pop_back();
            ++i;
            continue;
        }
        if (token.text == ";") {
            ++i;
            continue;
        }
        result.problems.push_back({token.line, describe(token, named)});
        i = std::max(i + 1, skipDeclaration(tokens, i));
    }
    if (innerDepth > 0 || !named.empty())
        result.problems.push_back({tokens.empty() ? 1 : tokens.back().line,
                                   "the file ends inside a namespace or block: its braces do not balance"});
    if (!anonymousSeen)
        result.problems.push_back({1,
                                   "a test file keeps its helpers and tests in an anonymous namespace "
                                   "(`namespace {`), which the test build names after the file: none found"});

    // Every macro the file #defines or #undefs, wherever (under `#if 0` too),
    // is saved before the file and restored after it.
    std::set<std::string_view> macros;
    for (const Directive& directive : scanner.directives) {
        if ((directive.name == "define" || directive.name == "undef") && !directive.argument.empty()) {
            macros.insert(directive.argument);
        } else if (directive.name == "include" && !directive.argument.empty()) {
            const std::string beside = besideSource(directive.argument);
            if (!beside.empty())
                edits[directive.argumentOffset] = {directive.argument.size(), beside};
        }
    }
    checkPragmas(scanner.directives, result.problems);
    for (const std::string_view macro : macros) {
        result.before += "#pragma push_macro(\"" + std::string(macro) + "\")\n";
        result.after.insert(0, "#pragma pop_macro(\"" + std::string(macro) + "\")\n");
    }
    for (const PragmaStack& stack : kPragmaStacks) {
        if (stack.save) {
            result.before += std::string(stack.save) + "\n";
            result.after.insert(0, std::string(stack.restore) + "\n");
        }
    }
    std::stable_sort(result.problems.begin(), result.problems.end(),
                     [](const IsolationProblem& a, const IsolationProblem& b) { return a.line < b.line; });

    result.text.reserve(text.size() + 64);
    size_t copied = 0;
    for (const auto& [offset, edit] : edits) {
        result.text.append(text.substr(copied, offset - copied));
        result.text.append(edit.second);
        copied = offset + edit.first;
    }
    result.text.append(text.substr(copied));
    return result;
}

}  // namespace calyx::testing
