#pragma once

#include "base/json.h"
#include "base/type.h"

namespace vq {

/// Fills typed values from a `Json` tree by their field lists. Throws `InputError`, which names the field.
class Reader {
public:
    enum class Rules {
        Lenient,  ///< For peers and stored files, which may be of another version: unknown fields are ignored.
        Strict,   ///< For content: they are errors. A number may stand for a text, and one element for a list.
    };

    explicit Reader(Rules rules) : rules_(rules) {}
    virtual ~Reader() = default;

    bool IsStrict() const { return rules_ == Rules::Strict; }

    /// Lists and maps are replaced; a record keeps the fields that `source` does not give.
    void Read(const Type& type, void* value, const Json& source);
    template <class T>
    void Read(T& value, const Json& source) {
        Read(TypeOf<T>(), &value, source);
    }

    /// Lets content name a ready set of a record's fields, as in `style: title`. `lookUp` answers null when the
    /// record has no presets under `key`. Fields that are given beside a preset hold over it.
    static void SetPresets(const Json* (*lookUp)(std::string_view record, std::string_view key, const Json& name));

private:
    void ReadContainer(const Type::Container& type, void* container, const Json& source);
    void ReadRecord(const Type& type, void* record, const Json& source);

    Rules rules_;
};

}  // namespace vq
