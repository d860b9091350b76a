// Writing values as the text that json.h describes.
#include "script/runtime/builtins/json.h"
#include "script/runtime/interop/host_object.h"
#include "script/runtime/interop/host_type.h"
#include "script/runtime/values/array.h"
#include "script/runtime/values/conversions.h"

namespace script {
namespace {

// Writes a value into one growing string by recursion. The kind of a value decides its form, and
// members and elements share one path that applies the handler, writes the result one level deeper
// and adds a comma, which the closing bracket then removes if it is the last. A host object is
// opened up only at the top. Each conversion uses a writer of its own, whose text is moved out
// once at the end.
bool contains(std::u16string_view text, char16_t c) { return text.find(c) != text.npos; }

class JsonWriter {
public:
    explicit JsonWriter(const JsonHandler& handler) : m_handler(handler) {}

    std::u16string take() { return std::move(m_text); }

    void writeValue(const Value& value, int depth) {
        if (value.isNull() || value.isBoolean()) m_text += ConvertToString(value).text();
        else if (IsPrimitiveString(value) || value.isHost()) writeText(hostTextValue(value).text());
        else if (const ArrayObject* array = asArray(value)) writeArray(*array, depth);
        else if (auto* object = value.as<ObjectValue>()) writeObject(*object, depth);
        else appendHostText(m_text, value);
        // Runs after every nested value too, so the length is checked while the text grows, not
        // just at the end.
        checkTextLength(m_text.size());
    }

    void writeHostObject(HostObject& object, bool withProperties) {
        m_text += u'{';
        if (const auto* dictionary = dynamic_cast<const HostDictionary*>(&object)) {
            for (const Name& key : dictionary->entries.names())
                writeMember(key, Value(*dictionary->entries.find(key)), 0);
        }
        // Goes from the object's own type up through its bases, so inherited properties come last.
        for (HostTypeRef type = object.type(); type && withProperties; type = type->base) {
            for (const HostProperty& property : type->properties) {
                if (!property.isField) writeMember(property.name, property.get(object), 0);
            }
        }
        close(u'}');
    }

private:
    void writeArray(const ArrayObject& array, int depth) {
        // Depth grows by one per level, so a value that contains itself ends here instead of
        // recursing forever.
        checkNesting(depth);
        m_text += u'[';
        // The empty key tells the handler that this is an element. The length is read anew on each
        // pass, as a handler may run script that changes the array.
        for (int i = 0; i < array.Length(); ++i) writeItem({}, array.At(i), depth);
        close(u']');
    }

    void writeObject(ObjectValue& object, int depth) {
        checkNesting(depth);
        m_text += u'{';
        for (const Name& name : object.OwnPropertyNames())
            writeMember(name, object.GetOwnProperty(name), depth);
        close(u'}');
    }

    void writeMember(const Name& key, const Value& value, int depth) {
        writeQuoted(key.text(), u'"');
        m_text += u':';
        writeItem(Value(key), value, depth);
    }

    void writeItem(const Value& key, const Value& value, int depth) {
        // The handler's result is what gets written, so the members of a replacement pass through
        // the handler as well. The outermost value never does.
        writeValue(m_handler ? m_handler(key, value) : value, depth + 1);
        m_text += u',';
    }

    void close(char16_t bracket) {
        // "[1,2," becomes "[1,2]", and an empty "[" has nothing to drop. A comma inside a text
        // can't be hit, because its closing quote follows it.
        if (m_text.ends_with(u',')) m_text.pop_back();
        m_text += bracket;
    }

    void writeText(std::u16string_view text) {
        // The text say "hi" goes in single quotes; one that also holds an apostrophe goes in
        // double quotes with its double quotes escaped.
        writeQuoted(text, contains(text, u'"') && !contains(text, u'\'') ? u'\'' : u'"');
    }

    void writeQuoted(std::u16string_view text, char16_t quote) {
        m_text += quote;
        const char16_t special[] = {u'\\', quote};
        for (std::size_t at = text.find_first_of({special, 2}); at != text.npos;
             at = text.find_first_of({special, 2})) {
            m_text.append(text.substr(0, at)).append(text[at] == quote ? kEscapedQuote : kEscapedBackslash);
            text.remove_prefix(at + 1);
        }
        m_text.append(text);
        m_text += quote;
    }

    // A reference, so the handler must live as long as the writer.
    const JsonHandler& m_handler;
    std::u16string m_text;
};

}  // namespace

std::u16string ConvertToJSONString(const Value& value, const JsonHandler& handler, bool allowHostObjects) {
    JsonWriter writer(handler);
    if (value.isObject()) writer.writeValue(value, 0);
    else if (auto* host = value.as<HostObject>()) writer.writeHostObject(*host, allowHostObjects);
    else return u"{}";
    return writer.take();
}

}  // namespace script
