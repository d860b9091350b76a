/*
 * Finds listed words in UTF-16 text and masks or collects them. `WordsLibrary` turns the list into
 * a tree with one code unit per node, where words with the same beginning share nodes and `IsEnd`
 * marks a complete word. `ContentCheck` walks that tree in `WordsCheck`, and its replacing and
 * finding methods work from the positions found there. It only points into the library's tree, so
 * the library must outlive it. `maskSensitiveWords` wraps this for UTF-8 and keeps the tree
 * between calls.
 */
#include "services/words/content_check.h"

#include <algorithm>
#include <stdexcept>

#include "base/unicode.h"
#include "state/text/word_filter.h"

const WordsLibrary::ItemTree* WordsLibrary::ItemTree::find(char16_t item) const {
    const auto child = std::ranges::find(Child, item, [](const auto& node) { return node->Item; });
    return child == Child.end() ? nullptr : child->get();
}

WordsLibrary::WordsLibrary(std::vector<std::u16string> words) : Words(std::move(words)) { Init(); }

void WordsLibrary::Init() {
    Library = std::make_unique<ItemTree>();
    for (const std::u16string& word : Words) {
        // An empty word has no first unit to file it under, and both branches below rely on one.
        if (word.empty()) continue;
        const auto top =
            std::ranges::find(Library->Child, word[0], [](const auto& node) { return node->Item; });
        if (top != Library->Child.end()) AddChildTree(**top, word);
        else Library->Child.push_back(CreateSingleTree(word));
    }
}

// `node` already stands for the first unit of the word, so the walk starts at the second. Existing
// nodes are reused and missing ones added: "abc" after "abd" adds only the "c". A repeated word
// adds nothing.
void WordsLibrary::AddChildTree(ItemTree& node, std::u16string_view word) {
    ItemTree* current = &node;
    for (const char16_t item : word.substr(1)) {
        auto child = std::ranges::find(current->Child, item, [](const auto& next) { return next->Item; });
        if (child == current->Child.end()) {
            current->Child.push_back(std::make_unique<ItemTree>(ItemTree{.Item = item}));
            // The append may have moved the vector's storage, so the iterator is taken anew.
            child = std::prev(current->Child.end());
        }
        current = child->get();
    }
    // The node may already have children, as when "ab" comes after "abc". For a word of one unit
    // it is `node` itself.
    current->IsEnd = true;
}

// Needs a word that is not empty, which `Init` ensures.
std::unique_ptr<WordsLibrary::ItemTree> WordsLibrary::CreateSingleTree(std::u16string_view word) {
    auto first = std::make_unique<ItemTree>(ItemTree{.Item = word[0]});
    ItemTree* last = first.get();
    for (const char16_t item : word.substr(1)) {
        last->Child.push_back(std::make_unique<ItemTree>(ItemTree{.Item = item}));
        last = last->Child.back().get();
    }
    last->IsEnd = true;
    return first;
}

ContentCheck::ContentCheck(const WordsLibrary& library) : Library(library.tree()) {
    if (!Library) throw std::invalid_argument("word library not initialised");
}

// A missing text is refused, but an empty one is valid and simply has no hits.
ContentCheck::ContentCheck(const WordsLibrary& library, std::optional<std::u16string> text)
    : ContentCheck(library) {
    if (!text) throw std::invalid_argument("检测文本不能为null");
    Text = std::move(text);
}

// Maps the position of each code unit in a hit to that unit, in ascending order. With the words
// "ab" and "abc", the text "xabcd" fails at 0, passes over "ab" at 1 because a "c" follows, and
// records positions 1 to 3. The search resumes at 4, behind the hit, so hits do not overlap.
std::map<int, char16_t> ContentCheck::WordsCheck(std::u16string_view text) const {
    if (!Library) throw std::logic_error("未设置敏感词库 词树");
    std::map<int, char16_t> found;
    const int length = static_cast<int>(text.size());
    for (int start = 0; start < length;) {
        const WordsLibrary::ItemTree* node = Library;
        for (int at = start;; ++at) {
            if (at >= length) return found;  // the text ends inside a word
            const WordsLibrary::ItemTree* next = node->find(text[at]);
            if (!next) {
                ++start;
                break;
            }
            node = next;
            if (!node->IsEnd) continue;
            if (!node->Child.empty() && at + 1 < length && node->find(text[at + 1])) continue;  // the longer
            for (int position = start; position <= at; ++position) found[position] = text[position];
            start = at + 1;
            break;
        }
    }
    return found;
}

// Each unit found is replaced by one `newChar`, so the length stays the same: "xabcd" with the
// word "abc" becomes "x***d" for '*'.
std::u16string ContentCheck::SensitiveWordsReplace(std::u16string_view text, char16_t newChar) const {
    std::u16string replaced(text);
    for (const auto& [position, item] : WordsCheck(text)) replaced[position] = newChar;
    return replaced;
}

std::u16string ContentCheck::SensitiveWordsReplace(char16_t newChar) const {
    return SensitiveWordsReplace(checkedText(), newChar);
}

// Joins consecutive positions into one entry, so hits that touch come out together. Entries stand
// in the order of their first appearance, without repeats.
std::optional<std::vector<std::u16string>> ContentCheck::FindSensitiveWords(std::u16string_view text) const {
    std::vector<std::u16string> words;
    std::u16string run;
    // With -2, position 0 does not count as following on and begins a run of its own.
    int previous = -2;
    const auto endRun = [&] {
        if (!run.empty() && std::ranges::find(words, run) == words.end()) words.push_back(run);
        run.clear();
    };
    for (const auto& [position, item] : WordsCheck(text)) {
        if (position != previous + 1) endRun();
        run += item;
        previous = position;
    }
    // The loop closes a run only when a later one begins, so the last is closed here.
    endRun();
    if (words.empty()) return std::nullopt;
    return words;
}

std::optional<std::vector<std::u16string>> ContentCheck::FindSensitiveWords() const {
    return FindSensitiveWords(checkedText());
}

std::u16string ContentCheck::SensitiveWordsReplace(const WordsLibrary& library, std::u16string_view text,
                                                   char16_t newChar) {
    return ContentCheck(library).SensitiveWordsReplace(text, newChar);
}

std::optional<std::vector<std::u16string>> ContentCheck::FindSensitiveWords(const WordsLibrary& library,
                                                                            std::u16string_view text) {
    return ContentCheck(library, std::u16string(text)).FindSensitiveWords();
}

// Only the constructor with a text sets `Text`; the overloads that take no text throw after the
// other one.
const std::u16string& ContentCheck::checkedText() const {
    if (!Text) throw std::logic_error("未设置检测文本");
    return *Text;
}

std::string maskSensitiveWords(std::string_view utf8) {
    static std::vector<std::string> builtFrom;
    static std::optional<WordsLibrary> library;
    // The tree is rebuilt only when the word list has changed. The test for a library is needed
    // too, since an empty list equals the initial `builtFrom`. These statics have no lock, so
    // calls must not overlap between threads.
    if (!library || builtFrom != Datacenter::invalidWords()) {
        builtFrom = Datacenter::invalidWords();
        std::vector<std::u16string> words;
        words.reserve(builtFrom.size());
        for (const std::string& word : builtFrom) words.push_back(Unicode::toUtf16(word));
        library.emplace(std::move(words));
    }
    return Unicode::toUtf8(ContentCheck(*library).SensitiveWordsReplace(Unicode::toUtf16(utf8), u'*'));
}
