/*
 * Keeps an element's described fields as a JSON record in the preference store. Init lays the
 * saved record over the authored values, and Save, which DeInit calls, writes the current ones
 * back. Both work through the TypeInfo of the actual type, so they need it registered, and the
 * local id must be settled first because the key is built from it.
 */
#include "core/social/BaseElement.h"

#include "engine/scene/Type.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace Social {

namespace {

/// Saved records may hold members that this version no longer has: they are passed over.
class RecordContext final : public ReadContext {
public:
    bool SkipsUnknownFields() const override { return true; }
};

}  // namespace

void BaseElement::Describe(Type<BaseElement>& type) {
    type.Base<ConfigAsset>()
        .Field("m_localId", &BaseElement::m_localId)
        .Method("OnValidate", &BaseElement::OnValidate)
        .Validation();
}

void BaseElement::OnLoad() {
    if (m_localId.empty()) AutoConfig();
}

void BaseElement::AutoConfig() {
    m_localId = Name();
}

void BaseElement::Init() {
    std::string text = Preferences::Get().GetString(PrefsKey());
    // Nothing saved yet: the authored values stand.
    if (text.empty()) return;
    const TypeInfo* type = DescribedType();
    if (!type) {
        Log::Error("the record {} belongs to a type that is not registered", PrefsKey());
        return;
    }
    void* self = type->fromObject(this);
    WriteContext writer;
    RecordContext reader;
    Data authored = Data::Map();
    // The snapshot must precede the read, which overwrites the fields; it serves both the rollback
    // and the target check below.
    type->Write(self, authored, writer);
    try {
        Data record = Json::Parse(text);
        // Valid JSON of another shape, such as [1], is sent down the same recovery path as text
        // that does not parse.
        if (!record.IsMap()) throw JsonError("the record is no JSON object");
        type->Read(self, record, reader);
    } catch (const std::exception& e) {
        // The failed read may already have changed some fields, so the whole snapshot is put back.
        type->Read(self, authored, reader);
        // Kept under a key of its own, since the next save writes the authored values over the record.
        Preferences::Get().SetString(PrefsKey() + ".Unreadable", text);
        Log::Warning("the record {} cannot be read, the authored values stay and the record is kept under {}: {}",
                     PrefsKey(), PrefsKey() + ".Unreadable", e.what());
        return;
    }
    for (const std::string& name : TargetFields()) {
        const FieldInfo* field = type->FindField(name);
        const Data* original = authored.Find(name);
        if (!field || !original) continue;
        Data restored;
        field->access->Write(self, restored, writer);
        // A value that is no number counts as 0. With 50 authored, a restored 0 goes back to 50,
        // while a restored 10 is kept.
        if (restored.AsFloat().value_or(0) > 0) continue;
        field->access->Read(self, *original, reader);
        Log::Warning("the record {} holds {} = {}; the authored {} stays", PrefsKey(), name, restored.AsString(),
                     original->AsString());
    }
}

void BaseElement::DeInit() {
    Save();
}

void BaseElement::Save() const {
    const TypeInfo* type = DescribedType();
    if (!type) {
        Log::Error("the record {} belongs to a type that is not registered", PrefsKey());
        return;
    }
    Data record = Data::Map();
    WriteContext writer;
    type->Write(type->fromObject(const_cast<BaseElement*>(this)), record, writer);
    Preferences::Get().SetString(PrefsKey(), Json::Format(record));
}

}  // namespace Social
