#include "frame/UnicodeToKruti.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text/TextLayout.h"

namespace {

using Codes = std::u32string;

constexpr char32_t kVirama = U'\u094D';
constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kRa = U'\u0930';
constexpr char32_t kReph = U'\uE000';     // stands for the reph until it is written as 'Z'
constexpr char32_t kRaBelow = U'\uE001';  // a ra joined under a consonant, written as 'z'

struct Pair {
    std::u32string_view unicode;
    std::u32string_view kruti;
};

// The published mapping, longest sequences first where one begins another.
constexpr std::array kMapping = std::to_array<Pair>({
    // Conjuncts with forms of their own.
    {U"\u0915\u094D\u0937", U"{k"},
    {U"\u0924\u094D\u0930", U"=k"},
    {U"\u091C\u094D\u091E", U"K"},
    {U"\u0936\u094D\u0930", U"J"},
    {U"\u0926\u094D\u0927", U")"},
    {U"\u0926\u094D\u092F", U"|"},
    {U"\u0926\u094D\u0935", U"}"},
    {U"\u0939\u094D\u092E", U"á"},
    {U"\u0939\u094D\u0928", U"à"},
    {U"\u091F\u094D\u091F", U"ê"},
    {U"\u0924\u094D\u0924", U"Ù"},
    {U"\u0915\u094D\u0924", U"Dr"},
    // Nukta letters.
    {U"\u0921\u093C", U"M+"},
    {U"\u0922\u093C", U"<+"},
    {U"\u092B\u093C", U"Q+"},
    {U"\u091C\u093C", U"t+"},
    {U"\u0958", U"d+"},
    {U"\u095B", U"t+"},
    {U"\u095C", U"M+"},
    {U"\u095D", U"<+"},
    {U"\u095E", U"Q+"},
    // Half forms: a consonant with its virama.
    {U"\u0915\u094D", U"D"},
    {U"\u0916\u094D", U"["},
    {U"\u0917\u094D", U"X"},
    {U"\u0918\u094D", U"?"},
    {U"\u091A\u094D", U"P"},
    {U"\u091C\u094D", U"T"},
    {U"\u091D\u094D", U"\u00B4"},
    {U"\u0923\u094D", U"."},
    {U"\u0924\u094D", U"R"},
    {U"\u0925\u094D", U"F"},
    {U"\u0927\u094D", U"/"},
    {U"\u0928\u094D", U"U"},
    {U"\u092A\u094D", U"I"},
    {U"\u092C\u094D", U"C"},
    {U"\u092D\u094D", U"H"},
    {U"\u092E\u094D", U"E"},
    {U"\u092F\u094D", U"\u00B8"},
    {U"\u0932\u094D", U"Y"},
    {U"\u0935\u094D", U"O"},
    {U"\u0936\u094D", U"'"},
    {U"\u0937\u094D", U"\""},
    {U"\u0938\u094D", U"L"},
    // Vowels.
    {U"\u0906", U"vk"},
    {U"\u0905", U"v"},
    {U"\u0908", U"bZ"},
    {U"\u0907", U"b"},
    {U"\u0909", U"m"},
    {U"\u090A", U"\u00C5"},
    {U"\u090B", U"_"},
    {U"\u0910", U",s"},
    {U"\u090F", U","},
    {U"\u0913", U"vks"},
    {U"\u0914", U"vkS"},
    // Consonants.
    {U"\u0915", U"d"},
    {U"\u0916", U"[k"},
    {U"\u0917", U"x"},
    {U"\u0918", U"?k"},
    {U"\u0919", U"\u00B3"},
    {U"\u091A", U"p"},
    {U"\u091B", U"N"},
    {U"\u091C", U"t"},
    {U"\u091D", U">"},
    {U"\u091E", U"\u00A5"},
    {U"\u091F", U"V"},
    {U"\u0920", U"B"},
    {U"\u0921", U"M"},
    {U"\u0922", U"<"},
    {U"\u0923", U".k"},
    {U"\u0924", U"r"},
    {U"\u0925", U"Fk"},
    {U"\u0926", U"n"},
    {U"\u0927", U"/k"},
    {U"\u0928", U"u"},
    {U"\u092A", U"i"},
    {U"\u092B", U"Q"},
    {U"\u092C", U"c"},
    {U"\u092D", U"Hk"},
    {U"\u092E", U"e"},
    {U"\u092F", U";"},
    {U"\u0930", U"j"},
    {U"\u0932", U"y"},
    {U"\u0935", U"o"},
    {U"\u0936", U"'k"},
    {U"\u0937", U"\"k"},
    {U"\u0938", U"l"},
    {U"\u0939", U"g"},
    // Vowel signs and marks.
    {U"\u094B", U"ks"},
    {U"\u094C", U"kS"},
    {U"\u093E", U"k"},
    {U"\u093F", U"f"},
    {U"\u0940", U"h"},
    {U"\u0941", U"q"},
    {U"\u0942", U"w"},
    {U"\u0943", U"`"},
    {U"\u0947", U"s"},
    {U"\u0948", U"S"},
    {U"\u0902", U"a"},
    {U"\u0901", U"\u00A1"},
    {U"\u0903", U"%"},
    {U"\u094D", U"~"},
    {U"\u093C", U"+"},
    {U"\u0964", U"A"},
    {U"\u0965", U"AA"},
    // Digits.
    {U"\u0966", U"0"},
    {U"\u0967", U"1"},
    {U"\u0968", U"2"},
    {U"\u0969", U"3"},
    {U"\u096A", U"4"},
    {U"\u096B", U"5"},
    {U"\u096C", U"6"},
    {U"\u096D", U"7"},
    {U"\u096E", U"8"},
    {U"\u096F", U"9"},
    {std::u32string_view{&kReph, 1}, U"Z"},
    {std::u32string_view{&kRaBelow, 1}, U"z"},
});

bool IsConsonant(char32_t c) { return (c >= U'\u0915' && c <= U'\u0939') || (c >= U'\u0958' && c <= U'\u095F'); }
bool IsNukta(char32_t c) { return c == U'\u093C'; }
/// A vowel sign of the syllable before it, after which a reph is written; the nasal marks come after the reph.
bool IsSyllableSign(char32_t c) { return (c >= U'\u093E' && c <= U'\u094C') || IsNukta(c); }

/// The start of the consonant cluster that ends just before `end`: consonants joined by viramas.
std::size_t ClusterStart(const Codes& text, std::size_t end) {
    std::size_t start = end;
    while (start > 0) {
        std::size_t at = start - 1;
        if (IsNukta(text[at]) && at > 0) --at;
        if (!IsConsonant(text[at])) break;
        start = at;
        if (start >= 2 && text[start - 1] == kVirama && IsConsonant(text[start - 2])) {
            --start;  // over the virama; the loop takes the consonant
            continue;
        }
        break;
    }
    return start;
}

/// The short i sign is written before the cluster it follows.
void MoveShortI(Codes& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != kShortI) continue;
        const std::size_t start = ClusterStart(text, at);
        text.erase(at, 1);
        text.insert(start, 1, kShortI);
    }
}

