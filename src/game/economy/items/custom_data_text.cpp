/*
 * Decodes custom data into JSON and reads it as the fields of a class found by name.
 */
#include "game/economy/items/custom_data_text.h"

namespace vq::CustomDataText {

Json Decode(std::string_view text) {
    try {
        // No JSON object or list is also Base64.
        return Json::Parse(JsonPlugin::IsValidJson(text) ? std::string(text) : Compressor::Decompress(text));
    } catch (const InputError&) {
        // Failed parsing and failed decompression both end as null, which `Read` turns into an
        // empty optional.
        return {};
    }
}

Json::Map Fields(std::string_view className, const Json& source) {
    const CustomDataClass* type = CustomDataClass::Find(className);
    return type ? type->read(source, Reader::Rules::Lenient) : Json::Map();
}

Json::Map WithoutItemFlags(Json::Map fields) {
    // The keys come from the flags' own type, so a field added there is removed here too.
    for (const Field& flag : TypeOf<QuobItemCustomData>().record.fields) fields.Remove(flag.key);
    return fields;
}

}  // namespace vq::CustomDataText
