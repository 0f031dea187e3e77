#include "platform/ProfileText.h"

#include <algorithm>

namespace {
constexpr size_t npos = std::string_view::npos;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// One thing the reader finds: a section header, a "[" that opens no header
// (the keys after it belong to no section a name can match), or a key.
struct Entry {
    enum Kind { Header, OpenHeader, Key } kind;
    size_t lineBegin;                   // the start of the line its first character stands on
    size_t end;                         // the end of its last line: a line break or where reading stops
    std::string_view name;              // header or key name, trimmed as the reader trims it
    size_t valueBegin = 0, valueEnd = 0; // a key's value, trimmed
};

// Walks the text step for step as the reader's parser does; it is not strictly
// line by line: a "[" followed by blank lines takes its name from the next
// line that is not blank.
class Lexer {
public:
    explicit Lexer(std::string_view text)
        : text(text), start(text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0),
          stop(std::min(text.find('\0', start), text.size())), p(start)
    {
    }
    size_t Start() const { return start; }
    size_t Stop() const { return stop; }

    bool Next(Entry& e)
    {
        while (p < stop) {
            while (p < stop && IsSpace(text[p])) ++p;
            if (p == stop) break;
            const size_t lineBegin = LineBegin(p);
            if (text[p] == ';' || text[p] == '#') {
                ToLineEnd();
                continue;
            }
            if (text[p] == '[') {
                ++p;
                while (p < stop && IsSpace(text[p])) ++p;
                const size_t name = p;
                while (p < stop && text[p] != ']' && !IsLineBreak(text[p])) ++p;
                if (p == stop || text[p] != ']') {
                    e = {Entry::OpenHeader, lineBegin, p, {}};
                    return true;
                }
                e = {Entry::Header, lineBegin, 0, Trimmed(name, p)};
                ToLineEnd();
                e.end = p;
                return true;
            }
            const size_t key = p;
            while (p < stop && text[p] != '=' && !IsLineBreak(text[p])) ++p;
            if (p == stop || text[p] != '=') continue; // no "=": not a key
            if (p == key) {                            // no name before "="
                ToLineEnd();
                continue;
            }
            e = {Entry::Key, lineBegin, 0, Trimmed(key, p)};
            ++p;
            while (p < stop && IsBlank(text[p])) ++p;
            e.valueBegin = p;
            ToLineEnd();
            e.end = p;
            e.valueEnd = e.valueBegin + Trimmed(e.valueBegin, p).size();
            return true;
        }
        return false;
    }

private:
    std::string_view text;
    size_t start, stop, p;

    void ToLineEnd()
    {
        while (p < stop && !IsLineBreak(text[p])) ++p;
    }
    std::string_view Trimmed(size_t begin, size_t end) const
    {
        while (end > begin && IsSpace(text[end - 1])) --end;
        return text.substr(begin, end - begin);
    }
    size_t LineBegin(size_t at) const
    {
        while (at > start && !IsLineBreak(text[at - 1])) --at;
        return at;
    }
};

bool HasNoneOf(std::string_view s, std::string_view bad)
{
    return s.find_first_of(bad) == npos;
}

bool NoBlankAtEnds(std::string_view s)
{
    return s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back()));
}

const std::string_view kLineOrZero("\r\n\0", 3);

// The line break of the file's first line; LF in a file without one.
std::string_view NewLine(std::string_view text)
{
    const size_t at = text.find_first_of("\r\n");
    if (at == npos || text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}
}

bool IsProfileSection(std::string_view name)
{
    return !name.empty() && HasNoneOf(name, kLineOrZero) && HasNoneOf(name, "]") && NoBlankAtEnds(name);
}

bool IsProfileKey(std::string_view name)
{
    return !name.empty() && HasNoneOf(name, kLineOrZero) && HasNoneOf(name, "=") && NoBlankAtEnds(name)
        && name.front() != '[' && name.front() != ';' && name.front() != '#';
}

bool IsProfileValue(std::string_view value)
{
    return HasNoneOf(value, kLineOrZero) && NoBlankAtEnds(value);
}

bool SetProfileValue(std::string& text, std::string_view section, std::string_view key, std::string_view value)
{
    if (!IsProfileSection(section) || !IsProfileKey(key) || !IsProfileValue(value)) return false;
    Lexer lexer(text);
    size_t valueBegin = npos, valueEnd = npos; // the key's last value
    size_t sectionEnd = npos;                  // the end of the section's last line
    size_t append = lexer.Stop();              // where a new section goes
    bool inSection = false;
    for (Entry e; lexer.Next(e);) {
        if (e.kind == Entry::Key) {
            if (!inSection) continue;
            sectionEnd = e.end;
            if (SameName(e.name, key)) {
                valueBegin = e.valueBegin;
                valueEnd = e.valueEnd;
            }
            continue;
        }
        inSection = e.kind == Entry::Header && SameName(e.name, section);
        if (inSection) sectionEnd = e.end;
        // A "[" left open at the end would take a new header for its name.
        if (e.kind == Entry::OpenHeader && e.end == lexer.Stop()) append = e.lineBegin;
    }
    if (valueBegin != npos) {
        text.replace(valueBegin, valueEnd - valueBegin, value);
        return true;
    }
    const std::string_view newline = NewLine(text);
    std::string line(newline);
    line.append(key).append("=").append(value);
    if (sectionEnd != npos) {
        text.insert(sectionEnd, line);
        return true;
    }
    const bool openLine = append > lexer.Start() && !IsLineBreak(text[append - 1]);
    std::string block = openLine ? std::string(newline) : std::string();
    block += '[';
    block += section;
    block += ']';
    block += line;
    block += newline;
    text.insert(append, block);
    return true;
}

std::string RemoveProfileSection(std::string_view text, std::string_view section)
{
    if (!IsProfileSection(section)) return std::string(text);
    Lexer lexer(text);
    std::string result;
    size_t kept = 0;          // the start of what is not yet copied
    bool removing = false;
    for (Entry e; lexer.Next(e);) {
        if (e.kind == Entry::Key) continue;
        if (removing) kept = e.lineBegin;
        removing = e.kind == Entry::Header && SameName(e.name, section);
        if (removing) result.append(text.substr(kept, e.lineBegin - kept));
    }
    if (removing) kept = lexer.Stop();
    result.append(text.substr(kept));
    return result;
}