/// A ra with a virama before a consonant is a reph, written after the syllable that follows it.
void MoveReph(Codes& text) {
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (text[at] != kRa || text[at + 1] != kVirama) continue;
        if (at > 0 && text[at - 1] == kVirama) continue;  // a ra inside a cluster
        std::size_t end = at + 2;
        if (end < text.size() && text[end] == kShortI) ++end;  // moved before the cluster already
        if (end >= text.size() || !IsConsonant(text[end])) continue;
        ++end;
        while (end + 1 < text.size() && text[end] == kVirama && IsConsonant(text[end + 1])) end += 2;
        while (end < text.size() && IsSyllableSign(text[end])) ++end;
        text.insert(end, 1, kReph);
        text.erase(at, 2);
        at = end - 2;
    }
}

/// A consonant with a virama and a ra takes the ra as a stroke below, but for the two with forms of their own.
void JoinRaBelow(Codes& text) {
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        if (text[at] != kVirama || text[at + 1] != kRa || !IsConsonant(text[at - 1])) continue;
        if (text[at - 1] == U'\u0924' || text[at - 1] == U'\u0936') continue;
        text.replace(at, 2, 1, kRaBelow);
    }
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

namespace UnicodeToKruti {

std::string Convert(std::string_view utf8) {
    const std::vector<char32_t> decoded = DecodeUtf8(utf8);
    Codes text(decoded.begin(), decoded.end());
    MoveShortI(text);
    MoveReph(text);
    JoinRaBelow(text);
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Pair* best = nullptr;
        for (const Pair& pair : kMapping) {
            if (pair.unicode.size() > text.size() - at) continue;
            if (std::u32string_view{text}.substr(at, pair.unicode.size()) != pair.unicode) continue;
            if (!best || pair.unicode.size() > best->unicode.size()) best = &pair;
        }
        if (best) {
            for (char32_t c : best->kruti) AppendUtf8(out, c);
            at += best->unicode.size();
        } else {
            AppendUtf8(out, text[at]);
            ++at;
        }
    }
    return out;
}

}  // namespace UnicodeToKruti
