// Finds the words of a list of sensitive words in a text, and masks them. Characters are UTF-16 code units,
// compared exactly. A match prefers the longer word, looking one character ahead, and matches never overlap.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The word list and its tree of characters.
class WordsLibrary {
public:
    struct ItemTree {
        char16_t Item = 0;
        bool IsEnd = false;
        std::vector<std::unique_ptr<ItemTree>> Child;

        const ItemTree* find(char16_t item) const;
    };

    /// Empty words are skipped.
    explicit WordsLibrary(std::vector<std::u16string> words);
    virtual ~WordsLibrary() = default;

    const ItemTree* tree() const { return Library.get(); }

protected:
    WordsLibrary() = default;
    /// A derived library fills `Words` here, and then calls `Init`.
    virtual void LoadWords() {}
    void Init();

    std::vector<std::u16string> Words;

private:
    static void AddChildTree(ItemTree& node, std::u16string_view word);
    static std::unique_ptr<ItemTree> CreateSingleTree(std::u16string_view word);

    std::unique_ptr<ItemTree> Library;
};

class ContentCheck {
public:
    ContentCheck() = default;
    /// Throws std::invalid_argument when the library has no tree.
    explicit ContentCheck(const WordsLibrary& library);
    ContentCheck(const WordsLibrary& library, std::optional<std::u16string> text);

    /// Each matched position with its character, in order. Throws std::logic_error without a library.
    std::map<int, char16_t> WordsCheck(std::u16string_view text) const;
    std::u16string SensitiveWordsReplace(std::u16string_view text, char16_t newChar) const;
    std::u16string SensitiveWordsReplace(char16_t newChar) const;
    /// The runs of matched characters, each once; nothing when nothing matched.
    std::optional<std::vector<std::u16string>> FindSensitiveWords(std::u16string_view text) const;
    std::optional<std::vector<std::u16string>> FindSensitiveWords() const;

    static std::u16string SensitiveWordsReplace(const WordsLibrary& library, std::u16string_view text,
                                                char16_t newChar);
    static std::optional<std::vector<std::u16string>> FindSensitiveWords(const WordsLibrary& library,
                                                                         std::u16string_view text);

private:
    const std::u16string& checkedText() const;

    std::optional<std::u16string> Text;
    const WordsLibrary::ItemTree* Library = nullptr;
};

/// The text with every character of each sensitive word of the game's list replaced by "*".
std::string maskSensitiveWords(std::string_view utf8);
