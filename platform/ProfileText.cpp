#include "platform/ProfileText.h"

#include <algorithm>

namespace {
constexpr size_t npos = std::string_view::npos;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The reader trims blanks off the end of a name and ignores ASCII case.
bool SameName(std::string_view text, size_t begin, size_t end, std::string_view name)
{
    while (end > begin && IsSpace(text[end - 1])) --end;
    return end - begin == name.size()
        && std::equal(name.begin(), name.end(), text.begin() + std::ptrdiff_t(begin),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

struct Place {
    size_t valueBegin = npos, valueEnd = npos; // the key's last value
    size_t sectionEnd = npos;                  // the end of the section's last line
    size_t append = npos;                      // where a new section goes
};

// Walks the text as the reader does, which is not strictly line by line: a
// "[" followed by blank lines takes its name from the next non-blank line, and
// a "[" without "]" puts the keys after it into a section no name can match.
Place Find(std::string_view text, std::string_view section, std::string_view key)
{
    const size_t end = std::min(text.find('\0'), text.size()); // the reader stops at a zero byte
    size_t p = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    const auto toLineEnd = [&] {
        while (p < end && !IsLineBreak(text[p])) ++p;
    };
    Place place;
    place.append = end;
    bool inSection = section.empty(); // keys before any section header
    while (p < end) {
        while (p < end && IsSpace(text[p])) ++p;
        if (p == end) break;
        if (text[p] == ';' || text[p] == '#') {
            toLineEnd();
            continue;
        }
        if (text[p] == '[') {
            const size_t bracket = p++;
            while (p < end && IsSpace(text[p])) ++p;
            const size_t name = p;
            while (p < end && text[p] != ']' && !IsLineBreak(text[p])) ++p;
            if (p == end) place.append = bracket; // a new section must not follow an open "["
            if (p == end || text[p] != ']') {
                inSection = false;
                continue;
            }
            inSection = SameName(text, name, p, section);
            toLineEnd();
            if (inSection) place.sectionEnd = p;
            continue;
        }
        const size_t keyBegin = p;
        while (p < end && text[p] != '=' && !IsLineBreak(text[p])) ++p;
        if (p == end || text[p] != '=') continue; // no "=": not a key
        if (p == keyBegin) { // no name before "="
            toLineEnd();
            continue;
        }
        const bool isKey = inSection && SameName(text, keyBegin, p, key);
        ++p;
        while (p < end && (text[p] == ' ' || text[p] == '\t')) ++p;
        const size_t valueBegin = p;
        toLineEnd();
        if (!inSection) continue;
        place.sectionEnd = p;
        if (isKey) {
            place.valueBegin = valueBegin;
            place.valueEnd = p;
            while (place.valueEnd > valueBegin && IsSpace(text[place.valueEnd - 1])) --place.valueEnd;
        }
    }
    return place;
}
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value)
{
    const Place place = Find(text, section, key);
    std::string result(text);
    if (place.valueBegin != npos) return result.replace(place.valueBegin, place.valueEnd - place.valueBegin, value);

    // New lines end like the file's first line.
    const size_t lf = text.find('\n');
    const std::string newline = lf != npos && lf > 0 && text[lf - 1] == '\r' ? "\r\n" : "\n";
    std::string line = newline;
    line.append(key).append("=").append(value);
    if (place.sectionEnd != npos) return result.insert(place.sectionEnd, line);
    std::string block;
    const bool atEnd = place.append == std::min(text.find('\0'), text.size());
    if (atEnd && place.append > 0 && !IsLineBreak(text[place.append - 1])) block = newline;
    block.append("[").append(section).append("]").append(line).append(newline);
    return result.insert(place.append, block);
}

std::string RemoveProfileSection(std::string_view text, std::string_view section)
{
    std::string result;
    bool inSection = false;
    for (size_t p = 0; p < text.size();) {
        size_t end = text.find('\n', p);
        end = end == npos ? text.size() : end + 1;
        const std::string_view line = text.substr(p, end - p);
        size_t first = 0;
        while (first < line.size() && IsSpace(line[first])) ++first;
        if (first < line.size() && line[first] == '[') {
            const size_t close = line.find(']', first);
            if (close != npos) {
                size_t name = first + 1;
                while (name < close && IsSpace(line[name])) ++name;
                inSection = SameName(line, name, close, section);
            }
        }
        if (!inSection) result.append(line);
        p = end;
    }
    return result;
}
