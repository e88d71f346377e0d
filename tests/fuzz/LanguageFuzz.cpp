// Any bytes as a language file: reading either fails with the reader's own error, keeping the texts it held, or
// gives a dictionary whose written form reads back to the same entries.

#include "FuzzSupport.h"

#include "core/localization/XmlSerializableDictionary.h"

#include <cstddef>
#include <cstdint>

using Core::Utils::XmlSerializableDictionary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    XmlSerializableDictionary texts;
    texts.Add("Play", "Play");
    try {
        texts.ReadXml(text);
    } catch (const Xml::XmlError&) {
        Fuzz::Require(texts.Count() == 1 && *texts.Find("Play") == "Play", "a broken file changed the texts");
        return 0;
    }
    XmlSerializableDictionary back;
    back.ReadXml(texts.WriteXml());
    Fuzz::Require(back.Entries() == texts.Entries(), "the written form reads back differently");
    return 0;
}
